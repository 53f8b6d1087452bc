/*
 * Drives a fight of several waves and a giant after them. BeginWaves spawns wave 0, KillCount
 * brings on each further wave when the last one is down, and BossSpawn follows as a routine. The
 * derived class picks the enemies and takes over in OnCleared.
 */
#include "game/world/modes/wave_run.h"

#include "game/combat/enemies/enemy_controller.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/world/maps/map_manager.h"
#include "platform/engine/map_scene.h"

namespace game {
namespace {

constexpr double kWarningSeconds = 2;

}  // namespace

WaveRun::WaveRun(const json::Value& settings, std::string exitName, std::string exitQuestion,
                 std::string bossWarning)
    : DungeonRun(std::move(exitName), std::move(exitQuestion)),
      maxSpawnCount(settings["maxSpawnCount"].AsInt()),
      maxStage(settings["maxStage"].AsInt()),
      bossWarning_(std::move(bossWarning)) {}

std::optional<ModeObjective> WaveRun::Objective() const {
  return ModeObjective{.killCount = killCount, .target = maxSpawnCount, .boss = boss, .clear = clear};
}

void WaveRun::BeginWaves() {
  currentStage = killCount = 0;
  boss = false;
  Spawn();
  RefreshBoard();
}

void WaveRun::Spawn() {
  const std::vector<engine::Vec3>& points = map.Points("enemySpawnPoints_" + std::to_string(currentStage));
  MapManager::instance().SetWaypoints(points);
  // Each wave needs at least maxSpawnCount points, or at() throws.
  for (int i = 0; i < maxSpawnCount; ++i) SpawnEnemy(EnemyOfWave(currentStage), i, points.at(i));
}

// With 10 enemies a wave and 3 waves, the 10th and 20th kills spawn waves 1 and 2, and the 30th
// calls the giant.
void WaveRun::KillCount(bool isBoss) {
  if (isBoss) {
    clear = true;
    OnCleared();
  } else if (++killCount >= maxSpawnCount) {
    killCount = 0;
    if (currentStage < maxStage - 1) {
      ++currentStage;
      Spawn();
    } else {
      boss = true;
      // An earlier routine still in its wait would bring a second giant.
      bossSpawn.Stop();
      bossSpawn = Start(BossSpawn());
    }
  }
  RefreshBoard();
}

engine::Routine WaveRun::BossSpawn() {
  GameSystem::instance().warningManager.Notice(Localize(bossWarning_));
  co_await engine::RealSeconds(kWarningSeconds);
  currentBoss = SpawnGiant(BossOfFloor(), map.Point("playerSpawnPoint"));
  ShowBossBar(*currentBoss);
}

}  // namespace game
