#pragma once

#include <array>
#include <string>

namespace game {

// "1.0.0"
std::string AppVersion();

// Major, minor and patch, which compare in that order. Throws for a text that has not three whole numbers.
std::array<int, 3> ParseVersion(const std::string& version);

}  // namespace game
