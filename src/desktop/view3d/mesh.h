#pragma once

#include <QImage>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {
struct ModelOutline;
}

namespace desktop {

// The direction towards the key light, the same in every scene so that a map's shadows can be made once.
inline constexpr glm::vec3 kTowardsSun{0.3586f, 0.8367f, -0.4140f};

// A model's triangles, ready to be drawn.
struct Mesh {
  struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::u8vec4 color;  // the fourth is its glow
    std::uint8_t joint, slot, ripple, unused;
  };
  // Triangles that are drawn or skipped together: those of one part, and in scenery of one square of ground.
  struct Batch {
    int part = 0;
    int firstIndex = 0;
    int indexCount = 0;
    glm::vec3 center{0};
    float radius = 0;
  };

  explicit Mesh(const engine::ModelOutline& outline);

  bool scenery = false;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  // Scenery only: how dark its own shadows make the ground, from `shadeCorner` over `shadeSize` (x and z).
  QImage shade;
  glm::vec2 shadeCorner{0};
  glm::vec2 shadeSize{1};
};

}  // namespace desktop
