#pragma once

#include <QImage>

namespace desktop {

// A white picture for effects: one of those that tools/content/particles.py lists, "shadow", or "fade"
// (bright just below its top, clear at its bottom). Null for any other name.
QImage PaintSprite(const QString& name);

}  // namespace desktop
