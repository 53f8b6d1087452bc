#pragma once

#include "game/shell/localization/localize.h"
#include "game/shell/widgets/back_stack.h"
#include "game/shell/widgets/popup.h"

// What nearly every window asks of the hub, in few words and without its header.
namespace game {

class NoticeAnimation;

// Shows a line on the loaded scene's toast: the text of a slug, or any other text as it is.
void Toast(std::string_view slug);
template <class... Rest>
void Toast(std::string_view slug, const TextArgument& first, const Rest&... rest) {
  Toast(Localize(slug, first, rest...));
}
// The same, left on screen for longer.
void LongToast(std::string_view slug);
// Each scene names its toast when it is built.
void SetSceneToast(NoticeAnimation& toast);

// The main scene's confirm dialog, without a cancel action.
void Confirm(std::string name, std::string content, engine::Action ok);
void CloseMainMenu();

// Where a feature of the main scene puts its panels: a piece of the main screen; a window; and a pop-up that
// any window may open, such as an item's details.
ui::Widget& MainScreen();
ui::Widget& Windows();
ui::Widget& Overlays();

}  // namespace game
