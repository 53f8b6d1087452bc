/*
 * Packs sprites and outlined letters into one image, shelf by shelf, and tells where each lies as
 * shares of the image's sides. Sprite and Letter look in their caches first; otherwise they get a
 * picture and pass it to Store, which places it at the cursor and moves that on. Clear empties the
 * image and both caches together, since a cell means nothing without its pixels.
 */
#include "desktop/view3d/atlas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "desktop/view3d/sprites.h"

namespace desktop {
namespace {

constexpr QSize kSize(1024, 2048);
constexpr int kGap = 8;
constexpr int kSpriteSide = 128;
constexpr int kLetterHeight = 56;
constexpr double kOutline = 0.085;  // of the letter height
constexpr double kLetterBox = 1.4;

QFont LetterFont(int height) {
  QFont font("Noto Sans CJK KR");
  font.setPixelSize(height);
  font.setWeight(QFont::Black);
  return font;
}

QImage PaintLetter(const QString& letter, int height, int width) {
  const QFont font = LetterFont(height);
  QImage picture(width, static_cast<int>(height * kLetterBox), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainterPath path;
  path.addText((width - QFontMetricsF(font).horizontalAdvance(letter)) / 2, height * 1.07, font, letter);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The pen straddles the path, so a pen twice the outline's width leaves one width outside the
  // letter: 4.76 pixels at height 56. The white fill then covers the inner half.
  painter.strokePath(
      path, QPen(QColor(34, 22, 36), height * kOutline * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(path, Qt::white);
  painter.strokePath(path, QPen(Qt::white, height * 0.03));
  return picture;
}

}  // namespace

Atlas::Atlas(PictureSource pictures)
    : pictures_(std::move(pictures)), image_(kSize, QImage::Format_RGBA8888_Premultiplied) {
  Clear();
}

Cell Atlas::Sprite(const QString& name) {
  if (const auto known = sprites_.constFind(name); known != sprites_.cend()) return *known;
  QImage picture;
  if (name.startsWith("text/")) {
    picture = PaintLetter(name.section('/', 1), static_cast<int>(kSpriteSide / kLetterBox), kSpriteSide);
  } else {
    picture = name.contains('/') ? pictures_(name, {kSpriteSide, kSpriteSide}) : PaintSprite(name);
  }
  // A null picture is stored too, as a cell without area, so the warning comes once for a name
  // until the next Clear.
  if (picture.isNull()) qWarning("There is no sprite %s", qPrintable(name));
  return sprites_[name] = Store(picture);
}

Atlas::Glyph Atlas::Letter(char32_t letter) {
  if (const auto known = glyphs_.constFind(letter); known != glyphs_.cend()) return *known;
  const QString text = QString::fromUcs4(&letter, 1);
  const double advance = QFontMetricsF(LetterFont(kLetterHeight)).horizontalAdvance(text) / kLetterHeight;
  // The outline needs two of the three kOutline, one on each side. An advance of 0.5 gives 0.755 *
  // 56, so 42 pixels.
  const QImage picture = PaintLetter(text, kLetterHeight, qRound((advance + 3 * kOutline) * kLetterHeight));
  return glyphs_[letter] = {Store(picture),
                            glm::vec2(picture.width(), picture.height()) / float{kLetterHeight},
                            static_cast<float>(advance + kOutline / 2)};
}

void Atlas::MakeRoom() {
  // Store only ever moves down, so the last quarter, 512 rows, is the room for what a single frame
  // may add.
  if (cursor_.y() > kSize.height() * 3 / 4) Clear();
}

void Atlas::Clear() {
  image_.fill(Qt::transparent);
  sprites_.clear();
  glyphs_.clear();
  cursor_ = {kGap, kGap};
  shelfHeight_ = 0;
  // Every picture stored later copies the atlas away from the frames that still hold it, and has the driver
  // take all of it again: the few sprites of effects are painted in one go at each fresh start.
  for (const QString& name : SpriteNames()) sprites_[name] = Store(PaintSprite(name));
}

Cell Atlas::Store(const QImage& picture) {
  // A picture that would cross the right edge opens a new shelf below the tallest one of this
  // shelf. Sprites 128 wide start at x = 8, 144, 280 and so on: seven fit, and the eighth goes to
  // y = 8 + 128 + 8 = 144.
  if (cursor_.x() + picture.width() + kGap > kSize.width()) {
    cursor_ = {kGap, cursor_.y() + std::exchange(shelfHeight_, 0) + kGap};
  }
  QPainter(&image_).drawImage(cursor_, picture);
  const glm::vec2 corner(cursor_.x(), cursor_.y()), whole(kSize.width(), kSize.height());
  cursor_.rx() += picture.width() + kGap;
  shelfHeight_ = std::max(shelfHeight_, picture.height());
  return {corner / whole, (corner + glm::vec2(picture.width(), picture.height())) / whole};
}

}  // namespace desktop
