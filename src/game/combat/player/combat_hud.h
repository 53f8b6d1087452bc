#pragma once

#include "game/combat/enemies/enemy_health_bar.h"
#include "game/combat/player/attack_button_controller.h"
#include "game/shell/widgets/soft_bar.h"
#include "platform/engine/object.h"

namespace game {

// The hero's pieces of the main screen.
class CombatHud : public engine::Manager<CombatHud> {
 public:
  CombatHud();

  ui::Panel vitals;
  SoftBar healthBar{vitals, "health"};
  SoftBar manaBar{vitals, "mana"};

  ui::Panel enemyBars;
  EnemyHealthBar bossBar{enemyBars, "boss"};
  EnemyHealthBar targetBar{enemyBars, "target"};

  ui::Panel steering;
  ui::Joystick joystick{steering, "Move"};

  ui::Panel actions;
  AttackButtonController attack{actions, "attack"};
  // The class's weapon, or a speech bubble while the button would start a talk.
  ui::Image attackIcon{attack, "image"};
  ui::Button autoCombat{actions, "auto"};
  ui::Panel autoMark{autoCombat, "mark", ui::kHidden};

 private:
  void OnLateFrame() override;

  bool talks_ = false;
};

}  // namespace game
