/*
 * Runs the tower floor after floor against a clock. Set prepares the run and BeginFloor spawns the
 * first stage; KillCount then moves through the stages and, on a boss floor, to the boss, until
 * ClearFloor pays out and begins the next floor behind a black screen. The flags clear and
 * screenSwitching shut out kills and respawns while a floor is ending. The clock runs in progress,
 * which ClearFloor stops and starts again, and OnLeave gives back what Set changed on the camera.
 */
#include "game/world/modes/choice_tower/choice_tower_info.h"

#include <algorithm>

#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/log_manager.h"
#include "game/world/maps/map_info.h"
#include "game/world/maps/map_manager.h"
#include "game/world/maps/party.h"
#include "game/world/modes/choice_tower/choice_tower_manager.h"
#include "game/world/modes/choice_tower/choice_tower_rules.h"
#include "platform/content/content.h"
#include "platform/device/device.h"
#include "platform/engine/map_scene.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr float kSearchRadius = 300;
constexpr double kWarningSeconds = 2;
constexpr double kPauseBeforeNextFloor = 1;

ChoiceTowerManager& Tower() { return ChoiceTowerManager::instance(); }
TrialFloors& Floors() { return ChoiceTowerDB::instance().choiceTowers; }

}  // namespace

ChoiceTower_Info::ChoiceTower_Info()
    : DungeonRun("LimitTower_3", "LimitTower_6"),
      maxSpawnCount(content::Settings("trials")["maxSpawnCount"].AsInt()),
      nextStageCondition(content::Settings("trials")["nextStageCondition"].AsInt()),
      maxStage(content::Settings("trials")["maxStage"].AsInt()),
      skyboxColor(engine::Color::Parse(content::Settings("trials")["skyboxColor"].AsText())),
      shadowProjector(content::Settings("trials")["shadowProjector"].AsBool()) {}

int ChoiceTower_Info::floor() const { return Tower().currentFloor; }

void ChoiceTower_Info::Set() {
  engine::Camera& camera = GameSystem::instance().mainCamera;
  // The field's own camera settings are kept as they are replaced, since OnLeave has to restore
  // them.
  fieldClear_ = std::exchange(camera.clear, engine::Camera::Clear::Color);
  fieldColor_ = std::exchange(camera.clearColor, skyboxColor);

  Tower().DirectClose();
  DungeonManager::SetSearchRadius(kSearchRadius);
  FightByItself();
  PlaceParty();
  // Needed before BeginFloor, because Spawn takes a point for each of its maxSpawnCount enemies
  // and at throws when there are too few.
  enemySpawnPoints = map.Points("enemySpawnPoints");
  BeginFloor();
  // Zeroed once a run and not in BeginFloor, so the tokens add up over the floors.
  limitlessTokenCount = 0;
  AddTokenRefresh();
  Tower().ShowRunPanel(true);
  progress = Start(RaceTheClock());
}

void ChoiceTower_Info::BeginFloor() {
  currentStage = killCount = 0;
  boss = false;
  Spawn();
  Refresh();
}

void ChoiceTower_Info::Refresh() {
  const int f = floor();
  Announce(Localize("LimitTower_0"), Localize("LimitTower_2", f), Localize("LimitTower_1", f), "Boss_46");
}

void ChoiceTower_Info::AddTokenRefresh() {
  Tower().t_AddLimitlessToken().text = GameSystem::Comma_Set(limitlessTokenCount);
}

void ChoiceTower_Info::ShadowSetting() const {
  if (shadowProjector) Map_Info::ShadowSetting();
}

std::optional<ModeObjective> ChoiceTower_Info::Objective() const {
  return ModeObjective{.killCount = killCount, .target = nextStageCondition, .boss = boss, .clear = clear};
}

void ChoiceTower_Info::Spawn() {
  // Each stage has its own enemies, and all of its returns.
  spawnCount = 0;
  // Forgetting the earlier stage's enemies makes TakeRespawn refuse them, so they cannot use up
  // the new stage's returns.
  stageEnemies_.clear();
  MapManager::instance().SetWaypoints(enemySpawnPoints);
  Enemy& row = RowOfStage(Floors(), floor(), currentStage).enemy_info;
  for (int i = 0; i < maxSpawnCount; ++i) {
    stageEnemies_.emplace_back(SpawnEnemy(row, i, enemySpawnPoints.at(i)));
    ++spawnCount;
  }
}

