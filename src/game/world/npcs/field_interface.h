#pragma once

// What a dialogue and a quest's reward take off the screen: the main interface, the joystick and the buttons.
namespace game {

void HideFieldInterface(bool keepMainUI = false);
// The controls stay off under a window that has switched the main canvas off.
void ShowFieldInterface();

}  // namespace game
