/*
 * Serves pictures to QML by a name such as icon/sword/gold, with an optional tint and clock sweep.
 * requestImage splits the id, gets the plain picture from Draw and applies the effects to its own
 * copy. Draw looks in the cache first and otherwise calls the painter registered for the name's
 * first part. A name that no painter knows gives a null image, which is not cached.
 */
#include "desktop/pictures/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include "desktop/pictures/artist.h"

namespace desktop {
namespace {

// Small: the scene graph keeps every picture that a shown item uses, so this serves mostly the 3D view's
// atlas and pictures drawn again with another tint.
constexpr qsizetype kCacheBytes = 8 << 20;

// Multiplies each channel by the tint's: 200 with a tint of 128 gives 200 * 128 / 255 = 100. The
// tint's own alpha is ignored. As no channel can grow, the premultiplied colours stay within their
// alpha.
QImage Tinted(const QImage& picture, QColor tint) {
  QImage result = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < result.height(); ++y) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(result.scanLine(y)), result.width())) {
      pixel = qRgba(qRed(pixel) * tint.red() / 255, qGreen(pixel) * tint.green() / 255,
                    qBlue(pixel) * tint.blue() / 255, qAlpha(pixel));
    }
  }
  return result;
}

// Erases the part that a clock's hand has passed, leaving `percent` of the turn.
QImage Swept(QImage picture, int percent) {
  const QRectF box = picture.rect();
  QPainterPath passed(box.center());
  // The arc starts at twelve o'clock (90 degrees) and a negative sweep runs clockwise: 25 percent
  // left erases 3.6 * 75 = 270 degrees. The ellipse is three times the picture's size, so the
  // wedge reaches past the corners.
  passed.arcTo(box.adjusted(-box.width(), -box.height(), box.width(), box.height()), 90,
               -3.6 * (100 - percent));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  painter.fillPath(passed, Qt::black);
  painter.end();
  return picture;
}

}  // namespace

Pictures::Pictures() : QQuickImageProvider(Image), drawn_(kCacheBytes) {
  // Shared by the three painters, so the content is read once.
  const auto artist = std::make_shared<Artist>();
  AddKind("icon", [artist](const QString& rest, QSize size) {
    return artist->Icon(rest.section('/', 0, 0), rest.section('/', 1), size);
  });
  AddKind("skin", [artist](const QString& rest, QSize size) {
    // The palette may be left out: skin/tile is drawn in gold.
    return artist->Skin(rest.section('/', 0, 0), rest.contains('/') ? rest.section('/', 1) : "gold", size);
  });
  // grade/3 draws the tile skin with the palette grade3.
  AddKind("grade",
          [artist](const QString& rest, QSize size) { return artist->Skin("tile", "grade" + rest, size); });
}

void Pictures::AddKind(const QString& kind, Painter painter) { painters_[kind] = std::move(painter); }

QImage Pictures::Draw(const QString& name, QSize size) {
  // The size is part of the key because each size is drawn afresh from the SVG. Effects are not,
  // so one entry serves every tint and sweep.
  const QString key = QString("%1@%2x%3").arg(name).arg(size.width()).arg(size.height());
  if (const QImage* known = drawn_.object(key)) return *known;
  const Painter painter = painters_.value(name.section('/', 0, 0));
  const QImage picture = painter ? painter(name.section('/', 1), size) : QImage();
  // The cache owns the new QImage and may drop it at once if it costs more than the whole limit,
  // so the local copy is what gets returned.
  if (!picture.isNull()) drawn_.insert(key, new QImage(picture), picture.sizeInBytes());
  return picture;
}

QImage Pictures::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const QString request = QUrl::fromPercentEncoding(id.toUtf8());
  QImage picture = Draw(request.section('?', 0, 0), requestedSize);
  const QStringList effects = request.section('?', 1).split(',');
  // The part after the question mark reads like ff8080,75: a tint without its #, and the percent
  // left of the turn. Without that part the split yields one empty string, and the picture stays
  // plain.
  if (!picture.isNull() && effects.size() == 2) {
    picture = Tinted(picture, QColor('#' + effects[0]));
    if (const int percent = effects[1].toInt(); percent < 100) picture = Swept(picture, percent);
  }
  *size = picture.size();
  return picture;
}

}  // namespace desktop
