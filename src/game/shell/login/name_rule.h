#pragma once

#include <string_view>

namespace game {

// For families and characters: 2 to 8 letters, each a digit, a Latin letter or a Hangul syllable, and outside
// Korean also an ideograph.
bool IsValidName(std::string_view name);

}  // namespace game
