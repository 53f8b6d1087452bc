#pragma once

#include <vector>

#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/blacksmith/smith_option_row.h"
#include "game/save/delayed_save.h"
#include "platform/engine/object.h"
#include "platform/ui/list.h"

namespace game {

class Item;

// The blacksmith's reinforcement tab: one step up per attempt, at a chance set per step. Above +5 a server
// save of the character follows 1.5 s after the last attempt.
class ReinforceManager : public engine::Manager<ReinforceManager> {
 public:
  static constexpr int kNormal = 0, kSafe = 1;
  static constexpr int kMainAbilityRows = 4;

  ReinforceManager();

  void Refresh();
  // One attempt on the worked piece, `kNormal` or `kSafe`.
  void Reinforce(int type);
  // Raises an unworn piece to `reinforce` at once, paying for every step; false when refused.
  bool AutoReinforce(Item& piece, int reinforce);
  bool GetSaveChecking() const { return saveDelay.pending(); }
  void SaveCheckingStop() { saveDelay.Stop(); }

  // Entry r is the chance in percent of an attempt at +r; the last index is the highest step.
  std::vector<int> probability;
  int maxReinforce() const { return static_cast<int>(probability.size()) - 1; }

  DelayedSave saveDelay;

  ui::Panel& page;
  SmithPieceHeader header{page, "MagicGrant_1"};
  SmithCostLine cost{page};
  ui::List<SmithOptionRow> options{page, "options", kMainAbilityRows};
  ui::Panel arrows{page, "arrows"};
  ui::Text t_ProbabilityValue{page, "t_ProbabilityValue"};
  ui::Text t_Gold{page, "t_Gold"};
  ui::Text t_SafeScroll{page, "t_SafeScroll"};
  ui::Text t_SafeScrollCount{page, "t_SafeScrollCount"};
  ui::Button normalButton{page, "normal", [this] { Reinforce(kNormal); }};
  ui::Button safeButton{page, "safe", [this] { Reinforce(kSafe); }};

 private:
  // False, with a toast, when the attempt cannot go to the server.
  bool MayReach() const;
};

}  // namespace game
