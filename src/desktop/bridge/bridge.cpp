/*
 * Keeps a tree of nodes that stand for the watched App's widgets, and the states that QML items
 * read from them. `NodeOf` makes a node when a widget is first needed and names its children;
 * `show` and `page` attach a state on request. `Sync` then drops old nodes, follows the canvases,
 * renews the children's names and updates the attached states. `nodes_` holds the nodes in order
 * and `byWidget_` finds them by address, so both must change together.
 */
#include "desktop/bridge/bridge.h"

#include <QQmlEngine>
#include <ranges>

#include "desktop/bridge/markup.h"
#include "desktop/bridge/widget_model.h"
#include "desktop/bridge/widget_node.h"
#include "platform/ui/screen.h"

namespace desktop {
namespace {

// Views let go of their delegates a little after their model does, and those still refer to the nodes.
constexpr int kFramesKept = 3;

}  // namespace

std::string_view LayoutOf(const ui::Widget& widget) {
  if (widget.kind() != ui::Kind::Panel) return {};
  return static_cast<const ui::Panel&>(widget).layout;
}

Bridge::Bridge()
    : canvases_(new WidgetModel(*this, this)),
      neutral_(new WidgetState(*this, nullptr, WidgetState::Role::Plain, this)) {}

void Bridge::Watch(engine::App* app) {
  canvases_->FollowByIdentity({});
  // The nodes outlive the App's widgets for a few frames, so they must forget them here. `Retire`
  // removes them later.
  for (WidgetNode* node : nodes_) node->widget = nullptr;
  byWidget_.clear();
  app_ = app;
  screen_ = nullptr;
  if (!app) return;
  const engine::App::Scope scope(*app);
  screen_ = &ui::TheScreen();
  // Makes the next `Sync` announce a language even if the new App uses the same number as the last
  // one. `language_` is a counter of such changes, not the screen's own number.
  screenLanguage_ = -1;
}

void Bridge::Sync() {
  Retire();
  if (!app_) return;
  if (std::exchange(screenLanguage_, screen_->language) != screen_->language) {
    ++language_;
    Q_EMIT languageChanged();
  }
  canvases_->FollowByIdentity({screen_->canvases().begin(), screen_->canvases().end()});
  // By index: a layout that loads now adds its nodes.
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    // Refers to the node itself, not to its slot in `nodes_`, so it stays valid when naming
    // children makes the vector grow.
    WidgetNode& node = *nodes_[i];
    if (!node.widget) continue;
    if (node.widget->visible() || IsEarly(*node.widget)) NameChildren(node);
    if (node.page) node.page->Sync();
    if (node.state) node.state->Sync();
  }
  Q_EMIT synced();
}

// Called once per `Sync`, which makes `age` a count of frames without a widget. The partition
// tests each node exactly once, so none ages twice, and being stable it keeps parents before
// children.
void Bridge::Retire() {
  const auto expired = [](WidgetNode* node) { return !node->widget && ++node->age > kFramesKept; };
  const auto retired = std::ranges::stable_partition(nodes_, std::not_fn(expired));
  if (retired.empty()) return;
  // Entries without a widget go while their nodes still exist, since the test reads the node.
  std::erase_if(byWidget_, [](const auto& entry) { return !entry.second->widget; });
  for (WidgetNode* node : retired) node->deleteLater();
  nodes_.erase(retired.begin(), retired.end());
}

void Bridge::Resize(QSizeF size, qreal pixelRatio) {
  if (size.isEmpty() || (size == windowSize_ && pixelRatio == pixelRatio_)) return;
  windowSize_ = size;
  pixelRatio_ = pixelRatio;
  Q_EMIT resized();
}

QAbstractItemModel* Bridge::canvases() const { return canvases_; }

QObject* Bridge::NodeOf(ui::Widget& widget) {
  // An address may have belonged to a widget that is gone.
  WidgetNode*& known = byWidget_[&widget];
  if (known && known->widget) return known;
  WidgetNode* node = known = nodes_.emplace_back(new WidgetNode(widget, this));
  // A hidden panel with a layout of its own is not descended into: its children get nodes when
  // `Sync` first finds it visible.
  if (widget.visible() || LayoutOf(widget).empty() || IsEarly(widget)) NameChildren(*node);
  return node;
}

