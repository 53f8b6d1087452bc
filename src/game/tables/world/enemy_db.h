#pragma once

#include <string>
#include <vector>

#include "game/tables/world/enemy.h"
#include "platform/engine/object.h"

namespace game {

// The enemies of the fields, with the current character's monster-book progress.
class EnemyDB : public engine::Manager<EnemyDB> {
 public:
  EnemyDB();

  // The monster book's rules, which are in world/monster_book: one kill; the red dots of a reward that waits;
  // and its claim.
  void KillCount_Incerease(int monsterCode);
  void AlertPlus(int monsterCode);
  void Reward(MonsterBookSlot& slot, int monsterCode);
  // Lists the enemy in `bookCompleteList` if its research reward has been taken.
  void BookCompleteCheck(int monsterCode);

  std::string enemyDB;
  std::string Image_Directory;
  std::string prefab_Directory;
  std::vector<Enemy> enemys;
  std::vector<Enemy*> bookCompleteList;

 private:
  void OnCreated() override;
  void ReadRow(Enemy& enemy, const SheetRow& row) const;
};

}  // namespace game
