#include "gallery/taps.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQuickItem>
#include <algorithm>

#include "desktop/bridge/bridge.h"
#include "desktop/window/game_window.h"
#include "platform/ui/screen.h"

namespace gallery {
namespace {

using desktop::WidgetState;

// Where one widget, by design, takes the taps meant for another within the same window. Each needs its
// reason.
struct Exception {
  // The ends of the paths of the widget whose middle is pressed and of the one that takes the press.
  std::string_view pressed, taker, reason;
};
constexpr Exception kExceptions[] = {
    {"/item", "/levelLock", "a product that cannot be bought yet is covered, and its cover says why"},
    {"/item", "/guildLock", "the same, for the guild's level"},
};

bool Excused(const std::string& pressed, const std::string& taker) {
  return std::ranges::any_of(kExceptions, [&](const Exception& exception) {
    return pressed.ends_with(exception.pressed) && taker.ends_with(exception.taker);
  });
}

WidgetState* LiveOf(const QQuickItem* item) {
  return item ? item->property("live").value<WidgetState*>() : nullptr;
}

// The layout that the item belongs to: the host of its panel's page, or the window's root.
const QQuickItem* PageOf(const QQuickItem* item) {
  for (; item; item = item->parentItem()) {
    const WidgetState* live = LiveOf(item);
    if (live && live->role() == WidgetState::Role::Page) return item;
  }
  return nullptr;
}

struct Area {
  ui::Widget* widget;
  const QQuickItem* item;
  QPointF middle;
};

// An area as large as the window takes the taps beside whatever lies on it, such as a tap outside a menu
// that closes the menu. Its middle is no place to aim at, and it covers nothing that it should not.
bool FillsTheWindow(const QQuickItem& item, const QRectF& window) {
  return item.mapRectToScene(item.boundingRect()).contains(window.adjusted(1, 1, -1, -1));
}

// The visible areas that take presses for a widget, whose middles lie inside every clip around them.
void FindAreas(QQuickItem& item, const QRectF& window, const QRectF& sight, std::vector<Area>& areas) {
  if (!item.isVisible() || item.opacity() == 0) return;
  const QRectF own = item.mapRectToScene(item.boundingRect());
  const QRectF within = item.clip() ? sight.intersected(own) : sight;
  const WidgetState* live = LiveOf(item.parentItem());
  if (item.inherits("QQuickMouseArea") && item.isEnabled() && live && live->widget() &&
      live->look().tappable && within.contains(own.center()) && !FillsTheWindow(item, window)) {
    areas.push_back({live->widget(), &item, own.center()});
  }
  for (QQuickItem* child : item.childItems()) FindAreas(*child, window, within, areas);
}

// Sends a press and its release; returns the item that took the press.
const QQuickItem* Press(desktop::GameWindow& window, QPointF at) {
  const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
    QMouseEvent event(type, at, at, window.mapToGlobal(at), Qt::LeftButton, held, {},
                      QPointingDevice::primaryPointingDevice());
    QGuiApplication::sendEvent(&window, &event);
    return qobject_cast<const QQuickItem*>(event.exclusiveGrabber(event.point(0)));
  };
  const QQuickItem* taker = send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  return taker;
}

bool Within(const QQuickItem* item, const QQuickItem* ancestor) {
  for (; item; item = item->parentItem()) {
    if (item == ancestor) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> ProbeTaps(desktop::GameWindow& window) {
  desktop::Bridge& bridge = window.bridge();
  ui::Screen* screen = bridge.screen();
  if (!screen) return {};
  const QRectF whole({}, window.size());
  std::vector<Area> areas;
  FindAreas(*window.contentItem(), whole, whole, areas);
  std::vector<std::string> faults;
  for (const Area& area : areas) {
    if (!screen->Obstacle(*area.widget).empty()) continue;
    bridge.Probe(true);
    const QQuickItem* item = Press(window, area.middle);
    const ui::Widget* taker = bridge.probed();
    bridge.Probe(false);
    if (taker == area.widget) continue;
    // Another window or page drawn over this one hides it: the order of windows is another matter.
    const QQuickItem* page = PageOf(item);
    if (item && page && !Within(area.item, page)) continue;
    if (item && FillsTheWindow(*item, whole)) continue;
    const std::string pressed = area.widget->Path();
    const std::string took = taker ? taker->Path() : "";
    if (taker && Excused(pressed, took)) continue;
    const std::string fault = taker ? "a tap on the middle of " + pressed + " reaches " + took
                                    : "a tap on the middle of " + pressed + " reaches no widget";
    if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(fault);
  }
  return faults;
}

}  // namespace gallery
