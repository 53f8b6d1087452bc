/*
 * Declares the enemy pop-up as a single shared manager whose controls are bound by name to the
 * parts of its layout. `OpenDetails` fills the controls and shows them, and the close button leads
 * to `Close`. The two static helpers work from their arguments without the pop-up being open.
 */
#pragma once

#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

struct Enemy;

// The pop-up with an enemy's portrait, stats and combat power.
class EnemyDetails : public engine::Manager<EnemyDetails> {
 public:
  EnemyDetails();

  void OpenDetails(const Enemy& enemy, bool boss);
  void Close();

  static double GetCombatPower(const Enemy& enemy);
  // The picture behind its portrait.
  static std::string Background(bool boss);

 private:
  // Must stay the first member: members are built in the order they are declared, and the controls
  // below take it as their parent.
  PopupController_Blur popupController;
  ui::Button closeButton{popupController, "close", [this] { Close(); }};
  // Parent of the two images below, so it has to be declared before them.
  ui::Panel tile{popupController, "tile"};
  ui::Image background{tile, "background"};
  ui::Image icon{tile, "image"};
  ui::Text t_Name{popupController, "t_Name"};
  ui::Text t_Type{popupController, "t_Type"};
  ui::Text t_CombatPower{popupController, "t_CombatPower"};
  ui::Text t_Health{popupController, "t_Health"};
  ui::Text t_Damage{popupController, "t_Damage"};
  ui::Text t_DefensePower{popupController, "t_DefensePower"};
  ui::Text t_Critical{popupController, "t_Critical"};
  ui::Text t_CriticalPower{popupController, "t_CriticalPower"};
  ui::Text t_Penetration{popupController, "t_Penetration"};
  ui::Text t_DamageDecrease{popupController, "t_DamageDecrease"};
  ui::Text t_Evade{popupController, "t_Evade"};
  ui::Text t_Bloodshed{popupController, "t_Bloodshed"};
};

}  // namespace game
