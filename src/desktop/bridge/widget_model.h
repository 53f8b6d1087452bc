#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <span>
#include <vector>

#include "platform/ui/widget.h"

namespace desktop {

class Bridge;

// A run of widgets for a QML view, with the roles `row` (the widget) and `place` (its position in the run).
class WidgetModel : public QAbstractListModel {
 public:
  WidgetModel(Bridge& bridge, QObject* parent) : QAbstractListModel(parent), bridge_(bridge) {}

  // Delegates stay where they are and are handed other widgets, so a refilled list keeps its scroll position.
  void FollowByPosition(const std::vector<ui::Widget*>& widgets);
  // Delegates stay with their widgets and only `place` changes, so a raised window is not loaded again.
  void FollowByIdentity(const std::vector<ui::Widget*>& widgets);

  int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(entries_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override { return {{kRow, "row"}, {kPlace, "place"}}; }

 private:
  enum Role { kRow = Qt::UserRole, kPlace };
  struct Entry {
    engine::Handle<ui::Widget> widget;
    int place;
    // Made when a view first asks, so rows that never come into sight cost nothing.
    mutable QPointer<QObject> node;
  };

  void Append(std::span<ui::Widget* const> widgets, int firstPlace);
  void Remove(int first, int last);

  Bridge& bridge_;
  std::vector<Entry> entries_;
};

}  // namespace desktop
