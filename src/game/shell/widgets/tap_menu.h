#pragma once

#include <functional>

#include "platform/ui/controls.h"

namespace game {

class TapMenu;

// A strip of tabs, of which at most one is selected.
class TapMenuGroup : public ui::Panel {
 public:
  using Panel::Panel;

  // Selects the tab without asking its gates, and runs its action, also when it was selected already.
  void TapSelect(TapMenu& tab);
  // In the order in which they were made. Throws for a position outside the strip.
  TapMenu& operator[](int index) const { return *tapMenus.at(index); }

  std::vector<engine::Handle<TapMenu>> tapMenus;
};

// One tab: a button that checks its gates, shows its page and runs its action.
class TapMenu : public ui::Button {
 public:
  // How the page comes in.
  static constexpr int kSlide = 0, kFade = 1, kAtOnce = 2;

  // `panel` is its page, if it has one; pages start hidden.
  TapMenu(TapMenuGroup& group, std::string name, ui::Widget* panel, ui::Action function = {});
  // For a tab that is a row of a list.
  TapMenu(ui::Widget& parent, std::string name, TapMenuGroup* group, ui::Widget* panel,
          ui::Action function = {});

  void Select(int animationCode);

  engine::Handle<TapMenuGroup> group;
  engine::Handle<ui::Widget> panel;
  ui::Action function;
  bool on = false;

  // Its gates; 0 is none.
  int levelLimit = 0;
  int familyLevelLimit = 0;
  int classGradeLimit = 0;
  // Closed while the rankings are counted.
  bool rankingCheckTime = false;
  // The tab "장비 레벨 업" needs a piece in the blacksmith, and closes its panel when it is left.
  std::string title;
  // A gate of the tab's own, asked after the others; it gives its own refusal.
  std::function<bool()> gate;

  // The selected look, and the red dot.
  ui::Panel mark{*this, "mark", ui::kHidden};
  ui::Panel alert{*this, "alert", ui::kHidden};

 private:
  friend class TapMenuGroup;
  bool Admits() const;
  void SetSelected(bool selected);

  engine::Tween entrance_;
};

}  // namespace game
