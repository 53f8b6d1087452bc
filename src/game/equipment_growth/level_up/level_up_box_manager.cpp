/*
 * Turns boxes from the bag into experience for one piece. Open takes the box, AddTargetItem takes
 * the piece, and keypad changes run through ApplyMaterialAmount, which works out the experience,
 * gold, level and options to preview. LevelUp repeats the checks, charges boxes and gold, and
 * resets the keypad for another round. LevelRefresh has to run before AbilityRefresh, because it
 * sets the level whose options are shown.
 */
#include "game/equipment_growth/level_up/level_up_box_manager.h"

#include <algorithm>

#include "game/characters/totals/ability_manager.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/equipment_growth/level_up/level_up_box_window.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/inventory/piece_change.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/quests/guide_quest_manager.h"
#include "game/progression/quests/quest_count.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/log_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/item_exp_db.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr int kGoldPerGrade = 1000;
constexpr const char* kSubWeaponRefusal = "보조무기에는 레벨업 전용 상자만 사용 할 수 있습니다";
constexpr const char* kLevelUpPieceRefusal = "레벨업 전용 장비는 레벨업 할 수 없습니다";

using Kind = LevelUpBoxManager::BoxKind;

// For each kind of piece: the box it takes besides the universal one, the refusal on picking, the panel of
// the bag that is shown then, and the refusal on using.
struct KindRule {
  Kind box;
  const char* pickRefusal;
  InventoryManager::SlotType panel;
  const char* useRefusal;
};

// Whatever is neither armour nor accessory falls to the weapon rule, sub-weapons included. The
// rules are static, so the returned reference stays valid after the call.
const KindRule& RuleFor(Item_Type type) {
  static const KindRule weapon{Kind::Weapon, "무기 레벨업에는 무기 상자와 레벨업 상자만 사용할 수 있습니다",
                               InventoryManager::SlotType::무기,
                               "무기 상자는 무기 레벨업에만 사용할 수 있습니다"};
  static const KindRule armour{
      Kind::Armour, "방어구 레벨업에는 방어구 상자와 레벨업 상자만 사용할 수 있습니다",
      InventoryManager::SlotType::방어구, "방어구 상자는 방어구 레벨업에만 사용할 수 있습니다"};
  static const KindRule accessory{
      Kind::Accessory, "장신구 레벨업에는 장신구 상자와 레벨업 상자만 사용할 수 있습니다",
      InventoryManager::SlotType::악세사리, "장신구 상자는 장신구 레벨업에만 사용할 수 있습니다"};
  switch (type) {
    case Item_Type::방어구:
      return armour;
    case Item_Type::장신구:
      return accessory;
    default:
      return weapon;
  }
}

// `at` throws when the table has no entry for the grade, so a piece's grade must have its
// experience row.
const Item_Exp& ExpOf(const Item& piece) {
  return ItemExpDB::instance().item_Exp_info.at(Code(piece.item_Info->grade));
}

}  // namespace

// The first phrase found in the key decides, so the order of the tests matters if a key ever holds
// two of them. A key with none of them gives None, which matches no KindRule, and Refuses then
// turns the box down for whatever piece is tapped.
LevelUpBoxManager::BoxKind LevelUpBoxManager::KindOf(const EtcItem& box) {
  const std::string& key = box.etc_Item_Info->localizeKey;
  const auto has = [&key](std::string_view words) { return key.find(words) != std::string::npos; };
  if (has("레벨업 상자")) return Kind::Universal;
  if (has("무기 상자")) return Kind::Weapon;
  if (has("방어구 상자")) return Kind::Armour;
  if (has("장신구 상자")) return Kind::Accessory;
  return Kind::None;
}

LevelUpBoxManager::LevelUpBoxManager() : window_(std::make_unique<LevelUpBoxWindow>(*this)) {}

LevelUpBoxManager::~LevelUpBoxManager() = default;

int LevelUpBoxManager::BoxExp() const { return ItemExpDB::instance().GetMaterialExpWithBox(*materialItem); }

// The price of one box: 1000 gold at grade 0, 4000 at grade 3. The grade is widened first so that
// the product is worked out in 64 bits.
std::int64_t LevelUpBoxManager::BoxGold() const {
  return static_cast<std::int64_t>(Code(materialItem->etc_Item_Info->grade)) * kGoldPerGrade + kGoldPerGrade;
}

