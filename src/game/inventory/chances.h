#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/list.h"

// What a summon or a box can give, and how likely each is.
namespace game {

struct ErcItem_info;

struct Chance {
  std::string icon;
  std::string name;
  int grade = 0;
  // From 0 to 1.
  double share = 0;
};

// The grades of summoned equipment, the highest first.
std::vector<Chance> SummonChances();
// Empty for an item that does not publish its chances.
std::vector<Chance> BoxChances(const ErcItem_info& box);

// The kit's GameStat shows one.
struct ChanceRow : ui::Panel {
  using Panel::Panel;

  ui::Image image{*this, "image"};
  ui::Text label{*this, "label"};
  ui::Text value{*this, "value"};
};

void ShowChances(ui::List<ChanceRow>& rows, const std::vector<Chance>& chances);

}  // namespace game
