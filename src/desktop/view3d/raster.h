#pragma once

#include <glm/glm.hpp>

namespace desktop {

// Calls `plot(x, y, weights)` for each pixel of a picture of `size` whose centre lies in the triangle; the
// weights say how much of each corner the pixel has.
template <typename Plot>
void FillTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::ivec2 size, Plot plot) {
  const auto area = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  const float whole = area(a, b, c);
  if (whole == 0) return;
  const glm::ivec2 low = glm::max(glm::min(a, glm::min(b, c)), 0.0f);
  const glm::ivec2 high = glm::min(glm::max(a, glm::max(b, c)), glm::vec2(size - 1));
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const glm::vec2 pixel(x + 0.5f, y + 0.5f);
      const glm::vec3 weights = glm::vec3(area(pixel, b, c), area(a, pixel, c), area(a, b, pixel)) / whole;
      if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0) plot(x, y, weights);
    }
  }
}

}  // namespace desktop
