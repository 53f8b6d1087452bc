/*
 * Keeps a list of entries in step with a vector of widgets and tells attached views just what
 * changed. Both Follow methods edit the rows through Append and Remove, which wrap each change in
 * the begin and end calls that Qt's models require. Views read back through data, which asks the
 * Bridge for a widget's node on first use and then keeps it.
 */
#include "desktop/bridge/widget_model.h"

#include "desktop/bridge/bridge.h"

namespace desktop {

void WidgetModel::FollowByPosition(const std::vector<ui::Widget*>& widgets) {
  const int count = static_cast<int>(widgets.size());
  // Cutting the surplus first keeps widgets[i] in range below.
  if (rowCount() > count) Remove(count, rowCount() - 1);
  for (int i = 0; i < rowCount(); ++i) {
    if (entries_[i].widget == widgets[i]) continue;
    // This also clears the old widget's node, so data fetches one for the new widget.
    entries_[i] = {widgets[i], i};
    Q_EMIT dataChanged(index(i), index(i), {kRow});
  }
  Append(std::span(widgets).subspan(rowCount()), rowCount());
}

void WidgetModel::FollowByIdentity(const std::vector<ui::Widget*>& widgets) {
  // Backwards, because a removal shifts the rows after it.
  for (int i = rowCount() - 1; i >= 0; --i) {
    if (std::ranges::find(widgets, entries_[i].widget.get()) == widgets.end()) Remove(i, i);
  }
  for (int place = 0; place < std::ssize(widgets); ++place) {
    const auto entry =
        std::ranges::find_if(entries_, [&](const Entry& e) { return e.widget == widgets[place]; });
    if (entry == entries_.end()) {
      // New rows go last whatever their place, so row order and place order can differ.
      Append(std::span(widgets).subspan(place, 1), place);
    } else if (std::exchange(entry->place, place) != place) {
      const QModelIndex moved = index(static_cast<int>(entry - entries_.begin()));
      Q_EMIT dataChanged(moved, moved, {kPlace});
    }
  }
}

QVariant WidgetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const Entry& entry = entries_.at(index.row());
  if (role == kPlace) return entry.place;
  if (!entry.node && entry.widget) entry.node = bridge_.NodeOf(*entry.widget);
  return QVariant::fromValue(entry.node.data());
}

void WidgetModel::Append(std::span<ui::Widget* const> widgets, int firstPlace) {
  if (widgets.empty()) return;
  beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(widgets.size()) - 1);
  for (ui::Widget* widget : widgets) entries_.push_back({widget, firstPlace++});
  endInsertRows();
}

void WidgetModel::Remove(int first, int last) {
  beginRemoveRows({}, first, last);
  entries_.erase(entries_.begin() + first, entries_.begin() + last + 1);
  endRemoveRows();
}

}  // namespace desktop
