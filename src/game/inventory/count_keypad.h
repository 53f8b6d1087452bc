#pragma once

#include <cstdint>

#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

// Edits a count with keys and a slider, for any window that asks "how many?". inventory/CountKeypad.qml shows
// it; a key is reached as "<name>/key/<code>".
class CountKeypad : public ui::Panel {
 public:
  // The codes below these type their digit.
  enum Key {
    kMinusOne = 10,
    kPlusOne,
    kPlusTen,
    kPlusFifty,
    kPlusHundred,
    kClear,
    kErase,
    kMaximum,
    kPlusThousand
  };

  CountKeypad(ui::Widget& parent, std::string name, ui::Action onChanged = {});

  // Starts at `number`, with the slider at `sliderAt`. It does not call `onChanged`.
  void Reset(int number, std::int64_t maximum, float sliderAt = 1);
  // The slider goes no lower. It keeps its place, if it can.
  void SetMinimum(int minimum);
  void KeyPadButtons(int code);
  // Adds the key of a thousand more, which only windows of large numbers have.
  void AddThousands();
  int number() const { return number_; }
  // Whether the last change came from the slider rather than from a key.
  bool slid() const { return slid_; }

  // After every key, and every move of the slider.
  ui::Action onChanged;
  // Off: typed digits may pass the maximum, and the window refuses the number when it is confirmed.
  bool clampsTyping = true;

 private:
  int Raised(int step) const;
  int AfterKey(int code) const;
  void Change(int number);

  int number_ = 0;
  int maximum_ = 0;
  bool slid_ = false;

  ui::Text t_Number{*this, "t_Number"};
  ui::Slider slider{*this, "slider"};
  ui::List<ui::Button> keys{*this, "key"};
};

}  // namespace game
