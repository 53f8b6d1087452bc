#pragma once

#include "desktop/view3d/frame.h"
#include "platform/engine/overhead.h"

namespace desktop {

class Atlas;

// Adds bars, names and floating texts to a frame's overlay. Lengths are those of a screen 1080 high.
class OverlaySketch {
 public:
  OverlaySketch(Atlas& atlas, Frame& frame);

  void Bar(const engine::WorldBar& bar);
  void Label(const engine::WorldLabel& label);
  void Floating(const engine::FloatingTexts::Entry& entry);

 private:
  // None for a place that is out of view.
  std::optional<glm::vec2> OnScreen(glm::vec3 place) const;
  void Box(glm::vec2 corner, glm::vec2 size, glm::vec4 topInk, glm::vec4 bottomInk);
  void Text(const std::string& text, glm::vec2 center, float height, glm::vec4 topInk, glm::vec4 bottomInk);

  Atlas& atlas_;
  Frame& frame_;
  float pixel_;
};

}  // namespace desktop
