#pragma once

#include <QColor>
#include <QPointF>
#include <QStringList>

namespace ui {
class Widget;
}

namespace desktop {

// Everything that QML can see of a widget, whatever its kind. The defaults stand for "no widget".
struct Look {
  bool shown = true;
  int showings = 0;
  float alpha = 1;
  QColor tint = Qt::white;
  QPointF scale{1, 1};
  QPointF offset;
  float rotation = 0;
  bool blocking = false;
  bool interactable = true;
  bool tappable = false;

  // A text's or an input's content; a video's address.
  QString text;
  bool markup = true;
  QString picture;
  // An image's fill, or a slider's place between its limits.
  float fill = 1;
  // A toggle that is on, a held button or joystick, a playing video.
  bool on = false;
  QStringList options, optionPictures;
  // A dropdown's choice; the row that a list wants in view.
  int index = 0;
  // An input's limit; a list's size.
  int count = 0;
  int scrollRequests = 0;
  bool password = false;
  QPointF stick;
  QColor colour = Qt::white;

  bool operator==(const Look&) const = default;
};

Look LookOf(const ui::Widget& widget);

}  // namespace desktop
