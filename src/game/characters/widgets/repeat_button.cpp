/*
 * Runs a step on press and then repeats it from a routine until release or until the step returns
 * false. Both endings go through EndHold, which reports the repeats.
 */
#include "game/characters/widgets/repeat_button.h"

#include <algorithm>

namespace game {
namespace {

constexpr double kFirstWait = 0.5;
constexpr double kWaitDrop = 0.0125;

}  // namespace

RepeatButton::RepeatButton(ui::Widget& parent, std::string name, Pace pace, Step step,
                           ui::Action afterRepeats)
    : Button(parent, std::move(name)),
      pace_(pace),
      step_(std::move(step)),
      afterRepeats_(std::move(afterRepeats)) {
  onPress = [this] {
    EndHold();
    if (step_(false)) hold_ = Start(Repeat());
  };
  onRelease = [this] { EndHold(); };
}

void RepeatButton::EndHold() {
  hold_.Stop();
  // The count is zeroed before the callback runs, so the release that follows a hold already ended
  // by a refused step does not report it twice.
  if (std::exchange(repeats_, 0) > 0 && afterRepeats_) afterRepeats_();
}

engine::Routine RepeatButton::Repeat() {
  co_await engine::Seconds(kFirstWait);
  while (step_(true)) {
    ++repeats_;
    // With a slowest wait of 0.2 and a fastest of 0.05, the wait after the 4th repeat is 0.15, and
    // from the 12th on it stays at 0.05.
    co_await engine::Seconds(std::max(pace_.fastest, pace_.slowest - kWaitDrop * repeats_));
  }
  EndHold();
}

}  // namespace game
