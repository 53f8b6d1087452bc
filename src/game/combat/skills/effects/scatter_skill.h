#pragma once

#include "game/combat/skills/effects/skill_area.h"

namespace engine {
class SoundSource;
}

namespace game {

// An area that strikes each enemy as it enters, and all of them once more in a burst after `time`.
class ScatterSkill final : public SkillArea {
 public:
  explicit ScatterSkill(const SkillLook& look);

  void Attack() { StrikeAll(Blow(0)); }

  float time;
  int currentSkill;
  // A weapon's special has no skill, and deals `damagePercent`.
  float damagePercent;
  bool specialSkill;
  float defaultVolume = 1;

 private:
  void OnEnabled() override;
  void OnEntered(EnemyController& enemy) override;
  SkillBlow Blow(float knockBack) const;

  engine::SoundSource& sound;
  engine::RoutineHandle burst_;
};

}  // namespace game
