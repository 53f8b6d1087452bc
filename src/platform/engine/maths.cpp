/*
 * Colour parsing and the vector and rotation helpers, written so that degenerate input such as a
 * zero vector gives a defined result instead of not-a-number.
 */
#include "platform/engine/maths.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace engine {

Color Color::Parse(std::string_view text) {
  const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
  unsigned bits = 0;
  // Parsing has to reach the end of the text: "#12345g" stops at the g and is refused.
  if (!shaped || std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
    throw std::invalid_argument("not a colour: " + std::string(text));
  }
  // Adds an opaque alpha, so both lengths share the shifts below: ff8000 becomes ff8000ff.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

Vec3 Normalized(Vec3 v) {
  constexpr float kShortest = 0.00001f;
  const float length = glm::length(v);
  return length > kShortest ? v / length : Vec3{};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = Distance(from, to);
  // With 10 to go and a limit of 2.5 it moves a quarter of the way. The zero test avoids dividing
  // by zero when the limit is negative.
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
         glm::angleAxis(angles.z, kForward);
}

Quat LookRotation(Vec3 direction) {
  const Quat yaw = glm::angleAxis(std::atan2(direction.x, direction.z), kUp);
  if (direction.y == 0) return yaw;
  // Negated because a positive turn about X looks down.
  return yaw * glm::angleAxis(std::atan2(-direction.y, glm::length(Flat(direction))), kRight);
}

Quat Slerp(Quat from, Quat to, float t) {
  return glm::normalize(glm::slerp(from, to, std::clamp(t, 0.f, 1.f)));
}

}  // namespace engine
