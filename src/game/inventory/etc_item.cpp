/*
 * Handles one misc item's entry in the bag: when it raises a red dot, what a tap does, and whether
 * it is listed. All answers come from the table row it points to.
 */
#include "game/inventory/etc_item.h"

#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/items/etc_item_db.h"
#include "platform/text/text.h"

namespace game {

void EtcItem::Refresh() {
  // Only consumables raise the mark, and any key with "포션" is left out, a wider test than IsPotion
  // makes.
  if (etc_Item_Info->type != EtcItem_Type::소모품 || text::Contains(etc_Item_Info->localizeKey, "포션"))
    return;
  useAlert = true;
  InventoryManager::instance().EtcItemAlertRefresh();
}

void EtcItem::Select() {
  EtcItemDetails::instance().Open_Detail(*this);
  AudioManager::instance().AudioPlay(UIManager::buttonSound);
}

bool EtcItem::shown() const {
  return !GoodsManager::IsGoods(etc_Item_Info->code) && etc_Item_Info->count > 0;
}

bool EtcItem::IsPotion() const {
  const std::string& key = etc_Item_Info->localizeKey;
  return text::Contains(key, "체력 포션") || text::Contains(key, "마나 포션");
}

}  // namespace game
