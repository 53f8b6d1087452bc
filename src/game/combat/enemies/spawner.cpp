/*
 * Creates enemies, keeps them in three lists of handles and acts on them as a group.
 * SpawnInitialize gathers the kinds of the current map for Fill, which puts them on points through
 * Place; Place enters each enemy in EnemyList and UseList. Spawn later moves one from DeathList
 * back to UseList, while EnemyList keeps it throughout. Handles can go empty, so the loops test
 * each one before use.
 */
#include "game/combat/enemies/spawner.h"

#include <algorithm>

#include "game/combat/companion/soldier_manager.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/enemy_setting.h"
#include "game/combat/fighters/combat_settings.h"
#include "game/combat/fighters/surroundings.h"
#include "game/combat/player/hero_controller.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/map_db.h"
#include "game/world/maps/map_info.h"
#include "game/world/maps/map_manager.h"

namespace game {
namespace {

constexpr int kMostPoints = 1001;
constexpr int kReuseRound = 100;

}  // namespace

Spawner::Spawner()
    : maxSpawn(CombatSettings("spawner")["maxSpawn"].AsInt()),
      enemysPool(object().AddChild("Enemies")),
      deathColor(engine::Color::Parse(CombatSettings("spawner")["deathColor"].AsText())),
      reuseColor(engine::Color::Parse(CombatSettings("spawner")["reuseColor"].AsText())) {}

void Spawner::SpawnInitialize() {
  const MapManager& maps = MapManager::instance();
  std::vector<Enemy*> kinds;
  // These point at the rows in EnemyDB itself, so the enemies of one kind share one row through
  // `info`.
  for (const int id : MapDB::instance().maps.at(maps.currentMapCode).enmeys)
    kinds.push_back(&EnemyDB::instance().enemys.at(id));
  Fill(kinds, maps.currentMapInfo->EnemySpawnPoints);
}

void Spawner::Fill(const std::vector<Enemy*>& kinds, const std::vector<engine::Vec3>& points) {
  EnemyCounts.assign(kinds.size(), 0);
  if (kinds.empty()) return;

  // Rounded down: 50 places for 3 kinds give 16 each, 48 in all. With more kinds than places the
  // quota is 0 and nothing is placed.
  const int quota = maxSpawn / static_cast<int>(kinds.size());
  const int usable = std::min(static_cast<int>(points.size()), kMostPoints);
  for (int index = 0; index < usable && std::ssize(EnemyList) < maxSpawn; ++index) {
    // The first kind below its quota is taken, so kinds come in blocks: in that example points 0
    // to 15 get the first kind and 16 to 31 the second.
    const auto placed = std::ranges::find_if(EnemyCounts, [quota](int count) { return count < quota; });
    if (placed == EnemyCounts.end()) return;
    Place(*kinds[placed - EnemyCounts.begin()], index, points[index]);
    ++*placed;
  }
}

EnemyController& Spawner::Place(Enemy& row, int spawnId, engine::Vec3 point, bool boss) {
  const auto build = [&](engine::Object& object) {
    object.SetPosition(point);
    object.SetRotation(engine::Euler({0, engine::RandomFloat(-180, 180), 0}));
    EnemySetting::Set(object, row.enemyPrefab);
  };
  // The builder gives the object its EnemyController, which is why Get can fetch it straight
  // afterwards.
  auto& enemy = enemysPool.Instantiate(row.enemyPrefab, build).Get<EnemyController>();
  enemy.spawn_Id = spawnId;
  enemy.spawnPoint = enemy.currentWayPoint = point;
  enemy.info = &row;
  enemy.isBoss = boss;
  // Comes after the row, the boss mark and the way points, so that they are in place when it runs.
  enemy.Set(false);
  EnemyList.push_back(enemy);
  UseList.push_back(enemy);
  return enemy;
}

void Spawner::Spawn() {
  if (DeathList.empty()) return;
  const engine::Handle<EnemyController> enemy = DeathList.front();
  // Taken off the list before the test, so an empty handle uses up one call but cannot block those
  // behind it.
  DeathList.erase(DeathList.begin());
  if (!enemy) return;
  enemy->ReUse();
  UseList.push_back(enemy);
}

// A round ends without any clean-up: enemies share their models, and a dead one leaves nothing behind.
void Spawner::ReuseCount() { count = (count + 1) % kReuseRound; }

void Spawner::AllBackWaypoint() {
  for (const auto& enemy : UseList) {
    if (!enemy || !enemy->target) continue;
    enemy->GiveUp();
    enemy->PlayIdle();
    // Inside a mode the enemies keep their wounds.
    if (!InDungeon()) enemy->currentHp = enemy->info->maxHealth;
  }
}

void Spawner::SoldierBackWaypoint() {
  const Ability& companion = SoldierManager::instance().soldier.ability;
  for (const auto& enemy : UseList) {
    // Compares addresses: only enemies whose target is the companion's own Ability are sent home,
    // and these are healed in modes too.
    if (!enemy || enemy->target != &companion) continue;
    enemy->GiveUp();
    if (enemy->anim) enemy->PlayIdle();
    enemy->currentHp = enemy->info->maxHealth;
  }
}

void Spawner::StopAll(bool stop) {
  // Goes through EnemyList rather than UseList, so the dead waiting to return are stopped or
  // released as well.
  for (const auto& enemy : EnemyList) {
    if (enemy) enemy->allstop = stop;
  }
}

void Spawner::RemoveAll() {
  // The hero and the companion let go of their targets first, before the objects behind them are
  // destroyed. The companion's manager may not exist.
  HeroController& hero = HeroController::instance();
  hero.DropTarget();
  hero.skillTargets.clear();
  hero.attackTargets.clear();
  if (SoldierManager* companions = SoldierManager::find()) {
    companions->soldier.DropTarget();
    companions->soldier.targets.clear();
  }

  // The list is emptied before the first object is switched off, so a Fill in the same frame
  // counts none of the old enemies.
  for (const auto& enemy : std::exchange(EnemyList, {})) {
    if (!enemy) continue;
    // It lasts until the end of the frame, and must neither strike nor come back meanwhile.
    enemy->object().SetActive(false);
    enemy->object().Destroy();
  }
  UseList.clear();
  DeathList.clear();
}

}  // namespace game
