#pragma once

namespace ui {
class Canvas;
}

namespace game {

// Switches the field, its camera and its controls off for a window that fills the screen; or on again.
void ShowField(bool shown);
// The same, for a window that has a canvas of its own.
void SwitchWholeScreen(ui::Canvas& canvas, bool open);
// For a window drawn by the interface camera: the field's screens and camera give way to it, and come back
// with the controls when it closes.
void ShowMainScreen(bool shown);

}  // namespace game
