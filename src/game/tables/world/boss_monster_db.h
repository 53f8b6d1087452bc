#pragma once

#include <string>
#include <vector>

#include "game/tables/item_count.h"
#include "game/tables/world/enemy.h"
#include "platform/engine/object.h"

namespace game {

// The bosses of the boss raid, with the current character's clear flags.
class BossMonsterDB : public engine::Manager<BossMonsterDB> {
 public:
  using Reward = Etcitem_Info;

  struct BossMonster {
    std::string name;
    std::string localizeKey;
    std::string sub_Name;
    int bossCode = 0;
    int levelLimit = 0;
    std::string descript;
    Enemy boss_info;
    Reward reward_1, reward_2, reward_3, reward_4, reward_5;
    // Each step of difficulty adds the base value this many times.
    int healthMultiple = 0;
    int atkfMultiple = 0;
    int defMultiple = 0;
    // The height of the camera that introduces it.
    float camera_y = 0;
    bool clear = false;
    std::string clearSaveKey;
  };

  BossMonsterDB();

  // Saves that row's clear flag under its key.
  void ClearSave(int bossCode);

  std::string bossMonsterDB;
  std::string Image_Directory;
  std::string prefab_Directory;
  std::vector<BossMonster> bossMonsters;

 private:
  void OnCreated() override;
  void ReadRow(BossMonster& boss, const SheetRow& row) const;
};

}  // namespace game
