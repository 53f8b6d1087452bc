#pragma once

#include <map>

#include "desktop/view3d/atlas.h"
#include "desktop/view3d/effect_sketch.h"
#include "desktop/view3d/frame.h"

namespace engine {
class Camera;
}

namespace desktop {

// Turns what a camera of the current App sees into a `Frame`. One serves all the views of a window.
class FrameComposer {
 public:
  explicit FrameComposer(Atlas::PictureSource pictures) : atlas_(std::move(pictures)) {}

  Frame Compose(const engine::Camera& camera, QSize size);

 private:
  // Something that is forgotten once no picture has needed it for a while.
  template <typename T>
  struct Recent {
    T value;
    double lastUsed = 0;
  };

  void AddModel(const engine::Model& model, Frame& frame);
  void AddShadow(const engine::Model& model, const Figure& figure, Frame& frame);
  void AddEffects(const engine::Stage* stage, Frame& frame);
  void AddOverlay(const engine::Stage* stage, Frame& frame);
  Figure FigureAtRest(const std::string& model, const glm::mat4& placement);
  std::shared_ptr<const Mesh> MeshOf(const engine::ModelOutline& outline);
  void Forget();

  Atlas atlas_;
  std::map<std::string, Recent<std::shared_ptr<const Mesh>>> meshes_;
  std::map<int, Recent<Trail>> trails_;  // by the effect's run
};

}  // namespace desktop
