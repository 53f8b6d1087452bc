/*
 * Draws icons and skins by filling SVG templates with a palette's colours. The constructor reads
 * all palettes, shapes and skins into memory, so drawing needs no further reading. Icon renders
 * halo, outline and face as separate layers of one shape and stacks them with a shadow and two
 * bevel edges, while Skin renders a finished SVG in one go. Both end in Render, which puts in the
 * colours and settles the size.
 */
#include "desktop/pictures/artist.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/content/content.h"

namespace desktop {
namespace {

// Shapes fill a square of 512; the margin makes room for the outline and the shadow.
constexpr char kIconFrame[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128"
    viewBox="-24 -20 560 560">$body</svg>)";
// A stroke is centred on its path, so a width of 34 reaches 17 units beyond the shape. The halo's
// 58 reaches 29, which leaves 12 showing around the outline.
constexpr char kOutline[] = R"(<path d="$shape" fill="$edge" stroke="$edge" stroke-width="34"
    stroke-linejoin="round"/>)";
// A pale rim around the outline, which keeps a shape apart from a frame of its own colour.
constexpr char kHalo[] = R"(<path d="$shape" fill="$light" stroke="$light" stroke-width="58"
    stroke-linejoin="round"/>)";
// The gradient runs from light at the upper left to dark at the lower right, which the bevel in
// Icon follows.
constexpr char kFace[] = R"svg(<defs><linearGradient id="face" x1=".3" y1="0" x2=".7" y2="1">
    <stop offset=".05" stop-color="$light"/><stop offset=".5" stop-color="$mid"/>
    <stop offset="1" stop-color="$dark"/></linearGradient></defs>
    <path d="$shape" fill="url(#face)" stroke="url(#face)" stroke-width="3"/>)svg";

// In shares of the icon's width.
constexpr double kBevel = 0.016;
constexpr double kShadowDrop = 0.022;
constexpr double kHaloOpacity = 0.5;

// SourceIn keeps the picture's alpha and replaces its colour, so soft edges stay soft.
QImage Silhouette(QImage picture, const QColor& colour) {
  QPainter painter(&picture);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(picture.rect(), colour);
  painter.end();
  return picture;
}

// The edge of `picture` that a copy moved by `shift` leaves uncovered.
QImage Rim(const QImage& picture, QPoint shift, const QColor& colour) {
  QImage rim = Silhouette(picture, colour);
  QPainter painter(&rim);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  // DestinationOut erases whatever the moved copy covers. What remains lies on the side away from
  // the shift.
  painter.drawImage(shift, picture);
  painter.end();
  return rim;
}

}  // namespace

Artist::Artist() {
  const json::Value palettes = content::ReadJson("skins/palettes.json");
  for (const auto& [name, colours] : palettes.members()) {
    // A palette is a list of four colours in the order light, mid, dark, edge.
    const auto colour = [&colours](int index) { return QByteArray::fromStdString(colours[index].AsText()); };
    palettes_[QString::fromStdString(name)] = {colour(0), colour(1), colour(2), colour(3)};
  }
  for (const QByteArray& line : QByteArray::fromStdString(content::Read("icons.tsv")).split('\n')) {
    // Each line holds a name, a tab and the path data. A line with no tab, or with nothing before
    // it, is skipped.
    if (const qsizetype tab = line.indexOf('\t'); tab > 0) shapes_[line.left(tab)] = line.mid(tab + 1);
  }
  for (const std::string& file : content::List("skins")) {
    skins_[QString::fromStdString(file)] = QByteArray::fromStdString(content::Read("skins/" + file));
  }
}

QImage Artist::Icon(const QString& shape, const QString& palette, QSize size) const {
  if (!shapes_.contains(shape) || !palettes_.contains(palette)) return {};
  const Palette colours = palettes_[palette];
  const auto layer = [&](const char* body) {
    // $body must be replaced first, because the layer put in its place is what contains $shape.
    // Render fills in the colours afterwards.
    return Render(QByteArray(kIconFrame).replace("$body", body).replace("$shape", shapes_[shape]), colours,
                  size);
  };
  const QImage halo = layer(kHalo);
  const QImage outline = layer(kOutline);
  const QImage face = layer(kFace);
  // A face 128 pixels wide gets a bevel of 2. At 31 or less the rounding gives 0, and the minimum
  // keeps 1.
  const int bevel = std::max(1, qRound(face.width() * kBevel));

  QImage icon(face.size(), face.format());
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  // Painted from the back: shadow, halo, outline, face, edges. The shadow takes the halo's form
  // because that is the widest layer.
  painter.drawImage(0, qRound(face.width() * kShadowDrop), Silhouette(halo, QColor(0, 0, 0, 90)));
  painter.setOpacity(kHaloOpacity);
  painter.drawImage(0, 0, halo);
  painter.setOpacity(1);
  painter.drawImage(0, 0, outline);
  painter.drawImage(0, 0, face);
  painter.setOpacity(0.55);
  // A bevel of 2 moves the copy by (-1, -2), up and to the left, which leaves a dark edge at the
  // lower right; the opposite shift below gives a white one at the upper left. QColor parses the
  // dark colour here, so palettes need a notation that both it and SVG read.
  painter.drawImage(0, 0, Rim(face, {-bevel / 2, -bevel}, QColor(colours.dark.constData())));
  painter.drawImage(0, 0, Rim(face, {bevel / 2, bevel}, Qt::white));
  painter.end();
  return icon;
}

QImage Artist::Skin(const QString& file, const QString& palette, QSize size) const {
  // Skins are stored under their full file names, while callers leave out the .svg.
  if (!skins_.contains(file + ".svg") || !palettes_.contains(palette)) return {};
  return Render(skins_[file + ".svg"], palettes_[palette], size);
}

QImage Artist::Render(QByteArray svg, const Palette& palette, QSize size) {
  svg.replace("$light", palette.light).replace("$mid", palette.mid);
  svg.replace("$dark", palette.dark).replace("$edge", palette.edge);
  QSvgRenderer renderer(svg);
  const QSize own = renderer.defaultSize();
  // A size with either side zero or negative counts as empty. Otherwise the proportions are kept:
  // a square drawing asked for at 200x100 comes out at 100x100, so callers must read the size from
  // the result.
  QImage picture(size.isEmpty() ? own : own.scaled(size, Qt::KeepAspectRatio),
                 QImage::Format_ARGB32_Premultiplied);
  // A new QImage starts with undefined pixels.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  renderer.render(&painter);
  painter.end();
  return picture;
}

}  // namespace desktop
