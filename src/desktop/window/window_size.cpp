/*
 * Parses a window size and rejects one outside the allowed range.
 */
#include "desktop/window/window_size.h"

#include <QStringList>

namespace desktop {

QSize ParseWindowSize(const std::string& text) {
  constexpr QSize kLargest(7680, 4320);
  const QStringList sides = QString::fromStdString(text).split('x');
  const QSize size = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
  // Clamping changes a size that is out of range. A side that is no number reads as 0, and
  // `QSize()` is -1 by -1, so both fail here too.
  if (size != size.expandedTo(kSmallestWindow).boundedTo(kLargest)) {
    throw std::invalid_argument("the size must be WxH, from 640x360 to 7680x4320, not " + text);
  }
  return size;
}

}  // namespace desktop
