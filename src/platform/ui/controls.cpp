/*
 * Turns input on widgets into state changes and callbacks. The change is stored before the
 * callback runs, so a callback that reads the widget sees the new value. Buttons and toggles check
 * for themselves whether they are usable; the other controls here apply what they are given.
 * Callbacks may alter or remove widgets, which is why handles and copies are used around some
 * calls.
 */
#include "platform/ui/controls.h"

#include <algorithm>

#include "platform/ui/screen.h"

namespace ui {
namespace {

// The callback is copied because it may replace itself.
template <class Callback, class... Arguments>
void Notify(Callback callback, Arguments... arguments) {
  if (callback) callback(arguments...);
}

// Continuation bytes of UTF-8 have the top bits 10; any other byte begins a character.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace

Text::Text(Widget& parent, std::string name, Initially initially)
    : Widget(Kind::Text, &parent, std::move(name), initially) {}

Image::Image(Widget& parent, std::string name, Initially initially)
    : Widget(Kind::Image, &parent, std::move(name), initially) {}

// The walk starts at the control itself, so its own `inert` counts as well as that of each
// ancestor.
bool Control::Usable() const {
  for (const Widget* above = this; above; above = above->parent()) {
    if (above->inert) return false;
  }
  return interactable;
}

Button::Button(Widget& parent, std::string name, Action onClick, Initially initially)
    : Control(Kind::Button, &parent, std::move(name), initially), onClick(std::move(onClick)) {}

void Button::Press() {
  // `held_` is set only when the button is usable, and a second press while it is held does
  // nothing.
  if (Usable() && !std::exchange(held_, true)) Notify(onPress);
}

void Button::Release(bool inside) {
  // Usability is not asked here: a button disabled while held must still send the `onRelease` that
  // pairs with its `onPress`.
  if (!std::exchange(held_, false)) return;
  const engine::Handle<Button> self(this);
  Notify(onRelease);
  // `onRelease` may have removed or disabled the button. The handle has to be tested before any
  // member is touched again.
  if (!inside || !self || !Usable()) return;
  Notify(TheScreen().onTap);
  Notify(onClick);
}

void Button::OnVisibilityChanged() {
  // Hiding a held button ends the press without a click.
  if (!visible()) Release(false);
}

void ToggleGroup::Add(Toggle& toggle) {
  // Drops the toggles that are gone, which moves later ones forward in the order that `selected`
  // reports.
  std::erase(toggles_, nullptr);
  toggles_.push_back(toggle);
  toggle.group_ = this;
}

int ToggleGroup::selected() const {
  const auto found =
      std::ranges::find_if(toggles_, [](const auto& toggle) { return toggle && toggle->on(); });
  return found == toggles_.end() ? -1 : static_cast<int>(found - toggles_.begin());
}

Toggle::Toggle(Widget& parent, std::string name, std::function<void(bool)> onChanged)
    : Control(Kind::Toggle, &parent, std::move(name)), onChanged(std::move(onChanged)) {}

void Toggle::Tap() {
  if (!Usable()) return;
  Notify(TheScreen().onTap);
  // In a group without `allowNone`, a tap on the toggle that is on changes nothing, though `onTap`
  // has already run.
  if (!on_ || !group_ || group_->allowNone) Set(!on_);
}

void Toggle::Change(bool on, bool notify) {
  // Stored first, and an unchanged state ends here without a callback.
  if (on == std::exchange(on_, on)) return;
  if (on && group_) {
    // Runs over a copy because the callbacks of the others may change the group. They are switched
    // off, and told so, before this toggle's own callback.
    for (const engine::Handle<Toggle>& other : std::vector(group_->toggles_)) {
      if (other && other != this) other->Change(false, notify);
    }
  }
  if (notify) Notify(onChanged, on);
}

Slider::Slider(Widget& parent, std::string name, std::function<void(float)> onChanged)
    : Control(Kind::Slider, &parent, std::move(name)), onChanged(std::move(onChanged)) {}

void Slider::Set(float value) {
  const float before = value_;
  SetSilently(value);
  // Compared after limiting: at a maximum of 1, setting 5 leaves the value at 1 and calls nothing.
  if (value_ != before) Notify(onChanged, value_);
}

void Slider::SetSilently(float value) {
  // `std::clamp` would let NaN through, and the value would leave its limits.
  if (std::isnan(value)) return;
  // Rounds before limiting, so the limits win: with a maximum of 2.5, 2.7 rounds to 3 and ends as
  // 2.5.
  value_ = std::clamp(wholeNumbers ? static_cast<float>(engine::RoundHalfToEven(value)) : value, minimum_,
                      maximum_);
}

void Slider::SetLimits(float minimum, float maximum) {
  minimum_ = minimum;
  // `std::clamp` requires ordered limits, so limits of 5 and 3 both become 5.
  maximum_ = std::max(minimum, maximum);
  Set(value_);
}

Input::Input(Widget& parent, std::string name, Action onChanged)
    : Control(Kind::Input, &parent, std::move(name)), onChanged(std::move(onChanged)) {}

void Input::Type(std::string typed) {
  if (limit > 0) {
    int characters = 0;
    const auto beyondLimit = [&](char byte) { return StartsCharacter(byte) && ++characters > limit; };
    // Cuts at the first byte of the character beyond the limit, so no character is split: "añb"
    // with a limit of 2 keeps all three bytes of "añ".
    typed.erase(std::ranges::find_if(typed, beyondLimit), typed.end());
  }
  // Compares the shortened text, so typing past a full limit calls nothing.
  if (typed != std::exchange(text, typed)) Notify(onChanged);
}

void Input::Submit() { Notify(onSubmit); }

Dropdown::Dropdown(Widget& parent, std::string name, std::function<void(int)> onChanged)
    : Control(Kind::Dropdown, &parent, std::move(name)), onChanged(std::move(onChanged)) {}

void Dropdown::Choose(int index) {
  if (index < 0 || index >= std::ssize(options)) return;
  // Choosing the current option again is silent.
  if (index != std::exchange(value, index)) Notify(onChanged, index);
}

Joystick::Joystick(Widget& parent, std::string name) : Control(Kind::Joystick, &parent, std::move(name)) {}

void Joystick::Move(Vec2 axis) {
  held_ = true;
  // Only longer vectors are scaled: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4) stays. The lower
  // bound of 1 also avoids dividing by zero at rest.
  axis_ = axis / std::max(glm::length(axis), 1.f);
}

void Joystick::Release() {
  held_ = false;
  axis_ = {};
}

ColorPicker::ColorPicker(Widget& parent, std::string name, std::function<void(Color)> onChanged)
    : Control(Kind::ColorPicker, &parent, std::move(name)), onChanged(std::move(onChanged)) {}

// Calls back for each pick, even of the same color.
void ColorPicker::Pick(Color picked) {
  color = picked;
  Notify(onChanged, picked);
}

Viewport::Viewport(Widget& parent, std::string name) : Control(Kind::Viewport, &parent, std::move(name)) {}

void Viewport::Drag(Vec2 movement) { Notify(onDrag, movement); }

Video::Video(Widget& parent, std::string name) : Widget(Kind::Video, &parent, std::move(name)) {}

}  // namespace ui
