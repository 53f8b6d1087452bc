#pragma once

#include "game/tables/enums.h"

namespace game {

// Where a quest or a mission sends the player to meet its goal. Each opens that window, at that place.
struct FeatureLinks {
  static void Consumables();
  static void Consumable(EtcItems item);
  // The first owned piece of that code.
  static void Piece(int itemCode);
  static void Skill(int skillId);
  static void Eggs();
  static void Summon();
  static void StagedGrowth();

  static void Blacksmith();
  static void MagicGrant();
  // These take up the worn weapon, if there is one.
  static void ReinforceWeapon();
  static void LevelUpWeapon();
  static void PromoteWeapon();

  static void BossRaid();
  static void Boss(int bossCode);
  static void IllusionBarrier();
  static void FarmingField();
  static void Arena();
  static void FreeShop();

  // Shows the hint inside the window of that main quest, if it has one.
  static void PointAtGoal(int mainQuest);
};

}  // namespace game
