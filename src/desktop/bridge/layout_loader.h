#pragma once

#include <QQuickItem>

namespace desktop {

// Loads the layout of `panel` over its own area the first time it is `wanted`, and keeps it.
class LayoutLoader : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QObject* panel MEMBER panel_)
  Q_PROPERTY(bool wanted MEMBER wanted_ WRITE SetWanted)

 public:
  using QQuickItem::QQuickItem;

  void SetWanted(bool wanted);

 private:
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void Load();

  QObject* panel_ = nullptr;
  bool wanted_ = false;
  bool tried_ = false;
  QQuickItem* layout_ = nullptr;
};

}  // namespace desktop
