#pragma once

#include <cstdint>

#include "platform/engine/random.h"

// What hits on heroes and hits on enemies have in common.
namespace game {

// From 0 to 1000, both included.
inline int RollPerMille() { return engine::RandomInt(0, 1001); }

// Defence gives ever less: 30,000 of it halve the damage.
inline double AfterDefence(double damage, std::int64_t defence) {
  constexpr float kScale = 3000;
  if (defence < 1) return damage;
  return damage * (kScale / (static_cast<float>(defence) * 0.1f + kScale));
}

}  // namespace game
