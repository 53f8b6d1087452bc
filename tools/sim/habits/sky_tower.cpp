#include "game/characters/level/level_system.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/quests/quest_boards.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/server/server_time_manager.h"
#include "game/world/maps/map_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "game/world/modes/sky_tower/limit_tower_manager.h"
#include "platform/content/content.h"
#include "sim/habits.h"

namespace sim {
namespace {

using namespace game;

// A few floors a visit; then it goes back to its quests for a while, which would otherwise count as stuck.
constexpr int kFloorsAVisit = 5;
// Each floor lasts a minute at most, and its loading and result take the rest.
constexpr double kLongestVisitSeconds = kFloorsAVisit * 90;
constexpr int kAttempts = 5;

bool InTheTower() {
  return DungeonManager::instance().currentDungeonType == DungeonType::천공의탑 ||
         MapManager::instance().isMapLoading;
}

}  // namespace

// Climbs while it holds invitations and the next floor does not look too hard, a few floors at a time.
void ClimbSkyTower(Player& player) {
  const LimitTowerManager& tower = LimitTowerManager::instance();
  if (InventoryManager::instance().GetEtcItemCount(EtcItems::비상의탑초대장) <= 0) return;
  if (!tower.HasFloor(tower.currentFloor)) return;
  if (LevelSystem::instance().level < content::Settings("sky_tower")["levelLimit"].AsInt()) return;
  // The tower is closed in the night.
  const int hour = ServerTimeManager::DeviceTimeInKorea().Hour();
  if (hour == 3 || hour == 4) return;
  // The lobby will not open in the full automatic quest mode; the quests switch it on again later.
  QuestManager& tracker = QuestManager::instance();
  if (tracker.fullAutoQuest) player.Tap(tracker.boards->autoQuestSwitch);

  // Nor does the tower take a character in the middle of a fight, which the field's monsters may start again
  // at any moment.
  if (PlayerController::instance().autoCombat) player.Tap("actions/auto");
  player.OpenFromMenu("skyTower");
  if (player.game.Text("skyTower/floors/3/t_Difficulty") == Localize("WeekDungeon_8")) return;
  const int firstFloor = tower.currentFloor;
  for (int attempt = 0; !InTheTower(); ++attempt) {
    if (attempt == kAttempts)
      throw driver::Stuck("the tower refuses: " + player.game.Text("toast/t_Content"));
    player.game.WaitUntil([] { return !PlayerController::instance().fighting; }, 30, "the end of the fight");
    player.Tap("skyTower/detail/enter");
    player.game.Wait(1);
  }
  player.game.WaitUntil(
      [&] {
        player.TryTap(tower.currentFloor - firstFloor < kFloorsAVisit ? "skyTowerClear/next"
                                                                      : "skyTowerClear/leave");
        player.AnswerPrompts();
        return !InTheTower();
      },
      kLongestVisitSeconds, "the way back from the tower");
}

}  // namespace sim
