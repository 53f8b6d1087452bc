#pragma once

#include <vector>

#include "platform/engine/object.h"

namespace game {

class EnemyController;
struct Enemy;

// Keeps the scene's enemies: fills a field with them, re-arms the dead, and calms, freezes or removes them
// all.
class Spawner : public engine::Manager<Spawner> {
 public:
  using List = std::vector<engine::Handle<EnemyController>>;

  Spawner();

  // Fills the current field map.
  void SpawnInitialize();
  // Shares `maxSpawn` evenly among the kinds, and puts one enemy on each point while they last.
  void Fill(const std::vector<Enemy*>& kinds, const std::vector<engine::Vec3>& points);
  // One armed and listed enemy, facing anywhere. `row` must outlive it.
  EnemyController& Place(Enemy& row, int spawnId, engine::Vec3 point, bool boss = false);
  // Re-arms the first of `DeathList`.
  void Spawn();
  void ReuseCount();

  // Sends home all that are fighting; those fighting the companion.
  void AllBackWaypoint();
  void SoldierBackWaypoint();
  void StopAll(bool stop);
  void RemoveAll();

  int maxSpawn;
  // All that exist; the living; the dead that are about to return.
  List EnemyList, UseList, DeathList;
  // How many of each kind `Fill` placed.
  std::vector<int> EnemyCounts;
  engine::Object& enemysPool;
  // Re-armings, in rounds of a hundred.
  int count = 0;
  // The glowing edge of a body that dissolves, and of one that appears.
  engine::Color deathColor, reuseColor;
};

}  // namespace game
