#pragma once

#include <cstdint>

#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/blacksmith/smith_option_row.h"
#include "platform/engine/object.h"
#include "platform/ui/list.h"

namespace game {

struct Item_info;

// The stones that promoting a piece of that row takes, and how many.
struct PromotionStones {
  EtcItems code;
  std::int64_t count;
};
PromotionStones PromotionCost(const Item_info& row);
std::int64_t PromotionGold(const Item_info& row);

// The blacksmith's promotion tab: a piece at the top level of its grade becomes the piece of the next grade,
// keeping all it has gained but its level.
class UpgradeManager : public engine::Manager<UpgradeManager> {
 public:
  static constexpr int kMainAbilityRows = 4;

  UpgradeManager();

  // The details' promotion button: opens the blacksmith on this tab for the piece shown.
  void Open();
  void Refresh();
  // Promotes the worked piece.
  void Upgrade();

  ui::Panel& page;
  SmithPieceHeader header{page, "MagicGrant_1"};
  SmithCostLine cost{page};
  ui::Text t_Gold{page, "t_Gold"};
  ui::Panel all_Prev_GO{page, "before"};
  ui::Text t_Prev_ItemName{all_Prev_GO, "t_Name"};
  ui::Text t_Prev_Grade{all_Prev_GO, "t_Grade"};
  ui::Panel all_Next_GO{page, "after"};
  ui::Text t_Next_ItemName{all_Next_GO, "t_Name"};
  ui::Text t_Next_Grade{all_Next_GO, "t_Grade"};
  ui::List<SmithOptionRow> options{page, "options", kMainAbilityRows};
  ui::Panel arrow{page, "arrow"};
  ui::Panel levelLimit{page, "levelLimit"};
  ui::Panel maxGrade{page, "maxGrade", ui::kHidden};
  ui::Panel wingAlert{page, "wingAlert", ui::kHidden};
  ui::Button upgradeButton{page, "upgrade", [this] { Upgrade(); }};

 private:
  void ShowPanels(bool shown);
};

}  // namespace game
