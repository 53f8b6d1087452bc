#pragma once

#include "platform/engine/object.h"

namespace game {

// The master's settings of the guild: the least total level of an applicant, the combat-power limit and the
// join method.
class GuildSetting : public engine::Manager<GuildSetting> {
 public:
  void Open() {}   // UNBUILT
  void Close() {}  // UNBUILT
};

}  // namespace game
