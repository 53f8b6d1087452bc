/*
 * Holds leaderboard members of `DataManager`; `RankingUpdate` turns the loading overlay off before
 * it returns.
 */
#include "game/save/data_manager.h"
#include "game/shell/loading/loading_manager.h"

namespace game {

void DataManager::RankingUpdate() {
  // UNBUILT
  LoadingManager::instance().Loading_Off();
}

void DataManager::RankingUpdateAsync() {
  // UNBUILT
}

void DataManager::DungeonRankingUpdate([[maybe_unused]] int type, [[maybe_unused]] bool loading) {
  // UNBUILT
}

}  // namespace game
