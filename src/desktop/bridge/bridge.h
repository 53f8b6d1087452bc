#pragma once

#include <QObject>
#include <QQuickItem>
#include <QSizeF>
#include <unordered_map>

#include "desktop/bridge/widget_state.h"
#include "platform/ui/widget.h"

namespace engine {
class App;
}
namespace ui {
class Screen;
}

namespace desktop {

class WidgetNode;

// The layout of a panel; empty for any other widget.
std::string_view LayoutOf(const ui::Widget& widget);

// Shows the widgets of one App to QML, where it is the singleton `Ui`. Once a frame it compares the widgets
// that items show with what they were, and announces the differences.
class Bridge : public QObject {
  Q_OBJECT
  Q_PROPERTY(QAbstractItemModel* canvases READ canvases CONSTANT)
  Q_PROPERTY(QSizeF windowSize MEMBER windowSize_ NOTIFY resized)
  Q_PROPERTY(qreal pixelRatio MEMBER pixelRatio_ NOTIFY resized)
  Q_PROPERTY(int language MEMBER language_ NOTIFY languageChanged)

 public:
  Bridge();

  // Null shows nothing. The App must be replaced here before it is destroyed.
  void Watch(engine::App* app);
  engine::App* app() const { return app_; }
  ui::Screen* screen() const { return screen_; }
  void Sync();
  // `pixelRatio` is how many pixels of a picture to draw for each unit of `size`.
  void Resize(QSizeF size, qreal pixelRatio);

  QAbstractItemModel* canvases() const;
  QObject* NodeOf(ui::Widget& widget);
  // Whether a layout could name the widget, and whether any item has asked to show it.
  bool Knows(const ui::Widget& widget) const;
  bool IsShown(const ui::Widget& widget) const;

  // The state of a widget, kept up to date from now on; a neutral one for null.
  Q_INVOKABLE desktop::WidgetState* show(QObject* widget);
  // The same for the host of a panel's layout.
  Q_INVOKABLE desktop::WidgetState* page(QObject* widget);
  // A row of a list whose size is fixed.
  Q_INVOKABLE QObject* row(QObject* list, int index);
  // Pass `Ui.language`, so that the binding is evaluated again when it changes.
  Q_INVOKABLE QString translate(const QString& slug, int language) const;
  Q_INVOKABLE QString styled(const QString& text, bool markup, int size) const;
  // To be called when an item's height follows from its width, as a wrapped text's does, and has changed.
  // The layouts around it arrange their items again before the next frame: one whose own size stays would
  // otherwise keep the old height, and draw its items over each other.
  Q_INVOKABLE void relayout(QQuickItem* item) const;

  // While probing, the items' input reaches no widget: a press only notes which widget it was meant for. For
  // tools that find out where a finger lands.
  void Probe(bool on);
  bool probing() const { return probing_; }
  // The widget that the last press while probing was meant for, or null.
  ui::Widget* probed() const { return probed_.get(); }
  void NoteProbed(ui::Widget* widget) { probed_ = widget; }

 Q_SIGNALS:
  void resized();
  void languageChanged();
  // After each comparison: the moment for the 3D view to take its own copy of the game's state.
  void synced();

 private:
  void NameChildren(WidgetNode& node);
  static bool IsEarly(const ui::Widget& widget);
  void Retire();

  engine::App* app_ = nullptr;
  ui::Screen* screen_ = nullptr;
  WidgetModel* canvases_;
  WidgetState* neutral_;
  // Parents come before their children.
  std::vector<WidgetNode*> nodes_;
  std::unordered_map<const ui::Widget*, WidgetNode*> byWidget_;
  QSizeF windowSize_{1920, 1080};
  qreal pixelRatio_ = 1;
  int language_ = 0;
  int screenLanguage_ = 0;
  bool probing_ = false;
  engine::Handle<ui::Widget> probed_;
};

}  // namespace desktop
