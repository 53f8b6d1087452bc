#pragma once

#include "game/characters/level/level_limit_item.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/widgets/popup.h"
#include "game/tables/enums.h"

namespace game {

// The window of a mode's lobby, which fills the screen, with its entry in the main menu and its level gate.
// The mode's manager has it as a member, and its own widgets are the lobby's children.
class Lobby : public Popup {
 public:
  // `open` is what the menu's entry does.
  Lobby(std::string name, std::string layout, int requiredLevel, ui::Action open);

  // The checks of opening. Each refusal has its toast.
  bool Admits() const;
  // `slides`: the lobby's `popup` comes in from the right as it fades in.
  void Open(bool animated = true, bool slides = true);
  void Close();
  void DirectClose();

  // The checks of entering that modes share, to be asked in the mode's own order. All but the second toast.
  // The first also refuses when the server's clock cannot be read.
  static bool OpenAtThisHour(std::string_view refusal);
  static bool OutsideAnyMode();
  // Neither fighting nor lying dead.
  static bool AtPeace(std::string_view refusal = "Boss_29");

  MenuEntry entry;
  LevelLimitItem levelLimit;

 private:
  void Dismiss();

  ui::Button closeButton{*this, "close", [this] { Close(); }};
};

// How many of a mode's tickets are held. The kit's GameCost shows it, and a tap leads to more.
class TicketLabel : public ui::Button {
 public:
  TicketLabel(ui::Widget& parent, std::string name, EtcItems ticket);

  void Refresh();
  // Whether one is held. If not, it toasts `refusal` and leads to where they are sold.
  bool Covers(std::string_view refusal) const;
  void Spend();
  std::int64_t held() const;

  const EtcItems ticket;
  ui::Image image{*this, "image"};
  ui::Text value{*this, "value"};
};

// Writes how hard a fight is, by the recommended power against the own; `dim` for a floor that is not the
// next.
void ShowDifficulty(ui::Text& label, double recommended, bool dim = false);
// Writes the recommended power, red while the own is lower.
void ShowRecommendedPower(ui::Text& label, double recommended);
void ShowOwnPower(ui::Text& label);

}  // namespace game
