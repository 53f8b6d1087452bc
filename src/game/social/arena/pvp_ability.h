#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/tables/enums.h"
#include "platform/engine/object.h"

namespace game {

class PVPController;
class PVPSKill;
class SoftBar;

// By `Item_Ability_Type`.
using AbilityTotals = std::array<std::int64_t, kMemberCount<Item_Ability_Type>>;

// The stats of one arena fighter: health, mana and the ability totals of a character as they were saved,
// and the arena's own rules for hits, healing, costs and death. It reads no live character state, and
// none of the field's damage rules.
class PVPAbility : public engine::Component {
 public:
  explicit PVPAbility(PVPController& owner);

  // The scene has set `healthMultiple` and the bars. Full health and mana, and the regeneration every 5 s.
  void Init(const AbilityTotals& totals);
  // The same without the timer, and the bars redrawn at once.
  void DefaultInit();
  // The maxima from the totals, without `healthMultiple`.
  void Refresh();
  void HP_Initialize(float ratio);
  void MP_Initialize();

  float GetHPRatio() const;

  // This fighter is hit by `target`. Without a skill, `damagePercent` above 0 is a weapon special's share of
  // a plain hit.
  void TakeDamage(PVPController& target, const PVPSKill* skill, float damagePercent);
  void SetDamage();

  // Refused, and nothing spent, unless more than the cost is left.
  bool MP_Consume(std::int64_t consomeValue);
  bool HP_Consume(std::int64_t consomeValue);
  // Each healing gives half of its amount.
  void HP_Recovery(std::int64_t recoveryValue);
  void MP_Recovery(std::int64_t recoveryValue);
  void NatureRecovery();

  std::int64_t Total(Item_Ability_Type kind) const { return total_Ability[Code(kind)]; }

  PVPController& userController;
  std::int64_t maxHp = 0, currentHp = 0;
  std::int64_t maxMp = 0, currentMp = 0;
  // The fight scene's factor on the health total.
  std::int32_t healthMultiple = 1;
  std::int64_t totalDamage = 0, totalUnder40Damage = 0;
  // A copy of the totals given to `Init`: the snapshot they come from may be replaced meanwhile.
  AbilityTotals total_Ability{};
  bool invincibility = false;
  std::size_t hitCount = 0;
  std::vector<engine::Object*> hitEffects;
  SoftBar* healthBar = nullptr;
  SoftBar* ManaBar = nullptr;
  // The skill whose clip is running.
  PVPSKill* currentSkill = nullptr;

 private:
  void Die();
  engine::Routine DeathMotion();
  void ShowText(std::string text, const char* style) const;
  void ShowHealth() const;
  void ShowMana() const;
};

}  // namespace game
