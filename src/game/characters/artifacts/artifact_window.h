/*
 * Declares the artifact screen: a card for each artifact, a row for each synergy, and the window
 * that holds them together with the popup and the menu entry. The manager owns the window and
 * pushes changes into it, while the buttons call the manager.
 */
#pragma once

#include "game/characters/widgets/growth_window.h"
#include "game/inventory/currency_label.h"
#include "game/shell/hub/main_menu.h"
#include "platform/ui/list.h"

namespace game {

struct Artifact;
class ArtifactManager;

// Shows one artifact with its level-up button. It keeps a reference, so the artifact must outlive
// the card and stay at the same address.
class ArtifactCard : public ui::Panel {
 public:
  ArtifactCard(ui::Widget& parent, std::string name, Artifact& artifact);

  void Refresh();
  void PlayResult(bool success);

 private:
  Artifact& artifact_;
  ui::Image icon{*this, "icon"};
  ui::Text t_Name{*this, "t_Name"};
  ui::Text t_Level{*this, "t_Level"};
  ui::Text t_MaxLevel{*this, "t_MaxLevel"};
  ui::Text t_Descript{*this, "t_Descript"};
  ui::Text t_DescriptValue{*this, "t_DescriptValue"};
  ui::Text t_Probability{*this, "t_Probability"};
  ui::Text t_ProbabilityValue{*this, "t_ProbabilityValue"};
  ui::Text t_Amount{*this, "t_Amount"};
  ui::Button levelUpButton;
  // Takes the place of `levelUpButton` once the artifact is finished.
  ui::Panel maxButton{*this, "max", ui::kHidden};
  Flourish successEffect{*this, "successEffect"};
  Flourish failedEffect{*this, "failedEffect"};
};

// Has no logic of its own: `RefreshSynergies` writes its texts and tints.
class SynergyRow : public ui::Panel {
 public:
  using Panel::Panel;

  ui::Text t_LevelCondition{*this, "t_LevelCondition"};
  ui::Text t_SynergyAbility{*this, "t_SynergyAbility"};
};

// The widgets of `ArtifactManager`.
class ArtifactWindow {
 public:
  // `gradeIcons` has one picture for each number of active synergies, from 0.
  ArtifactWindow(ArtifactManager& manager, std::vector<std::string> gradeIcons);

  // Draws the manager's state, if the window is open.
  void Refresh();
  // Does nothing while the popup is closed.
  void PlayResult(const Artifact& artifact, bool success);

  MenuEntry entry;
  // Must stay above the widgets that take it as their parent, since members are built in the order
  // of declaration.
  FadingWindow popup;
  ui::Button exceedReturnButton;
  ui::Text t_ExceedReturn{exceedReturnButton, "t_ExceedReturn"};
  Flourish synergyLevelUpEffect{popup, "synergyEffect"};

 private:
  void RefreshSynergies();

  ArtifactManager& manager_;
  std::vector<std::string> synergyGradeIcons;
  ui::List<ArtifactCard> cards_{popup, "cards"};
  // Without the placeholder.
  ui::List<SynergyRow> synergies_{popup, "synergies"};
  ui::Image synergyGradeIcon{popup, "synergyGradeIcon"};
  ui::Text t_SynergyName{popup, "t_SynergyName"};
  ui::Text t_SynergyLevel{popup, "t_SynergyLevel"};
  ui::Text t_TotalLevel{popup, "t_TotalLevel"};
  ui::Text t_MaxLevel{popup, "t_MaxLevel"};
  CurrencyLabel diamonds_{popup, "diamonds", Goods::Diamond};
  ui::Button summonOne_, summonEleven_, close_;
};

}  // namespace game
