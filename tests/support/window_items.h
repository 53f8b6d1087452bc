#pragma once

#include <QQuickItem>
#include <algorithm>
#include <functional>
#include <vector>

#include "desktop/bridge/widget_state.h"

namespace support {

// The largest visible item that shows the widget.
inline QQuickItem* ItemOf(QQuickItem& root, const ui::Widget& widget) {
  QQuickItem* best = nullptr;
  const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
    if (!item->isVisible() || item->opacity() == 0) return;
    const auto* live = item->property("live").value<desktop::WidgetState*>();
    const double area = item->width() * item->height();
    if (live && live->widget() == &widget && area > 0 && (!best || area > best->width() * best->height()))
      best = item;
    for (QQuickItem* child : item->childItems()) walk(child);
  };
  walk(&root);
  return best;
}

// Whether `over` is drawn after `under`, and so over it where they meet.
inline bool DrawnOver(const QQuickItem& over, const QQuickItem& under) {
  const auto chain = [](const QQuickItem* item) {
    std::vector<const QQuickItem*> chain;
    for (; item; item = item->parentItem()) chain.insert(chain.begin(), item);
    return chain;
  };
  const std::vector<const QQuickItem*> a = chain(&over), b = chain(&under);
  const auto [first, second] = std::ranges::mismatch(a, b);
  // An item is drawn before its own children.
  if (first == a.end()) return false;
  if (second == b.end()) return true;
  if ((*first)->z() != (*second)->z()) return (*first)->z() > (*second)->z();
  const QList<QQuickItem*> siblings = (*first)->parentItem()->childItems();
  return siblings.indexOf(*first) > siblings.indexOf(*second);
}

}  // namespace support
