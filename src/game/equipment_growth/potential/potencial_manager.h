#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/inventory/item_record.h"
#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/list.h"
#include "platform/ui/picture_dropdown.h"

namespace game {

class Item;

// A tier draw: `unit` (0 to 1) times `total`, rounded half to even.
int TierDraw(float unit, int total);
// The tier that a draw gives: the first whose running sum of weights lies above it. A draw at or above the
// sum of all weights keeps `previous`.
int TierOf(std::span<const int> weights, int draw, int previous);
// A per-mille chance as the tab shows it: one decimal below 1%, whole numbers from there.
std::string ChanceText(int perMille);
// The lines of `kind` (of any kind for 0) whose tier is at least `lowestTier`.
int CountMatches(const std::vector<ItemRecord::Option>& lines, int kind, int lowestTier);

// One potential line of the worked piece: its tier, its ability and the value it adds.
struct PotentialLine : ui::Panel {
  using Panel::Panel;
  ui::Image gradeIcon{*this, "tier"};
  ui::Image optionIcon{*this, "ability"};
  ui::Text t_Option{*this, "t_Option"};
};

struct PotentialToggle : ui::Toggle {
  using Toggle::Toggle;
  ui::Text label{*this, "label"};
};

// A row of toggles of which exactly one is on; with none on, the first counts.
struct PotentialChoice : ui::List<PotentialToggle> {
  PotentialChoice(ui::Widget& parent, std::string name, int count);
  int chosen() const;

 private:
  ui::ToggleGroup group_;
};

// The blacksmith's potential tab. A reroll, for one reset scroll, draws every line of the worked piece anew,
// and may first add a line. From four lines the Jerath switch pays Jerath stones instead, lets a fourth line
// grow into a fifth and draws the tiers from weights of its own. The automatic reroll repeats every 0.25 s
// until enough lines reach the target.
//
// The automatic reroll to a target, as a finger does it: "bag/side/blacksmith/menu/pages/potential/auto"
// opens "potentialAuto"; its "option" dropdown takes the ability kind (0 for any), "grade/<tier>" and
// "lines/<count - 1>" the target, and "start" runs it. "bag/side/blacksmith/menu/potentialRun/cancel" stops
// it.
class PotencialManager : public engine::Manager<PotencialManager> {
 public:
  static constexpr int kLineRows = ItemRecord::kMaxPotentialLines;
  static constexpr int kTierCount = 7;
  // A run of so many rerolls ends with a save of the character to the server.
  static constexpr int kRerollsWorthSaving = 30;
  // The uniform number of a tier draw is one of so many even steps from 0 to 1, both ends included.
  static constexpr int kUnitSteps = 1'000'000;

  PotencialManager();

  // Redraws the tab for the blacksmith's worked piece.
  void Refresh();
  // The reroll button: checks the token unless the last press was less than 3 s ago.
  void PotencialBreak();
  // One reroll of the worked piece; false, with a toast, when refused.
  bool _PotencialBraek();
  void JerathStoneSwitch();

  void AutoOpen();
  void AutoClose();
  void AutoStart();
  void AutoCancel();
  bool AutoRunning() const { return autoBreak.running(); }

  // Entry L: the chance per mille that a reroll of a piece with L lines adds one.
  std::vector<int> probability;
  // What a tier draw is scaled to; the sum of each table of weights.
  int optionTotal = 0;
  // Weight of tier j, without and with the Jerath switch.
  std::vector<int> option_Probability;
  std::vector<int> jerathOption_Probability;

  bool jerathStoneOn = false;
  int autoBreakCount = 0;
  engine::RoutineHandle autoBreak;
  engine::RoutineHandle tokenCheckDelay;

  ui::Panel& page;
  SmithPieceHeader header{page, "MagicGrant_1"};
  SmithCostLine cost{page};
  ui::Text t_PotencialGrade{page, "t_PotencialGrade", ui::kHidden};
  ui::Text t_ProbabilityTitle{page, "t_ProbabilityTitle"};
  ui::Text t_ProbabilityValue{page, "t_ProbabilityValue"};
  ui::Panel notPotencial{page, "notPotencial"};
  ui::Panel potencialOptions{page, "lines", ui::kHidden};
  ui::List<PotentialLine> options_GO{potencialOptions, "rows", kLineRows};
  ui::Button jerathStoneButton{page, "jerath", [this] { JerathStoneSwitch(); }, ui::kHidden};
  ui::Panel jerathStoneOnButton{jerathStoneButton, "on", ui::kHidden};
  ui::Panel jerathStoneOffButton{jerathStoneButton, "off"};
  ui::Panel jerathDescript{page, "jerathNote", ui::kHidden};
  ui::Button breakButton{page, "reroll", [this] { PotencialBreak(); }};
  ui::Button autoButton{page, "auto", [this] { AutoOpen(); }};

  // Over every tab of the blacksmith while a run goes on.
  ui::Panel autoMark;
  ui::Button autoCancelButton{autoMark, "cancel", [this] { AutoCancel(); }};

  PopupController_Blur autoPopup;
  PotentialChoice autoGradeToggles{autoPopup, "grade", kTierCount};
  PotentialChoice autoLineToggles{autoPopup, "lines", kLineRows};
  ui::PictureDropdown autoOptionDropdown{autoPopup, "option"};
  ui::Button autoStartButton{autoPopup, "start", [this] { AutoStart(); }};
  ui::Button autoCloseButton{autoPopup, "close", [this] { AutoClose(); }};

 private:
  void OnCreated() override;
  engine::Routine AutoBreak(int grade, int line);
  // The window after a press within which the next one skips the token check.
  engine::Routine TokenCheckDelay();
  void EndAutoRun();
  // The material of the next reroll of a piece with so many lines.
  EtcItems MaterialFor(int lines) const;
};

}  // namespace game
