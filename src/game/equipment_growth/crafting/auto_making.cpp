// The auto-craft popup of the crafting window.
#include <algorithm>

#include "game/equipment_growth/crafting/making_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "game/tables/items/etc_item_db.h"

namespace game {
namespace {

std::string Grouped(std::int64_t value) { return GameSystem::Comma_Set(static_cast<double>(value)); }

// The selected entry when it is a misc item of the material type.
ErcItem_info* MaterialTarget(const engine::Handle<MakingItem>& entry) {
  // Equipment and runes have codes of their own tables, so `isEtcItem` must be checked before the
  // code is looked up among the misc items.
  if (!entry || !entry->isEtcItem) return nullptr;
  ErcItem_info& row = EtcItemDB::instance().etcItems_info.at(entry->itemCode);
  return row.type == EtcItem_Type::재료 ? &row : nullptr;
}

}  // namespace

// While the popup shows, the material it was opened for, whatever has been selected since; else the selected
// entry.
ErcItem_info* MakingManager::AutoMakingTargetRow() const {
  if (autoMakingTarget) return &EtcItemDB::instance().etcItems_info.at(autoMakingTarget->code);
  return MaterialTarget(item);
}

// Plans `autoMakingAmount` crafts of the target. On success it also overwrites `requiredGold` with
// the gold of the intermediates alone; AutoMakingRefresh then adds the target's own crafts, so a
// call from elsewhere would leave that part out. When there is no target or no plan,
// `requiredGold` stays as it was.
std::optional<CraftPlan> MakingManager::GetAutoMakingList() {
  const ErcItem_info* target = AutoMakingTargetRow();
  if (!target) return std::nullopt;
  std::optional<AutoCraft> planned =
      PlanAutoCraft(EtcItemDB::instance().etcItems_info, *target, autoMakingAmount);
  if (!planned) return std::nullopt;
  requiredGold = planned->gold;
  return std::move(planned->plan);
}

// Starts from one craft and copies what the crafting window already shows of the selected entry.
// The popup itself is opened by AutoMakingRefresh, and only once a plan exists; if the stock does
// not cover one craft, the player just gets the toast.
void MakingManager::AutoMaking() {
  if (!MaterialTarget(item)) return;
  autoMakingAmount = 1;
  t_autoMaking_MakingCount.text = "1";
  autoMaking_Item_Icon.picture = icon.picture;
  autoMaking_Background.picture = background.picture;
  t_autoMaking_Count.text = t_Count.text;
  t_autoMaking_ItemName.text = t_ItemName.text;
  t_autoMaking_ItemName.tint = t_ItemName.tint;
  t_autoMaking_Descript.text = t_Descript.text;
  t_autoMaking_Grade.text = t_Grade.text;
  t_autoMaking_Grade.tint = t_Grade.tint;
  t_autoMakin_RealMakingCount.text = Grouped(MaterialTarget(item)->standardAmount);
  AutoMakingRefresh();
}

// Plans first and changes the popup afterwards. When planning fails, the amount goes back to
// `prevAutoMakingAmount`, while the last good plan, its target and its planned amount stay in
// place: going from 3 to 13 without enough stock shows 3 again, and confirming still makes what
// was planned for 3.
void MakingManager::AutoMakingRefresh() {
  ErcItem_info* target = AutoMakingTargetRow();
  const std::int64_t gold = requiredGold;
  std::optional<CraftPlan> plan = GetAutoMakingList();
  if (!plan || !target) {
    requiredGold = gold;
    autoMakingAmount = prevAutoMakingAmount;
    t_autoMaking_MakingCount.text = std::to_string(autoMakingAmount);
    return Toast("Additional_381");
  }
  autoMakingViewMaterials = std::move(*plan);
  // The plan is for this target and this amount, whatever is selected later.
  autoMakingTarget = EntryKey{CraftKind::기타아이템, target->code};
  autoMakingPlannedAmount = autoMakingAmount;
  // With 500 gold for intermediates, 3 crafts and a making cost of 200, the total is 500 + 600 =
  // 1100. The cast widens the amount before the product is taken.
  requiredGold += static_cast<std::int64_t>(autoMakingAmount) * target->making_Cost;
  t_autoMaking_Gold_Cost.text = Grouped(requiredGold);
  t_autoMakin_RealMakingCount.text =
      Grouped(static_cast<std::int64_t>(autoMakingAmount) * target->standardAmount);
  t_autoMaking_MakingCount.text = std::to_string(autoMakingAmount);
  t_autoMaking_Count.text = Grouped(target->count);

  autoMakingTargetContent.Clear();
  autoMakingViewContent.Clear();
  autoMakingTargetContent.Add().Initialized(target->code, true, 0);
  for (const auto& [code, amount] : autoMakingViewMaterials) {
    // The plan also holds entries of 0, for intermediates that have no stock to give and are made
    // from their own recipe. Nothing is taken of them, so they are not listed.
    if (amount > 0) autoMakingViewContent.Add().Initialized(code, false, amount);
  }
  makingDetails.Hide();
  // This runs again on every change of the amount, so the check keeps the close handler from being
  // pushed more than once for one opening.
  if (!IsAutoMakingOpen()) {
    autoMakingPopup.Open();
    BackStack::PushBackStack(this, &MakingManager::AutoMakingClose);
  }
}

// The buttons write the amount and the target's stock first, so that a plan that fails still shows the
// stock of now.
void MakingManager::AutoMakingTexts() {
  t_autoMaking_MakingCount.text = std::to_string(autoMakingAmount);
  if (const ErcItem_info* target = AutoMakingTargetRow()) t_autoMaking_Count.text = Grouped(target->count);
}

void MakingManager::AutoMakingPlusButton(int value) {
  // The amount has to be kept before it changes, as AutoMakingRefresh returns to it when the new
  // one cannot be planned.
  prevAutoMakingAmount = autoMakingAmount;
  autoMakingAmount = std::min(autoMakingAmount + value, kCountCap);
  AutoMakingTexts();
  AutoMakingRefresh();
}

void MakingManager::AutoMakingMinusButton(int value) {
  prevAutoMakingAmount = autoMakingAmount;
  // The amount never drops below 1 here: 5 less 3 gives 2, while 5 less 5 or 5 less 10 gives 1.
  autoMakingAmount = value < autoMakingAmount ? std::min(autoMakingAmount - value, kCountCap) : 1;
  AutoMakingTexts();
  AutoMakingRefresh();
}

void MakingManager::AutoMakingInitButton() {
  autoMakingAmount = 1;
  AutoMakingTexts();
  AutoMakingRefresh();
}

// Checks every material and the gold before spending either, so a refusal leaves the bag and the
// wallet untouched. A target without a recipe has an empty plan and is refused at the first check.
void MakingManager::AutoMakingOK() {
  if (autoMakingViewMaterials.empty() || !autoMakingTarget) return Toast("잘못된 시도입니다");
  ErcItem_info& target = EtcItemDB::instance().etcItems_info.at(autoMakingTarget->code);
  if (target.type != EtcItem_Type::재료) return;
  InventoryManager& bag = InventoryManager::instance();
  // The stock is read again because it may have changed since the plan was made. Each code stands
  // in the plan once with its whole amount, so one comparison per entry is enough.
  for (const auto& [code, amount] : autoMakingViewMaterials) {
    if (amount > 0 && bag.GetEtcItemCount(EtcItems{code}) < amount) return Toast("Making_4");
  }
  GoodsManager& wallet = GoodsManager::instance();
  if (!wallet.Goods_Compare(Goods::Gold, requiredGold)) return Toast("FOG_18");

  wallet.Goods_Decrease(Goods::Gold, requiredGold, false);
  for (const auto& [code, amount] : autoMakingViewMaterials) {
    if (amount > 0)
      Debug::Log(bag.EtcItem_Decerease(EtcItems{code}, amount, false) ? "재료 사용 성공" : "재료 사용 실패");
  }
  // Only the target is granted: the intermediates were used up in its making.
  const int crafts = autoMakingPlannedAmount;
  bag.EtcItem_Incerease(EtcItems{target.code}, static_cast<std::int64_t>(crafts) * target.standardAmount,
                        true);

  Refresh();
  MakingPossibleCheck();
  AutoMakingClose();
  Toast("Making_5");
  LogManager::InsertLog("자동 제작", {{"아이템", target.localizeKey}, {"수량", crafts}});
}

// Dropping the target lets the next opening follow the selected entry again, and dropping the plan
// makes AutoMakingOK refuse until a new one exists. The details that AutoMakingRefresh hid come
// back only if an entry is selected and the crafting window is still open.
void MakingManager::AutoMakingClose() {
  autoMakingViewMaterials.clear();
  autoMakingTarget.reset();
  if (item && IsOpen()) makingDetails.Show();
  autoMakingPopup.Close();
  BackStack::NormalPopBackStack(this, &MakingManager::AutoMakingClose);
}

}  // namespace game
