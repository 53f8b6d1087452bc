/*
 * Feeds pieces to another piece, by hand or from drops. By hand, Add_Item, Remove_Item and
 * AutoBatch gather materials for the blacksmith's current item, the refresh methods preview the
 * result, and LevelUp consumes the materials for gold. On the drop path, AutoLevelUp turns a
 * dropped row straight into experience for a worn piece found by Receiver. Both paths end in Feed
 * and can reach the same piece. LevelRefresh sets nextLevel, which AbilityRefresh and Refuses read
 * afterwards.
 */
#include "game/equipment_growth/level_up/level_up_manager.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "game/characters/totals/ability_manager.h"
#include "game/inventory/bag/bag_screen.h"
#include "game/inventory/equip_slot.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/inventory/piece_change.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/quests/quest_count.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/settings/auto_combat_setting.h"
#include "game/shell/settings/setting_manager.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/item_exp_db.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr int kSwitchOn = 1;
// Pieces above this grade are too precious to be eaten, unless they only exist to be eaten.
constexpr int kHighestMaterialGrade = 6;
// A material costs this much for each grade step, and once more: the first by hand, the second on the drop
// path.
constexpr std::int64_t kGoldPerGrade = 1000, kAutoGoldPerGrade = 1500;

using SlotType = InventoryManager::SlotType;

bool LevelUpOnly(const Item& piece) { return piece.item_Info->detailType == Detail_Type::레벨업; }
bool IsSubWeapon(const Item& piece) { return piece.item_Info->part == ItemPart::보조무기; }

// A worn slot that drops may feed, and the box that allows it.
struct FedSlot {
  ItemPart slot;
  int box;
};

// Slots are listed in the order Receiver tries them. Armour and accessories go by type alone, so a
// dropped ring may feed worn wings, but sub-weapons and other weapons each feed only their own
// slot. The arrays are static, so the spans stay valid.
std::span<const FedSlot> SlotsFor(const Item_info& row) {
  using S = AutoLevelUpSetting;
  using enum ItemPart;
  static constexpr std::array<FedSlot, 1> weapon{{{무기, S::kWeaponSlot}}};
  static constexpr std::array<FedSlot, 1> subWeapon{{{보조무기, S::kSubWeaponSlot}}};
  static constexpr std::array<FedSlot, 4> armour{
      {{상의, S::kTopSlot}, {하의, S::kPantsSlot}, {장갑, S::kGlovesSlot}, {신발, S::kShoesSlot}}};
  static constexpr std::array<FedSlot, 6> accessory{{{날개, S::kWingsSlot},
                                                     {목걸이, S::kNecklaceSlot},
                                                     {반지, S::kRingSlot},
                                                     {반지2, S::kSecondRingSlot},
                                                     {포스스크롤, S::kForceScrollSlot},
                                                     {포스스크롤2, S::kSecondForceScrollSlot}}};
  switch (row.type) {
    case Item_Type::무기:
      return row.part == 보조무기 ? std::span<const FedSlot>(subWeapon) : std::span<const FedSlot>(weapon);
    case Item_Type::방어구:
      return armour;
    case Item_Type::장신구:
      return accessory;
  }
  // A type outside the three cases gets an empty span, so Receiver finds no slot for it.
  return {};
}

// The level that so much experience in all reaches, and the experience cut to the grade's last threshold.
void Feed(Item& piece, std::int64_t exp) {
  const ItemExpDB& table = ItemExpDB::instance();
  const int grade = Code(piece.item_Info->grade);
  // The sum is made in 64 bits before it is cut. At 950 with a last threshold of 1000, feeding 100
  // stores 1000 and the other 50 are lost.
  piece.exp = static_cast<int>(std::min<std::int64_t>(piece.exp + exp, table.LastExp(grade)));
  piece.level = table.LevelOf(grade, piece.exp);
}

}  // namespace

