/*
 * Sends a tap on a rune cell to the rune's details, to the pop-up that opens a locked cell, or to
 * the blacksmith's rune tab, by the state of the cell.
 */
#include "game/equipment_growth/runes/rune_details.h"

#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/runes/rune_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/shell/hub.h"
#include "game/tables/items/rune_db.h"

namespace game {

void RuneDetails::OpenDetails(int cell) {
  if (on) return EtcItemDetails::instance().Open_Rune_Detail(RuneDB::instance().runes_info.at(runeCode));
  if (overayDetail) return;
  const Item* shown = ItemDetails::instance().item.get();
  if (!shown) return;
  const int code = shown->rune.at(cell);
  // RuneSlotExtend() prefers the piece of ItemDetails, so the pop-up works on the piece read here.
  if (code == ItemRecord::kLockedCell) return RuneManager::instance().RuneSlotExtend();
  if (code != ItemRecord::kOpenCell) return;
  BlackSmithsManager& smith = BlackSmithsManager::instance();
  smith.BlackSmithOpen();
  smith.SelectTab(BlackSmithsManager::kRuneTab, TapMenu::kFade);
  Toast("비어있는 슬롯입니다 대장간으로 이동합니다");
}

}  // namespace game