void LevelUpBoxManager::Open(EtcItem& box) {
  if (BlackSmithsManager& blacksmith = BlackSmithsManager::instance(); blacksmith.on) blacksmith.Close();
  // Both panels stand in the same place, and a tap on a piece would go on picking it for decomposition.
  if (DecomManager& decom = DecomManager::instance(); decom.decom_on) decom.Close();
  EtcItemDetails::instance().Close_Detail();
  // Remembered before the flag is set: opening a second box while the panel is up must not push
  // another Back entry, since Close pops just one.
  const bool wasOn = levelUp_On;
  if (targetItem) targetItem->selectFrame = false;
  targetItem = {};
  // Has to be set before BoxUseKeypadInit, which reads the box's row without testing the handle.
  materialItem = box;
  levelUp_On = true;
  nextLevel = expCounts = 0;
  goldCount = 0;

  InventoryManager& bag = InventoryManager::instance();
  bag.Categorization(InventoryManager::SlotType::무기);
  bag.inventoryButtons.Hide();
  BoxUseKeypadInit();
  ShowWornPieces(true);
  UIRefresh();
  window_->popup.Show();
  if (!wasOn) BackStack::PushBackStack(this, &LevelUpBoxManager::Close);
}

void LevelUpBoxManager::ShowWornPieces(bool shown) {
  for (Item* piece : InventoryManager::instance().equipItems) piece->equipMark = shown;
}

// Needs a live materialItem. A universal box fits whatever it is offered; another box fits only
// when its kind is the one named by the rule for the piece's type. A refusal while picking also
// turns the bag to the panel of the piece's own type, while a refusal on using leaves the bag as
// it is.
bool LevelUpBoxManager::Refuses(const Item& piece, bool picking) const {
  const Kind box = KindOf(*materialItem);
  if (box == Kind::Universal) return false;
  const KindRule& rule = RuleFor(piece.item_Info->type);
  if (box == rule.box) return false;
  Toast(picking ? rule.pickRefusal : rule.useRefusal);
  if (picking) InventoryManager::instance().Categorization(rule.panel);
  return true;
}

// The checks all come before the old target loses its frame, so a refused tap leaves the earlier
// choice in place. Sub-weapons are tested ahead of Refuses because RuleFor would treat them as
// weapons and let a weapon box through.
void LevelUpBoxManager::AddTargetItem(Item& piece) {
  if (!materialItem) return;
  const bool universal = KindOf(*materialItem) == Kind::Universal;
  if (piece.item_Info->part == ItemPart::보조무기 && !universal) return Toast(kSubWeaponRefusal);
  if (piece.IsLevelUpPiece()) return Toast(kLevelUpPieceRefusal);
  if (Refuses(piece, true)) return;
  if (piece.level >= piece.maxLevel()) return Toast("LevelUp_0");
  if (targetItem) targetItem->selectFrame = false;
  targetItem = piece;
  piece.selectFrame = true;
  // The maximum depends on the target, so the keypad starts again from zero with the new limit,
  // which also clears the experience and gold previewed for the earlier piece.
  BoxUseKeypadRefresh();
  UIRefresh();
}

std::int64_t LevelUpBoxManager::GetMaxAmount() const {
  if (!targetItem || !materialItem) return 0;
  // Measured from the piece's present experience to the last threshold of its grade, in 64 bits.
  // With 250 missing and 100 a box, the division below gives 2 and the remainder adds 1, so 3
  // boxes are needed; with only 2 held, the answer is 2.
  const std::int64_t missing = static_cast<std::int64_t>(ExpOf(*targetItem).needExp.back()) - targetItem->exp;
  const std::int64_t perBox = BoxExp();
  if (missing <= 0 || perBox <= 0) return 0;
  // A remainder, however small, takes one more box.
  const std::int64_t need = missing / perBox + (missing % perBox > 0 ? 1 : 0);
  return std::min(need, materialItem->etc_Item_Info->count);
}

int LevelUpBoxManager::ChosenCount() const {
  // Typed digits may exceed what can be used, so the number is cut here: 50 typed with a maximum
  // of 3 counts as 3. Without a target or a box the maximum is 0, and so is the count.
  return std::clamp<std::int64_t>(window_->keypad.number(), 0, GetMaxAmount());
}

void LevelUpBoxManager::BoxUseKeypadInit() {
  LevelUpBoxWindow& ui = *window_;
  const ErcItem_info& row = *materialItem->etc_Item_Info;
  ui.box_background.picture = InventoryManager::instance().background_Images.at(Code(row.grade));
  ui.box_item_icon.picture = row.image;
  ui.t_box_ItemName.text = row.name;
  ui.t_box_Count.text = GameSystem::Comma_Set(static_cast<double>(row.count));
  ui.t_GoldCount.text = "0";
  // No piece is chosen yet, so the keypad gets a maximum of 0; BoxUseKeypadRefresh gives it the
  // real one once a target is picked.
  ui.keypad.Reset(0, 0, 0);
}