LevelUpManager::LevelUpManager()
    : page(BlackSmithsManager::instance().levelUpPage),
      buttons(BagScreen::instance().levelUpButtons, "levelUpRow", "equipment_growth/LevelUpButtons.qml") {}

// A grade 0 material costs 1000 gold and a grade 6 one 7000.
std::int64_t LevelUpManager::MaterialGold(const Item& piece) {
  return Code(piece.item_Info->grade) * kGoldPerGrade + kGoldPerGrade;
}

// The drop path's price by grade: 1500 at grade 0, 4500 at grade 2. It takes a bare grade because
// a drop is fed from its table row.
std::int64_t LevelUpManager::AutoLevelUpGold(int grade) {
  return grade * kAutoGoldPerGrade + kAutoGoldPerGrade;
}

void LevelUpManager::Open() {
  const Item* shown = ItemDetails::instance().item.get();
  if (!shown) return;
  if (shown->level >= shown->maxLevel()) return Toast("LevelUp_0");
  BlackSmithsManager& smith = BlackSmithsManager::instance();
  smith.BlackSmithOpen();
  smith.SelectTab(BlackSmithsManager::kLevelUpTab, TapMenu::kFade);
  // Read again from the blacksmith, whose item is the one the rest of this class works on; the
  // piece in the details only decides whether to open.
  const Item* target = smith.item.get();
  if (!target) return;
  // Materials of the piece's kind, unless it is the only one of its kind and level-up pieces wait elsewhere.
  InventoryManager& bag = InventoryManager::instance();
  const int type = Code(target->item_Info->type);
  // The target itself is in its kind's list, so a size of 1 means there is nothing else of that
  // kind to feed it.
  const bool others = bag.typeByItems.at(type).items.size() > 1;
  const bool levelUpPieces = !bag.partByItems.at(Code(ItemPart::레벨업)).items.empty();
  bag.Categorization(others || !levelUpPieces ? SlotType{type} : SlotType::악세사리);
}

void LevelUpManager::LevelUpOn() {
  levelUp_On = true;
  InventoryManager& bag = InventoryManager::instance();
  bag.inventoryButtons.Hide();
  bag.levelUpButtons.Show();
}

// The marks come off before the list is cleared, as the list is the only record here of what was
// marked. A piece left with material_in set would be ignored by Add_Item from then on. Handles
// whose piece is gone are skipped.
void LevelUpManager::ReleaseAll() {
  for (const engine::Handle<Item>& piece : material_Items) {
    if (piece) piece->material_in = piece->selectFrame = false;
  }
  material_Items.clear();
}

void LevelUpManager::Close() {
  levelUp_On = false;
  ReleaseAll();
  // Cleared along with the list, so that a later opening does not start from the level, experience
  // or price of this selection.
  nextLevel = expCounts = 0;
  goldCount = 0;
  InventoryManager& bag = InventoryManager::instance();
  bag.levelUpButtons.Hide();
  // While the blacksmith stays open, its own tabs keep the bag's usual row away.
  if (!BlackSmithsManager::instance().on) bag.inventoryButtons.Show();
}

// The first reason that applies is shown, so the order decides the message. Level-up pieces are
// exempt from the type and grade rules, but not from the worn and locked ones.
bool LevelUpManager::Refuses(const Item& target, const Item& piece) const {
  const bool levelUpOnly = LevelUpOnly(piece);
  const char* refusal = nullptr;
  // Sub-weapons share the weapon type, so the type test below would let ordinary weapons feed
  // them. The reverse is allowed: a sub-weapon may feed an ordinary weapon.
  if (IsSubWeapon(target) && !levelUpOnly && !IsSubWeapon(piece)) {
    refusal = "LevelUp_1";
  } else if (!levelUpOnly && piece.item_Info->type != target.item_Info->type) {
    refusal = "LevelUp_2";
  } else if (&piece == &target) {
    refusal = "LevelUp_3";
  } else if (nextLevel >= target.maxLevel()) {
    // Tests the previewed level, not the present one, so picking stops as soon as the materials
    // already chosen reach the top.
    refusal = "LevelUp_4";
  } else if (piece.equip_status) {
    refusal = "LevelUp_7";
  } else if (piece.isLock) {
    refusal = "LevelUp_6";
  } else if (Code(piece.item_Info->grade) > kHighestMaterialGrade && !levelUpOnly) {
    refusal = "LevelUp_5";
  }
  if (refusal) Toast(refusal);
  return refusal != nullptr;
}

