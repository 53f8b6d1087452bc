/*
 * Runs the tower's climb, floor after floor within one run. Set and GoUp each lay out a floor
 * through BeginFloor and then race a 60-second clock, which leaves the dungeon when it runs out. A
 * cleared floor stops the clock, pays through the manager and counts down to the next one.
 * `progress` holds the race, `autoStart` the passage between floors.
 */
#include "game/world/modes/sky_tower/limit_tower_info.h"

#include "game/shell/hub.h"
#include "game/tables/world/floor_dbs.h"
#include "game/world/maps/party.h"
#include "game/world/modes/sky_tower/limit_tower_manager.h"
#include "platform/content/content.h"

namespace game {
namespace {

constexpr float kSecondsPerFloor = 60;
constexpr float kSearchRadius = 300;

LimitTowerManager& Tower() { return LimitTowerManager::instance(); }

LimitTowerDB::LimitTower& FloorOfWave(int wave) {
  return RowOfWave(LimitTowerDB::instance().limitTowers, Tower().currentFloor, wave);
}

}  // namespace

LimitTower_Info::LimitTower_Info()
    : WaveRun(content::Settings("sky_tower"), "SkyTower_3", "SkyTower_9", "SkyTower_2") {}

Enemy& LimitTower_Info::EnemyOfWave(int wave) { return FloorOfWave(wave).enemy_info; }

// The boss stands on the row of the last wave: with a `maxStage` of 3, that of wave 2.
Enemy& LimitTower_Info::BossOfFloor() { return FloorOfWave(maxStage - 1).boss_info; }

void LimitTower_Info::Set() {
  // The tower stands in the dark.
  ClearToBlack();
  Tower().DirectClose();
  DungeonManager::SetSearchRadius(kSearchRadius);
  PlaceParty();
  BeginFloor();
  FightByItself();
  progress = Start(RaceTheClock());
}

void LimitTower_Info::BeginFloor() {
  const int floor = Tower().currentFloor;
  Announce(Localize("SkyTower_6"), Localize("LimitTower_2", floor), Localize("SkyTower_18", floor));
  BeginWaves();
}

engine::Routine LimitTower_Info::RaceTheClock() {
  co_await TimeLimit(kSecondsPerFloor);
  Toast(Localize("SkyTower_6") + " " + Localize("SkyTower_7", Tower().currentFloor));
  LeaveDungeon(false);
}

void LimitTower_Info::OnCleared() {
  // Stopped first, or the time could run out during the triumph and end the run before the reward.
  progress.Stop();
  // A boss that another than the character's own target felled leaves its bar behind.
  Party::HideBossBar();
  autoStart = Start(ClearFloor());
}

engine::Routine LimitTower_Info::ClearFloor() {
  co_await Triumph();
  Tower().RewardProvide();
  co_await CountDown(Tower().t_AutoStart(), "SkyTower_4");
  Tower().NextFloorStart();
}

bool LimitTower_Info::NextFloorStart() {
  if (!Tower().HasFloor(Tower().currentFloor)) {
    Toast("SkyTower_1");
    LeaveDungeon(false);
    return false;
  }
  // Nothing has been changed up to here, so a refusal leaves the result window as it is.
  if (!OpenAtThisHour("SkyTower_0")) return false;
  autoStart.Stop();
  Tower().CloseClearPopup();
  progress = Start(GoUp());
  return true;
}

engine::Routine LimitTower_Info::GoUp() {
  ResetClock(kSecondsPerFloor);
  co_await ChangeFloor([this] { BeginFloor(); });
  // The race begins after the floor has changed, so the passage costs none of the 60 seconds.
  co_await RaceTheClock();
}

void LimitTower_Info::OnLeave() {
  WaveRun::OnLeave();
  Tower().CloseClearPopup();
}

}  // namespace game
