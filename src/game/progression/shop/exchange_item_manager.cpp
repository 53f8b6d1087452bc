/*
 * Shows what a product holds by filling a reveal pop-up with one tile for each given item and
 * playing it. ProductView and PackageProductView differ only in the header they set; both then
 * pass through Reveal, which also registers Close for the back key.
 */
#include "game/progression/shop/exchange_item_manager.h"

#include "game/inventory/reveal/reward_reveal.h"
#include "game/progression/shop/basic_product.h"
#include "game/progression/shop/purchase_product.h"
#include "game/shell/widgets/back_stack.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/shop/product_info.h"

namespace game {
namespace {

constexpr const char* kSound = "ui_reward";

}  // namespace

ExchangeItemManager::ExchangeItemManager()
    : popup(std::make_unique<RewardReveal>("contents", "Exchange_9", "Exchange_10", [this] { Close(); })) {}

// Defined here, where RewardReveal is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
ExchangeItemManager::~ExchangeItemManager() = default;

void ExchangeItemManager::ProductView(const BasicProduct& product) {
  // A second call during a reveal is ignored: it would clear the tiles on show and put Close on
  // the back stack twice.
  if (!product.info || popup->active()) return;
  const ErcItem_info& first = EtcItemDB::instance().Row(product.info->giveItem.front().type);
  popup->Clear();
  popup->SetHeader(Code(first.grade), product.item_Info.icon.picture, product.t_Name.text);
  Reveal(*product.info);
}

void ExchangeItemManager::PackageProductView(const PurchaseProduct& product) {
  if (!product.info || popup->active()) return;
  popup->Clear();
  popup->SetHeader(0, product.info->icon, product.info->localizeName);
  Reveal(*product.info);
}

void ExchangeItemManager::Reveal(const ProductInfo& product) {
  std::vector<ErcItem_info>& rows = EtcItemDB::instance().etcItems_info;
  for (const Etcitem_Info& given : product.giveItem)
    popup->box_Items.Add().Set_Etc(rows.at(Code(given.type)), given.count);
  popup->Play(kSound);
  // It only shows, so the back key may end it too: the first press turns up the rest, the next closes.
  BackStack::PushBackStack(this, &ExchangeItemManager::Close);
}

void ExchangeItemManager::Close() {
  // The back entry is taken off only once the pop-up reports that it has closed. After a press
  // that merely turns up the rest, the back key still needs it.
  if (popup->Close()) BackStack::NormalPopBackStack(this, &ExchangeItemManager::Close);
}

}  // namespace game
