#include "desktop/view3d/scene_view.h"

#include <QOpenGLFramebufferObject>
#include <QQmlEngine>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>

#include "desktop/bridge/widget_node.h"
#include "desktop/pictures/pictures.h"
#include "desktop/view3d/frame_composer.h"
#include "desktop/view3d/frame_painter.h"
#include "desktop/view3d/mesh.h"
#include "platform/engine/camera.h"
#include "platform/ui/controls.h"

namespace desktop {
namespace {

constexpr int kSamples = 4;
constexpr float kLeastRenderScale = 0.25f;
// Not a power of two, as a preview seldom is: the driver compiles those apart.
constexpr QSize kRehearsalSize{36, 36};

class SceneRenderer : public QQuickFramebufferObject::Renderer {
 public:
  explicit SceneRenderer(bool world) : world_(world) {}

 private:
  void synchronize(QQuickFramebufferObject* item) override {
    frame_ = static_cast<SceneView*>(item)->frame();
    hidden_ = !item->isVisible();
    if (framebufferObject() && framebufferObject()->size() != Wanted()) invalidateFramebufferObject();
  }

  // A hidden view keeps a target of one pixel: a preview's multisampled one is the largest thing a closed
  // window holds, and it is made again in the frame that shows the view once more.
  QSize Wanted() const { return frame_ && !hidden_ ? frame_->size : QSize(1, 1); }

  QOpenGLFramebufferObject* createFramebufferObject(const QSize&) override {
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    // Without a graphics card, smooth edges are affordable only for the few pixels of a preview.
    format.setSamples(hidden_ || (world_ && painter_.software()) ? 0 : kSamples);
    return new QOpenGLFramebufferObject(Wanted(), format);
  }

  void render() override {
    if (frame_ && !hidden_) painter_.Paint(*frame_);
    if (world_ && frame_ && !hidden_ && !rehearsed_ && ++pictures_ > 1 && ShowsFigures(*frame_))
      RehearsePreview();
    QQuickOpenGLUtils::resetOpenGLState();
  }

  // Characters and such, which previews show.
  static bool ShowsFigures(const Frame& frame) {
    return std::ranges::any_of(frame.figures, [](const Figure& figure) { return !figure.mesh->scenery; });
  }

  // A driver that draws on the processor compiles its programs anew for a multisampled target, and once more
  // for resolving it: on a preview's first showing, that took longer than all else. The world's own figures,
  // drawn small into such a target that is then resolved as a preview's is, have that done ahead, once in a
  // window's life and past its first picture.
  void RehearsePreview() {
    rehearsed_ = true;
    Frame rehearsal = *frame_;
    std::erase_if(rehearsal.figures, [](const Figure& figure) { return figure.mesh->scenery; });
    rehearsal.clearColor = engine::Color{0, 0, 0, 0};
    rehearsal.size = kRehearsalSize;
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    format.setSamples(kSamples);
    QOpenGLFramebufferObject sampled(kRehearsalSize, format);
    QOpenGLFramebufferObject resolved(kRehearsalSize);
    sampled.bind();
    auto* gl = QOpenGLContext::currentContext()->functions();
    gl->glViewport(0, 0, kRehearsalSize.width(), kRehearsalSize.height());
    painter_.Paint(rehearsal);
    QOpenGLFramebufferObject::blitFramebuffer(&resolved, &sampled);
    framebufferObject()->bind();
    gl->glViewport(0, 0, framebufferObject()->width(), framebufferObject()->height());
  }

  const bool world_;
  FramePainter painter_;
  std::shared_ptr<const Frame> frame_;
  int pictures_ = 0;
  bool rehearsed_ = false;
  bool hidden_ = false;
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

void SceneView::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickFramebufferObject::itemChange(change, value);
  // Hidden, it lets its target go.
  if (change == ItemVisibleHasChanged) update();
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
