#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "driver/game.h"

namespace sim {

// Uses whatever a finger could, and the back key, at random.
class Monkey {
 public:
  Monkey(driver::Game& game, std::uint64_t seed) : game_(game), random_(seed) {}

  // One input and the pause after it. Returns what it did.
  std::string Act();

 private:
  int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }
  float Share() { return static_cast<float>(Below(101)) / 100; }
  ui::Control* Pick();
  void Use(ui::Control& control);

  driver::Game& game_;
  // Not the game's, whose rolls it would shift.
  std::mt19937_64 random_;
};

}  // namespace sim
