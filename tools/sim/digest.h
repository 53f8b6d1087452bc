#pragma once

#include <string>

namespace sim {

// A fingerprint of the save files in a data folder, after the game has quit.
std::string DigestOfSaves(const std::string& dataFolder);

}  // namespace sim
