#include "game/shell/widgets/popup.h"

namespace game {
namespace {

constexpr float kVeilSeconds = 0.15f;
constexpr float kBounceSeconds = 0.2f;
constexpr float kPlainSeconds = 0.1f;

}  // namespace

void BlurController::Fade(float from, float to, float seconds) {
  KillTweens();
  alpha = from;
  To(alpha, to, seconds).RealTime();
}

Popup::Popup(ui::Widget& parent, std::string name, std::string layout)
    : Panel(parent, std::move(name), std::move(layout), ui::kHidden) {
  blocking = true;
}

void Popup::BeginOpening() {
  // Left to run, an earlier closing would hide the window that has just opened.
  closing_.Complete();
  on = true;
  inert = false;
  Show();
  Raise();
}

bool Popup::BeginClosing() {
  on = false;
  if (!active() || closing_) return false;
  inert = true;
  return true;
}

void PopupController_Blur::Open() {
  BeginOpening();
  background.OnBlur(kVeilSeconds);
  Punch(popup.offset, {0, -20}, kBounceSeconds).RealTime();
}

void PopupController_Blur::Close() {
  if (!BeginClosing()) return;
  background.OffBlur(kVeilSeconds);
  closing_ =
      Sequence().Then(To(popup.alpha, 0, kBounceSeconds)).With(Punch(popup.offset, {0, -30}, kBounceSeconds));
  closing_.RealTime().OnComplete([this] {
    Hide();
    popup.alpha = 1;
  });
}

void PopupController::Open() {
  BeginOpening();
  background.OnBlur(kPlainSeconds);
  Punch(popup.scale, {0, 0.1f}, kPlainSeconds).RealTime();
}

void PopupController::Close() {
  if (!BeginClosing()) return;
  popup.Hide();
  background.OffBlur(kPlainSeconds);
  closing_ = Sequence().ThenWait(kPlainSeconds).RealTime().OnComplete([this] {
    Hide();
    popup.Show();
  });
}

}  // namespace game
