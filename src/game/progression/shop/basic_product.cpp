/*
 * Draws one row of the shop or the token exchange from its ProductInfo and decides whether a tap
 * on it may go on to the count keypad. Initialized ties row and product together and fills in what
 * stays fixed; Shown runs at each showing and redraws what depends on the player, such as the
 * level gates and the amount of gold. Buy only checks and then opens the keypad, which reads one
 * unit's amount and price from here. The first item that a product gives stands for the whole row,
 * so the list of given items must not be empty.
 */
#include "game/progression/shop/basic_product.h"

#include "game/characters/level/level_system.h"
#include "game/guild/my_guild_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/progression/shop/exchange_item_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/progression/shop/shop_rules.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/sheet_row.h"
#include "game/tables/shop/product_info.h"

namespace game {
namespace {

ErcItem_info& RowOf(EtcItems code) { return EtcItemDB::instance().Row(code); }

std::string Amount(double count) { return GameSystem::Comma_Set(count); }

// What a give line says: "1,000 Diamonds", or "Scroll x3".
std::string GiveLine(const Etcitem_Info& given) {
  const ErcItem_info& row = RowOf(given.type);
  if (GoodsManager::IsGoods(Code(given.type))) {
    const std::string amount =
        given.type == EtcItems::골드 ? GameSystem::TranslateNumber(given.count) : Amount(given.count);
    return amount + " " + row.name;
  }
  return row.name + " " + Localize("Shop_101", Amount(given.count));
}

}  // namespace

BasicProduct::BasicProduct(ui::Widget& parent, std::string name)
    : Panel(parent, std::move(name), "progression/shop/BasicProduct.qml") {
  t_GiveItems.Resize(kGiveLines);
  // Hidden until Initialized knows how many of them the product fills.
  for (ui::Text& line : t_GiveItems) line.Hide();
  onShown = [this] { Shown(); };
}

// Goes by the first given item alone, and is false as long as no product is tied to the row.
bool BasicProduct::GivesGold() const { return info && info->giveItem.front().type == EtcItems::골드; }

// For gold the table's count is only an input: the amount also depends on the current main quest
// and the level, so it can change between two calls. Other goods give the table's count as it is.
// The row must have its product by now, as info is read without a check.
std::int64_t BasicProduct::UnitAmount() const {
  const Etcitem_Info& given = info->giveItem.front();
  if (!GivesGold()) return given.count;
  return TruncateGold(
      GoldPerUnit(given.count, QuestManager::instance().currentMainQuest, LevelSystem::instance().level));
}

std::int64_t BasicProduct::UnitPrice() const { return info->consomeItem.count; }

void BasicProduct::Initialized(ProductInfo& productInfo) {
  info = &productInfo;
  // The link goes both ways: the table finds its row through this pointer and the row reads the
  // table through info, so the ProductInfo must stay at its address while the row is in use.
  productInfo.product = this;
  eventTag.SetActive(productInfo.isEvent);

  const Etcitem_Info& first = productInfo.giveItem.front();
  const ErcItem_info& firstRow = RowOf(first.type);
  item_Info.Set(first.type, first.count);
  // A picture of its own stands alone, without the item's ground and count.
  const bool ownPicture = !productInfo.iconDirectory.empty() && productInfo.iconDirectory != kNone;
  item_Info.background.SetActive(!ownPicture);
  item_Info.t_Count.SetActive(!ownPicture);
  // Has to follow Set, so that the product's own picture replaces the one of the item.
  if (ownPicture) item_Info.icon.picture = productInfo.icon;

  // Rows list one good each; a longer list shows what fits.
  const int lines = std::min<int>(t_GiveItems.size(), static_cast<int>(productInfo.giveItem.size()));
  for (int j = 0; j < lines; ++j) {
    t_GiveItems[j].text = GiveLine(productInfo.giveItem[j]);
    t_GiveItems[j].Show();
  }

  t_Name.text = productInfo.localizeName;
  t_Name.tint = InventoryManager::instance().grade_Colors.at(Code(firstRow.grade));

  const Etcitem_Info& price = productInfo.consomeItem;
  consome_Icon.picture = RowOf(price.type).image;
  t_ConsomeCount.text =
      price.type == EtcItems::골드 ? GameSystem::TranslateNumber(price.count) : Amount(price.count);
  Refresh();
  // A row that is already on screen gets no further showing to draw its gates, so that is done
  // here.
  if (visible()) Shown();
}

void BasicProduct::Refresh() {
  if (info) t_Limit.text = LimitLine(*info);
}

void BasicProduct::ShowLock(ShopLock& lock, bool shown) {
  lock.SetActive(shown);
  // The cover takes the taps; the button does not take them either, should anything lie above the cover.
  const bool open = !LevelLock.active() && !guildLevelLock.active();
  buyButton.interactable = open;
  contentsButton.interactable = open;
}

void BasicProduct::Shown() {
  if (!info) return;
  // Without the server's date the count stays as it is; the gates below must be drawn all the same.
  if (info->Limited()) IfServerTime([this] { info->TimeCheck(); });
  // A limit of 0 means no gate, and the cover keeps its hidden start. With a limit of 30, level 29
  // is covered and level 30 is open.
  if (info->levelLimit > 0) {
    ShowLock(LevelLock, LevelSystem::instance().level < info->levelLimit);
    t_LockLevel.text = Localize("Shop_102", info->levelLimit);
  }
  if (info->guildLevelLimit > 0) {
    ShowLock(guildLevelLock, MyGuildManager::instance().myGuildLevel < info->guildLevelLimit);
    t_GuildLockLevel.text = Localize("Shop_103", info->guildLevelLimit);
  }
  if (GivesGold()) {
    const Etcitem_Info& given = info->giveItem.front();
    const float gold =
        GoldPerUnit(given.count, QuestManager::instance().currentMainQuest, LevelSystem::instance().level);
    // Replaces the name that Initialized set, because a gold row is named by the amount it gives
    // now. This is the figure before the truncation that UnitAmount applies.
    t_Name.text = GameSystem::TranslateNumber(gold) + " " + Localize("골드");
  }
}

void BasicProduct::Buy() {
  if (!info) return;
  // Holding the maximum number of keys refuses the purchase before the keypad opens; the limit of
  // the product itself is looked at only after that.
  if (info->giveItem.front().type == EtcItems::그림자전장열쇠 &&
      RowOf(EtcItems::그림자전장열쇠).count >= ShopManager::kMostKeys) {
    return Toast("Shop_104");
  }
  if (info->LimitReached()) return Toast("Shop_105");
  ShopManager::instance().BuyKeypadOpen(*this);
}

void BasicProduct::ShowContents() { ExchangeItemManager::instance().ProductView(*this); }

bool BasicProduct::AlertRefresh() {
  // A holding equal to the price is enough. Without a product the result is false and the dot goes
  // out. ExchangeManager uses the returned value to light the tab above the row.
  const bool affordable =
      info && InventoryManager::instance().GetEtcItemCount(info->consomeItem.type) >= info->consomeItem.count;
  alert.SetActive(affordable);
  return affordable;
}

}  // namespace game