void LevelUpBoxManager::BoxUseKeypadRefresh() {
  LevelUpBoxWindow& ui = *window_;
  ui.t_box_Count.text = GameSystem::Comma_Set(static_cast<double>(materialItem->etc_Item_Info->count));
  ui.keypad.Reset(0, GetMaxAmount(), 0);
  ApplyMaterialAmount();
}

void LevelUpBoxManager::BoxUseKeyPadButtons(int key) {
  if (!targetItem) return Toast("레벨업 할 장비를 선택해주세요");
  window_->keypad.KeyPadButtons(key);
}

void LevelUpBoxManager::BoxUseCountSliderChange() {
  if (!targetItem) {
    // A key pressed with nothing to level.
    window_->keypad.Reset(0, 0, 0);
    return Toast("레벨업 할 장비를 선택해주세요");
  }
  ApplyMaterialAmount();
}

// The one place where the chosen count becomes experience and gold. Three boxes worth 100
// experience each at grade 1 give 300 experience and cost 3 times 2000, or 6000 gold.
void LevelUpBoxManager::ApplyMaterialAmount() {
  const int count = ChosenCount();
  expCounts = BoxExp() * count;
  goldCount = count * BoxGold();
  GoldRefresh();
  LevelRefresh();
  AbilityRefresh();
}

void LevelUpBoxManager::GoldRefresh() {
  window_->t_GoldCount.text = GameSystem::TranslateNumber(static_cast<double>(goldCount));
}

void LevelUpBoxManager::LevelRefresh() {
  if (!targetItem) return;
  LevelUpBoxWindow& ui = *window_;
  const Item& piece = *targetItem;
  const std::vector<int>& needExp = ExpOf(piece).needExp;
  // Added in 64 bits, since the piece's experience and the boxes' together may pass the range of
  // an int.
  const std::int64_t reached = static_cast<std::int64_t>(piece.exp) + expCounts;
  ui.t_TotalExp.text = "+" + GameSystem::Comma_Set(expCounts);
  // Stored levels count from 0 and the texts show them from 1, so a stored level of 4 reads as
  // "Lv.5". AbilityRefresh and the next lines rely on this value.
  nextLevel = ItemExpDB::instance().LevelOf(Code(piece.item_Info->grade), reached);
  ui.t_Prev_ItemLevel.text = "Lv." + std::to_string(piece.level + 1);
  ui.t_Next_ItemLevel.text = "Lv." + std::to_string(nextLevel + 1);
  // At the highest level there is no further threshold to measure against, so the bar is filled
  // and the division below is skipped.
  if (nextLevel >= piece.maxLevel()) {
    ui.itemExpBar.fill = 1;
    ui.t_itemExp.text = "MAX";
    return;
  }
  // The share of the way from the reached level's threshold to the next one. With thresholds 100
  // and 300 and 150 reached, the bar stands at 50 / 200, or 0.25.
  const float fill = static_cast<float>(reached - needExp[nextLevel]) /
                     static_cast<float>(needExp[nextLevel + 1] - needExp[nextLevel]);
  ui.itemExpBar.fill = fill;
  ui.t_itemExp.text = text::Fixed(fill * 100, 3) + "%";
}

// Puts the piece's current option values beside those it would have at nextLevel, with its
// reinforcement unchanged. Rows beyond the piece's own main options are hidden, which also clears
// rows left over from a target that had more.
void LevelUpBoxManager::AbilityRefresh() {
  if (!targetItem) return;
  LevelUpBoxWindow& ui = *window_;
  const Item& piece = *targetItem;
  const Item_info& row = *piece.item_Info;
  const std::vector<std::string>& icons = InventoryManager::instance().status_Images;
  for (int index = 0; index < ui.prev_GO.size(); ++index) {
    const bool shown = index < std::ssize(row.mainAbilitys);
    ui.prev_GO[index].SetActive(shown);
    ui.next_GO[index].SetActive(shown);
    if (!shown) continue;
    const Item_Ability_Type kind = row.mainAbilitys[index].ability_Type;
    const std::string name = Localize(NameOf(kind)) + " ";
    const std::int64_t after =
        AbilityManager::instance().GetAbilityValueChange(row, index, piece.reinforce, nextLevel);
    for (BoxOptionRow* option : {&ui.prev_GO[index], &ui.next_GO[index]}) {
      // The icon list starts at index 0 with the option whose code is 1, hence the step down.
      option->icon.picture = icons.at(Code(kind) - 1);
    }
    ui.prev_GO[index].t_Option.text =
        name +
        ItemDB::OptionValueLocalization(Code(kind), static_cast<double>(piece.applyAbilitys.at(index)));
    ui.next_GO[index].t_Option.text =
        name + ItemDB::OptionValueLocalization(Code(kind), static_cast<double>(after));
  }
}

