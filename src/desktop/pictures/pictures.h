#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QQuickImageProvider>
#include <functional>

namespace desktop {

// Draws pictures from their names, for QML ("image://picture/<name>") and for C++. A name is "<kind>/<rest>".
// Built in: "icon/<shape>/<palette>", "grade/<0..8>" and "skin/<file>[/<palette>]".
// QML may append "?<rrggbb>,<percent>" to tint the picture and to keep only a clockwise share of it.
class Pictures : public QQuickImageProvider {
 public:
  // Gets the name without its kind, and the size wanted (empty for the picture's own). Returns a null image
  // for a name that it does not know.
  using Painter = std::function<QImage(const QString& rest, QSize size)>;

  Pictures();

  void AddKind(const QString& kind, Painter painter);
  // Null for an unknown name.
  QImage Draw(const QString& name, QSize size = {});

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  QHash<QString, Painter> painters_;
  QCache<QString, QImage> drawn_;
};

}  // namespace desktop
