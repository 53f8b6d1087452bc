/*
 * Takes a snapshot of a widget as a plain `Look` value that can be compared with an earlier one.
 * `LookOf` fills in what all widgets have, then `AddKindsOwn` adds what belongs to the kind,
 * reusing fields such as `text`, `fill`, `count` and `index` for different meanings. Fields that a
 * kind does not set keep their defaults.
 */
#include "desktop/bridge/look.h"

#include <QUrl>

#include "platform/content/content.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"
#include "platform/ui/picture_dropdown.h"

namespace desktop {
namespace {

QString ToQt(const std::string& text) { return QString::fromStdString(text); }
QPointF ToQt(ui::Vec2 point) { return {point.x, point.y}; }
// `QColor` takes parts from 0 to 1, so brighter ones are cut to 1. Alpha is left out here;
// `LookOf` multiplies it into `alpha`.
QColor ToQt(ui::Color colour) {
  const auto unit = [](float value) { return std::clamp(value, 0.f, 1.f); };
  return QColor::fromRgbF(unit(colour.r), unit(colour.g), unit(colour.b));
}

// The cast is unchecked: call it only with the type that `kind()` has just confirmed.
template <class T>
const T& As(const ui::Widget& widget) {
  return static_cast<const T&>(widget);
}

void AddKindsOwn(const ui::Widget& widget, Look& look) {
  switch (widget.kind()) {
    case ui::Kind::Canvas:
      // A canvas needs both to be visible and to be enabled, so switching it off hides it like any
      // other widget.
      look.shown = look.shown && As<ui::Canvas>(widget).enabled;
      break;
    case ui::Kind::Panel:
      look.blocking = As<ui::Panel>(widget).blocking;
      break;
    case ui::Kind::Text:
      look.text = ToQt(As<ui::Text>(widget).text);
      look.markup = As<ui::Text>(widget).markup;
      break;
    case ui::Kind::Image:
      look.picture = ToQt(As<ui::Image>(widget).picture);
      // Holds the fill between 0 and 1: 1.4 becomes 1 and -0.2 becomes 0.
      look.fill = As<ui::Image>(widget).fill > 0 ? std::min(As<ui::Image>(widget).fill, 1.f) : 0;
      break;
    case ui::Kind::Button:
      look.tappable = true;
      break;
    case ui::Kind::Toggle:
      look.tappable = true;
      look.on = As<ui::Toggle>(widget).on();
      break;
    case ui::Kind::Slider: {
      const auto& slider = As<ui::Slider>(widget);
      const float range = slider.maximum() - slider.minimum();
      // The share of the range covered: a value of 15 between 10 and 30 gives 0.25. Equal limits
      // give 0 instead of a division by zero.
      look.fill = range > 0 ? (slider.value() - slider.minimum()) / range : 0;
      break;
    }
    case ui::Kind::Input:
      look.text = ToQt(As<ui::Input>(widget).text);
      // `markup` is true by default, and typed text must show its tags as they were typed.
      look.markup = false;
      look.count = As<ui::Input>(widget).limit;
      look.password = As<ui::Input>(widget).password;
      break;
    case ui::Kind::Dropdown:
      for (const std::string& option : As<ui::Dropdown>(widget).options) look.options.append(ToQt(option));
      // A picture dropdown has the same kind as a plain one, so only its type tells them apart.
      if (const auto* pictured = dynamic_cast<const ui::PictureDropdown*>(&widget)) {
        for (const std::string& picture : pictured->pictures) look.optionPictures.append(ToQt(picture));
      }
      look.index = As<ui::Dropdown>(widget).value;
      break;
    case ui::Kind::List:
      look.count = As<ui::ListBase>(widget).size();
      look.index = As<ui::ListBase>(widget).scrollTarget();
      // Without this count, a second request for the same row would leave the `Look` equal to the
      // last one and go unnoticed.
      look.scrollRequests = As<ui::ListBase>(widget).scrollRequests();
      break;
    case ui::Kind::Joystick:
      look.on = As<ui::Joystick>(widget).held();
      look.stick = ToQt(As<ui::Joystick>(widget).axis());
      break;
    case ui::Kind::ColorPicker:
      look.colour = ToQt(As<ui::ColorPicker>(widget).color);
      break;
    case ui::Kind::Viewport:
      break;
    case ui::Kind::Video: {
      const auto& video = As<ui::Video>(widget);
      // Without a source `text` stays empty, rather than becoming the address of a bare folder.
      if (!video.source.empty())
        look.text = QUrl::fromLocalFile(ToQt(content::PathOf(video.source))).toString();
      look.on = video.playing;
      break;
    }
  }
}

}  // namespace

Look LookOf(const ui::Widget& widget) {
  Look look{.shown = widget.visible(),
            .showings = widget.showings(),
            .alpha = widget.alpha * widget.tint.a,
            .tint = ToQt(widget.tint),
            .scale = ToQt(widget.scale),
            .offset = ToQt(widget.offset),
            .rotation = widget.rotation};
  // Widgets that are not controls keep the default, true.
  if (const auto* control = dynamic_cast<const ui::Control*>(&widget))
    look.interactable = control->interactable;
  // Must come before the line on `tappable`, which narrows what the kind has set.
  AddKindsOwn(widget, look);
  // A button that does nothing with a tap leaves it to whatever lies beneath, such as the row it sits on.
  look.tappable = look.tappable && look.interactable;
  return look;
}

}  // namespace desktop
