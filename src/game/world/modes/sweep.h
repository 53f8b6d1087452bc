#pragma once

#include <functional>
#include <string>

#include "game/shell/widgets/popup.h"
#include "platform/ui/controls.h"

namespace game {

// The pop-up of a sweep: a bar that fills in five seconds, a title and the share done. It runs one sweep at a
// time, and only pays when what allowed the sweep still holds at its end. modes/SweepProgress.qml shows it.
//
//   sweepProgress.Start(Localize("..."), [this, count] { return MaySweep(count); },
//                       [this, count] { Pay(count); });
//
// The lambdas are the sweep's inputs: capture what they need by value, so that nothing changed meanwhile
// changes what the sweep does or pays.
class SweepProgress : public PopupController_Blur {
 public:
  static constexpr float kSeconds = 5;

  // Whether the sweep may go ahead. When it may not, it has told the player why (a toast).
  using Check = std::function<bool()>;

  // How the share done is written: to the nearest per cent, or cut down to a whole one.
  enum class Percent { Rounded, Truncated };

  // A pop-up of the overlays, reached as `name`.
  explicit SweepProgress(std::string name, Percent percent = Percent::Rounded);

  // Asks `check`, then opens with `title` and fills the bar. When the bar is full it closes, asks `check`
  // again, and when that holds runs `complete`; when not, nothing happens beyond the check's own refusal.
  // Returns false, and starts nothing, when `check` refuses now or a sweep is already running.
  bool Start(std::string title, Check check, engine::Action complete);
  bool running() const { return progress_.running(); }

  ui::Text t_SweepProgressTitle{*this, "t_SweepProgressTitle"};
  ui::Image sweepProgressBar{*this, "sweepProgressBar"};
  ui::Text t_SweepProgressBar{*this, "t_SweepProgressBar"};

 private:
  void ShowShare(float share);
  void Finish();
  // The back key waits for the end.
  void Hold() {}

  const Percent percent_;
  Check check_;
  engine::Action complete_;
  engine::Tween progress_;
};

}  // namespace game
