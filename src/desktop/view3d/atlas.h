#pragma once

#include <QHash>
#include <QImage>
#include <functional>

#include "desktop/view3d/strokes.h"

namespace desktop {

// The one texture of all sprites and letters. Each is painted when it is first asked for.
class Atlas {
 public:
  using PictureSource = std::function<QImage(const QString& name, QSize size)>;
  // An outlined white letter. Its measures are in letter heights.
  struct Glyph {
    Cell cell;
    glm::vec2 size{0};
    float advance = 0;
  };

  explicit Atlas(PictureSource pictures);

  // One of the effect sprites, "text/<letter>", or a picture's name such as "icon/<shape>/<palette>".
  Cell Sprite(const QString& name);
  Glyph Letter(char32_t letter);
  // Starts afresh when little room is left. Earlier cells are void then, so call it between frames.
  void MakeRoom();
  const QImage& image() const { return image_; }

 private:
  void Clear();
  Cell Store(const QImage& picture);

  PictureSource pictures_;
  QImage image_;
  QHash<QString, Cell> sprites_;
  QHash<char32_t, Glyph> glyphs_;
  QPoint cursor_;
  int shelfHeight_ = 0;
};

}  // namespace desktop
