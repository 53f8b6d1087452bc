/*
 * Drives one stay in the EXP dungeon as a chain of routines. Set() prepares the field and starts
 * ProgressStart(), which waits out the clock and hands over to ClearDungeon(); that shows the
 * result and counts down to a repeat. The repeat goes through the lobby, which checks and counts
 * the entry, and comes back to NextFloorStart() and ReTry(). `clear` and `screenSwitching` decide
 * whether a repeat may begin.
 */
#include "game/world/modes/exp_dungeon/exp_dungeon_info.h"

#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/log_manager.h"
#include "game/world/maps/map_manager.h"
#include "game/world/maps/party.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_manager.h"
#include "platform/content/content.h"
#include "platform/engine/map_scene.h"
#include "platform/ui/controls.h"

namespace game {
namespace {

constexpr double kClearPauseSeconds = 1;
constexpr float kSearchRadius = 300;

ExpDungeonManager& Lobby() { return ExpDungeonManager::instance(); }

}  // namespace

// `lastFloor` must be set before the run is built, because the row is picked here by position. The
// reference points into the table itself, not at a copy.
ExpDungeon_Info::ExpDungeon_Info()
    : DungeonRun("ExpDungeon_3", "ExpDungeon_9"),
      maxSpawnCount(content::Settings("exp")["maxSpawnCount"].AsInt()),
      floor_(ExpDungeonDB::instance().expDungeons.at(Lobby().lastFloor)) {}

void ExpDungeon_Info::Set() {
  ClearToBlack();
  Lobby().DirectClose();
  DungeonManager::SetSearchRadius(kSearchRadius);
  // A run starts with automatic combat freshly on, which also ends any automatic walking.
  PlayerController& player = PlayerController::instance();
  if (player.autoCombat) player.AutoCombat();
  player.AutoCombat();
  PlaceParty();
  Announce(Localize("ExpDungeon_6"), Localize("WeekDungeon_5", floor_.floorCode + 1));
  ResetTotal();
  Spawn();
  Lobby().ShowRecord(true);
  progress = Start(ProgressStart());
}

void ExpDungeon_Info::ResetTotal() {
  addExp = 0;
  Lobby().t_AddExp().text = GameSystem::Comma_Set(0);
}

// Dead dummies return near their own point, so there are always `maxSpawnCount` of them.
void ExpDungeon_Info::Spawn() {
  // The map needs at least `maxSpawnCount` points, since dummy i stands at point i.
  enemySpawnPoints = map.Points("enemySpawnPoints");
  MapManager::instance().SetWaypoints(enemySpawnPoints);
  for (int i = 0; i < maxSpawnCount; ++i) SpawnEnemy(floor_.enemy_info, i, enemySpawnPoints.at(i));
}

void ExpDungeon_Info::AddExp(std::int64_t exp) {
  addExp += exp;
  Lobby().t_AddExp().text = GameSystem::Comma_Set(static_cast<double>(addExp));
}

engine::Routine ExpDungeon_Info::ProgressStart() {
  co_await TimeLimit(kRunSeconds);
  clear = true;
  reTry = Start(ClearDungeon());
}

engine::Routine ExpDungeon_Info::ClearDungeon() {
  Spawner::instance().StopAll(true);
  Party::SetAllStop(true);
  DungeonManager::instance().exitButton.Hide();
  CancelExitQuestion();
  co_await engine::Seconds(kClearPauseSeconds);

  Lobby().RewardProvide(addExp);
  co_await CountDown(Lobby().t_AutoStart(), "ExpDungeon_4");
  Lobby().NextFloorStart();
}

bool ExpDungeon_Info::NextFloorStart() {
  if (!clear || screenSwitching) return false;
  // Ends a countdown that is still running when the next button is pressed, so that it cannot ask
  // for a second repeat.
  reTry.Stop();
  Lobby().CloseClearPopup();
  progress = Start(ReTry());
  return true;
}

engine::Routine ExpDungeon_Info::ReTry() {
  // The clock is full again before the screen changes, but it runs only from ProgressStart(),
  // after the new dummies stand.
  ResetClock(kRunSeconds);
  co_await ChangeFloor([this] {
    ResetTotal();
    Spawn();
  });
  co_await ProgressStart();
}

void ExpDungeon_Info::OnLeave() {
  DungeonRun::OnLeave();
  Lobby().CloseClearPopup();
  Lobby().ShowRecord(false);
  LogManager::InsertLog("경험치 던전 종료", {{"단계", floor_.floorCode}});
}

}  // namespace game
