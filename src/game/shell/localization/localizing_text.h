#pragma once

#include <string>

#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// Shows one slug on a text widget, from its first frame on. A layout's fixed labels name their slug
// themselves; this is for a label that the game has to redraw when the language changes.
class LocalizingText : public engine::Component {
 public:
  LocalizingText(ui::Text& label, std::string slug) : slug(std::move(slug)), label_(label) {}

  // A slug that the text table lacks leaves the label as it is.
  void Set();

  std::string slug;

 private:
  void OnFirstFrame() override { Set(); }

  engine::Handle<ui::Text> label_;
};

}  // namespace game
