/*
 * Counts one achievement, pays its tiers and draws its row. `achivement.level` is the number of
 * tiers already claimed and so also the index of the next goal in `conditions`. A new value is
 * saved first, then passed on to the tab's red dot, and redrawn only while the window is open. A
 * claim pays first and then saves and redraws once, however many tiers it covered.
 */
#include "game/progression/achievements/achivement_item.h"

#include <array>

#include "game/characters/totals/ability_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/achievements/achivement_window.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localize.h"
#include "game/tables/progress/achivement_db.h"

namespace game {
namespace {

// By `AchivementType`.
constexpr std::array kTypeSlugs{"Achievement_General", "Achievement_Growth", "Achievement_Equipment",
                                "Achievement_Combat"};

}  // namespace

Achivement_Item::Achivement_Item(ui::Widget& parent, std::string name, AchivementWindow& window,
                                 Achivement& achivement)
    : GoalRow(parent, std::move(name)), achivement(achivement), window_(window) {
  rewardButton.onClick = [this] { RewardButton(); };
  notYetButton.interactable = false;
}

bool Achivement_Item::Finished() const { return achivement.level >= std::ssize(achivement.conditions); }

// The check for the end has to come first: once all tiers are claimed, `level` is past the last
// goal and `at` would throw.
bool Achivement_Item::Claimable() const {
  return !Finished() && achivement.value >= achivement.conditions.at(achivement.level);
}

void Achivement_Item::Count(std::int64_t count, bool sync) {
  // The value stops at the last goal: at 990 of 1000, a count of 25 adds 10. Once there, nothing
  // more is saved.
  const std::int64_t missing = achivement.conditions.back() - achivement.value;
  if (missing > 0) SetValue(achivement.value + std::min(count, missing), sync);
}

void Achivement_Item::SetValue(std::int64_t value, bool sync) {
  achivement.value = value;
  FrequentDataManager::AchivementSave(achivement.valueSaveKey, value);
  if (sync) FrequentDataManager::AchivementSync();
  AlertRefresh();
  if (window_.on) BarRefresh();
}

void Achivement_Item::AlertRefresh() {
  // The tab is told only when the state flips, so repeated calls can't count this row twice.
  if (countCheck == Claimable()) return;
  countCheck = !countCheck;
  window_.ChangeCompleteCount(achivement.type, countCheck ? 1 : -1);
}

void Achivement_Item::RewardButton() {
  if (!Claimable()) return;
  RewardProvide();
  SaveClaims();
  AbilityManager::instance().SetAll();
}

// This ends at the last tier at the latest, because each payment raises `level` until `Finished`
// holds.
void Achivement_Item::AllReward() {
  if (!Claimable()) return;
  while (Claimable()) RewardProvide();
  SaveClaims();
}

void Achivement_Item::RewardProvide() {
  const Etcitem_Info& item = achivement.reward;
  if (item.count > 0) InventoryManager::instance().EtcItem_Incerease(item.type, item.count, false);
  GoodsManager::instance().Goods_Increase(Goods::Diamond, achivement.diamondCount, true);
  // The points below use the raised level. The first claim of an achievement worth 50 diamonds
  // takes `level` from 0 to 1 and adds 50 * 2 * 0.1 = 10 points; fractions are cut off.
  ++achivement.level;
  const float points = static_cast<float>(achivement.diamondCount * (achivement.level + 1)) * 0.1f;
  AchivementDB::instance().achivementPoint += static_cast<std::int64_t>(points);
}

// Runs after the payments, since it stores the points and the level as they stand then.
void Achivement_Item::SaveClaims() {
  FrequentDataManager::ItemSync();
  FrequentDataManager::AchivementSave("AchivementPoint", AchivementDB::instance().achivementPoint);
  FrequentDataManager::AchivementSave(achivement.levelSaveKey, achivement.level);
  FrequentDataManager::AchivementSync();
  Refresh();
  AlertRefresh();
  window_.TokenRefresh();
  window_.BonusAbilityRefresh();
}

void Achivement_Item::Refresh() {
  // The tier counts from 1 and stays at the last one after the end: with three goals, levels 2 and
  // 3 both show tier III.
  const int tier = std::min(achivement.level + 1, static_cast<int>(achivement.conditions.size()));
  const auto goal = static_cast<double>(achivement.conditions.at(tier - 1));
  t_Type.text = Localize(kTypeSlugs.at(Code(achivement.type)));
  t_Title.text = achivement.name + " " + GameSystem::RomanNumeralConversion(tier);
  t_Descript.text = FillPlaceholders(achivement.descript, {GameSystem::Comma_Set(goal)});
  reward.SetActive(achivement.reward.count > 0);
  reward.Set(achivement.reward.type, achivement.reward.count);
  t_Diamond.text = std::to_string(achivement.diamondCount);
  BarRefresh();
}

void Achivement_Item::BarRefresh() {
  if (Finished()) return ShowCleared();
  ShowProgress(achivement.value, achivement.conditions.at(achivement.level));
}

}  // namespace game
