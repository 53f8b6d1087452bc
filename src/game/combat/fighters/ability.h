#pragma once

#include <array>
#include <cstdint>

#include "game/combat/fighters/users.h"
#include "game/tables/enums.h"
#include "platform/engine/object.h"

namespace game {

class EnemyController;
class Skill_Item;
class SoftBar;

// The stats of one fighter on the field: its health and mana, its totals, and what hits and death do to it.
class Ability : public engine::Component {
 public:
  Ability(Users user, SoftBar& healthBar, SoftBar& manaBar);

  // The player's set-up, once a scene: the first totals, full bars and natural recovery.
  void Init();
  // Full bars from totals that are already in place.
  void DefaultInit();
  // Follows changed totals: the new maxima. Health and mana are kept within the old ones.
  void Refresh();
  void SetDamage();

  void HP_Recovery(std::int64_t amount);
  void MP_Recovery(std::int64_t amount);
  void HP_Initialize(float ratio);
  void MP_Initialize();
  // False, and nothing is spent, unless more than `cost` is left.
  bool HP_Consume(std::int64_t cost);
  bool MP_Consume(std::int64_t cost);

  void TakeDamage(const EnemyController& attacker);

  std::int64_t Total(Item_Ability_Type kind) const { return total_Ability[Code(kind)]; }
  // A per-mille total as a fraction.
  float Share(Item_Ability_Type kind) const { return static_cast<float>(Total(kind)) * 0.001f; }

  const Users user;
  std::int64_t maxHp = 0, currentHp = 0;
  std::int64_t maxMp = 0, currentMp = 0;
  std::int64_t attack_Speed = 0;
  // Percent.
  int scrollSpecialBossDamageProbability = 0;
  // What a plain hit deals, by the kind of enemy and whether that is down to 40 % of its health.
  double totalBossDamage = 0, totalDamage = 0, totalUnder40Damage = 0, totalUnder40BossDamage = 0;
  std::array<std::int64_t, kMemberCount<Item_Ability_Type>> total_Ability{};
  std::int64_t all_ItemCombatPower = 0;
  bool invincibility = false;
  SoftBar& healthBar;
  SoftBar& ManaBar;
  // The animation skill that is running.
  Skill_Item* currentSkill = nullptr;

 private:
  void NatureRecovery();
  bool Evades() const;
  double AfterProtection(double damage, int penetration) const;
  void Die();
  engine::Routine DeathMotion(bool autoCombat);

  std::vector<engine::Object*> hitEffects;
  std::size_t hitCount = 0;
};

}  // namespace game
