#pragma once

#include "platform/engine/camera.h"

namespace game {

// Keeps its object turned like the main camera.
class Billboard : public engine::Component {
  void OnFrame() override {
    if (const engine::Camera* camera = engine::Camera::Main())
      object().SetRotation(camera->object().rotation());
  }
};

}  // namespace game
