#pragma once

#include <QString>

// Turns the game's texts into Qt's styled text. Whatever is not the game's own markup is escaped, so no text
// can bring in a picture or a link.
namespace desktop {

QString StyledFromPlain(const QString& text);
// Understands <color=...>, <size=...>, <b> and <i>. Sizes become the nearest step from `baseSize`.
QString StyledFromMarkup(const QString& text, int baseSize);

}  // namespace desktop