// Grants an enemy's return while the stage still has some to give. With maxSpawnCount 5 and
// nextStageCondition 20, Spawn brings 5 and this allows 15 more, which makes exactly the 20 kills
// the stage asks for. The enemy is matched by address against the stage's own.
bool ChoiceTower_Info::TakeRespawn(const EnemyController& enemy) {
  if (screenSwitching || clear || spawnCount >= nextStageCondition) return false;
  const bool ofThisStage =
      std::ranges::any_of(stageEnemies_, [&](const auto& own) { return own.get() == &enemy; });
  if (!ofThisStage) return false;
  ++spawnCount;
  return true;
}

void ChoiceTower_Info::KillCount(bool isBoss) {
  // Kills that arrive while the floor is ending are dropped, so one floor cannot be cleared twice.
  if (screenSwitching || clear || killCount >= nextStageCondition) return;
  if (isBoss) {
    clear = true;
    Start(ClearFloor());
  } else if (!boss && ++killCount >= nextStageCondition) {
    killCount = 0;
    // Stages count from 0: with maxStage 3, stages 0 and 1 lead to the next one, and stage 2 leads
    // to the boss or straight to the clear.
    if (currentStage < maxStage - 1) {
      ++currentStage;
      Spawn();
    } else if (ChoiceTowerManager::IsBossFloor(floor())) {
      // Set before the warning and not when the boss appears, so ordinary kills stop counting at
      // once.
      boss = true;
      bossSpawn.Stop();
      bossSpawn = Start(BossSpawn());
    } else {
      clear = true;
      Start(ClearFloor());
    }
  }
  RefreshBoard();
}

engine::Routine ChoiceTower_Info::BossSpawn() {
  GameSystem::instance().warningManager.Notice(Localize("WeekDungeon_1"));
  co_await engine::RealSeconds(kWarningSeconds);
  // The boss stands in the row of the floor's last stage.
  Enemy& row = RowOfStage(Floors(), floor(), maxStage - 1).boss_info;
  currentBoss = SpawnGiant(row, map.Point("playerSpawnPoint"));
  ShowBossBar(*currentBoss);
}

engine::Routine ChoiceTower_Info::RaceTheClock() {
  co_await TimeLimit(kSecondsPerFloor);
  Toast("LimitTower_5", floor());
  LeaveDungeon(false);
}

engine::Routine ChoiceTower_Info::ClearFloor() {
  // Stays up across all the waits below, so each way out of this routine has to lower it again.
  screenSwitching = true;
  // Stopped before the celebration, or the time could run out on a floor that is already won.
  progress.Stop();
  co_await Triumph();

  MapManager& maps = MapManager::instance();
  Party::SetAllStop(true);
  if (!device::InternetReachable()) {
    Toast("Artifact_1");
    LeaveDungeon(false);
    screenSwitching = false;
    co_return;
  }
  maps.FadeOut();
  co_await engine::Seconds(MapManager::kFadeSeconds);

  ResetClock(kSecondsPerFloor);
  Party::HideBossBar();
  Spawner::instance().RemoveAll();
  // From here on floor() is the next floor, which is why HasFloor is asked about it and the log at
  // the end subtracts one.
  limitlessTokenCount += Tower().FloorCleared();
  AddTokenRefresh();
  // Lowering clear this early lets no kill through, since screenSwitching is still up.
  boss = clear = false;
  if (!Tower().HasFloor(floor())) {
    Toast("WeekDungeon_0");
    LeaveDungeon(false);
    screenSwitching = false;
    co_return;
  }
  if (!OpenAtThisHour("LimitTower_4")) {
    screenSwitching = false;
    co_return;
  }
  co_await engine::Seconds(kPauseBeforeNextFloor);

  BeginFloor();
  // Comes after BeginFloor so that it holds the newly spawned enemies, which wait with the party
  // until the picture is back.
  Spawner::instance().StopAll(true);
  maps.FadeIn();
  co_await engine::Seconds(MapManager::kFadeSeconds);

  Party::SetAllStop(false);
  Spawner::instance().StopAll(false);
  DungeonManager::instance().exitButton.Show();
  // Started only after the fade, so the black screen costs the player none of the floor's time.
  progress = Start(RaceTheClock());
  LogManager::InsertLog("한계의 탑 클리어", {{"층 수", floor() - 1}});
  screenSwitching = false;
}

void ChoiceTower_Info::OnLeave() {
  DungeonRun::OnLeave();
  Party::HideBossBar();
  Tower().ShowRunPanel(false);
  engine::Camera& camera = GameSystem::instance().mainCamera;
  camera.clear = fieldClear_;
  camera.clearColor = fieldColor_;
  LogManager::InsertLog("한계의 탑 종료", {{"층 수", floor()}});
}

}  // namespace game
