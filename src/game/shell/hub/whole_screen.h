#pragma once

namespace ui {
class Canvas;
}

namespace game {

// Switches the field, its camera and its controls off for a window that fills the screen; or on again.
void ShowField(bool shown);
// The same, for a window that has a canvas of its own.
void SwitchWholeScreen(ui::Canvas& canvas, bool open);

}  // namespace game
