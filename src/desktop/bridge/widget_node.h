#pragma once

#include <QQmlPropertyMap>

#include "platform/ui/widget.h"

namespace desktop {

class WidgetState;

// A widget as layouts name it. Its only properties are its children, so a child may have any name.
class WidgetNode : public QQmlPropertyMap {
 public:
  WidgetNode(ui::Widget& widget, QObject* parent) : QQmlPropertyMap(parent), widget(widget) {}

  engine::Handle<ui::Widget> widget;
  // Made when an item first shows the widget.
  WidgetState* state = nullptr;
  WidgetState* page = nullptr;
  // The children that have been given their property.
  std::vector<engine::Handle<ui::Widget>> named;
  // The frames since its widget went.
  int age = 0;
};

// The widget behind the `widget` property of a kit item, or null.
inline ui::Widget* WidgetOf(QObject* node) {
  const auto* known = dynamic_cast<WidgetNode*>(node);
  return known ? known->widget.get() : nullptr;
}

}  // namespace desktop
