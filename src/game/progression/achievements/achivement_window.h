#pragma once

#include "game/characters/widgets/growth_window.h"
#include "game/progression/achievements/achivement_item.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/widgets/tap_menu.h"
#include "platform/ui/list.h"

namespace game {

// The achievements, in one list for each `AchivementType`.
class AchivementWindow : public FadingWindow {
 public:
  AchivementWindow();

  // Makes a row for every achievement of the table.
  void Fill();
  void SelectFirstTab();
  void AllReward();
  void ChangeCompleteCount(AchivementType type, int change);
  void TokenRefresh();
  void BonusAbilityRefresh();

  // By category.
  std::vector<Achivement_Item*> achivements;

 private:
  struct AchivementLists {
    AchivementLists(AchivementWindow& window, AchivementType type, const std::string& name);

    ui::List<Achivement_Item> achivementList;
    TapMenu tab;
    // Its rows that have a tier to claim.
    int completeCount = 0;
  };

  void AchivementRefresh(AchivementType type);

  MenuEntry entry;
  ui::Button closeButton;
  ui::Button allButton{*this, "claimAll", [this] { AllReward(); }};
  ui::Text t_AchivementBonusAbility{*this, "t_Bonus"};
  ui::Text t_BlackTokenCount{*this, "t_Tokens"};
  ui::Image token{*this, "token"};
  TapMenuGroup tap{*this, "tabs"};
  std::array<AchivementLists, kMemberCount<AchivementType>> achivementByType;
  ui::List<Achivement_Item> unlisted{*this, "unlisted"};
};

}  // namespace game
