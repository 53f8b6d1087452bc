#pragma once

#include <QSize>
#include <string>

namespace desktop {

inline constexpr QSize kSmallestWindow(640, 360);

// From "1280x720". Throws an error fit to show for anything else, and for a size that no window can have.
QSize ParseWindowSize(const std::string& text);

}  // namespace desktop
