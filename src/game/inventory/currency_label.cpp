/*
 * Registers its own text and icon with the wallet for later redraws, and turns a tap into a
 * HyperLink call.
 */
#include "game/inventory/currency_label.h"

#include "game/inventory/goods_manager.h"

namespace game {

CurrencyLabel::CurrencyLabel(ui::Widget& parent, std::string name, Goods goods)
    : Button(parent, std::move(name),
             [goods] { GoodsManager::instance().HyperLink(EtcItems{Code(goods)}); }) {
  GoodsManager::instance().AddText(goods, value, &image);
}

}  // namespace game
