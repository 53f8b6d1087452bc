/*
 * Applies a widget's offset, scale and rotation to the item that owns this transform. `Follow`
 * picks the state to listen to, and its signals or a change of the item's size cause `applyTo` to
 * run again.
 */
#include "desktop/bridge/motion.h"

#include <QMatrix4x4>

namespace desktop {

void Motion::Follow(WidgetState* state) {
  if (state_) state_->disconnect(this);
  state_ = state;
  update();
  const auto* item = qobject_cast<QQuickItem*>(parent());
  if (!item || !state || !state->widget()) return;
  connect(state, &WidgetState::moved, this, &Motion::update);
  // The item stays the same from one `Follow` to the next, so a plain connection would pile up.
  connect(item, &QQuickItem::widthChanged, this, &Motion::update, Qt::UniqueConnection);
  connect(item, &QQuickItem::heightChanged, this, &Motion::update, Qt::UniqueConnection);
}

void Motion::applyTo(QMatrix4x4* matrix) const {
  const auto* item = qobject_cast<QQuickItem*>(parent());
  if (!item || !state_) return;
  const Look& look = state_->look();
  if (!look.offset.isNull()) matrix->translate(QVector3D(look.offset));
  if (look.scale == QPointF(1, 1) && look.rotation == 0) return;
  const QVector3D middle(QPointF(item->width(), item->height()) / 2);
  // Read from the last call up: the middle moves to the origin, then scaling, rotation and the way
  // back. At scale 2, a 100 by 40 item's corner goes from (0, 0) to (-50, -20).
  matrix->translate(middle);
  matrix->rotate(look.rotation, 0, 0, 1);
  matrix->scale(static_cast<float>(look.scale.x()), static_cast<float>(look.scale.y()));
  matrix->translate(-middle);
}

}  // namespace desktop
