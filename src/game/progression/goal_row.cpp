/*
 * Draws a row's progress or cleared state and moves the row within its list to match.
 */
#include "game/progression/goal_row.h"

#include "game/shell/hub/game_system.h"
#include "platform/ui/list.h"

namespace game {
namespace {

// Throws std::bad_cast when the parent is no list.
ui::ListBase& ListOf(ui::Widget& row) { return dynamic_cast<ui::ListBase&>(*row.parent()); }

}  // namespace

void GoalRow::ShowProgress(std::int64_t value, std::int64_t goal) {
  const auto done = static_cast<double>(value), asked = static_cast<double>(goal);
  t_Bar.text = GameSystem::Comma_Set(done) + "/" + GameSystem::Comma_Set(asked);
  // 30 of 120 fills a quarter, and 150 of 120 stays at 1. A value of 0 skips the division, so a
  // goal of 0 does no harm there.
  bar.fill = value > 0 ? static_cast<float>(std::min(done / asked, 1.0)) : 0;
  rewardButton.SetActive(value >= goal);
  notYetButton.SetActive(value < goal);
  clear.Hide();
  if (value >= goal) ListOf(*this).Move(ListOf(*this).IndexOf(*this), 0);
}

void GoalRow::ShowCleared() {
  t_Bar.text = "Clear";
  bar.fill = 1;
  rewardButton.Hide();
  notYetButton.Hide();
  clear.Show();
  ui::ListBase& list = ListOf(*this);
  list.Move(list.IndexOf(*this), list.size() - 1);
}

}  // namespace game
