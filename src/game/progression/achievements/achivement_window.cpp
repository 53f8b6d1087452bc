/*
 * Shows the achievements under one tab for each type and keeps the red dots of the tabs and of the
 * menu entry. `Fill` makes the rows from the table, and `achivements` points at all of them in the
 * table's order, whichever list holds them. Rows report here when they become claimable or stop
 * being so, and those reports add up to the count behind each dot.
 */
#include "game/progression/achievements/achivement_window.h"

#include <algorithm>

#include "game/characters/totals/ability_manager.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/progress/achivement_db.h"
#include "platform/text/number.h"

namespace game {
namespace {

// These have rows, and claiming all pays them, but no tab shows them.
bool IsUnlisted(const Achivement& achivement) {
  using enum AchivementCategorie;
  // The table's id doubles as the category's code.
  const auto category = static_cast<AchivementCategorie>(achivement.id);
  return category == 신의힘 || category == 아레나누적승리 || category == 아레나누적패배 ||
         category == 아레나연승;
}

}  // namespace

// The list is built before the tab, which keeps its address.
AchivementWindow::AchivementLists::AchivementLists(AchivementWindow& window, AchivementType type,
                                                   const std::string& name)
    : achivementList(window, name),
      tab(window.tap, name, &achivementList, [&window, type] { window.AchivementRefresh(type); }) {}

// The four groups must stand in the order of the enum, because they are looked up by the type's
// code. Their tabs are built on `tap`, which is therefore declared before them.
AchivementWindow::AchivementWindow()
    : FadingWindow(Windows(), "achievements", "progression/Achievements.qml"),
      entry("achievements", [] { AchivementManager::instance().Open(); }),
      closeButton(*this, "close", [] { AchivementManager::instance().Close(); }),
      achivementByType{{{*this, AchivementType::일반, "general"},
                        {*this, AchivementType::육성, "growth"},
                        {*this, AchivementType::장비, "equipment"},
                        {*this, AchivementType::전투, "combat"}}} {
  unlisted.Hide();
}

void AchivementWindow::Fill() {
  for (Achivement& achivement : AchivementDB::instance().Achivements) {
    auto& list =
        IsUnlisted(achivement) ? unlisted : achivementByType.at(Code(achivement.type)).achivementList;
    // Listed and unlisted rows both go in, as leaving one out would shift the index by which the
    // manager finds a category's row.
    achivements.push_back(&list.Add(*this, achivement));
  }
}

void AchivementWindow::SelectFirstTab() { tap.TapSelect(tap[0]); }

void AchivementWindow::AchivementRefresh(AchivementType type) {
  for (Achivement_Item* row : achivements) {
    if (row->achivement.type == type) row->Refresh();
  }
  achivementByType.at(Code(type)).achivementList.ScrollTo(0);
}

void AchivementWindow::AllReward() {
  for (Achivement_Item* row : achivements) row->AllReward();
  // The abilities are recomputed once for all rows, which is why the row's own `AllReward` leaves
  // it out.
  AbilityManager::instance().SetAll();
}

void AchivementWindow::ChangeCompleteCount(AchivementType type, int change) {
  AchivementLists& page = achivementByType.at(Code(type));
  // `change` is 1 or -1. With two claimable rows in a tab, claiming one leaves the count at 1 and
  // the dot lit.
  page.completeCount += change;
  page.tab.alert.SetActive(page.completeCount > 0);
  entry.SetAlert(
      std::ranges::any_of(achivementByType, [](const auto& each) { return each.completeCount > 0; }));
}

void AchivementWindow::TokenRefresh() {
  const ErcItem_info& row = EtcItemDB::instance().Row(EtcItems::블랙큐브조각);
  token.picture = row.image;
  t_BlackTokenCount.text = GameSystem::Comma_Set(static_cast<double>(row.count));
}

void AchivementWindow::BonusAbilityRefresh() {
  const auto points = static_cast<double>(AchivementDB::instance().achivementPoint);
  // Ten points make one percent: 125 points are shown as 12.5 percent, with two decimals.
  t_AchivementBonusAbility.text = text::Fixed(points * 0.1, 2) + "%";
}

}  // namespace game
