#pragma once

#include <string_view>

namespace game {

// For families and characters: 2 to 8 digits, Latin letters and Hangul syllables, and outside Korean also
// ideographs.
bool IsValidName(std::string_view name);

}  // namespace game
