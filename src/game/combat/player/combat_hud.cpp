/*
 * Hangs the hero's panels on canvases of `GameSystem`, which must exist first, and keeps the
 * attack button's picture in step with whether an NPC is in reach.
 */
#include "game/combat/player/combat_hud.h"

#include "game/combat/fighters/surroundings.h"
#include "game/combat/player/hero_controller.h"
#include "game/shell/hub/game_system.h"
#include "game/world/npcs/npc_manager.h"

namespace game {

CombatHud::CombatHud()
    : vitals(GameSystem::instance().infomationLeftBar, "vitals", "combat/Vitals.qml"),
      enemyBars(GameSystem::instance().mainUI, "enemyBars", "combat/EnemyBars.qml"),
      steering(GameSystem::instance().joyStickCanvas, "steering", "combat/Steering.qml"),
      actions(GameSystem::instance().controllerUICanvas, "actions", "combat/Actions.qml") {
  healthBar.blinks = true;
}

void CombatHud::OnLateFrame() {
  // Passes on the first late frame, when the picture is still empty, and afterwards whenever the
  // reach of an NPC has changed.
  if (!attackIcon.picture.empty() && talks_ == NpcInReach()) return;
  talks_ = NpcInReach();
  attackIcon.picture = talks_ ? NpcManager::instance().attackButtonImage
                              : FighterActor::IconOf(HeroController::instance().playerClass);
}

}  // namespace game
