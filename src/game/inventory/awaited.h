#pragma once

#include <vector>

#include "game/tables/items/item_db.h"
#include "game/tables/progress/quest.h"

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
struct Part {
  void Init() {}
  void ShowIn(auto&) {}
  void Show() {}
};
struct PlayerController : StandIn<PlayerController> {
  Part ability, preview;
};
struct SkillManager : StandIn<SkillManager> {
  void alertRefresh() {}
};
struct PotionManager : StandIn<PotionManager> {
  void RefreshCount() {}
};
struct SoldierManager : StandIn<SoldierManager> {
  bool on = false;
  std::vector<Item*> equipItemList;
};
struct FarmingFieldManager : StandIn<FarmingFieldManager> {
  void AIModeReward() {}
};
struct CostumeManager : StandIn<CostumeManager> {};
struct BossManager : StandIn<BossManager> {};
struct IllusionManager : StandIn<IllusionManager> {};
struct SubDungeonManager : StandIn<SubDungeonManager> {};
struct LimitTowerManager : StandIn<LimitTowerManager> {};

}  // namespace awaited
}  // namespace game
