#pragma once

#include "platform/ui/controls.h"

namespace game {

// One rune cell on a piece's card. A rune shows its details; on the main card a locked cell offers to open
// it, and an open one leads to the blacksmith's rune tab.
class RuneDetails : public ui::Button {
 public:
  RuneDetails(ui::Widget& parent, std::string name, int cell)
      : Button(parent, std::move(name), [this, cell] { OpenDetails(cell); }) {}

  void OpenDetails(int cell);

  // Whether a rune is set, and which.
  bool on = false;
  int runeCode = 0;
  // False only on the main card, whose cells can be worked on.
  bool overayDetail = true;
  ui::Image equip_Rune_Image{*this, "image"};
};

}  // namespace game
