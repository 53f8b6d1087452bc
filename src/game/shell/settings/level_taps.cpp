/*
 * Builds a strip of numbered tabs that report their level when tapped, and formats slider values
 * as percentages.
 */
#include "game/shell/settings/level_taps.h"

#include "platform/text/number.h"

namespace game {

LevelTaps::LevelTaps(ui::Widget& parent, std::string name, int levels,
                     const std::function<void(int)>& onChosen)
    : TapMenuGroup(parent, std::move(name)) {
  for (int level = 0; level < levels; ++level) {
    // Both captures are copies: each tab keeps its own level, and the callback may outlive the
    // constructor's argument.
    tabs_.push_back(std::make_unique<TapMenu>(*this, "level" + std::to_string(level), nullptr,
                                              [onChosen, level] { onChosen(level); }));
  }
}

int LevelTaps::Mark(int level) {
  for (int i = 0; i < std::ssize(tabs_); ++i) tabs_[i]->mark.SetActive(i == level);
  return level;
}

std::string PercentText(const ui::Slider& slider) { return text::Fixed(slider.value() * 100, 0) + "%"; }

}  // namespace game
