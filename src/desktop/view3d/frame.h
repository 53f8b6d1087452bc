#pragma once

#include <QImage>
#include <memory>
#include <optional>

#include "desktop/view3d/strokes.h"
#include "platform/engine/environment.h"
#include "platform/engine/model.h"

namespace desktop {

struct Mesh;

// Where a camera stands and what it sees.
struct Lens {
  // Whether any of a ball may be in view.
  bool Sees(glm::vec3 center, float radius) const;

  glm::mat4 viewProjection{1};
  glm::vec3 eye{0}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  glm::vec2 spread{1};  // half the width and height that it sees at a distance of 1
  float farDistance = 1;
};

inline bool Lens::Sees(glm::vec3 center, float radius) const {
  const glm::vec3 offset = center - eye;
  const float depth = glm::dot(offset, forward);
  const glm::vec2 aside = glm::abs(glm::vec2(glm::dot(offset, right), glm::dot(offset, up)));
  const glm::vec2 limit = spread * depth + radius * glm::sqrt(1.0f + spread * spread);
  return depth > -radius && depth < farDistance + radius && aside.x < limit.x && aside.y < limit.y;
}

// One posed model.
struct Figure {
  std::shared_ptr<const Mesh> mesh;
  std::vector<glm::mat4> joints;  // from the mesh to the world
  std::vector<bool> partsShown;
  std::vector<engine::Color> slotColors;
  engine::Model::Material material;
};

// Everything one picture shows. It refers to nothing of the game, so the drawing thread may keep it.
struct Frame {
  QSize size;
  Lens lens;
  engine::Environment environment;
  engine::Graphics graphics;
  glm::vec3 towardsLight{0, 1, 0};
  std::optional<engine::Color> clearColor;  // none for the sky
  float time = 0;
  std::optional<glm::vec3> focus;  // what the scenery in front of is seen through to
  std::vector<Figure> figures;
  Strokes effects;  // in the world, shadows first
  Strokes overlay;  // in pixels, from the top left
  QImage atlas;
};

}  // namespace desktop
