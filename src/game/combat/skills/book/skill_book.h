#pragma once

#include "game/combat/skills/book/skill_detail_panel.h"
#include "game/inventory/currency_label.h"
#include "game/shell/widgets/popup.h"
#include "game/shell/widgets/tap_menu.h"
#include "game/tables/skills/skill_db.h"

namespace game {

// The widgets of the skill book. `SkillManager` works them.
struct SkillBook {
  static constexpr int kGrades = SkillTable::kGrades;
  static constexpr int kResetDiamonds = 300;

  // A slot of the picker.
  struct Slot : ui::Button {
    using Button::Button;
    ui::Image image{*this, "image"};
  };

  explicit SkillBook(SkillManager& manager);

  // Its button on the main screen.
  ui::Panel shortcut;
  ui::Button openButton;
  ui::Panel mainAlert{openButton, "alert", ui::kHidden};

  ui::Panel SkillPanel;
  ui::Button closeButton, resetButton;
  ui::Panel skillExitTutorial{closeButton, "pointer", ui::kHidden};
  CurrencyLabel skillPoints{SkillPanel, "skillPoints", Goods::SkillPoint};
  CurrencyLabel diamonds{SkillPanel, "diamonds", Goods::Diamond};
  ui::Viewport stage{SkillPanel, "stage"};

  // A tab and a list of entries for each class grade.
  TapMenuGroup tap{SkillPanel, "tap"};
  ui::List<TapMenu> tabs{SkillPanel, "tabs"};
  ui::List<ui::List<Skill_Item>> skillList{SkillPanel, "entries", kGrades};
  SkillDetailPanel details;

  ui::Panel shortcuts_GO{SkillPanel, "picker", ui::kHidden};
  ui::List<Slot> shortcuts_Images{shortcuts_GO, "slots"};
  ui::Panel shortcutsTutorial{shortcuts_GO, "pointer", ui::kHidden};

  PopupController_Blur initPopup;
  ui::Text t_Init_SkilPoint{initPopup, "refund"};
  ui::Text t_Price{initPopup, "price"};
  ui::Button initCancel, initConfirm;
};

}  // namespace game
