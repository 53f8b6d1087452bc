#pragma once

namespace ui {
class Canvas;
}

namespace game {

// Puts a canvas that fills the screen in the place of the field, its camera and its controls; or back.
void SwitchWholeScreen(ui::Canvas& canvas, bool open);

}  // namespace game
