/*
 * Works as a stack of loans: Borrow notes a widget's parent and place and moves it to the host,
 * and ReturnAll undoes the loans from the last to the first.
 */
#include "game/shell/power_save/borrowed_widgets.h"

#include <algorithm>

namespace game {

void BorrowedWidgets::Borrow(ui::Widget* widget, ui::Widget& host) {
  if (!widget) return;
  const std::vector<ui::Widget*>& siblings = widget->parent()->children();
  // Has to be read before SetParent takes the widget out of this list.
  const std::size_t place = std::ranges::find(siblings, widget) - siblings.begin();
  loans_.push_back({widget, widget->parent(), place});
  widget->SetParent(host);
}

// In reverse, since each place was noted with the earlier widgets already gone.
void BorrowedWidgets::ReturnAll() {
  for (; !loans_.empty(); loans_.pop_back()) {
    const Loan& loan = loans_.back();
    // A loan whose widget or old parent is gone by now is dropped.
    if (!loan.widget || !loan.home) continue;
    // A copy taken before the widget is back, so it holds only the others and stays fixed while
    // Raise reorders them.
    const std::vector<ui::Widget*> siblings = loan.home->children();
    loan.widget->SetParent(*loan.home);
    // The widget returns on top. For B with place 1 between A and C, the order is A, C, B until C
    // is raised.
    for (std::size_t i = loan.place; i < siblings.size(); ++i) siblings[i]->Raise();
  }
}

}  // namespace game
