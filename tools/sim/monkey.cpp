#include "sim/monkey.h"

#include "platform/ui/screen.h"

namespace sim {
namespace {

// One in so many.
constexpr int kBackKeyOdds = 12;
constexpr int kHoldOdds = 15;
// In frames. The shortest land in the middle of animations, and the longest lets the game get on.
constexpr std::array kPauses{0, 0, 2, 6, 12, 12, 20, 20, 30, 90};
constexpr std::array kTexts{"", "1", "-5", "99999999999", "모험가", "<color=red>{0}/_,\"", "   "};

// Runs the frame that takes the input, unless the control has gone.
template <class T>
void Apply(driver::Game& game, engine::Handle<ui::Control> control, std::function<void(T&)> input) {
  ui::TheScreen().Post([&] {
    if (control) input(static_cast<T&>(*control));
  });
  game.Step();
}

}  // namespace

std::string Monkey::Act() {
  game_.app();
  ui::Control* control = Pick();
  std::string action = control ? "the back key" : "a touch";
  if (control && Below(kBackKeyOdds) != 0) {
    action = control->Path();
    Use(*control);
  } else {
    // The title has no control, and waits for a touch.
    control ? game_.Back() : game_.Touch();
  }
  game_.Step(kPauses.at(Below(kPauses.size())));
  return action;
}

// A group of siblings first, so that a long list does not crowd out the buttons beside it.
ui::Control* Monkey::Pick() {
  std::vector<std::vector<ui::Control*>> groups;
  for (ui::Control* control : ui::TheScreen().ReachableControls()) {
    const bool sameList = !groups.empty() && control->parent()->kind() == ui::Kind::List &&
                          groups.back().back()->parent() == control->parent();
    (sameList ? groups.back() : groups.emplace_back()).push_back(control);
  }
  if (groups.empty()) return nullptr;
  const std::vector<ui::Control*>& group = groups[Below(groups.size())];
  return group[Below(group.size())];
}

void Monkey::Use(ui::Control& control) {
  const engine::Handle<ui::Control> handle = control;
  ui::TheScreen().PostTouch({});
  const float first = Share(), second = Share();
  switch (control.kind()) {
    case ui::Kind::Button:
      if (Below(kHoldOdds) != 0) {
        return Apply<ui::Button>(game_, handle, [&handle](ui::Button& button) {
          button.Press();
          if (handle) button.Release(true);
        });
      }
      Apply<ui::Button>(game_, handle, &ui::Button::Press);
      game_.Wait(2 * first);
      return Apply<ui::Button>(game_, handle, [](ui::Button& button) { button.Release(true); });
    case ui::Kind::Toggle:
      return Apply<ui::Toggle>(game_, handle, &ui::Toggle::Tap);
    case ui::Kind::Slider:
      return Apply<ui::Slider>(game_, handle, [=](ui::Slider& slider) {
        slider.Set(std::lerp(slider.minimum(), slider.maximum(), first));
      });
    case ui::Kind::Input:
      return Apply<ui::Input>(game_, handle,
                              [this](ui::Input& input) { input.Type(kTexts.at(Below(kTexts.size()))); });
    case ui::Kind::Dropdown:
      return Apply<ui::Dropdown>(game_, handle, [this](ui::Dropdown& dropdown) {
        if (!dropdown.options.empty()) dropdown.Choose(Below(dropdown.options.size()));
      });
    case ui::Kind::Joystick:
      Apply<ui::Joystick>(game_, handle, [=](ui::Joystick& stick) {
        stick.Move({2 * first - 1, 2 * second - 1});
      });
      game_.Wait(1);
      return Apply<ui::Joystick>(game_, handle, &ui::Joystick::Release);
    case ui::Kind::ColorPicker:
      return Apply<ui::ColorPicker>(game_, handle, [=](ui::ColorPicker& picker) {
        picker.Pick({first, second, 0, 1});
      });
    case ui::Kind::Viewport:
      return Apply<ui::Viewport>(game_, handle, [=](ui::Viewport& view) { view.Drag({100 * first, 0}); });
    default:
      return;
  }
}

}  // namespace sim
