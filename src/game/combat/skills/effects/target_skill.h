#pragma once

#include "game/combat/skills/effects/skill_area.h"

namespace game {

class SkillButton;

// An area that appears on the player's target, strikes a set number of times, and goes.
class TargetSkill final : public SkillArea {
 public:
  // While it plays the object belongs to `effectSpace`, if there is one.
  TargetSkill(const SkillLook& look, engine::Object* effectSpace);

  void ImmediatelyShutdown();

  // Seconds before the first strike, between two, and after the last.
  float attackDelayTime, attackInterval, DisableTime;
  bool attack = true;
  int attackCount;
  float knockBack;
  // Its end starts the button's cool-down anew.
  bool cooltimeStart = true;
  engine::Handle<SkillButton> skill;
  // A weapon's special has no skill, and deals `damagePercent`.
  float damagePercent;
  bool specialSkill;

 private:
  void OnEnabled() override;
  void OnDisabled() override { ImmediatelyShutdown(); }
  engine::Routine Continuation();
  void Strike();

  engine::Handle<engine::Object> effectSpace;
  engine::Quat StartRotation;
  engine::RoutineHandle _Continuation;
  bool running_ = false;
};

}  // namespace game