// A piece already picked is ignored without a message. The totals grow by this one piece, and
// LevelRefresh then updates nextLevel, which the next call needs for its refusal test.
void LevelUpManager::Add_Item(Item& piece) {
  const Item* target = BlackSmithsManager::instance().item.get();
  if (!target || piece.material_in || Refuses(*target, piece)) return;
  piece.material_in = piece.selectFrame = true;
  material_Items.emplace_back(piece);
  expCounts += ItemExpDB::instance().GetMaterialExp(piece);
  goldCount += MaterialGold(piece);
  GoldRefresh();
  LevelRefresh();
  AbilityRefresh();
}

void LevelUpManager::Remove_Item(Item& piece) {
  piece.material_in = piece.selectFrame = false;
  // Handles whose piece has gone leave the list along with the one removed. The totals are then
  // summed anew instead of reduced, because a vanished piece can no longer tell what it had added.
  std::erase_if(material_Items,
                [&piece](const engine::Handle<Item>& picked) { return !picked || picked.get() == &piece; });
  Recount();
  GoldRefresh();
  LevelRefresh();
  AbilityRefresh();
}

void LevelUpManager::Recount() {
  // Has to come before the loop, which follows the handles without testing them. A material that
  // has gone thus adds neither experience nor price.
  std::erase_if(material_Items, [](const engine::Handle<Item>& piece) { return !piece; });
  expCounts = 0;
  goldCount = 0;
  for (const engine::Handle<Item>& piece : material_Items) {
    expCounts += ItemExpDB::instance().GetMaterialExp(*piece);
    goldCount += MaterialGold(*piece);
  }
}

void LevelUpManager::GoldRefresh() {
  t_GoldCount.text = GameSystem::TranslateNumber(static_cast<double>(goldCount));
}

void LevelUpManager::LevelRefresh() {
  const Item* target = BlackSmithsManager::instance().item.get();
  if (!target) return;
  const int grade = Code(target->item_Info->grade);
  const std::vector<int>& needExp = ItemExpDB::instance().item_Exp_info.at(grade).needExp;
  // Joins the target's present experience, which a drop may have raised, with that of the
  // materials. Only the preview changes here; the piece itself is left alone.
  const std::int64_t reached = static_cast<std::int64_t>(target->exp) + expCounts;
  t_TotalExp.text = "+" + GameSystem::Comma_Set(expCounts);
  nextLevel = ItemExpDB::instance().LevelOf(grade, reached);
  t_Prev_ItemLevel.text = "Lv." + std::to_string(target->level + 1);
  t_Next_ItemLevel.text = "Lv." + std::to_string(nextLevel + 1);
  // The fill below reads the threshold after nextLevel, so the highest level is handled here with
  // a full bar.
  if (nextLevel >= target->maxLevel()) {
    itemExpBar.fill = 1;
    t_itemExp.text = "MAX";
    return;
  }
  // With thresholds 200 and 600 and 300 reached, this gives 100 / 400, a quarter of the bar.
  const float fill = static_cast<float>(reached - needExp.at(nextLevel)) /
                     static_cast<float>(needExp.at(nextLevel + 1) - needExp.at(nextLevel));
  itemExpBar.fill = fill;
  t_itemExp.text = text::Fixed(fill * 100, 3) + "%";
}

