#pragma once

#include "game/combat/skills/effects/skill_area.h"

namespace game {

class EffectController;
class SkillButton;

// An area that stays for a while. It strikes each enemy as it enters, and all of them at a fixed period of
// real time. Its object must already carry an `EffectController`.
class LastingSkill : public SkillArea {
 public:
  // Ends it early, and with it the duration on its button.
  void ImmediatelyShutdown();

  float time, repeatTime;
  float knockback;
  bool cameraShake;
  int currentSkill;
  engine::Handle<SkillButton> skill;

 protected:
  LastingSkill(const SkillLook& look, float defaultKnockback);

  void OnEnabled() override;

 private:
  void OnEntered(EnemyController& enemy) override { Blow().Strike(enemy); }
  SkillBlow Blow() const { return {.skill = SkillEntry(currentSkill), .knockBack = knockback}; }
  engine::Routine Continuation();
  void End();

  EffectController& effectController;
  engine::RoutineHandle _Continuation;
};

// One that keeps to the caster, or stands still.
class DurationSkill final : public LastingSkill {
 public:
  explicit DurationSkill(const SkillLook& look) : LastingSkill(look, 0) {}

  engine::Handle<engine::Object> followTarget;

 private:
  void OnFrame() override;
};

// One that wanders from enemy to enemy.
class SkillTrigger final : public LastingSkill {
 public:
  explicit SkillTrigger(const SkillLook& look);

  // Metres a frame.
  float moveSpeed;
  engine::Handle<EnemyController> target;

 private:
  void OnFrame() override;
  void OnDisabled() override { target = nullptr; }
};

}  // namespace game
