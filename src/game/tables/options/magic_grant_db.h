#pragma once

#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace game {

struct MagicGrantOptionValues {
  std::string name;
  int ability_Value = 0;
};

struct MagicGrantOption {
  std::string name;
  std::vector<MagicGrantOptionValues> Grade_Options;
};

// Has no rows and no reader: a magic grant's bonus follows from the piece's first main ability.
class MagicGrantDB : public engine::Manager<MagicGrantDB> {
 public:
  std::vector<MagicGrantOption> options;
};

}  // namespace game
