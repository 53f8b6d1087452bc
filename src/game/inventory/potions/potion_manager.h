#pragma once

#include <array>

#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

enum class Users;
struct ErcItem_info;

// The button of one kind of potion. It is no widget itself, so its cool-down runs on while it is hidden.
class PotionShortcuts : public engine::Owner {
 public:
  PotionShortcuts(std::string name, std::string layout, ui::Action press);

  void CooltimeStart();
  void CooltimeEnd();
  // Whether any of the chosen potion is left.
  bool Stocked() const;

  // The chosen potion.
  ErcItem_info* shortcuts_item = nullptr;
  bool cooltime_on = false;

  ui::Panel panel;
  ui::Button button;
  ui::Image Icon{button, "image"};
  ui::Text t_Count{button, "label"};

 private:
  engine::Routine Cooltime();

  ui::Image cooltime{button, "cooldown", ui::kHidden};
  engine::RoutineHandle _Cooltime;
};

// Health and mana potions, and their two buttons on the field.
class PotionManager : public engine::Manager<PotionManager> {
 public:
  static constexpr int kHealth = 0, kMana = 1;

  // A press of that shortcut, by the player or by automatic combat.
  void PotionUse(int code);
  // Drink one, whatever the cool-down says.
  void HealthPotionUse(Users user, ErcItem_info& potion) { Drink(kHealth, user, potion); }
  void ManaPotionUse(Users user, ErcItem_info& potion) { Drink(kMana, user, potion); }
  // Puts the potion on the button of its kind.
  void SetShortcuts(const ErcItem_info& potion);
  void RefreshShortcuts();
  void RefreshCount();

  PotionShortcuts healthShortcuts{"healthPotion", "inventory/HealthPotion.qml",
                                  [this] { PotionUse(kHealth); }};
  PotionShortcuts manaShortcuts{"manaPotion", "inventory/ManaPotion.qml", [this] { PotionUse(kMana); }};

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  PotionShortcuts& Shortcut(int kind) { return kind == kHealth ? healthShortcuts : manaShortcuts; }
  void Drink(int kind, Users user, ErcItem_info& potion);

  // By kind: the glow on the character.
  std::array<engine::Handle<engine::Object>, 2> effects_;
};

}  // namespace game
