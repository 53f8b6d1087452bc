#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/inventory/item_record.h"
#include "platform/engine/object.h"
#include "platform/ui/list.h"

namespace game {

// What an attempt at raising a piece from `level` takes.
std::int64_t MagicGrantBooks(int level);
std::int64_t MagicGrantGold(int level);
// The share of the first main ability that the row of `step` (from 1) names: step × 20 % of its standard
// value, cut to a whole number.
std::int64_t MagicGrantRowValue(std::int64_t standard, int step);
// A chance per mille as the tab shows it: whole percents from 1 % on, tenths below.
std::string MagicGrantChanceText(int perMille);

// The blacksmith's magic-grant tab: an attempt raises the piece one step, up to five, at a chance set per
// step; a failure keeps what was paid.
class MagicGrantManager : public engine::Manager<MagicGrantManager> {
 public:
  static constexpr int kMaxLevel = ItemRecord::kMaxMagicGrant;

  // One step and the share of the first main ability that it adds.
  struct MagicGrantOptionUI : ui::Panel {
    MagicGrantOptionUI(ui::Widget& parent, std::string name) : Panel(parent, std::move(name)) {}

    ui::Image background{*this, "background"};
    ui::Text t_Title{*this, "t_Title"};
    ui::Image icon{*this, "icon"};
    ui::Text t_Option{*this, "t_Option"};
  };

  MagicGrantManager();

  void Refresh();
  // One attempt on the worked piece.
  void MagicGrant();

  // Entry m is the chance per mille of an attempt at step m.
  std::vector<int> probability;

  ui::Panel& page;
  SmithPieceHeader header{page, "MagicGrant_1"};
  SmithCostLine cost{page};
  ui::Text t_ConsomeGold{page, "t_Gold"};
  ui::List<MagicGrantOptionUI> optionUI{page, "options", kMaxLevel};
  ui::Panel probabilityGO{page, "chance"};
  ui::Text t_ProbabilityTitle{probabilityGO, "t_Title"};
  ui::Text t_Probability{probabilityGO, "t_Value"};
  ui::Panel maxGO{page, "max", ui::kHidden};
  ui::Button grantButton{page, "grant", [this] { MagicGrant(); }};
};

}  // namespace game
