/*
 * Builds and redraws the window of the staged growth track. Rows and multiple buttons send taps to
 * POGManager, which changes its state and calls Refresh to have it drawn again. A row keeps no
 * copy of the numbers and reads its POG and the current stage at each redraw.
 */
#include "game/characters/staged_growth/pog_window.h"

#include <fmt/core.h>

#include "game/characters/staged_growth/pog_manager.h"
#include "game/characters/totals/ability_text.h"
#include "game/inventory/goods_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"

namespace game {
namespace {

constexpr ui::Color kTooDear{1, 0.36f, 0.33f};

}  // namespace

// The button captures the POG by reference, so the line has to stay at its address for as long as
// the row exists.
POGRow::POGRow(ui::Widget& parent, std::string name, POG& line)
    : Panel(parent, std::move(name)),
      line_(line),
      levelUpButton(*this, "levelUp", [&line] { POGManager::instance().LevelUp(line); }) {}

void POGRow::Refresh() {
  const POGManager& track = POGManager::instance();
  const double level = line_.level;
  icon_.picture = AbilityIcon(line_.ability_Type);
  t_Name.text = AbilityName(line_.ability_Type);
  t_Level.text = "Lv." + GameSystem::Comma_Set(level);
  // Progress counts within the current stage: level 25 of 100 fills a quarter.
  progress_.fill = static_cast<float>(level / line_.stageMaxLevel.at(track.stage));
  // Shows what the current stage alone has added, while the total below includes the finished
  // stages.
  t_AbilityValue.text = "+ " + GameSystem::Comma_Set(level * line_.stageGrowValues.at(track.stage));
  t_Total.text = Localize("POG_Total", GameSystem::Comma_Set(static_cast<double>(line_.Bonus(track.stage))));

  const bool affordable = GoodsManager::instance().Goods_Compare(Goods::Gold, line_.consomeGold);
  t_ConsomeGold.text = GameSystem::TranslateNumber(static_cast<double>(line_.consomeGold));
  t_ConsomeGold.tint = affordable ? engine::kWhite : kTooDear;
  // A full line swaps the buy button for the max mark. The price label is a child of that button,
  // so the price of 0 that a full line has goes out of sight with it.
  levelUpButton.SetActive(!track.IsFull(line_));
  maxButton.SetActive(track.IsFull(line_));
}

MultipleButton::MultipleButton(ui::Widget& parent, std::string name, int multiple)
    : Button(parent, std::move(name), [multiple] { POGManager::instance().MultipleTap(multiple); }),
      multiple(multiple) {
  label.text = fmt::format("×{}", multiple);
}

POGWindow::POGWindow(POGManager& manager, const std::vector<int>& multiples)
    : entry("stagedGrowth", [&manager] { manager.Open(); }),
      popup(Windows(), "stagedGrowth", "characters/StagedGrowth.qml"),
      manager_(manager),
      close_(popup, "close", [&manager] { manager.Close(); }) {
  // Rows are added in the order of `pogs`, which LevelUp relies on when it picks a row by index to
  // play its effect.
  for (POG& line : manager.pogs) lines.Add(line);
  for (const int multiple : multiples) multiples_.Add(multiple);
}

void POGWindow::Refresh() {
  // Gold changes also lead here, so the work is skipped while nothing can be seen; opening the
  // window has to trigger a fresh draw.
  if (!popup.on) return;
  // Stages count from 0 inside and from 1 on screen: stage 0 with a maxStage of 4 reads "(1/5)".
  t_Level.text = Localize("POG_Stage", manager_.stage + 1);
  t_MaxLevel.text = fmt::format("({}/{})", manager_.stage + 1, manager_.maxStage + 1);
  for (POGRow& row : lines) row.Refresh();
  for (MultipleButton& button : multiples_)
    button.mark.SetActive(button.multiple == manager_.levelUpMultiple);
}

}  // namespace game
