/*
 * Shows a misc item by its code with a count given by the caller, which need not be what the
 * player holds. Set must come before a tap, because DetailOpen looks the row up again from the
 * stored code.
 */
#include "game/inventory/etc_item_slot.h"

#include "game/inventory/etc_item.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/etc_item_db.h"

namespace game {

EtcItemSlot::EtcItemSlot(ui::Widget& parent, std::string name)
    : Button(parent, std::move(name), [this] { DetailOpen(); }) {}

void EtcItemSlot::Set(int code, std::int64_t count) {
  const ErcItem_info& row = EtcItemDB::instance().etcItems_info.at(code);
  item_code = code;
  background.picture = InventoryManager::instance().background_Images.at(Code(row.grade));
  icon.picture = row.image;
  t_Count.text = row._enum == EtcItems::골드 ? GameSystem::TranslateNumber(static_cast<double>(count))
                                             : std::to_string(count);
}

void EtcItemSlot::DetailOpen() {
  // This entry lives only until the call returns, and the slot's count is not passed on.
  EtcItem shown(EtcItemDB::instance().etcItems_info.at(item_code));
  EtcItemDetails::instance().Overlay_Open_Detail(shown);
}

}  // namespace game
