#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>

namespace desktop {

// Colours the icon set's shapes and the interface skins (content/skins) with a palette. Both return a null
// image for a name they do not know, and draw at their own size when `size` is empty.
class Artist {
 public:
  Artist();

  QImage Icon(const QString& shape, const QString& palette, QSize size) const;
  QImage Skin(const QString& file, const QString& palette, QSize size) const;

 private:
  struct Palette {
    QByteArray light, mid, dark, edge;
  };

  static QImage Render(QByteArray svg, const Palette& palette, QSize size);

  QHash<QString, Palette> palettes_;
  QHash<QString, QByteArray> shapes_;
  QHash<QString, QByteArray> skins_;
};

}  // namespace desktop
