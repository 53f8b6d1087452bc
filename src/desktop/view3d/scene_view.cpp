#include "desktop/view3d/scene_view.h"

#include <QOpenGLFramebufferObject>
#include <QQmlEngine>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>

#include "desktop/bridge/widget_node.h"
#include "desktop/pictures/pictures.h"
#include "desktop/view3d/frame_composer.h"
#include "desktop/view3d/frame_painter.h"
#include "platform/engine/camera.h"
#include "platform/ui/controls.h"

namespace desktop {
namespace {

constexpr int kSamples = 4;
constexpr float kLeastRenderScale = 0.25f;

class SceneRenderer : public QQuickFramebufferObject::Renderer {
 public:
  explicit SceneRenderer(bool world) : world_(world) {}

 private:
  void synchronize(QQuickFramebufferObject* item) override {
    frame_ = static_cast<SceneView*>(item)->frame();
    if (frame_ && framebufferObject() && framebufferObject()->size() != frame_->size)
      invalidateFramebufferObject();
  }

  QOpenGLFramebufferObject* createFramebufferObject(const QSize&) override {
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    // Without a graphics card, smooth edges are affordable only for the few pixels of a preview.
    format.setSamples(world_ && painter_.software() ? 0 : kSamples);
    return new QOpenGLFramebufferObject(frame_ ? frame_->size : QSize(1, 1), format);
  }

  void render() override {
    if (frame_) painter_.Paint(*frame_);
    QQuickOpenGLUtils::resetOpenGLState();
  }

  const bool world_;
  FramePainter painter_;
  std::shared_ptr<const Frame> frame_;
};

FrameComposer& ComposerOf(engine::App& app, const QQmlEngine& layouts) {
  if (auto* composer = app.Find<FrameComposer>()) return *composer;
  auto* pictures = static_cast<Pictures*>(layouts.imageProvider("picture"));
  return app.Provide(std::make_shared<FrameComposer>(std::bind_front(&Pictures::Draw, pictures)));
}

}  // namespace

SceneView::SceneView() {
  setMirrorVertically(true);
  setTextureFollowsItemSize(false);
  setOpacity(0);
}

QQuickFramebufferObject::Renderer* SceneView::createRenderer() const { return new SceneRenderer(world_); }

void SceneView::componentComplete() {
  QQuickFramebufferObject::componentComplete();
  connect(bridge_, &Bridge::synced, this, &SceneView::Sync);
}

void SceneView::Sync() {
  if (!isVisible() || !window()) return;
  const engine::Camera* camera = bridge_->app() ? FindCamera() : nullptr;
  if (camera && !PixelSize().isEmpty()) {
    FrameComposer& composer = ComposerOf(*bridge_->app(), *qmlEngine(this));
    frame_ = std::make_shared<Frame>(composer.Compose(*camera, PixelSize()));
    pictured_ = camera->object();
    update();
  }
  setOpacity(pictured_ ? 1 : 0);
}

const engine::Camera* SceneView::FindCamera() const {
  if (world_) return engine::Camera::Main();
  const auto* viewport = dynamic_cast<ui::Viewport*>(WidgetOf(widget_));
  const auto* camera = viewport && viewport->camera ? viewport->camera->Find<engine::Camera>() : nullptr;
  return camera && camera->live() ? camera : nullptr;
}

QSize SceneView::PixelSize() const {
  const float share = world_ ? std::max(engine::Use<engine::Graphics>().renderScale, kLeastRenderScale) : 1;
  return (mapRectToScene(boundingRect()).size() * window()->devicePixelRatio() * share).toSize();
}

}  // namespace desktop
