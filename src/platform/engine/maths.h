#pragma once

#include <cmath>
#include <concepts>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string_view>

// Y is up, an object's forward is +Z and its right is +X. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kRight{1, 0, 0};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // From "#rrggbb" or "#rrggbbaa"; anything else throws.
  static Color Parse(std::string_view text);
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline float SquaredLength(Vec3 v) { return glm::dot(v, v); }
// The vector without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

// Turns about Z, then X, then Y. A positive X looks down, a positive Y turns right.
Quat Euler(Vec3 degrees);
// The upright rotation whose forward is `direction`.
Quat LookRotation(Vec3 direction);
// `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

// Ties go to the even neighbour.
inline double RoundHalfToEven(double value) { return std::nearbyint(value); }

// Truncates toward zero, and stops at the type's limits instead of wrapping. Not-a-number gives 0.
template <std::integral T>
T Saturate(double value) {
  using Limits = std::numeric_limits<T>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<T>(value);
}

}  // namespace engine
