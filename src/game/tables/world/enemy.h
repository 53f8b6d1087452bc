#pragma once

#include <cstdint>
#include <string>

#include "game/tables/enums.h"
#include "platform/engine/handle.h"

namespace game {

class MonsterBookSlot;

// A kind of enemy. Rates are per mille.
struct Enemy {
  // The kills that complete an enemy's research in the monster book.
  static constexpr int kResearchKills = 20000;

  // Takes the name, look and combat values of `source`. What belongs to the monster book stays as it is.
  void Copy(const Enemy& source);
  bool RewardWaits() const { return kill_Count >= kResearchKills && !survey_Reward; }

  std::string name;
  std::string localizeKey;
  int id = 0;
  EnemyType type = EnemyType::일반;
  // What its completed research adds to attack, defence, health and mana.
  int completeOption = 0;
  ItemGrade dropItemGrade = ItemGrade::C;
  int autoMoveMapCode = 0;
  // The names of its portrait and of its model.
  std::string image;
  std::string enemyPrefab;
  int getGold = 0;
  std::int64_t getExp = 0;
  float attackRange = 0;
  double maxHealth = 0;
  double damage = 0;
  std::int64_t def = 0;
  int critical = 0;
  int criticalDamage = 0;
  int penetration = 0;
  int damageDecrease = 0;
  int evade = 0;
  int bloodshed = 0;
  int themeCode = 0;

  // The current character's research, and the entry that shows it while the book is open.
  int kill_Count = 0;
  bool survey_Reward = false;
  engine::Handle<MonsterBookSlot> slot;
};

class SheetRow;

// Reads defence and the six rates, which the enemy and boss sheets write alike.
void ReadDefenceAndRates(Enemy& enemy, const SheetRow& row);

}  // namespace game
