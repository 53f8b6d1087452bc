/*
 * Owns the rows of a list and keeps three things in step: the order of the rows, the order of the
 * children and the names, which are the positions. Every change of order therefore ends in
 * renumbering from the first row affected. Removal hands the row to the screen instead of deleting
 * it on the spot.
 */
#include "platform/ui/list.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/ui/screen.h"

namespace ui {

ListBase::ListBase(Widget& parent, std::string name) : Widget(Kind::List, &parent, std::move(name)) {}

// Deletes the rows from last to first while the list itself is still whole.
ListBase::~ListBase() {
  while (!rows_.empty()) rows_.pop_back();
}

Widget& ListBase::Adopt(Widget* row) { return *rows_.emplace_back(row); }

Widget& ListBase::At(int index) const {
  if (index < 0 || index >= size()) throw std::out_of_range(fmt::format("{} has no row {}", Path(), index));
  return *rows_[index];
}

int ListBase::IndexOf(const Widget& row) const {
  const auto found = std::ranges::find(rows_, &row, &std::unique_ptr<Widget>::get);
  return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void ListBase::RemoveAt(int index) {
  Widget& row = At(index);
  // The row leaves the tree and its handles empty before the screen takes ownership. `row` stays
  // valid throughout, since only the pointer to it moves.
  row.Detach();
  row.ExpireAll();
  TheScreen().Discard(std::move(rows_[index]));
  rows_.erase(rows_.begin() + index);
  Renumber(index);
}

void ListBase::Truncate(int count) {
  while (size() > std::max(count, 0)) RemoveAt(size() - 1);
}

// `to` is the position after the move: with rows a, b, c, d, moving 0 to 2 gives b, c, a, d. Both
// indexes are checked by `At` before anything changes.
void ListBase::Move(int from, int to) {
  if (&At(from) == &At(to)) return;
  std::unique_ptr<Widget> row = std::move(rows_[from]);
  rows_.erase(rows_.begin() + from);
  rows_.insert(rows_.begin() + to, std::move(row));
  // The children must follow the new order of the rows.
  std::ranges::transform(rows_, children_.begin(), &std::unique_ptr<Widget>::get);
  Renumber(std::min(from, to));
}

void ListBase::Renumber(int from) {
  for (int i = from; i < size(); ++i) rows_[i]->name_ = std::to_string(i);
}

void ListBase::ScrollTo(int index) {
  scrollTarget_ = index;
  ++scrollRequests_;
}

}  // namespace ui
