#pragma once

#include "game/tables/enums.h"

namespace game {

// How a skill is cast, by whoever casts it: the player, the skill book's model or an arena fighter.
struct CastPlan {
  enum class Form {
    // The fighter performs a clip, whose events show the effects and strike.
    Animation,
    // The effect is shown, or shown anew, and the skill's duration runs before its cool-down.
    Timed,
    RestartedTimed,
    // The effect is shown anew, and the cool-down starts at once.
    Instant
  };

  static CastPlan Of(PlayerClass playerClass, int skillId);

  Form form = Form::Animation;
  // The index in the class's effects, for all forms but the first.
  int effect = 0;
  // Until the clip's landing effect.
  bool invincible = false;
  // A tenth of the current health, besides the mana.
  bool costsHealth = false;
};

}  // namespace game
