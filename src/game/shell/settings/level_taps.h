#pragma once

#include <memory>

#include "game/shell/widgets/tap_menu.h"

namespace game {

// The strip of one setting. A level is the position of a tab; the tabs are named "level0", "level1"...
class LevelTaps : public TapMenuGroup {
 public:
  LevelTaps(ui::Widget& parent, std::string name, int levels, const std::function<void(int)>& onChosen);

  // Marks that tab without running its action, and returns the level. One outside the strip marks none.
  int Mark(int level);

 private:
  std::vector<std::unique_ptr<TapMenu>> tabs_;
};

// A slider's value as "75%".
std::string PercentText(const ui::Slider& slider);

}  // namespace game
