/*
 * Links widgets into a tree by plain pointers and caches in visible_ whether a widget's own switch
 * and those above it are on. A changed switch or a new parent leads to UpdateVisible, where
 * MarkVisible settles the subtree and collects what changed before the callbacks run. The order of
 * children_ is the drawing order.
 */
#include "platform/ui/widget.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/screen.h"

namespace ui {

// A widget that starts visible gets no onShown call, and its showings_ stays 0.
Widget::Widget(Kind kind, Widget* parent, std::string name, Initially initially)
    : kind_(kind),
      active_(initially == Initially::Shown),
      visible_(active_ && (!parent || parent->visible_)),
      name_(std::move(name)) {
  if (parent) Attach(*parent);
}

Widget::~Widget() {
  Detach();
  for (Widget* child : children_) child->parent_ = nullptr;
}

void Widget::Attach(Widget& parent) {
  // Rows of a list may share a name; elsewhere a duplicate throws before either link is set.
  if (parent.kind_ != Kind::List && parent.Child(name_)) {
    throw std::logic_error("two widgets are named " + parent.Child(name_)->Path());
  }
  parent_ = &parent;
  parent.children_.push_back(this);
}

void Widget::Detach() {
  if (!parent_) return;
  // Members and rows go in reverse order, so the search starts at the back.
  std::vector<Widget*>& siblings = std::exchange(parent_, nullptr)->children_;
  // base() points one element past the one found, hence the next: for c in {a, b, c} it turns the
  // end into c.
  siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
}

std::string Widget::Path() const {
  return parent_ && parent_->kind_ != Kind::Canvas ? parent_->Path() + "/" + name_ : name_;
}

Widget* Widget::Child(std::string_view name) const {
  const auto found = std::ranges::find(children_, name, &Widget::name_);
  return found == children_.end() ? nullptr : *found;
}

void Widget::SetParent(Widget& parent) {
  Detach();
  Attach(parent);
  UpdateVisible();
}

void Widget::Raise() {
  if (!parent_) return;
  const auto place = std::ranges::find(parent_->children_, this);
  // Raising a in {a, b, c} gives {b, c, a}.
  std::rotate(place, place + 1, parent_->children_.end());
}

void Widget::SetActive(bool active) {
  if (active != std::exchange(active_, active)) UpdateVisible();
}

void Widget::Restart() {
  Hide();
  Show();
}

// The whole tree is marked before any callback runs, so that callbacks see it settled and may change it
// again.
void Widget::UpdateVisible() {
  std::vector<engine::Handle<Widget>> changed;
  MarkVisible(changed);
  const bool shown = visible_;
  for (const engine::Handle<Widget>& widget : changed) {
    // An earlier callback may have deleted this widget or switched it back, so its change no
    // longer holds.
    if (!widget || widget->visible_ != shown) continue;
    engine::Guard([&widget, shown] {
      widget->OnVisibilityChanged();
      if (widget && (shown ? widget->onShown : widget->onHidden))
        shown ? widget->onShown() : widget->onHidden();
    });
  }
}

void Widget::MarkVisible(std::vector<engine::Handle<Widget>>& changed) {
  const bool visible = active_ && (!parent_ || parent_->visible_);
  // Descendants depend on what is above only through this value, so if it is unchanged the walk
  // can end here.
  if (visible == std::exchange(visible_, visible)) return;
  if (visible) {
    ++showings_;
  } else {
    StopRoutines();
  }
  changed.push_back(this);
  for (Widget* child : children_) child->MarkVisible(changed);
}

void Widget::ExpireAll() {
  Expire();
  for (Widget* child : children_) child->ExpireAll();
}

Panel::Panel(Widget& parent, std::string name, Initially initially)
    : Widget(Kind::Panel, &parent, std::move(name), initially) {}

Panel::Panel(Widget& parent, std::string name, std::string layout, Initially initially)
    : Widget(Kind::Panel, &parent, std::move(name), initially), layout(std::move(layout)) {}

void Panel::OnVisibilityChanged() {
  const auto* canvas = dynamic_cast<const Canvas*>(parent());
  // This reorders the parent's children_, which MarkVisible has finished walking by the time
  // callbacks run.
  if (visible() && (blocking || (canvas && canvas->stacksWindows))) Raise();
}

Canvas::Canvas(std::string name, int order) : Widget(Kind::Canvas, nullptr, std::move(name)), order(order) {
  TheScreen().Add(*this);
}

Canvas::~Canvas() {
  // The screen holds plain pointers to canvases, so this one must leave the list before it goes.
  if (Screen* screen = engine::App::Current().Find<Screen>()) screen->Remove(*this);
}

}  // namespace ui
