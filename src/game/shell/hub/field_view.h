#pragma once

namespace game {

// A window that fills the screen switches the field off while it is open: the main camera gives way to the sub
// camera, and the main screen's canvases are no longer drawn.
void ShowField(bool shown);

}  // namespace game
