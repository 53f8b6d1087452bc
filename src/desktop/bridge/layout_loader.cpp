#include "desktop/bridge/layout_loader.h"

#include <malloc.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "desktop/bridge/bridge.h"
#include "desktop/bridge/widget_node.h"
#include "platform/ui/widget.h"

namespace desktop {
namespace {

// How many items the layouts of hidden panels may hold together: about one large window's worth, or a few
// small ones.
constexpr int kRestingItems = 3000;

int ItemsIn(const QQuickItem& item) {
  int items = 1;
  for (const QQuickItem* child : item.childItems()) items += ItemsIn(*child);
  return items;
}

}  // namespace

std::deque<LayoutLoader*> LayoutLoader::resting_;

LayoutLoader::~LayoutLoader() {
  std::erase(resting_, this);
  // An unfinished layout must not come to life after its loader has gone.
  if (incubator_) incubator_->clear();
}

void LayoutLoader::SetWanted(bool wanted) {
  wanted_ = wanted;
  std::erase(resting_, this);
  if (!wanted) Rest();
  if (isComponentComplete()) Load();
}

void LayoutLoader::Rest() {
  const auto* panel = dynamic_cast<const ui::Panel*>(WidgetOf(panel_));
  if (!layout_ || early_ || incubator_ || !panel || panel->early) return;
  restingItems_ = ItemsIn(*layout_);
  resting_.push_back(this);
  int kept = 0;
  for (const LayoutLoader* loader : resting_) kept += loader->restingItems_;
  while (kept > kRestingItems) {
    LayoutLoader* oldest = resting_.front();
    resting_.pop_front();
    kept -= oldest->restingItems_;
    oldest->Unload();
  }
}

void LayoutLoader::Unload() {
  QQuickItem* layout = std::exchange(layout_, nullptr);
  QQmlContext* context = std::exchange(context_, nullptr);
  tried_ = false;
  layout->setVisible(false);
  layout->setParentItem(nullptr);
  // Not from within the binding that hid it; a queued call also runs where the event loop is only stepped.
  QMetaObject::invokeMethod(
      this,
      [layout, context] {
        delete layout;
        // Each making has a context of its own, which would otherwise stay with the loader.
        delete context;
        // Otherwise the allocator keeps what the layout held, for later allocations of the same threads.
        malloc_trim(0);
      },
      Qt::QueuedConnection);
}

void LayoutLoader::componentComplete() {
  QQuickItem::componentComplete();
  Load();
  const auto* panel = dynamic_cast<const ui::Panel*>(WidgetOf(panel_));
  if (!tried_ && panel && panel->early) StartEarly();
}

void LayoutLoader::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (layout_) layout_->setSize(now.size());
}

QUrl LayoutLoader::File() const {
  QString file = QString::fromStdString(std::string(LayoutOf(*WidgetOf(panel_))));
  if (!file.endsWith(".qml")) file += ".qml";
  return qmlEngine(this)->baseUrl().resolved(file);
}

QQmlContext* LayoutLoader::MakeContext() {
  // Hanging the context from the root keeps the ids of enclosing layouts out of sight.
  context_ = new QQmlContext(qmlEngine(this)->rootContext(), this);
  context_->setContextProperty("panel", panel_);
  return context_;
}

void LayoutLoader::Adopt(QObject* root) {
  root->setParent(this);
  layout_ = qobject_cast<QQuickItem*>(root);
  if (layout_) {
    layout_->setParentItem(this);
    layout_->setSize(size());
  }
}

void LayoutLoader::Load() {
  if (!wanted_ || !WidgetOf(panel_)) return;
  if (early_) return FinishEarly();
  if (std::exchange(tried_, true)) return;
  QQmlComponent component(qmlEngine(this), File());
  QObject* root = component.isReady() ? component.beginCreate(MakeContext()) : nullptr;
  if (!root) {
    qWarning().noquote() << component.errorString().trimmed();
    return;
  }
  Adopt(root);
  component.completeCreate();
}

void LayoutLoader::StartEarly() {
  tried_ = true;
  early_ = std::make_unique<QQmlComponent>(qmlEngine(this), File(), QQmlComponent::Asynchronous);
  if (early_->isLoading()) {
    connect(early_.get(), &QQmlComponent::statusChanged, this, &LayoutLoader::CreateEarly);
  } else {
    CreateEarly();
  }
}

void LayoutLoader::CreateEarly() {
  if (!early_ || early_->isLoading() || incubator_) return;
  if (!early_->isReady()) {
    // Shown, it is tried once more the ordinary way, which says what is wrong with it.
    early_.release()->deleteLater();
    tried_ = false;
    return;
  }
  incubator_ = std::make_unique<Incubator>(*this);
  early_->create(*incubator_, MakeContext());
}

// As in `Load`, the layout has its place before its bindings are first evaluated.
void LayoutLoader::Incubator::setInitialState(QObject* root) { loader_.Adopt(root); }

void LayoutLoader::Incubator::statusChanged(Status status) {
  if (status == Error) {
    for (const QQmlError& error : errors()) qWarning().noquote() << error.toString();
    loader_.layout_ = nullptr;
  } else if (status != Ready) {
    return;
  }
  // The component is not needed any more; the incubator goes with the next event, not from inside its call.
  QMetaObject::invokeMethod(
      &loader_,
      [&loader = loader_] {
        loader.incubator_.reset();
        loader.early_.reset();
      },
      Qt::QueuedConnection);
}

void LayoutLoader::FinishEarly() {
  if (incubator_) {
    if (incubator_->isLoading()) incubator_->forceCompletion();
    return;
  }
  // Wanted before its layout was even compiled: it is made at once, as any other.
  early_.reset();
  tried_ = false;
  Load();
}

}  // namespace desktop
