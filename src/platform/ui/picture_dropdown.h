#pragma once

#include "platform/ui/controls.h"

namespace ui {

// A dropdown that shows a picture before each option.
class PictureDropdown : public Dropdown {
 public:
  using Dropdown::Dropdown;

  // By option; empty for one without a picture.
  std::vector<std::string> pictures;
};

}  // namespace ui
