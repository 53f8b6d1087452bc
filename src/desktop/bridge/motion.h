#pragma once

#include <QPointer>
#include <QQuickItem>

#include "desktop/bridge/widget_state.h"

namespace desktop {

// The transform that gives an item its widget's offset, and its scale and rotation about the item's middle.
class Motion : public QQuickTransform {
  Q_OBJECT
  Q_PROPERTY(desktop::WidgetState* of READ state WRITE Follow)

 public:
  using QQuickTransform::QQuickTransform;

  WidgetState* state() const { return state_; }
  void Follow(WidgetState* state);
  void applyTo(QMatrix4x4* matrix) const override;

 private:
  QPointer<WidgetState> state_;
};

}  // namespace desktop
