#pragma once

#include "game/shell/widgets/popup.h"

namespace game {

// Switches between the field's camera and the one that only stands for the interface.
void ShowFieldCamera(bool shown);

// A window that fades in and out.
class FadingWindow : public Popup {
 public:
  using Popup::Popup;

  void Open();
  void Close();

 private:
  engine::Tween opening_;
};

// A burst of light that marks a gain. characters/Flourish.qml draws it.
class Flourish : public ui::Panel {
 public:
  Flourish(ui::Widget& parent, std::string name) : Panel(parent, std::move(name), ui::kHidden) {}

  // From the start, also while it is playing.
  void Play();
};

}  // namespace game
