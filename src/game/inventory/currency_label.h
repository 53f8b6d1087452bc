#pragma once

#include "game/inventory/goods.h"
#include "platform/ui/controls.h"

namespace game {

// The balance of a currency with its icon, kept up to date by the wallet. The kit's GameCost shows it. A tap
// leads to where more can be had.
class CurrencyLabel : public ui::Button {
 public:
  CurrencyLabel(ui::Widget& parent, std::string name, Goods goods);

  ui::Image image{*this, "image"};
  ui::Text value{*this, "value"};
};

}  // namespace game
