#pragma once

#include "platform/ui/controls.h"

namespace game {

// A frame and a block of text that snap open and shut: the motion of toasts, banners and a few result
// windows. It starts hidden.
class Banner : public ui::Panel {
 public:
  Banner(ui::Widget& parent, std::string name, std::string layout);

  ui::Panel boader{*this, "boader"};
  ui::Panel textsTransform{*this, "textsTransform"};

 protected:
  // Replaces whatever motion is running.
  void SnapOpen(bool realTime);
  // The frame follows the text after `frameLag`, and the banner is hidden at its end.
  void SnapShut(float delay, float frameLag, bool realTime);
  // Opens, stays for `seconds`, and shuts.
  void Flash(float seconds, bool realTime);

  static constexpr float kShortStay = 1.5f;
  static constexpr float kLongStay = 2.5f;

 private:
  void Reset();
};

// The toast: one line, which a newer one replaces at once.
class NoticeAnimation : public Banner {
 public:
  NoticeAnimation(ui::Widget& parent, std::string name, std::string layout = "shell/Toast.qml");

  void Notice(std::string text) { Say(std::move(text), kShortStay, true); }
  void NoticeDelay(std::string text) { Say(std::move(text), kLongStay, true); }
  // The long stay, on game time.
  void NoticeNoSetUpdate(std::string text) { Say(std::move(text), kLongStay, false); }

  ui::Text t_Content{*this, "t_Content"};

 private:
  void Say(std::string text, float seconds, bool realTime);
};

// A blocking window that moves like a banner, on game time.
class PopupAnimation : public Banner {
 public:
  PopupAnimation(ui::Widget& parent, std::string name, std::string layout);

  void Open();
  void Close();

  bool on = false;
  ui::Panel background{*this, "background"};
};

}  // namespace game