// The layout of an early panel is made while the panel is hidden, and its bindings need the names then.
bool Bridge::IsEarly(const ui::Widget& widget) {
  const auto* panel = dynamic_cast<const ui::Panel*>(&widget);
  return panel && panel->early;
}

void Bridge::NameChildren(WidgetNode& node) {
  const std::vector<ui::Widget*>& children = node.widget->children();
  const auto same = [](const auto& named, const ui::Widget* child) { return named == child; };
  // Rows of a list are reached by index through `row`, not by name. For the rest, an unchanged set
  // of children ends the work here, which is the usual case in `Sync`.
  if (node.widget->kind() == ui::Kind::List || std::ranges::equal(node.named, children, same)) return;
  node.named.assign(children.begin(), children.end());
  for (ui::Widget* child : children) {
    node.insert(QString::fromStdString(child->name()), QVariant::fromValue(NodeOf(*child)));
  }
}

bool Bridge::Knows(const ui::Widget& widget) const {
  const auto found = byWidget_.find(&widget);
  return found != byWidget_.end() && found->second->widget;
}

bool Bridge::IsShown(const ui::Widget& widget) const {
  if (!Knows(widget)) return false;
  const WidgetNode& node = *byWidget_.at(&widget);
  // A panel with a layout counts as shown once its `page` was asked for; its `state` alone serves
  // the item at rest.
  return LayoutOf(widget).empty() ? node.state : node.page;
}

WidgetState* Bridge::show(QObject* widget) {
  auto* node = dynamic_cast<WidgetNode*>(widget);
  if (!node) return neutral_;
  if (!node->state) {
    const bool hosted = node->widget && !LayoutOf(*node->widget).empty();
    const auto role = hosted ? WidgetState::Role::AtRest : WidgetState::Role::Plain;
    // The node is the parent, so the state is deleted with it.
    node->state = new WidgetState(*this, node->widget.get(), role, node);
  }
  return node->state;
}

WidgetState* Bridge::page(QObject* widget) {
  auto* node = dynamic_cast<WidgetNode*>(widget);
  if (!node) return neutral_;
  if (!node->page) node->page = new WidgetState(*this, node->widget.get(), WidgetState::Role::Page, node);
  return node->page;
}

QObject* Bridge::row(QObject* list, int index) {
  // Gives the list a state, so that `Sync` compares it and `IsShown` counts it.
  show(list);
  const ui::Widget* widget = WidgetOf(list);
  if (!widget || index < 0 || index >= std::ssize(widget->children())) return nullptr;
  return NodeOf(*widget->children()[index]);
}

QString Bridge::translate(const QString& slug, int) const {
  if (!screen_ || !screen_->translate) return slug;
  const engine::App::Scope scope(*app_);
  // The slug itself stands in unless the translation comes back.
  QString text = slug;
  engine::Guard([&] { text = QString::fromStdString(screen_->translate(slug.toStdString())); });
  return text;
}

QString Bridge::styled(const QString& text, bool markup, int size) const {
  return markup ? StyledFromMarkup(text, size) : StyledFromPlain(text);
}

void Bridge::relayout(QQuickItem* item) const {
  // The innermost layout is polished first, as the last one asked for.
  std::vector<QQuickItem*> layouts;
  // The walk ends at the first ancestor that is not a layout, so layouts beyond a plain item are
  // left alone.
  for (QQuickItem* above = item ? item->parentItem() : nullptr; above && above->inherits("QQuickLayout");
       above = above->parentItem()) {
    layouts.push_back(above);
  }
  for (QQuickItem* layout : layouts | std::views::reverse) layout->polish();
}

void Bridge::Probe(bool on) {
  probing_ = on;
  // Cleared on both switches, so a press noted in an earlier probe is not reported again.
  probed_ = nullptr;
}

}  // namespace desktop
