// An enemy's end, and its return.
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/enemy_health_bar.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/fighters/surroundings.h"
#include "game/combat/player/hero_controller.h"
#include "game/tables/world/enemy.h"
#include "game/world/modes/dungeon_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/model.h"
#include "platform/engine/nav_agent.h"
#include "platform/engine/trigger.h"

namespace game {
namespace {

using enum DungeonType;
using engine::RandomFloat;
using engine::Seconds;

constexpr double kLyingSeconds = 2;
constexpr double kBossLyingSeconds = 7;
constexpr float kDissolveSeconds = 1;
constexpr float kScatterMetres = 5;

// Returning enemies wait in `DeathList`, leaving ones are destroyed, and hidden ones remain in the
// scene with their models off.
enum class Fate { Returns, Leaves, StaysHidden };

Fate DecideFate(const EnemyController& enemy) {
  if (!enemy.isDungeonMonster) return Fate::Returns;
  switch (CurrentMode()) {
    case 파밍필드:
    case 길드대전:
    case 경험치던전:
      return enemy.isBoss ? Fate::Leaves : Fate::Returns;
    case 선택의탑:
      // A boss is ruled out first, so the run is not asked for a respawn on its behalf.
      return !enemy.isBoss && DungeonManager::instance().run->TakeRespawn(enemy) ? Fate::Returns
                                                                                 : Fate::Leaves;
    default:
      return Fate::StaysHidden;
  }
}

}  // namespace

// Needs `info`. A reused enemy has its health at once but stays dead, and so stands still, until
// the fade ends and `Revive` runs.
void EnemyController::Set(bool reUse) {
  currentHp = info->maxHealth;
  if (isBoss) target = HeroController::instance().ability;
  if (!reUse) return;

  Spawner::instance().ReuseCount();
  for (engine::Model* renderer : renderers) renderer->SetEnabled(true);
  Dissolve(0, Spawner::instance().reuseColor).OnComplete([this] { Revive(); });
}

void EnemyController::Revive() {
  target = nullptr;
  // Cleared before the collider returns, because the volumes' enter handlers pass over a dead
  // enemy.
  hit = death = false;
  mainCollider->center = colliderCenter;
}

// A clip of 0 shows the whole figure and 1 none of it. All models start from the first one's
// value, so there must be at least one. The locals are captured by value because the animation
// outlives this call.
engine::Tween EnemyController::Dissolve(float clip, engine::Color edge) {
  const float start = renderers.at(0)->material.dissolveClip;
  for (engine::Model* renderer : renderers) renderer->material.dissolveEdgeColor = edge;
  return Animate(kDissolveSeconds, [=, this](float progress) {
    for (engine::Model* renderer : renderers)
      renderer->material.dissolveClip = std::lerp(start, clip, progress);
  });
}

// An ordinary enemy lies for 2 s, dissolves for 1 s and waits up to 1 s more, so its fate is
// settled after 3 to 4 s. A boss takes 8 to 9 s, except the guardian, which keeps the ordinary
// times.
engine::Routine EnemyController::DeathMotion() {
  Spawner& spawner = Spawner::instance();
  std::erase(spawner.UseList, this);
  anim ? anim->Play("Death") : PlayClip("die", currentAnim);

  const bool guardian = isBoss && CurrentMode() == 파밍필드;
  if (guardian) HeroController::instance().bossHealthBar.SetEnable(false);
  co_await Seconds(isBoss && !guardian ? kBossLyingSeconds : kLyingSeconds);
  // A boss does not dissolve; it lies a second longer and then vanishes at once.
  if (!isBoss) Dissolve(1, spawner.deathColor);
  co_await Seconds(kDissolveSeconds);
  for (engine::Model* renderer : renderers) renderer->SetEnabled(false);
  // Spreads out the return of enemies that fell together.
  co_await Seconds(RandomFloat(0, 1));
  ReturnOrLeave();
}

void EnemyController::ReturnOrLeave() {
  Spawner& spawner = Spawner::instance();
  const Fate fate = DecideFate(*this);
  if (fate == Fate::Returns) {
    spawner.DeathList.push_back(this);
    spawner.Spawn();
  } else if (fate == Fate::Leaves) {
    // Off the list first, so that it does not keep a destroyed enemy. Nothing may touch the enemy
    // after `Destroy`, which is why this is the last step of `DeathMotion`.
    std::erase(spawner.EnemyList, this);
    object().Destroy();
  }
}

// With a spawn point at x = 20 it lands between 15 and 25, and likewise in z; its height is kept.
// A dungeon monster needs a current run, and a `spawn_Id` outside the run's list throws.
void EnemyController::ReUse() {
  const engine::Vec3 point =
      isDungeonMonster ? DungeonManager::instance().run->enemySpawnPoints.at(spawn_Id) : spawnPoint;
  // Off during the move, so the agent starts afresh from the new place.
  navAgent->SetEnabled(false);
  object().SetPosition({point.x + RandomFloat(-kScatterMetres, kScatterMetres), object().position().y,
                        point.z + RandomFloat(-kScatterMetres, kScatterMetres)});
  object().SetRotation(engine::Euler({0, RandomFloat(-180, 180), 0}));
  navAgent->SetEnabled(true);
  SetGait(Gait::Still);
  PlayIdle();
  // Last, so that the fade-in shows the enemy at its new place and already idle.
  Set(true);
}

}  // namespace game
