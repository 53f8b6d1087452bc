#include "game/shell/localization/localize.h"

namespace game {

std::string Localize(std::string_view slug) { return std::string(slug); }  // UNBUILT

}  // namespace game
