#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/object.h"

namespace engine {

// Flat ground at y = 0. Heights of points are ignored.
struct WalkableArea {
  struct Obstacle {
    Vec3 center;
    float radius;
  };

  // Every corner must be in plain sight of the origin.
  std::vector<Vec3> outline;
  std::vector<Obstacle> obstacles;
};

// The walkable ground of the loaded scenes, kept a body's width away from edges and obstacles.
class NavMesh final : public Manager<NavMesh> {
 public:
  static constexpr int kMaxCellCorners = 6;

  // A point on the mesh. It carries the convex cell around it, so that most steps need no search.
  struct Place {
    Vec3 position{};
    std::uint32_t cell = 0;
    int cornerCount = 0;
    std::array<Vec2, kMaxCellCorners> corners{};
  };

  // Throws when the area leaves no room to stand.
  explicit NavMesh(const WalkableArea& area);
  ~NavMesh() override;

  Place Nearest(Vec3 point) const;
  // Moves `place` a short way to `point`, sliding along whatever is in the way. False when it was held back.
  bool Slide(Place& place, Vec3 point) const;
  bool InSight(const Place& from, Vec3 point) const;
  // The corners of the way after `from`. The last is `to`, or the nearest to it that can be reached.
  void FindPath(const Place& from, const Place& to, std::vector<Vec3>& corners) const;

 private:
  struct Data;
  Place PlaceIn(std::uint32_t cell, Vec3 position) const;

  std::unique_ptr<Data> data_;
};

}  // namespace engine
