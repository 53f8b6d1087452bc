#pragma once

#include <vector>

#include "game/combat/companion/soldier_manager.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/player/player_view_manager.h"
#include "game/combat/skills/skill_manager.h"
#include "game/inventory/potions/potion_manager.h"
#include "game/tables/items/item_db.h"
#include "game/tables/progress/quest.h"
#include "game/world/modes/farming_field/farming_field_manager.h"

// UNBUILT: neutral stand-ins for managers that are not in the scene yet. This file goes when they are.
namespace game {
class Item;
inline namespace awaited {

template <class T>
struct StandIn {
  static T& instance() { return engine::Use<T>(); }
  void Open() {}
  bool IsOpen() const { return false; }
  void AlertRefresh() {}
  void TicketRefresh() {}
};
struct CostumeManager : StandIn<CostumeManager> {};
struct BossManager : StandIn<BossManager> {};
struct IllusionManager : StandIn<IllusionManager> {};
struct SubDungeonManager : StandIn<SubDungeonManager> {};
struct LimitTowerManager : StandIn<LimitTowerManager> {};

}  // namespace awaited
}  // namespace game