void LevelUpManager::AbilityRefresh() {
  const Item* target = BlackSmithsManager::instance().item.get();
  const std::vector<std::string>& icons = InventoryManager::instance().status_Images;
  for (int index = 0; index < options.size(); ++index) {
    SmithOptionRow& line = options[index];
    // Without a target all rows are hidden, and the test after it keeps the null pointer from
    // being followed.
    line.SetActive(target && index < std::ssize(target->item_Info->mainAbilitys));
    if (!line.active()) continue;
    const Item_info& row = *target->item_Info;
    const Item_Ability_Type kind = row.mainAbilitys[index].ability_Type;
    const std::string name = Localize(NameOf(kind)) + " ";
    const std::int64_t after =
        AbilityManager::instance().GetAbilityValueChange(row, index, target->reinforce, nextLevel);
    // Option codes start at 1 and the icon list at 0.
    line.prevIcon.picture = line.nextIcon.picture = icons.at(Code(kind) - 1);
    line.t_Prev.text = name + ItemDB::OptionValueLocalization(
                                  Code(kind), static_cast<double>(target->applyAbilitys.at(index)));
    line.t_Next.text = name + ItemDB::OptionValueLocalization(Code(kind), static_cast<double>(after));
  }
}

void LevelUpManager::UIRefresh() {
  const Item* target = BlackSmithsManager::instance().item.get();
  header.Show(target);
  preview.SetActive(target != nullptr);
  // The totals are rebuilt before the refreshes below, which only display them or derive the level
  // from them.
  Recount();
  GoldRefresh();
  LevelRefresh();
  AbilityRefresh();
}

void LevelUpManager::LevelUp() {
  Item* target = BlackSmithsManager::instance().item.get();
  if (!target) return UIRefresh();
  // Pieces that vanished since they were picked drop out first, so the empty test, the price and
  // the experience rest on what is really there.
  Recount();
  if (material_Items.empty()) return Toast("LevelUp_9");
  GoodsManager& wallet = GoodsManager::instance();
  if (!wallet.Goods_Compare(Goods::Gold, goldCount)) return Toast("FOG_18");

  // A drop may have fed a worn target since the preview, so the level follows from the experience alone.
  const int gained = expCounts;
  const int count = static_cast<int>(material_Items.size());
  // Opened before Feed alters the piece and closed by Done once the materials are consumed.
  PieceChange change(*target);
  Feed(*target, gained);
  nextLevel = expCounts = 0;
  wallet.Goods_Decrease(Goods::Gold, goldCount, true);
  goldCount = 0;
  GoldRefresh();
  AchivementManager::instance().AchivementCount(AchivementCategorie::장비레벨업, count);

  std::vector<Item*> materials;
  // Recount left only live handles, so the pointers can be taken without a test. The exchange
  // empties the member before the pieces are consumed, so the refreshes afterwards see no
  // selection.
  for (const engine::Handle<Item>& piece : std::exchange(material_Items, {}))
    materials.push_back(piece.get());
  ConsumePieces(materials, false);
  change.Done();
  LevelRefresh();
  AbilityRefresh();
  header.Show(target);
  BlackSmithsManager::instance().EffectOn(true, Localize("LevelUp_10"));

  QuestCount::EquipmentLevelUp(count);
  LogManager::InsertLog("장비 레벨 업",
                        {{"장비 이름", target->item_Info->localizeKey}, {"증가 경험치", gained}});
}

