#pragma once

#include <cstdint>

namespace sim {

// Plays each class from a first start to the end of the main quest chain, or for so many hours, each in a
// process of its own and all at once, and prints per class whether and when the chain ended, the faults, and
// the level at each hour. Returns non-zero when a class did not finish or had a fault.
int PlayEveryClassToTheEnd(double hours, std::uint64_t seed);

}  // namespace sim
