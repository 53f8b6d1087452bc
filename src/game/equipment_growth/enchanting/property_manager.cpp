/*
 * Gives the worked piece a random new property and shows what that property and its set bring.
 * Refresh takes the piece from BlackSmithsManager and shows either the notProperty panel or
 * beProperty, filled from the option tables. PropertyGrants checks the scroll, the gold and
 * whether another property can be drawn before it takes anything, then writes the property and
 * calls Refresh.
 */
#include "game/equipment_growth/enchanting/property_manager.h"

#include <algorithm>

#include "game/characters/totals/ability_text.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/piece_change.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/options/set_option_db.h"
#include "platform/engine/random.h"

namespace game {
namespace {

// The draw covers the codes between these two, both included, unless the tables hold fewer.
constexpr int kFirstProperty = Code(item_Property::경험), kLastProperty = Code(item_Property::통솔);
// A set's bonuses grow with the grade up to SS; the grades above it give as much.
constexpr int kHighestGrowingGrade = Code(ItemGrade::SS);
constexpr int kFewestSetPieces = 2;

}  // namespace

PropertyManager::PropertyManager() : page(BlackSmithsManager::instance().propertyPage) {
  for (int index = 0; index < propertySetOption_UI.lines.size(); ++index) {
    propertySetOption_UI.lines[index].t_Pieces.text = Localize("Item_SetPieces", kFewestSetPieces + index);
  }
}

void PropertyManager::Refresh() {
  const InventoryManager& bag = InventoryManager::instance();
  const Item* piece = BlackSmithsManager::instance().item.get();
  header.Show(piece);
  // In the same units as the other tabs' gold, which follow the number-contraction setting.
  t_Gold.text = GameSystem::TranslateNumber(static_cast<double>(kGold));
  if (!piece) {
    cost.Show(EtcItems::속성부여스크롤, 0);
    cost.t_MatName.text = EtcItemDB::instance().Row(EtcItems::속성부여스크롤).name;
    notProperty.Show();
    beProperty.Hide();
    return;
  }
  cost.Show(EtcItems::속성부여스크롤, 1);
  const int property = piece->property;
  // A code of 0 or less means no property yet. Leaving here keeps such a code away from the table
  // lookups below.
  if (property <= 0) {
    notProperty.Show();
    beProperty.Hide();
    return;
  }
  const SetOptionDB& sets = SetOptionDB::instance();
  const std::string name = Localize(NameOf(item_Property{property}));
  const Item_Ability_Type kind = sets.propertyOptions.at(property).optionType;
  t_PropertyTitle.text = Localize("Inventory_23", name);
  t_PropertyOption.text = Localize(NameOf(kind));
  t_PropertyValue.text = ItemDB::AddOptionValueLocalization(Code(kind), ItemDB::GetPropertyValue(*piece));
  property_Image.picture = AbilityIcon(kind);

  const int grade = Code(piece->item_Info->grade);
  const SetOptionDB::SetOptions& set = sets.propertySetOptions.at(property);
  // Each line reads the option of the same index, so a set must hold at least kSetLines options.
  for (int index = 0; index < propertySetOption_UI.lines.size(); ++index) {
    SetLine& line = propertySetOption_UI.lines[index];
    const SetOptionDB::Option& option = set.options.at(index);
    line.t_Option.text = Localize(NameOf(option.optionType));
    // With a default of 10, a growth of 2 and a grade code of 3 below the cap, the line shows 10 +
    // 2 × 3 = 16.
    line.t_Value.text = ItemDB::AddOptionValueLocalization(
        Code(option.optionType),
        option.defaultValue + option.growValue * std::min(grade, kHighestGrowingGrade));
  }
  // The picture follows the piece's real grade; the cap applies to the values alone.
  propertySetOption_UI.grade_Image.picture = bag.grade_Images.at(grade);
  propertySetOption_UI.t_title.text = Localize("Inventory_26", name);
  notProperty.Hide();
  beProperty.Show();
}

void PropertyManager::PropertyGrants() {
  BlackSmithsManager& smith = BlackSmithsManager::instance();
  Item* piece = smith.item.get();
  if (!piece) return Toast("MagicGrant_1");
  InventoryManager& bag = InventoryManager::instance();
  GoodsManager& wallet = GoodsManager::instance();
  if (bag.GetEtcItemCount(EtcItems::속성부여스크롤) < 1) return Toast("Property_5");
  if (wallet.GetGoods(Goods::Gold) < kGold) return Toast("FOG_18");

  // Sheets that lack the last properties draw among those they have.
  const int last = std::min(kLastProperty, SetOptionDB::instance().PropertyKinds() - 1);
  // Leaves without charge when there is nothing to draw, or when the only property on offer is the
  // one the piece has. In that second case the loop below would never end.
  if (last < kFirstProperty || (last == kFirstProperty && piece->property == last)) return;
  // Starting from the present property makes the loop draw at least once, and repeat until the
  // result differs.
  int property = piece->property;
  while (property == piece->property) property = engine::RandomInt(kFirstProperty, last + 1);
  // Payment waits until the new property is drawn, so the early return above costs nothing.
  bag.EtcItem_Decerease(EtcItems::속성부여스크롤, 1, true);
  wallet.Goods_Decrease(Goods::Gold, kGold, true);
  // The worn counters move from the old property to the new one.
  PieceChange change(*piece);
  piece->property = property;
  change.Done();
  Refresh();
  smith.EffectOn(true, Localize("Property_4"));
}

}  // namespace game