// Replaces the current selection with the pieces that pass the batch filter, taken in the bag's
// order. A target already at its highest level leaves the old selection untouched.
void LevelUpManager::AutoBatch() {
  const Item* target = BlackSmithsManager::instance().item.get();
  if (!target || target->level >= target->maxLevel()) return;
  ReleaseAll();
  // Add_Item refuses when nextLevel is at the top, so a value left from the earlier selection
  // could turn down the first piece of the new one.
  nextLevel = expCounts = 0;
  goldCount = 0;
  GoldRefresh();

  const LevelUpBatchSetting& filter = batchSetting;
  const bool subWeapon = IsSubWeapon(*target);
  // Walks a copy, so the loop does not depend on the bag's own list staying unchanged.
  for (Item* piece : std::vector(InventoryManager::instance().items)) {
    const Item_info& row = *piece->item_Info;
    const int grade = Code(row.grade);
    // The grade test protects the lookup further down: a grade of 7 would read box 7, which
    // belongs to reinforced pieces. It also keeps level-up pieces above grade 6 out of the batch,
    // though they can be picked by hand.
    if (!HasGradeBox(grade) || piece->isLock || piece->equip_status || piece == target) continue;
    const bool levelUpOnly = LevelUpOnly(*piece);
    if (subWeapon && !IsSubWeapon(*piece) && !levelUpOnly) continue;
    if (!subWeapon && row.type != target->item_Info->type && !levelUpOnly) continue;
    if (!filter.Checked(grade)) continue;
    // These tests add to the grade test. A grade 3 piece that is both reinforced and magic-granted
    // needs boxes 3, 7 and 8 ticked.
    if (piece->reinforce != 0 && !filter.Checked(Code(LUCheckBoxType::강화장비))) continue;
    if (piece->magicGrant != 0 && !filter.Checked(Code(LUCheckBoxType::마력부여장비))) continue;
    // Once the preview reaches the highest level, Refuses turns the remaining pieces down, so
    // those earlier in the bag are used first.
    Add_Item(*piece);
  }
  // With nothing picked, the preview must still forget the selection it showed.
  LevelRefresh();
  AbilityRefresh();
}

// Finds the worn piece a drop would feed, or null when a filter or the slots rule it out. The
// drop's grade and kind must both be ticked before any slot is looked at.
Item* LevelUpManager::Receiver(const Item_info& row) const {
  const AutoLevelUpSetting& filter = autoLevelUpSetting;
  const int grade = Code(row.grade);
  // The boxes past the grades belong to kinds and slots, so a grade without a box of its own passes none.
  if (!HasGradeBox(grade) || !filter.Checked(grade)) return nullptr;
  // Kind boxes follow the seven grade boxes, so a type with code 2 is box 9.
  if (!filter.Checked(AutoLevelUpSetting::kKindBox + Code(row.type))) return nullptr;
  InventoryManager& bag = InventoryManager::instance();
  for (const FedSlot& fed : SlotsFor(row)) {
    Item* worn = bag.equipSlots[Code(fed.slot)].item.get();
    // An empty slot, a piece at its highest level or an unticked slot passes the drop on to the
    // next slot. When the first ring can grow no more, the second is tried.
    if (worn && worn->level < worn->maxLevel() && filter.Checked(fed.box)) return worn;
  }
  return nullptr;
}

// True means the drop was turned into experience and its gold charged. The returns of false come
// before anything is changed, so the drop can still be handled another way.
bool LevelUpManager::AutoLevelUp(int itemCode) {
  if (SettingManager::instance().autoCombatSetting.autoLevelUp_level != kSwitchOn) return false;
  const Item_info& row = ItemDB::instance().items_info.at(itemCode);
  Item* receiver = Receiver(row);
  if (!receiver) return false;
  const std::int64_t cost = AutoLevelUpGold(Code(row.grade));
  GoodsManager& wallet = GoodsManager::instance();
  // Gold is checked before feeding, so a player who cannot pay gets no experience from the drop.
  if (!wallet.Goods_Compare(Goods::Gold, cost)) return false;

  PieceChange change(*receiver);
  Feed(*receiver, ItemExpDB::instance().GetMaterialExpWithInfo(row));
  change.Done();
  // The write-behind cache carries the gold, as drops come too often to write each at once.
  wallet.Goods_Decrease(Goods::Gold, cost, false);
  // Only the open panel showing this very piece is redrawn. The selected materials stay, and
  // LevelRefresh adds them to the raised experience, so the previewed level may go up.
  if (levelUp_On && BlackSmithsManager::instance().item.get() == receiver) {
    header.Show(receiver);
    LevelRefresh();
    AbilityRefresh();
  }
  AchivementManager::instance().AchivementCount(AchivementCategorie::장비레벨업, 1, false);
  return true;
}

}  // namespace game
