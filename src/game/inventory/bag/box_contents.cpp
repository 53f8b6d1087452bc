// What material, draw and gold boxes give.

#include "game/inventory/inventory_manager.h"

namespace game {

void InventoryManager::EtcItemAddByBox(ErcItem_info& /*box*/, int /*count*/) {}  // UNBUILT

void InventoryManager::EtcItemAddByFateBox(ErcItem_info& /*box*/, int /*count*/) {}  // UNBUILT

}  // namespace game
