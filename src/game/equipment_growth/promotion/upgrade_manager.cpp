/*
 * Turns a piece at its top level into the table row named by its `upgradeCode`, for stones and
 * gold. `Open` leads from the details to the tab, `Refresh` shows the piece beside its next grade,
 * and `Upgrade` carries the change out and redraws. Both of the latter take the price from
 * `PromotionCost` and `PromotionGold`, so what is shown is what is charged. An `upgradeCode` of 0
 * means that there is no next grade.
 */
#include "game/equipment_growth/promotion/upgrade_manager.h"

#include "game/characters/totals/ability_manager.h"
#include "game/characters/totals/ability_text.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/inventory/item_record.h"
#include "game/inventory/piece_change.h"
#include "game/progression/quests/quest_count.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/log_manager.h"
#include "game/tables/items/item_db.h"
#include "platform/text/text.h"

namespace game {
namespace {

// The toast names the levels that the grades have, whatever the table says.
constexpr int kLongLevelsFrom = 6;

// The stones of a family must follow `first` in the order of the item types: a type of code 2
// takes the stone two codes after it.
EtcItems Stone(EtcItems first, const Item_info& row) { return EtcItems{Code(first) + Code(row.type)}; }

// Percentages are held in tenths, so 125 is shown as 12.5 with its sign.
std::string ValueText(Item_Ability_Type kind, std::int64_t value) {
  if (ItemDB::PercentCheck(Code(kind))) return GameSystem::Comma_Set(value * 0.1) + "%";
  return GameSystem::Comma_Set(static_cast<double>(value));
}

std::string OptionText(Item_Ability_Type kind, std::int64_t value) {
  return Localize(NameOf(kind)) + " " + ValueText(kind, value);
}

}  // namespace

PromotionStones PromotionCost(const Item_info& row) {
  using enum EtcItems;
  // The stone family changes at grades 4, 6 and 7, and the count starts low again with each. Grade
  // 3 takes 70 stones, grade 4 takes 40, grade 5 takes 80; grade 6 takes 15, or 30 for wings, and
  // grade 7 takes 10, or 30 for wings.
  const int g = Code(row.grade);
  // This part has one stone for all grades, so the count alone rises: 160 at grade 5, then 500 and
  // 1500.
  if (row.part == ItemPart::보조무기) {
    return {보조무기승급석, g <= 5 ? g * 30 + 10 : g == 6 ? 500 : 1500};
  }
  const bool wings = row.part == ItemPart::날개;
  if (g <= 3) return {Stone(무기승급석, row), g * 20 + 10};
  if (g <= 5) return {Stone(제라스의무기승급석, row), g * 40 - 120};
  if (g == 6) return {Stone(천상의무기승급석, row), (wings ? 2 : 1) * (g * 15 - 75)};
  return {Stone(천신의무기승급석, row), wings ? g * 30 - 180 : g * 10 - 60};
}

// Grade 0 costs 10000 and grade 3 costs 40000; the long long factor keeps the product in 64 bits.
std::int64_t PromotionGold(const Item_info& row) { return Code(row.grade) * 10000LL + 10000; }

UpgradeManager::UpgradeManager() : page(BlackSmithsManager::instance().promotionPage) {}

void UpgradeManager::Open() {
  const Item* shown = ItemDetails::instance().item.get();
  if (!shown) return;
  if (shown->level != shown->maxLevel()) return Toast("Upgrade_0");
  BlackSmithsManager& smith = BlackSmithsManager::instance();
  smith.BlackSmithOpen();
  smith.SelectTab(BlackSmithsManager::kPromotionTab, TapMenu::kFade);
}

// These four make up the comparison and go together. Whenever they are hidden, `levelLimit` or
// `maxGrade` stands in for them.
void UpgradeManager::ShowPanels(bool shown) {
  arrow.SetActive(shown);
  all_Prev_GO.SetActive(shown);
  all_Next_GO.SetActive(shown);
  options.SetActive(shown);
}

void UpgradeManager::Refresh() {
  const InventoryManager& bag = InventoryManager::instance();
  const Item* piece = BlackSmithsManager::instance().item.get();
  header.Show(piece);
  // Hidden up front, since only the branch without a next grade brings these two back.
  wingAlert.Hide();
  maxGrade.Hide();
  if (!piece) {
    cost.Clear("MagicGrant_1");
    ShowPanels(false);
    levelLimit.Show();
    t_Gold.text.clear();
    return;
  }
  const Item_info& row = *piece->item_Info;
  if (row.upgradeCode == 0) {
    cost.Clear("");
    ShowPanels(false);
    maxGrade.Show();
    levelLimit.Hide();
    t_Gold.text.clear();
    // Wings that end below grade 6 get a notice of their own beside the top-grade one.
    wingAlert.SetActive(row.part == ItemPart::날개 && Code(row.grade) < 6);
    return;
  }
  const Item_info& next = ItemDB::instance().items_info.at(row.upgradeCode);
  const PromotionStones stones = PromotionCost(row);
  cost.Show(stones.code, stones.count);
  t_Gold.text = GameSystem::Comma_Set(static_cast<double>(PromotionGold(row)));
  ItemDetails::ItemNameSet(*piece, t_Prev_ItemName);
  // Built from the text that `ItemNameSet` has just written, so whatever it puts around the row's
  // name is carried over to the next name.
  t_Next_ItemName.text = text::Replace(t_Prev_ItemName.text, row.name, next.name);
  // Stays on the last colour when the next grade would run past the list.
  t_Next_ItemName.tint = bag.grade_Colors.at(std::min<int>(Code(row.grade) + 1, bag.grade_Colors.size() - 1));

  // Below the top level the price and the names are already set, but the comparison stays hidden
  // and its rows are not worked out.
  const bool atTop = piece->level >= piece->maxLevel();
  ShowPanels(atTop);
  levelLimit.SetActive(!atTop);
  if (!atTop) return;
  t_Prev_Grade.text = Localize("Additional_326") + Localize(NameOf(row.grade));
  t_Next_Grade.text = Localize("Additional_326") + Localize(NameOf(next.grade));
  const AbilityManager& totals = AbilityManager::instance();
  for (int index = 0; index < options.size(); ++index) {
    SmithOptionRow& line = options[index];
    // A row needs an ability on both sides; the check also keeps the indexing below within both
    // lists.
    line.SetActive(index < std::ssize(row.mainAbilitys) && index < std::ssize(next.mainAbilitys));
    if (!line.active()) continue;
    const Item_Ability_Type kind = row.mainAbilitys[index].ability_Type;
    const Item_Ability_Type nextKind = next.mainAbilitys[index].ability_Type;
    line.prevIcon.picture = line.nextIcon.picture = AbilityIcon(kind);
    line.t_Prev.text = OptionText(kind, totals.GetAbility(*piece, index));
    // Uses the piece's own `reinforce`, which `Upgrade` leaves as it is.
    line.t_Next.text = OptionText(nextKind, totals.GetAbilityValueChange(next, index, piece->reinforce, 0));
  }
}

// Every refusal comes before the first payment, so a refused promotion costs nothing and changes
// nothing.
void UpgradeManager::Upgrade() {
  Item* piece = BlackSmithsManager::instance().item.get();
  if (!piece) return Toast("Upgrade_6");
  const Item_info& row = *piece->item_Info;
  if (row.upgradeCode == 0) return Toast("Upgrade_5");
  const int grade = Code(row.grade);
  if (piece->level < piece->maxLevel()) return Toast("Upgrade_4", grade >= kLongLevelsFrom ? "100" : "30");
  InventoryManager& bag = InventoryManager::instance();
  GoodsManager& wallet = GoodsManager::instance();
  const PromotionStones stones = PromotionCost(row);
  if (bag.GetEtcItemCount(stones.code) < stones.count) return Toast("Upgrade_3");
  if (!wallet.Goods_Compare(Goods::Gold, PromotionGold(row))) return Toast("FOG_18");

  bag.EtcItem_Decerease(stones.code, stones.count, true);
  wallet.Goods_Decrease(Goods::Gold, PromotionGold(row), true);
  // Only the code, the level and the experience change; experience left over at the top level is
  // not carried into the new grade.
  PieceChange change(*piece);
  piece->itemCode = row.upgradeCode;
  piece->level = 0;
  piece->exp = 0;
  change.Done();
  Refresh();
  BlackSmithsManager::instance().EffectOn(true, Localize("Upgrade_2"));
  QuestCount::Promotion();

  // Read again from the piece, because `row` was taken before the change and the log wants the new
  // grade.
  const Item_info& next = *piece->item_Info;
  // The grade before is worked out as the new one less one, which relies on each promotion going
  // up by exactly one grade.
  LogManager::InsertLog("장비 승급", {{"장비 이름", next.localizeKey},
                                      {"승급 전 등급", std::string(NameOf(ItemGrade{Code(next.grade) - 1}))},
                                      {"승급 후 등급", std::string(NameOf(next.grade))},
                                      {"장비 정보", WriteItemRecord(*piece)}});
}

}  // namespace game
