/*
 * Keeps the balances and every text that shows one. Increase and decrease both pass through
 * Change, which alters the row's count, saves it and redraws the registered displays; afterwards
 * the screens where that currency is spent refresh their alerts. Displays are held by handles, so
 * a closed screen need not sign off. Texts registered before OnCreated wait for it to be drawn.
 */
#include "game/inventory/goods_manager.h"

#include <algorithm>

#include "game/characters/staged_growth/pog_manager.h"
#include "game/combat/skills/skill_manager.h"
#include "game/inventory/currency_label.h"
#include "game/inventory/summon/item_spawn_manager.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/save/data_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/etc_item_db.h"

namespace game {
namespace {

// In the order of Goods, since the index is the currency's code.
constexpr std::array<std::string_view, kGoodsCount> kSaveKeys = {"Gold",        "Diamond",    "SkillPoint",
                                                                 "SkyStone",    "GuildPoint", "GuildToken",
                                                                 "GuildOrders", "ArenaPoint", "Mileage"};

ErcItem_info& RowOf(Goods goods) { return EtcItemDB::instance().etcItems_info.at(Code(goods)); }

// Only gains count: spending never lowers these totals.
void CountGain(Goods goods, std::int64_t value, bool sync) {
  using enum AchivementCategorie;
  AchivementManager& achievements = AchivementManager::instance();
  if (goods == Goods::Gold) achievements.AchivementCount(누적골드획득, value, sync);
  if (goods == Goods::SkillPoint) achievements.AchivementCount(누적스킬포인트, value, sync);
  if (goods == Goods::SkyStone) achievements.AchivementCount(누적천공의돌, value, sync);
}

void RefreshWhereItIsSpent(Goods goods) {
  if (goods == Goods::Gold) {
    POGManager::instance().AllRefresh();
    POGManager::instance().AlertRefresh();
  }
  if (goods == Goods::Diamond) ItemSpawnManager::instance().AlertRefresh();
  if (goods == Goods::SkillPoint) SkillManager::instance().alertRefresh();
}

}  // namespace

// The balances at the top of the main screen.
struct GoodsManager::Bar {
  ui::Panel panel{MainScreen(), "currencies", "inventory/CurrencyBar.qml"};
  CurrencyLabel gold{panel, "gold", Goods::Gold};
  CurrencyLabel diamond{panel, "diamond", Goods::Diamond};
};

// Building the bar already calls AddText through its labels. That works because bar_ is declared
// last, after displays_ and started_, and because nothing is drawn until started_ is set.
GoodsManager::GoodsManager() : bar_(std::make_unique<Bar>()) {}

// Defined here, where Bar is complete, as the unique_ptr needs to delete it.
GoodsManager::~GoodsManager() = default;

void GoodsManager::OnCreated() {
  started_ = true;
  for (int code = 0; code < kGoodsCount; ++code) Draw(Goods{code});
}

void GoodsManager::AddText(Goods goods, ui::Text& text, ui::Image* icon) {
  std::vector<Display>& displays = displays_.at(Code(goods));
  // Drops entries whose text is gone; otherwise the list would grow with every screen opened and
  // closed.
  std::erase_if(displays, [](const Display& display) { return !display.text; });
  displays.push_back({text, icon});
  if (started_) Draw(goods);
}

std::int64_t GoodsManager::GetGoods(Goods goods) const {
  return IsGoods(Code(goods)) ? RowOf(goods).count : 0;
}

std::int64_t GoodsManager::GetGoods(std::string_view saveKey) const {
  // An unknown key gives the index past the end, 9, which is no currency and so yields 0.
  return GetGoods(Goods{static_cast<int>(std::ranges::find(kSaveKeys, saveKey) - kSaveKeys.begin())});
}

bool GoodsManager::Goods_Compare(Goods goods, std::int64_t value) const {
  // The code is tested as well, because GetGoods gives 0 for an invalid one and would pass a price
  // of 0.
  return IsGoods(Code(goods)) && GetGoods(goods) >= value;
}

void GoodsManager::Goods_Increase(Goods goods, std::int64_t value, bool sync) {
  Change(goods, value, sync);
  CountGain(goods, value, sync);
  RefreshWhereItIsSpent(goods);
}

void GoodsManager::Goods_Decrease(Goods goods, std::int64_t value, bool sync) {
  Change(goods, -value, sync);
  RefreshWhereItIsSpent(goods);
}

// For a count that was changed elsewhere: it redraws without saving.
void GoodsManager::Goods_Refresh(Goods goods) {
  if (!IsGoods(Code(goods))) return;
  Draw(goods);
  if (goods == Goods::SkillPoint) SkillManager::instance().alertRefresh();
}

void GoodsManager::Change(Goods goods, std::int64_t change, bool sync) {
  if (!IsGoods(Code(goods))) return;
  ErcItem_info& row = RowOf(goods);
  row.count += change;
  const std::string_view key = kSaveKeys[Code(goods)];
  // Account currencies are saved to the family file whatever `sync` says; it matters only for the
  // character's own.
  if (EtcItemDB::IsAccountWide(row._enum)) {
    storage::Save(DataManager::instance().familySaveFile, key, row.count);
  } else {
    FrequentDataManager::ItemSave(key, row.count);
    if (sync) FrequentDataManager::ItemSync();
  }
  Draw(goods);
}

// Expects a valid currency, as the index is not checked here. Widgets may have gone since the last
// AddText, so each handle is tested.
void GoodsManager::Draw(Goods goods) {
  const auto held = static_cast<double>(GetGoods(goods));
  const std::string shown =
      goods == Goods::Gold ? GameSystem::TranslateNumber(held) : GameSystem::Comma_Set(held);
  for (const auto& [text, icon] : displays_[Code(goods)]) {
    if (text) text->text = shown;
    if (icon) icon->picture = RowOf(goods).image;
  }
}

}  // namespace game
