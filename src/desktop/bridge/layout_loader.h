#pragma once

#include <QQmlIncubator>
#include <QQuickItem>
#include <deque>
#include <memory>

class QQmlComponent;
class QQmlContext;

namespace desktop {

// Loads the layout of `panel` over its own area when it is `wanted`. The layout of an early panel is made in
// the background before that, and finished at once when it is wanted sooner. A layout that is no longer
// wanted is kept, so that its panel shows again at once, until the hidden layouts together hold more items
// than a large window; then those hidden longest are let go, and made anew when wanted again. Early layouts
// are always kept.
class LayoutLoader : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QObject* panel MEMBER panel_)
  Q_PROPERTY(bool wanted MEMBER wanted_ WRITE SetWanted)

 public:
  using QQuickItem::QQuickItem;
  ~LayoutLoader() override;

  void SetWanted(bool wanted);

 private:
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void Load();
  void StartEarly();
  void CreateEarly();
  void FinishEarly();
  QQmlContext* MakeContext();
  QUrl File() const;
  void Adopt(QObject* root);
  void Rest();
  void Unload();

  // The loaders of hidden layouts, the one hidden longest first.
  static std::deque<LayoutLoader*> resting_;

  class Incubator : public QQmlIncubator {
   public:
    explicit Incubator(LayoutLoader& loader) : QQmlIncubator(Asynchronous), loader_(loader) {}

   private:
    void setInitialState(QObject* root) override;
    void statusChanged(Status status) override;
    LayoutLoader& loader_;
  };

  QObject* panel_ = nullptr;
  bool wanted_ = false;
  bool tried_ = false;
  QQuickItem* layout_ = nullptr;
  // Of the layout that was made last.
  QQmlContext* context_ = nullptr;
  int restingItems_ = 0;
  std::unique_ptr<QQmlComponent> early_;
  std::unique_ptr<Incubator> incubator_;
};

}  // namespace desktop
