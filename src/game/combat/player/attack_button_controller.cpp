/*
 * Counts the attack button as down while it is held and during the frame in which it was pressed.
 */
#include "game/combat/player/attack_button_controller.h"

#include "game/combat/fighters/surroundings.h"
#include "game/combat/player/combat_hud.h"
#include "game/world/npcs/npc_manager.h"

namespace game {

AttackButtonController::AttackButtonController(ui::Widget& parent, std::string name)
    : Button(parent, std::move(name)) {
  // A press and release between two frames leaves `held()` false, so the frame is noted for
  // `getButtonDown`.
  onPress = [this] { pressedFrame_ = engine::FrameCount(); };
  onRelease = [] {
    if (NpcInReach()) NpcManager::instance().InteractionButton(false, nullptr);
  };
}

bool AttackButtonController::getButtonDown() {
  const CombatHud* hud = CombatHud::find();
  return hud && (hud->attack.held() || hud->attack.pressedFrame_ == engine::FrameCount());
}

}  // namespace game
