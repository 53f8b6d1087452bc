#pragma once

#include "platform/ui/controls.h"

namespace game {

// The bar at the top of the screen for the player's target, or for a boss. It starts hidden.
class EnemyHealthBar : public ui::Panel {
 public:
  EnemyHealthBar(ui::Widget& parent, std::string name) : Panel(parent, std::move(name), ui::kHidden) {}

  void SetEnable(bool shown) { SetActive(shown); }
  bool GetEnable() const { return active(); }
  void SetName(std::string enemyName) { t_Name.text = std::move(enemyName); }
  void SetBar(double currentHp, double maxHp);

  ui::Text t_Name{*this, "t_Name"};
  ui::Text t_Percent{*this, "t_Percent"};
  ui::Image slider{*this, "slider"};
};

}  // namespace game