void LevelUpBoxManager::UIRefresh() {
  LevelUpBoxWindow& ui = *window_;
  ui.dataPopup_NoItem.SetActive(!targetItem);
  ui.dataPopup.SetActive(static_cast<bool>(targetItem));
  if (!targetItem) return;
  ui.target.Draw(*targetItem);
  ItemDetails::ItemNameSet(*targetItem, ui.t_ItemName);
  GoldRefresh();
  LevelRefresh();
  AbilityRefresh();
}

// Repeats the checks made on picking, because the target, the boxes held and the gold may have
// changed since. The early returns come before the piece, the boxes or the gold are touched, so a
// refusal costs the player nothing.
void LevelUpBoxManager::LevelUp() {
  // A drop may have consumed the target meanwhile.
  if (!targetItem || !materialItem) return UIRefresh();
  Item& piece = *targetItem;
  const bool universal = KindOf(*materialItem) == Kind::Universal;
  if (piece.item_Info->part == ItemPart::보조무기 && !universal) return Toast(kSubWeaponRefusal);
  if (piece.IsLevelUpPiece()) return Toast(kLevelUpPieceRefusal);
  if (Refuses(piece, false)) return;
  const int count = ChosenCount();
  if (count <= 0) return Toast("LevelUp_9");
  // Works out experience and gold afresh for the count just read, so the gold compared below is
  // exactly the gold charged later.
  ApplyMaterialAmount();
  GoodsManager& wallet = GoodsManager::instance();
  if (!wallet.Goods_Compare(Goods::Gold, goldCount)) return Toast("FOG_18");
  ErcItem_info& box = *materialItem->etc_Item_Info;
  if (box.count < count) return Toast("재료가 부족합니다");

  // The level follows from the new experience, which a drop may have raised since the preview.
  const int gained = expCounts;
  const int grade = Code(piece.item_Info->grade);
  // Created before the experience and level change and finished with Done after them; further
  // edits to the piece belong between the two.
  PieceChange change(piece);
  // Experience beyond the grade's last threshold is lost. With a last threshold of 1000, a piece
  // at 950 that gains 100 ends at 1000.
  piece.exp = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(piece.exp) + gained,
                                                      ItemExpDB::instance().LastExp(grade)));
  piece.level = ItemExpDB::instance().LevelOf(grade, piece.exp);
  InventoryManager& bag = InventoryManager::instance();
  bag.EtcItem_Decerease(box._enum, count, true);
  nextLevel = expCounts = 0;
  // Charged before goldCount is cleared, as the member still holds the price. The keypad refresh
  // below then counts zero boxes against the new maximum.
  wallet.Goods_Decrease(Goods::Gold, goldCount, true);
  goldCount = 0;
  GoldRefresh();
  BoxUseKeypadRefresh();
  AchivementManager::instance().AchivementCount(AchivementCategorie::장비레벨업, count);
  change.Done();
  UIRefresh();
  bag.InventoryCount();
  Toast("LevelUp_10");

  QuestCount::EquipmentLevelUp(count);
  // Only universal boxes count towards this guide quest; boxes bound to one kind of piece do not.
  if (universal) GuideQuestManager::instance().Report(GuideQuestType::레벨업상자사용, count);
  LogManager::InsertLog("장비 상자 즉시 사용", {{"타겟 장비", piece.item_Info->localizeKey},
                                                {"사용한 장비 상자", box.localizeKey},
                                                {"장비 상자 사용 개수", count},
                                                {"증가 경험치", gained}});
}

void LevelUpBoxManager::Close() {
  levelUp_On = false;
  nextLevel = expCounts = 0;
  goldCount = 0;
  // The frame has to go while the handle still points at the piece; after the next line there is
  // no way back to it.
  if (targetItem) targetItem->selectFrame = false;
  targetItem = {};
  materialItem = {};
  InventoryManager::instance().inventoryButtons.Show();
  window_->popup.Hide();
  ShowWornPieces(false);
  BackStack::NormalPopBackStack(this, &LevelUpBoxManager::Close);
}

}  // namespace game
