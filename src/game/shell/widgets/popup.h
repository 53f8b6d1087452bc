#pragma once

#include "platform/ui/widget.h"

// How windows open and close. A pop-up is the window's root panel: the window's widgets are its children, and
// its layout is built on the kit's GameWindow, which draws `background` and `popup`. It starts hidden, and
// blocks whatever lies under it while it is on screen.
namespace game {

// The veil that sets a window off from what lies behind it.
class BlurController : public ui::Panel {
 public:
  using Panel::Panel;

  void OnBlur(float seconds) { Fade(0, 1, seconds); }
  void OffBlur(float seconds) { Fade(1, 0, seconds); }

 private:
  void Fade(float from, float to, float seconds);
};

// What every kind of pop-up has.
class Popup : public ui::Panel {
 public:
  Popup(ui::Widget& parent, std::string name, std::string layout);

  // Hides it at once, and changes nothing else.
  void DirectClose() { Hide(); }

  // From the opening until the closing begins.
  bool on = false;
  BlurController background{*this, "background"};
  ui::Panel popup{*this, "popup"};

 protected:
  void BeginOpening();
  // Returns false when there is nothing to animate.
  bool BeginClosing();

  engine::Tween closing_;
};

// The usual window: it bounces in over the veil, and fades out.
class PopupController_Blur : public Popup {
 public:
  using Popup::Popup;

  void Open();
  void Close();
};

// A plainer one, which vanishes at once.
class PopupController : public Popup {
 public:
  using Popup::Popup;

  void Open();
  void Close();
};

}  // namespace game
