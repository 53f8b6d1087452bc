#pragma once

#include <span>
#include <vector>

#include "game/characters/totals/totals.h"
#include "platform/engine/object.h"

namespace ui {
class Text;
}

namespace game {

class Ability;
class CombatPowerAnimation;
class Item;

// The single number that stands for the strength of a character, a piece or an enemy.
class CombatPowerManager : public engine::Manager<CombatPowerManager> {
 public:
  // By `ItemCombatPowerType`. A piece's combat power is their sum.
  using ItemParts = std::array<std::int64_t, kMemberCount<ItemCombatPowerType>>;

  CombatPowerManager();
  ~CombatPowerManager() override;

  static std::int64_t GetCombatPower(std::span<const std::int64_t> ability);
  // The share of one kind. Per-mille kinds weigh in proportion to `mainAbility`.
  static std::int64_t GetAbilityCombatPower(int abilityType, std::int64_t mainAbility, std::int64_t value);
  static double GetAbilityCombatPowerWithDouble(int abilityType, double mainAbility, double value);
  static ItemParts GetItemCombatPower(const Item& item);

  // Recomputes the player's value. The first call of a scene neither announces nor saves it.
  void SetMyCombatPower(const Ability& ability);
  void RefreshCombatPowerUI();

  std::int64_t combatPower = 0;
  bool init = false;
  // Every text that shows the value. A window may add its own.
  std::vector<engine::Handle<ui::Text>> t_CombatPower;

 private:
  struct Hud;

  std::unique_ptr<CombatPowerAnimation> anim;
  std::unique_ptr<Hud> hud_;
};

}  // namespace game
