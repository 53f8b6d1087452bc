#pragma once

#include <string>
#include <vector>

#include "game/characters/totals/totals.h"
#include "platform/engine/object.h"

namespace game {

class Ability;
class CharacterInfoManager;
class Item;
struct Item_info;

// The one place where the character's ability totals are computed. Whoever changes a source of abilities
// calls `SetAll` afterwards.
class AbilityManager : public engine::Manager<AbilityManager> {
 public:
  AbilityManager();

  // Sums all sources into the player's totals, recomputes combat power, and saves both.
  void SetAll();
  // The sum alone, from the sources as their managers hold them now. It ends with `Refresh` and `SetDamage`.
  void SetEquipItemAbility(Ability& ability) const;
  // The totals as they would be with these stat points. It changes nothing.
  Totals GetAbilitys(const StatPoints& status) const;

  // A piece's main ability at its reinforcement and level, and the same for any row, step and level.
  std::int64_t GetAbility(const Item& item, int number) const;
  std::int64_t GetAbilityValueChange(const Item_info& item, int number, int reinforce, int level) const;

  // The share of its base value that a main ability gains, by reinforcement step and by item level.
  std::vector<float> reinforceGrowValues, levelGrowValues;
  CharacterInfoManager& playerInfoManager;
};

}  // namespace game
