#pragma once

#include <QAbstractItemModel>
#include <QObject>

#include "desktop/bridge/look.h"
#include "platform/engine/handle.h"

namespace desktop {

class Bridge;
class WidgetModel;

// What the kit knows as `live`: a widget's look as of the last frame, and the input that it takes.
class WidgetState : public QObject, private Look {
  Q_OBJECT
  Q_PROPERTY(bool shown MEMBER shown NOTIFY changed)
  Q_PROPERTY(int showings MEMBER showings NOTIFY changed)
  Q_PROPERTY(float alpha MEMBER alpha NOTIFY moved)
  Q_PROPERTY(QColor tint MEMBER tint NOTIFY changed)
  Q_PROPERTY(bool tinted READ tinted NOTIFY changed)
  Q_PROPERTY(bool blocking MEMBER blocking NOTIFY changed)
  Q_PROPERTY(bool interactable MEMBER interactable NOTIFY changed)
  Q_PROPERTY(bool tappable MEMBER tappable NOTIFY changed)
  Q_PROPERTY(QString text MEMBER text NOTIFY changed)
  Q_PROPERTY(bool markup MEMBER markup NOTIFY changed)
  Q_PROPERTY(QString picture MEMBER picture NOTIFY changed)
  Q_PROPERTY(float fill MEMBER fill NOTIFY changed)
  Q_PROPERTY(bool on MEMBER on NOTIFY changed)
  Q_PROPERTY(QStringList options MEMBER options NOTIFY changed)
  Q_PROPERTY(QStringList optionPictures MEMBER optionPictures NOTIFY changed)
  Q_PROPERTY(int index MEMBER index NOTIFY changed)
  Q_PROPERTY(int count MEMBER count NOTIFY changed)
  Q_PROPERTY(int scrollRequests MEMBER scrollRequests NOTIFY changed)
  Q_PROPERTY(bool password MEMBER password NOTIFY changed)
  Q_PROPERTY(QPointF stick MEMBER stick NOTIFY changed)
  Q_PROPERTY(QColor colour MEMBER colour NOTIFY changed)
  // The rows of a list; of any other widget, the child panels that have a layout.
  Q_PROPERTY(QAbstractItemModel* children READ childModel CONSTANT)

 public:
  // A panel with a layout is seen twice. Its host fades, moves and blocks for it as a `Page`, so items within
  // the layout see it `AtRest`.
  enum class Role { Plain, Page, AtRest };

  // `widget` may be null.
  WidgetState(Bridge& bridge, ui::Widget* widget, Role role, QObject* parent);

  // Null once the widget is gone.
  ui::Widget* widget() const { return widget_.get(); }
  Role role() const { return role_; }
  const Look& look() const { return *this; }
  bool tinted() const { return tint != Qt::white; }
  QAbstractItemModel* childModel();
  void Sync();

  Q_INVOKABLE void press();
  Q_INVOKABLE void release(bool inside);
  Q_INVOKABLE void slide(float share);
  Q_INVOKABLE void type(const QString& typed);
  Q_INVOKABLE void submit();
  Q_INVOKABLE void choose(int option);
  Q_INVOKABLE void steer(float right, float up);
  Q_INVOKABLE void letGo();
  Q_INVOKABLE void pick(const QColor& picked);
  Q_INVOKABLE void drag(float right, float down);
  Q_INVOKABLE void markPrepared();

 Q_SIGNALS:
  void changed();
  // Apart from `changed`, because tweens raise it in every frame.
  void moved();

 private:
  // Applies `input` in the next step, if the widget is then a `T`, and within reach unless `always`.
  template <class T, class Input>
  void Post(Input input, bool always = false);
  void SyncChildren();

  Bridge& bridge_;
  engine::Handle<ui::Widget> widget_;
  Role role_;
  WidgetModel* children_ = nullptr;
};

}  // namespace desktop
