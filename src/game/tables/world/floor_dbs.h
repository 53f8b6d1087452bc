#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/item_count.h"
#include "game/tables/world/enemy.h"
#include "platform/engine/object.h"

// The floors and stages of the dungeon modes. Their enemies are copies of the enemy table's, which must be
// loaded first. The misc-item table calls the three `initialize` when it has loaded.
namespace game {

// The Sky Tower. Row 0 is never played.
class LimitTowerDB : public engine::Manager<LimitTowerDB> {
 public:
  using Reward = Etcitem_Info;

  struct LimitTower {
    std::string name;
    int floorCode = 0;
    Enemy enemy_info, boss_info;
    Reward reward_1, reward_2;
    int gold = 0;
    int skill_point = 0;
  };

  LimitTowerDB();
  void initialize();

  std::string limitTowerDB;
  std::vector<LimitTower> limitTowers;
};

// The weekly dungeon. Row 0 is never played.
class DungeonDB : public engine::Manager<DungeonDB> {
 public:
  struct Dungeon {
    std::string name;
    int stageCode = 0;
    Enemy enemy_info, boss_info;
    LimitTowerDB::Reward reward_1, reward_2;
    int gold = 0;
    std::int64_t exp = 0;
  };

  DungeonDB();
  void initialize();

  std::string dungeonDB;
  std::vector<Dungeon> dungeons;
};

// The Tower of Trials. Row 0 is never played.
class ChoiceTowerDB : public engine::Manager<ChoiceTowerDB> {
 public:
  struct ChoiceTower {
    std::string name;
    int floorCode = 0;
    Enemy enemy_info, boss_info;
    LimitTowerDB::Reward reward;
  };

  ChoiceTowerDB();
  void initialize();

  std::string choiceTowerDB;
  std::vector<ChoiceTower> choiceTowers;
};

class ExpDungeonDB : public engine::Manager<ExpDungeonDB> {
 public:
  struct ExpDungeon {
    std::string name;
    int floorCode = 0;
    Enemy enemy_info;
    int levelLimit = 0;
    // For each dummy.
    std::int64_t exp = 0;
  };

  ExpDungeonDB();

  std::string expDungeonDB;
  std::vector<ExpDungeon> expDungeons;

 private:
  void OnCreated() override;
};

}  // namespace game
