/*
 * Carries a change of equipment over to the models of the current character. The part picks the
 * call: weapon, one of four armour parts, or wings; for other parts nothing happens. Gender and
 * class are read at the time of the call, so the right character must already be current.
 */
#include "game/inventory/bag/worn_looks.h"

#include "game/characters/looks/character_skin_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/save/data_manager.h"
#include "game/tables/items/item_db.h"

namespace game::worn_looks {
namespace {

bool IsArmour(ItemPart part) {
  using enum ItemPart;
  return part == 상의 || part == 하의 || part == 장갑 || part == 신발;
}

}  // namespace

void PutOn(const Item& item) {
  CharacterSkinManager& models = CharacterSkinManager::instance();
  DataManager& data = DataManager::instance();
  const Item_info& row = *item.item_Info;
  if (row.part == ItemPart::무기) {
    // Grade and grade code come from the row whose look the weapon shows, but the reinforcement is
    // the piece's own.
    const Item_info& look = item.LookRow();
    models.WeaponEquip(false, data.gender, data.currentCharacter()._class, Code(look.grade), look.gradeCode,
                       item.reinforce);
  } else if (IsArmour(row.part)) {
    // A chosen appearance is stored one higher than its detail code, which leaves zero for none: 3
    // shows detail 2, and 0 falls back to the row's.
    const int detail = item.appearance > 0 ? item.appearance - 1 : row.lookDetailCode;
    models.LookChange(false, data.gender, Code(row.part), item.itemCode, detail);
  } else if (row.part == ItemPart::날개 && InventoryManager::instance().wingView) {
    models.WingEquip(item.itemCode);
  }
}

void TakeOff(ItemPart part) {
  CharacterSkinManager& models = CharacterSkinManager::instance();
  DataManager& data = DataManager::instance();
  if (part == ItemPart::무기) {
    models.WeaponEquip(true, data.gender, data.currentCharacter()._class, 0, 0, 0);
  } else if (IsArmour(part)) {
    models.LookChange(true, data.gender, Code(part), 0, 0);
  } else if (part == ItemPart::날개) {
    models.WingUnEquip();
  }
}

}  // namespace game::worn_looks
