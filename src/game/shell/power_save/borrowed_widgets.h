#pragma once

#include <vector>

#include "platform/ui/widget.h"

namespace game {

// Widgets that have been moved to another parent for a while.
class BorrowedWidgets {
 public:
  // A null widget is skipped.
  void Borrow(ui::Widget* widget, ui::Widget& host);
  // Each goes back to its parent, and to its place in the drawing order.
  void ReturnAll();

 private:
  struct Loan {
    engine::Handle<ui::Widget> widget, home;
    std::size_t place;
  };

  std::vector<Loan> loans_;
};

}  // namespace game
