#pragma once

#include <optional>

#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// The character's face on the main screen. A tap opens the character info.
class Portrait : public engine::Component {
 public:
  explicit Portrait(ui::Widget& parent);

 private:
  void OnFrame() override;

  ui::Button button_;
  ui::Image image_{button_, "image"};
  std::optional<int> shownCostume_;
};

}  // namespace game
