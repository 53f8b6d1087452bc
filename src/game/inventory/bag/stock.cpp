// The counts of misc items and runes, and who hears of a change.

#include "game/characters/pets/egg_manager.h"
#include "game/characters/talents/sky_force_manager.h"
#include "game/equipment_growth/runes/rune_manager.h"
#include "game/inventory/bag/bag_screen.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/potions/potion_manager.h"
#include "game/inventory/summon/item_spawn_manager.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/quests/quest_count.h"
#include "game/progression/shop/exchange_manager.h"
#include "game/save/debug.h"
#include "game/save/frequent_data_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/rune_db.h"
#include "game/world/modes/boss_raid/boss_manager.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "game/world/modes/illusion/illusion_manager.h"
#include "game/world/modes/sky_tower/limit_tower_manager.h"
#include "game/world/modes/weekly_dungeon/sub_dungeon_manager.h"

namespace game {
namespace {

using enum EtcItems;

// With sync false the count is saved but ItemSync is not called, so a caller that changes several
// counts can sync once, with the last.
void SaveCount(const std::string& saveKey, std::int64_t count, bool sync) {
  FrequentDataManager::ItemSave(saveKey, count);
  if (sync) FrequentDataManager::ItemSync();
}

// Serves gains and losses alike: the change is signed, and nothing here stops the count from going
// below zero. Rune_Decerease checks that before it calls.
void ChangeRunes(int runeCode, int change, bool sync) {
  Rune_info& row = RuneDB::instance().runes_info.at(runeCode);
  row.count += change;
  SaveCount(row.saveKey, row.count, sync);
  RuneManager::instance().RefreshRune(runeCode);
}

// The tests stand alone rather than in a chain, and a code that matches none refreshes nothing.
// Two codes share the boss window's text.
void RefreshTicketText(EtcItems code) {
  if (code == 보스초대장 || code == 보스소탕권) BossManager::instance().TicketRefresh();
  if (code == 수확의신전단계상승권) FarmingFieldManager::instance().TicketRefresh();
  if (code == 그림자전장열쇠) IllusionManager::instance().TicketRefresh();
  if (code == 던전초대장) SubDungeonManager::instance().TicketRefresh();
  if (code == 비상의탑초대장) LimitTowerManager::instance().TicketRefresh();
}

// The dot of the window in which the item is spent.
void RefreshWindowDot(EtcItems code) {
  if (code == 비상의돌) SkyForceManager::instance().AlertRefresh();
  if (code == 부화기) EggManager::instance().AlertRefresh();
  if (code == 던전초대장) SubDungeonManager::instance().AlertRefresh();
  if (code == 비상의탑초대장) LimitTowerManager::instance().AlertRefresh();
  if (code == 보스초대장) BossManager::instance().AlertRefresh();
  if (code == 그림자전장열쇠) IllusionManager::instance().AlertRefresh();
  if (code == 장비소환권) ItemSpawnManager::instance().AlertRefresh();
}

bool IsExchangeToken(EtcItems code) {
  // The range takes in whatever lies between its two ends, so a value added to the enum there
  // becomes an exchange token too.
  return code == 전쟁기여도 || (code >= 일반큐브조각 && code <= 블랙큐브조각) || code == 천상큐브조각 ||
         code == 리미트리스큐브조각 || code == 떡국;
}

}  // namespace

std::int64_t InventoryManager::GetEtcItemCount(EtcItems code) const {
  return EtcItemDB::instance().Row(code).count;
}

// The one place in which a misc row's own count is changed for both gains and losses. It saves the
// count and redraws the slot, if the row has one, but refreshes no dots, tickets or quests. The
// caller must have checked that a negative change is covered.
void InventoryManager::EtcItemChangeQuietly(ErcItem_info& row, std::int64_t change, bool sync) {
  row.count += change;
  SaveCount(row.saveKey, row.count, sync);
  if (row.slot) row.slot->Refresh();
}

// Currency goes to GoodsManager and leaves the row's count untouched here. Other items change
// their row first, because the quest, ticket and alert steps that follow may look at the new
// count. The result is true on both paths.
bool InventoryManager::EtcItem_Incerease(EtcItems code, std::int64_t itemCount, bool sync) {
  ErcItem_info& row = EtcItemDB::instance().Row(code);
  if (row.type == EtcItem_Type::재화) {
    GoodsManager::instance().Goods_Increase(GoodsManager::GoodsTypeCheck(Code(code)), itemCount, true);
  } else {
    EtcItemChangeQuietly(row, itemCount, sync);
    QuestCount::ItemGain(Code(code));
    RefreshTicketText(code);
    // Gains alone feed this running total. EtcItem_Decerease has no such step, so spending does
    // not lower it.
    if (code == 전쟁기여도) {
      AchivementManager::instance().AchivementCount(AchivementCategorie::누적전쟁기여도, itemCount, sync);
    }
  }
  AlertRefreshCheck(code);
  return true;
}

// Returns false before anything has changed when the row holds fewer than asked, so the caller
// must look at the result before handing over what was paid for. Holding exactly the amount is
// enough and leaves zero.
bool InventoryManager::EtcItem_Decerease(EtcItems code, std::int64_t itemCount, bool sync) {
  ErcItem_info& row = EtcItemDB::instance().Row(code);
  if (row.count < itemCount) return false;
  if (row.type == EtcItem_Type::재화) {
    GoodsManager::instance().Goods_Decrease(GoodsManager::GoodsTypeCheck(Code(code)), itemCount, true);
  } else {
    // The amount comes in positive and is negated here; the quiet change adds whatever it is
    // given.
    EtcItemChangeQuietly(row, -itemCount, sync);
  }
  AlertRefreshCheck(code);
  return true;
}

// Refreshes what depends on the item's count. The steps run in order, and a standard exception in
// one skips those after it, is logged and goes no further, so the callers still return true.
void InventoryManager::AlertRefreshCheck(EtcItems code) {
  // The count has changed by now, and the caller has the rest of its trade to finish.
  try {
    ErcItem_info& row = EtcItemDB::instance().Row(code);
    RefreshWindowDot(code);
    // A temporary EtcItem is built around the row just to ask whether it is a potion.
    if (EtcItem(row).IsPotion()) PotionManager::instance().RefreshCount();
    if (code == 순간이동스크롤) screen.ShowTeleportScrolls(row.count);
    // The dots of the worn pieces are redone because promotion depends on stone counts. The
    // auto-equip dot is left out, as it compares only pieces.
    AlertRefresh(false);
    if (IsExchangeToken(code)) ExchangeManager::instance().AlertRefresh(code);
  } catch (const std::exception& error) {
    Debug::ForceLog(error.what());
  }
}

std::int64_t InventoryManager::GetRuneCount(int runeCode) const {
  return RuneDB::instance().runes_info.at(runeCode).count;
}

bool InventoryManager::Rune_Incerease(int runeCode, int itemCount, bool sync) {
  ChangeRunes(runeCode, itemCount, sync);
  return true;
}

// Too few runes gives false with nothing changed or saved.
bool InventoryManager::Rune_Decerease(int runeCode, int itemCount, bool sync) {
  if (GetRuneCount(runeCode) < itemCount) return false;
  ChangeRunes(runeCode, -itemCount, sync);
  return true;
}

}  // namespace game
