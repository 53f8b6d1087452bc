#pragma once

#include <QQuickFramebufferObject>
#include <memory>

#include "desktop/bridge/bridge.h"
#include "platform/engine/handle.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace desktop {

struct Frame;

// The item that shows a camera's picture: that of its viewport `widget`, or with `world` the main camera's.
class SceneView : public QQuickFramebufferObject {
  Q_OBJECT
  Q_PROPERTY(desktop::Bridge* bridge MEMBER bridge_)
  Q_PROPERTY(QObject* widget MEMBER widget_)
  Q_PROPERTY(bool world MEMBER world_)

 public:
  SceneView();

  Renderer* createRenderer() const override;
  const std::shared_ptr<const Frame>& frame() const { return frame_; }

 private:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void Sync();
  const engine::Camera* FindCamera() const;
  QSize PixelSize() const;

  Bridge* bridge_ = nullptr;
  QObject* widget_ = nullptr;
  bool world_ = false;
  std::shared_ptr<const Frame> frame_;
  // A picture outlasts its camera being switched off, but not its scene.
  engine::Handle<engine::Object> pictured_;
};

}  // namespace desktop
