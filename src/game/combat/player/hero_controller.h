#pragma once

#include "game/combat/fighters/field_fighter.h"

namespace engine {
class CapsuleTrigger;
}

namespace game {

class CombatHud;
class EnemyHealthBar;

// The fighter that the person plays, with joystick and attack button: the player's character in the main
// scene, or the hero of the tutorial. Enemies deal with whichever the scene holds.
class HeroController : public FieldFighter {
 public:
  static HeroController* find();
  static HeroController& instance();

  // Switches automatic combat on or off.
  virtual void AutoCombat();
  void AttackButton() override;
  void AttackAnimationOn() override;
  void DropTarget() override;
  // Follows the attack-speed buff.
  void AttackSpeedRefresh();
  // The volume of area swings.
  void OpenAttackRange();
  void ParkAttackRange();

  // Events of the clips. Angles are those of a cone ahead.
  void Attack() override;
  void DefaultRangeAttack(float angle);
  void RangeAttack(float angle) { SkillHit(angle, swingKnockBack); }
  void Skill_Start(float radius);
  void Skill_Effect(int num);
  void Skill_End(int type);
  void CameraShake();
  void SlowMotion();

  int classGrade = 1;
  // The joystick rests from a press of the attack button until its swing begins.
  bool onJoystick = true;
  bool autoCombat = false;
  bool deathOn = false;
  // Between `Skill_Start` and `Skill_End`.
  bool skillOn = false;
  int skillNum = 0;

  // Enemies inside the two volumes enter themselves into the lists.
  engine::CapsuleTrigger& skillRangeCollider;
  engine::CapsuleTrigger& attackRangeCollider;
  EnemyHandles skillTargets, attackTargets;
  // Filled by the skills. The second is by a weapon's `gradeCode`.
  ClassEffects skillEffects;
  std::vector<engine::Object*> specialSkillEffects;

  CombatHud& hud;
  EnemyHealthBar& targetHealthBar;
  EnemyHealthBar& bossHealthBar;
  engine::Object& autoTrail;
  engine::SoundSource& skillSoundSource;

 protected:
  explicit HeroController(CombatHud& hud);

  // Whether it fights by itself.
  virtual bool Automatic() const { return autoCombat; }
  virtual bool CastsByItself() const = 0;
  virtual bool SkillHitsShake() const;
  void OnCreated() override;

  // Pieces of a frame. `Steer` is true when the joystick has taken the frame.
  void Halt();
  bool JoystickHeld() const;
  bool Steer();
  void Fight();
  void PickSkill();

  void SkillHit(float angle, float knockBack);

  float swingKnockBack = 0;

 private:
  void ChooseTarget();
  void SwingFeedback();
};

}  // namespace game
