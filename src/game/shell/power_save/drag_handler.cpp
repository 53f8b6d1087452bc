/*
 * Watches how far the handle is pulled along X and calls onCleared_ once past the threshold; Reset
 * arms it again.
 */
#include "game/shell/power_save/drag_handler.h"

namespace game {

void DragHandler::Reset() {
  saveModeClear = false;
  handle.interactable = true;
  handle.Release();
}

void DragHandler::OnFrame() {
  if (saveModeClear || handle.axis().x * kTravel <= kThreshold) return;
  // Set before the callback, so that a Reset made inside it is not overwritten.
  saveModeClear = true;
  handle.interactable = false;
  onCleared_();
}

}  // namespace game
