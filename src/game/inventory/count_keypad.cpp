/*
 * Edits one number from two sides, keys and a slider. Both end in Change, which stores the number,
 * shows it and tells the owner. Keys then move the slider silently, or it would report back as a
 * change of its own. Reset sets everything up without telling the owner.
 */
#include "game/inventory/count_keypad.h"

#include <algorithm>

namespace game {
namespace {

// A number of six digits takes no more.
constexpr int kLargestToExtend = 99'999;

}  // namespace

CountKeypad::CountKeypad(ui::Widget& parent, std::string name, ui::Action onChanged)
    : Panel(parent, std::move(name)), onChanged(std::move(onChanged)) {
  // The keys are added in the order of their codes, so a key's place in the list is its code.
  for (int code = 0; code <= kMaximum; ++code) keys.Add([this, code] { KeyPadButtons(code); });
  slider.wholeNumbers = true;
  // Large counts are not exact as floats.
  slider.onChanged = [this](float value) {
    slid_ = true;
    // A maximum of 99,999,999 becomes 100,000,000 as a float, so the far end of the slider has to
    // be cut back to the true maximum.
    Change(std::min(engine::Saturate<int>(value), maximum_));
  };
}

void CountKeypad::Reset(int number, std::int64_t maximum, float sliderAt) {
  maximum_ = engine::Saturate<int>(static_cast<double>(maximum));
  // Zero fits the new limits whatever the maximum, so the old place does not have to.
  slider.SetSilently(0);
  slider.SetLimits(0, static_cast<float>(maximum_));
  slider.SetSilently(sliderAt);
  number_ = number;
  slid_ = false;
  t_Number.text = std::to_string(number);
}

void CountKeypad::SetMinimum(int minimum) {
  // The place is read first, since new limits may move it.
  const float at = slider.value();
  slider.SetLimits(static_cast<float>(minimum), static_cast<float>(maximum_));
  slider.SetSilently(at);
}

void CountKeypad::AddThousands() {
  // The size equals kPlusThousand until this key is added, which gives it the matching place and
  // makes a second call do nothing.
  if (keys.size() <= kPlusThousand) keys.Add([this] { KeyPadButtons(kPlusThousand); });
}

void CountKeypad::KeyPadButtons(int code) {
  slid_ = false;
  Change(AfterKey(code));
  slider.SetSilently(static_cast<float>(number_));
}

// Compares before adding, so a number near the largest int cannot overflow. At 95 of 100, a step
// of 10 gives 100.
int CountKeypad::Raised(int step) const { return number_ > maximum_ - step ? maximum_ : number_ + step; }

int CountKeypad::AfterKey(int code) const {
  switch (code) {
    case kMinusOne:
      return std::max(number_ - 1, 0);
    case kPlusOne:
      return number_ < maximum_ ? number_ + 1 : number_;
    case kPlusTen:
      return Raised(10);
    case kPlusFifty:
      return Raised(50);
    case kPlusHundred:
      return Raised(100);
    case kPlusThousand:
      return Raised(1000);
    case kClear:
      return 0;
    case kErase:
      return number_ / 10;
    case kMaximum:
      return maximum_;
    default:
      // With 12 shown, key 3 gives 123. With six digits shown, the key changes nothing.
      const int typed = number_ > kLargestToExtend ? number_ : number_ * 10 + code;
      return clampsTyping ? std::min(typed, maximum_) : typed;
  }
}

void CountKeypad::Change(int number) {
  number_ = number;
  t_Number.text = std::to_string(number);
  if (onChanged) onChanged();
}

}  // namespace game
