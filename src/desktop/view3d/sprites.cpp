/*
 * Paints small white pictures by name, whose shape lies in their opacity alone. `PaintSprite` sets
 * up a clear image, the coordinates, a white brush and no pen; `Paint` then picks the shape, and
 * the helpers above it rely on that state.
 */
#include "desktop/view3d/sprites.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

// Every sprite is painted in a square from -1 to 1, with its top at -1.
namespace desktop {
namespace {

const QRectF kSquare(-1, -1, 2, 2);

QColor White(double alpha) { return QColor::fromRgbF(1, 1, 1, static_cast<float>(alpha)); }

// Each stop is a place from 0 to 1, and the opacity there.
void Shade(QPainter& painter, QGradient gradient, std::initializer_list<QPointF> stops) {
  // `QGradient` itself holds the geometry of its subclasses, so this copy by value loses nothing.
  for (const QPointF& stop : stops) gradient.setColorAt(stop.x(), White(stop.y()));
  painter.fillRect(kSquare, gradient);
}

// Beyond radius 1 the last stop carries on into the corners, so it has to be 0 for a round
// picture.
void Round(QPainter& painter, std::initializer_list<QPointF> stops) {
  Shade(painter, QRadialGradient(0, 0, 1), stops);
}

// Turns run clockwise from the top, as y grows downwards: 0 gives (0, -radius) and 0.25 gives
// (radius, 0).
QPointF Polar(double turns, double radius) {
  const double angle = 2 * std::numbers::pi * turns;
  return {radius * std::sin(angle), -radius * std::cos(angle)};
}

// Each tip is followed by a notch half a step on. Odd tips reach `everySecond`, so 8 points with
// 0.55 make four long rays and four short.
void Star(QPainter& painter, int points, double inner, double everySecond) {
  QPolygonF outline;
  for (int i = 0; i < points; ++i) {
    outline << Polar(1.0 * i / points, i % 2 ? everySecond : 1) << Polar((i + 0.5) / points, inner);
  }
  painter.drawPolygon(outline);
}

// A shape with a point at the top, whose sides bulge towards `belly`.
void Drop(QPainter& painter, QPointF belly) {
  QPainterPath path({0, -1});
  // The curve gets halfway to its control point: a belly of (1.3, 0.9) puts the side's middle at
  // (0.65, 0.45).
  path.quadTo(belly, {0, 1});
  path.quadTo({-belly.x(), belly.y()}, {0, -1});
  painter.drawPath(path);
}

void Puff(QPainter& painter) {
  // The outer circles reach at most 0.48 + 0.48 = 0.96, which keeps them inside the square.
  painter.drawEllipse(QPointF(0, 0), 0.6, 0.6);
  for (int i = 0; i < 5; ++i)
    painter.drawEllipse(Polar(i / 5.0, 0.48), 0.36 + 0.06 * (i % 3), 0.36 + 0.06 * (i % 3));
}

void Runes(QPainter& painter) {
  Round(painter, {{0, 0.05}, {0.9, 0.3}, {1, 0}});
  for (int i = 0; i < 18; ++i)
    painter.drawEllipse(Polar(i / 18.0, 0.85), i % 3 ? 0.02 : 0.05, i % 3 ? 0.02 : 0.05);
  // The dots needed the brush; from here on, shapes are outlines only.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 0.028));
  for (const double radius : {0.95, 0.75, 0.3}) painter.drawEllipse(QPointF(0, 0), radius, radius);
  // Joining every second of eight points gives two interlaced squares, with corners on the 0.75
  // ring.
  for (int i = 0; i < 8; ++i) painter.drawLine(Polar(i / 8.0, 0.75), Polar((i + 2) / 8.0, 0.75));
}

bool Paint(QPainter& painter, const QString& name) {
  if (name == "glow") {
    Round(painter, {{0, 1}, {0.25, 0.7}, {0.55, 0.25}, {0.8, 0.06}, {1, 0}});
  } else if (name == "dot") {
    Round(painter, {{0.8, 1}, {1, 0}});
  } else if (name == "shadow") {
    Round(painter, {{0.4, 1}, {0.7, 0.55}, {1, 0}});
  } else if (name == "fade") {
    Shade(painter, QLinearGradient(0, -1, 0, 1), {{0, 0}, {0.06, 1}, {0.25, 0.85}, {0.6, 0.3}, {1, 0}});
  } else if (name == "star") {
    Star(painter, 4, 0.3, 1);
  } else if (name == "flare") {
    Star(painter, 8, 0.2, 0.55);
  } else if (name == "puff") {
    Puff(painter);
  } else if (name == "shard") {
    painter.drawPolygon(QPolygonF({{0, -1}, {0.9, -0.5}, {0, 1}, {-0.9, -0.5}}));
  } else if (name == "flame") {
    Drop(painter, {1.3, 0.9});
  } else if (name == "leaf") {
    Drop(painter, {0.9, 0});
  } else if (name == "arrow") {
    painter.drawPolygon(QPolygonF({{0, -0.8}, {0.9, 0.7}, {0, 0.3}, {-0.9, 0.7}}));
  } else if (name == "cross") {
    painter.drawRoundedRect(QRectF(-0.3, -0.9, 0.6, 1.8), 0.1, 0.1);
    painter.drawRoundedRect(QRectF(-0.9, -0.3, 1.8, 0.6), 0.1, 0.1);
  } else if (name == "runes") {
    Runes(painter);
  } else if (name == "solid") {
    painter.drawRect(kSquare);
  } else {
    return false;
  }
  return true;
}

}  // namespace

QImage PaintSprite(const QString& name) {
  // The thin lines of the runes need the pixels: 0.028 is about 3.6 of them at 256, but 1.3 at 96.
  const int side = name == "runes" ? 256 : 96;
  QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
  // A new `QImage` has undefined pixels.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setWindow(-1, -1, 2, 2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  const bool known = Paint(painter, name);
  // Copying a `QImage` that is still being painted on would duplicate its pixels.
  painter.end();
  return known ? picture : QImage();
}

// Kept by hand in step with the names in `Paint`; a new sprite goes into both.
const QStringList& SpriteNames() {
  static const QStringList names = {"glow",  "dot",   "shadow", "fade",  "star",  "flare", "puff",
                                    "shard", "flame", "leaf",   "arrow", "cross", "runes", "solid"};
  return names;
}

}  // namespace desktop
