#pragma once

#include <QImage>
#include <QStringList>

namespace desktop {

// A white picture for effects: one of those that tools/content/particles.py lists, "shadow", or "fade"
// (bright just below its top, clear at its bottom). Null for any other name.
QImage PaintSprite(const QString& name);
// The names that `PaintSprite` knows.
const QStringList& SpriteNames();

}  // namespace desktop
