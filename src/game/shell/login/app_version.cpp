/*
 * Supplies the build's version text and turns such a text into numbers, so that 1.10.0 ranks above
 * 1.9.0.
 */
#include "game/shell/login/app_version.h"

#include "platform/text/text.h"

namespace game {

std::string AppVersion() { return HEARTHLINE_VERSION; }

std::array<int, 3> ParseVersion(const std::string& version) {
  const std::vector<std::string> parts = text::Split(version, '.');
  return {text::ParseInt(parts.at(0)), text::ParseInt(parts.at(1)), text::ParseInt(parts.at(2))};
}

}  // namespace game
