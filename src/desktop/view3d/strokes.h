#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace desktop {

// A picture's place in the atlas, in shares of its size.
struct Cell {
  glm::vec2 low{0}, high{0};

  glm::vec2 At(float across, float down) const { return glm::mix(low, high, glm::vec2(across, down)); }
};

// A colour ready for blending. With `shine` 0 it covers what is behind it, with 1 it only adds to it.
inline glm::vec4 Ink(glm::vec3 color, float alpha, float shine = 0) {
  return {color * alpha, alpha * (1 - shine)};
}

// See-through, unlit triangles with pictures from the atlas, drawn in their order by a single call.
class Strokes {
 public:
  struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 ink;
  };
  // A line across a band: its first end takes the top of the cell, its second the bottom.
  struct Rung {
    glm::vec3 first, second;
    glm::vec4 ink;
  };

  // The corners go round.
  void Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
  }
  // `right` and `up` reach from the centre to the edges.
  void Picture(const Cell& cell, glm::vec3 center, glm::vec3 right, glm::vec3 up, glm::vec4 topInk,
               glm::vec4 bottomInk) {
    Quad({center - right + up, cell.At(0, 0), topInk}, {center + right + up, cell.At(1, 0), topInk},
         {center + right - up, cell.At(1, 1), bottomInk}, {center - right - up, cell.At(0, 1), bottomInk});
  }
  // Stretches the cell's middle column along the rungs that `rungAt(0..1)` gives.
  template <typename RungAt>
  void Band(const Cell& cell, int steps, RungAt rungAt) {
    const glm::vec2 top = cell.At(0.5f, 0), bottom = cell.At(0.5f, 1);
    Rung last = rungAt(0.0f);
    for (int step = 1; step <= steps; ++step) {
      const Rung next = rungAt(static_cast<float>(step) / steps);
      Quad({last.first, top, last.ink}, {next.first, top, next.ink}, {next.second, bottom, next.ink},
           {last.second, bottom, last.ink});
      last = next;
    }
  }

  const std::vector<Vertex>& vertices() const { return vertices_; }

 private:
  std::vector<Vertex> vertices_;
};

}  // namespace desktop
