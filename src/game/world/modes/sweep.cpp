/*
 * Plays a timed bar and then carries out an action. Start keeps both callbacks and launches the
 * tween, which redraws the bar as it advances and ends in Finish.
 */
#include "game/world/modes/sweep.h"

#include <cmath>

#include "game/shell/hub.h"

namespace game {

SweepProgress::SweepProgress(std::string name, Percent percent)
    : PopupController_Blur(Overlays(), std::move(name), "modes/SweepProgress.qml"), percent_(percent) {}

bool SweepProgress::Start(std::string title, Check check, engine::Action complete) {
  // A running sweep is tested first, so a second request neither asks its check nor replaces the
  // callbacks in use.
  if (running() || !check()) return false;
  check_ = std::move(check);
  complete_ = std::move(complete);
  t_SweepProgressTitle.text = std::move(title);
  ShowShare(0);
  Open();
  // Finish must pop this same pair again.
  BackStack::PushBackStack(this, &SweepProgress::Hold);
  progress_ = Animate(kSeconds, [this](float share) { ShowShare(share); })
                  .Eased(engine::Ease::Linear)
                  .RealTime()
                  .OnComplete([this] { Finish(); });
  return true;
}

void SweepProgress::ShowShare(float share) {
  sweepProgressBar.fill = share;
  const float done = share * 100;
  // A share of 0.996 reads 100% when rounded and 99% when truncated.
  const long shown = percent_ == Percent::Rounded ? std::lround(done) : static_cast<long>(done);
  t_SweepProgressBar.text = std::to_string(shown) + "%";
}

void SweepProgress::Finish() {
  ShowShare(1);
  Close();
  BackStack::NormalPopBackStack(this, &SweepProgress::Hold);
  // Taken out first, so that whatever they do cannot reach a later sweep's.
  const Check check = std::exchange(check_, {});
  const engine::Action complete = std::exchange(complete_, {});
  if (check()) complete();
}

}  // namespace game
