#include "desktop/bridge/layout_loader.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "desktop/bridge/bridge.h"
#include "desktop/bridge/widget_node.h"

namespace desktop {

void LayoutLoader::SetWanted(bool wanted) {
  wanted_ = wanted;
  if (isComponentComplete()) Load();
}

void LayoutLoader::componentComplete() {
  QQuickItem::componentComplete();
  Load();
}

void LayoutLoader::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (layout_) layout_->setSize(now.size());
}

void LayoutLoader::Load() {
  const ui::Widget* panel = WidgetOf(panel_);
  if (!wanted_ || !panel || std::exchange(tried_, true)) return;
  QString file = QString::fromStdString(std::string(LayoutOf(*panel)));
  if (!file.endsWith(".qml")) file += ".qml";
  QQmlEngine* engine = qmlEngine(this);
  QQmlComponent component(engine, engine->baseUrl().resolved(file));

  // Hanging the context from the root keeps the ids of enclosing layouts out of sight.
  auto* context = new QQmlContext(engine->rootContext(), this);
  context->setContextProperty("panel", panel_);
  QObject* root = component.isReady() ? component.beginCreate(context) : nullptr;
  if (!root) {
    qWarning().noquote() << component.errorString().trimmed();
    return;
  }
  root->setParent(this);
  layout_ = qobject_cast<QQuickItem*>(root);
  if (layout_) {
    layout_->setParentItem(this);
    layout_->setSize(size());
  }
  component.completeCreate();
}

}  // namespace desktop
