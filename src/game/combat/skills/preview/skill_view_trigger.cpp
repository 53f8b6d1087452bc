/*
 * Each enabling starts the timer afresh, and its end disables the object's `EffectController`;
 * meanwhile every frame moves the object one step towards its target, if any.
 */
#include "game/combat/skills/preview/skill_view_trigger.h"

#include "game/combat/effects/effect_controller.h"

namespace game {

void SkillViewTrigger::OnEnabled() {
  end_.Stop();
  end_ = After(time, [this] { ImmediatelyShutdown(); });
}

void SkillViewTrigger::OnFrame() {
  if (target) object().SetPosition(engine::MoveTowards(object().position(), target->position(), moveSpeed));
}

void SkillViewTrigger::ImmediatelyShutdown() { object().Get<EffectController>().Disable(); }

}  // namespace game
