#pragma once

#include "platform/text/text.h"
#include "platform/ui/controls.h"

namespace game {

// A text that can keep its lines from breaking at spaces, so that each is filled to its end.
class UIText : public ui::Text {
 public:
  using Text::Text;

  void Set(const std::string& value) {
    text = m_DisableWordWrap ? ::text::Replace(value, " ", "\u00a0") : value;
  }

  bool m_DisableWordWrap = true;
};

}  // namespace game
