/*
 * Collects faults and sent saves for the fixtures, and brings the main scene up before each test.
 */
#include "support/game_test.h"

#include "game/save/server_tables.h"
#include "server/local/faults.h"

namespace support {

void GameTest::TearDown() { EXPECT_THAT(TakeFaults(), testing::IsEmpty()); }

std::vector<std::string> GameTest::TakeFaults() { return std::exchange(game.app().faults, {}); }

std::vector<backend::Request> GameTest::Saves() {
  std::vector<backend::Request> saves = game.network().Sent(backend::call::kTransaction);
  // A transaction goes only if all its operations are on the ranking table; one that also writes
  // another table stays.
  std::erase_if(saves, [](const backend::Request& request) {
    return std::ranges::all_of(request.args["operations"].items(), [](const json::Value& operation) {
      return operation["table"].AsText() == game::kRankingTable;
    });
  });
  return saves;
}

void MainSceneTest::SetUp() { game.EnterMainScene(); }

}  // namespace support
