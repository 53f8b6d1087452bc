#include "gallery/inspection.h"

#include <QQuickItem>
#include <QRegularExpression>

#include "desktop/bridge/bridge.h"
#include "desktop/window/game_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

namespace gallery {
namespace {

using Faults = std::vector<std::string>;

// In canvas pixels.
constexpr double kSlack = 3;
// A line's box is taller than its glyphs by about this share of the font's size, above and below.
constexpr double kLeading = 0.25;

bool NeedsItem(const ui::Widget& widget) {
  // A control that is hidden now must still have its place, or nobody could ever use it.
  if (dynamic_cast<const ui::Control*>(&widget)) return true;
  if (!widget.visible()) return false;
  if (const auto* text = dynamic_cast<const ui::Text*>(&widget)) return !text->text.empty();
  if (const auto* image = dynamic_cast<const ui::Image*>(&widget))
    return !image->picture.empty() || image->fill < 1;
  if (widget.kind() != ui::Kind::Panel || !desktop::LayoutOf(widget).empty()) return true;
  // A group is shown through its members, and not every pop-up has a veil and a frame.
  return widget.children().empty() && widget.name() != "background" && widget.name() != "popup";
}

void InspectChildren(const ui::Widget& parent, const desktop::Bridge& bridge, Faults& faults) {
  for (const ui::Widget* child : parent.children()) {
    const bool outOfSight = parent.kind() == ui::Kind::List && !bridge.Knows(*child);
    const bool notLoaded = !desktop::LayoutOf(*child).empty() && !child->visible();
    if (outOfSight || notLoaded) continue;
    if (NeedsItem(*child) && !bridge.IsShown(*child)) {
      faults.push_back("no item shows the widget " + child->Path());
    } else {
      InspectChildren(*child, bridge, faults);
    }
  }
}

// The part of a text item that its glyphs cover.
QRectF InkOf(const QQuickItem& text) {
  const double leading = kLeading * text.property("size").toDouble();
  return text.boundingRect().adjusted(0, leading, 0, -leading);
}

bool Holds(const QQuickItem& box, const QRectF& ink) {
  return QRectF({}, box.size()).adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(ink);
}

// Whether the text lies within its own box, and within the cards and the window around it up to the first
// that scrolls.
bool Fits(const QQuickItem& text) {
  if (!Holds(text, InkOf(text))) return false;
  for (const QQuickItem* box = text.parentItem(); box && !box->clip(); box = box->parentItem()) {
    if (box->property("holdsTexts").toBool() && !Holds(*box, text.mapRectToItem(box, InkOf(text))))
      return false;
  }
  return true;
}

void InspectText(const QQuickItem& text, Faults& faults) {
  static const QRegularExpression kKeyOrPlaceholder(R"(\b[A-Za-z][A-Za-z0-9]*_\w+|\{\d\})");
  const QString content = text.property("content").toString();
  if (content.isEmpty()) return;
  const std::string quoted = '"' + content.left(60).replace('\n', ' ').toStdString() + '"';
  const bool fromPlayer = !text.property("live").value<desktop::WidgetState*>()->look().markup;
  // Some keys are Korean words, which stand for themselves.
  const bool untranslated =
      content == text.property("slug") && content.front().script() != QChar::Script_Hangul;
  if (untranslated || (!fromPlayer && content.contains(kKeyOrPlaceholder))) {
    faults.push_back("a key or placeholder is shown in " + quoted);
  }
  if (!Fits(text)) faults.push_back("the text " + quoted + " does not fit");
}

void InspectItems(const QQuickItem& item, Faults& faults) {
  if (!item.isVisible() || item.opacity() == 0) return;
  if (item.inherits("QQuickText") && item.property("live").isValid()) InspectText(item, faults);
  for (const QQuickItem* child : item.childItems()) InspectItems(*child, faults);
}

}  // namespace

std::vector<std::string> Inspect(desktop::GameWindow& window) {
  Faults faults;
  for (const ui::Canvas* canvas : window.bridge().screen()->canvases()) {
    if (canvas->enabled) InspectChildren(*canvas, window.bridge(), faults);
  }
  InspectItems(*window.rootObject(), faults);
  return faults;
}

}  // namespace gallery
