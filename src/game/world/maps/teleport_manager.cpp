/*
 * Offers a jump to a map, prices it in scrolls and carries it out. TeleportPopup stores the goal
 * that Price and Teleport later read, so it must come before them.
 */
#include "game/world/maps/teleport_manager.h"

#include "game/characters/level/level_system.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/world/map_db.h"
#include "game/world/maps/map_manager.h"

namespace game {
namespace {

constexpr int kPaysFromLevel = 50;
constexpr EtcItems kScroll = EtcItems::순간이동스크롤;

}  // namespace

TeleportManager::TeleportManager() : panel(MainScreen(), "teleport", "world/Teleport.qml") {
  SaveModeManager::instance().mainUIleftBar = panel;
}

int TeleportManager::Price() const {
  if (LevelSystem::instance().level < kPaysFromLevel) return 0;
  // The price is the distance between the map codes: from 12 to 17 costs 5 scrolls, and so does
  // the way back.
  return std::abs(MapManager::instance().currentMapCode - mapCode);
}

void TeleportManager::TeleportPopup(int targetMap, MapChangeType arrival, int targetNpc) {
  mapCode = targetMap;
  type = arrival;
  npcCode = targetNpc;
  const bool isFree = LevelSystem::instance().level < kPaysFromLevel;
  t_ScrollCount.text = isFree ? Localize("Map_116") : std::to_string(Price());
  t_Destination.text = MapDB::instance().maps.at(mapCode).name;
  scroll.picture = EtcItemDB::instance().Row(kScroll).image;
  teleportButton.Show();
  // Comes last, because it tests that the button is showing and may start the teleport at once
  // with the goal stored above.
  TakeOfferAutomatically();
}

void TeleportManager::TakeOfferAutomatically() {
  if (teleportButton.active() && QuestManager::instance().fullAutoQuest) Teleport();
}

void TeleportManager::Teleport() {
  if (tutorial.active()) {
    tutorial.Hide();
    engine::SetTimeScale(1);
  }
  MapManager& maps = MapManager::instance();
  InventoryManager& bag = InventoryManager::instance();
  // Taken before the map changes, since it depends on `currentMapCode`.
  const int price = Price();
  if (maps.isDungeon) return Toast("Map_114");
  if (maps.isMapLoading) return;
  if (bag.GetEtcItemCount(kScroll) < price) return Toast("Map_117");
  // A refused change returns here, with the offer still showing and no scroll spent.
  if (!maps.MapChangeWithCode(mapCode, type, npcCode, false)) return;

  TeleportPopupOff();
  if (price > 0) bag.EtcItem_Decerease(kScroll, price, true);
}

}  // namespace game
