#pragma once

#include "game/combat/fighters/fighter_actor.h"

namespace game {

class EffectController;
struct Skill;
struct SkillLook;

// The skill book's stage, where the character's model shows a skill on a training dummy. Nothing here
// strikes. The hub's skill camera stands on it.
class SkillViewManager : public engine::Component {
 public:
  SkillViewManager();

  void SetShown(bool shown);
  void SkillView(const Skill& skill);
  void ImmediatelyShutdown(const Skill& skill);
  // Restarts that effect of the class, with its sound.
  void Effect(int code);
  void AnimationWithCode(int code);

  engine::Object& model;
  engine::Animator& anim;
  engine::SoundSource& soundSource;
  Effects skillEffects;

 private:
  struct Shown {
    int skill;
    EffectController* controller;
  };

  void Furnish();
  void Equip(engine::Object& effect, const SkillLook& look, engine::Object& dummy);

  std::vector<Shown> effects_;
};

}  // namespace game
