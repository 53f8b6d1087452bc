#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/combat/fighters/users.h"
#include "game/tables/enums.h"
#include "platform/engine/object.h"

namespace engine {
class Animator;
class NavAgent;
class SoundSource;
}  // namespace engine

namespace game {

class CharacterSkinController;

// What one class shows and plays, by the index that a clip's event names.
struct Effects {
  std::string name;
  std::vector<engine::Object*> attackEffect;
  std::vector<std::string> attackSound;
};
using ClassEffects = std::array<Effects, kMemberCount<PlayerClass>>;

// The body of a hero, whoever steers it and whatever it fights: its model, its animator with the flags and
// events that every class shares, its swing effects, and its ways of moving.
class FighterActor : public engine::Component {
 public:
  // The name of a class's animator controller, and the picture of its weapon.
  static std::string ControllerOf(PlayerClass playerClass);
  static std::string IconOf(PlayerClass playerClass);

  // Takes the reaches, the clips and the swing effects of a class.
  void AnimSet(PlayerClass newClass);

  void MoveStatusChange(bool on);
  void DashStatusChange(bool on);
  void AttackStatusChange(bool on);
  // All three off.
  void StandStill();
  // Stops walking and swings.
  virtual void AttackAnimationOn();
  // Puts it somewhere else at once.
  void Place(engine::Vec3 position, engine::Quat rotation);

  // Events of the clips.
  virtual void CurrentAnimSet(const std::string& state);
  virtual void Attack() = 0;
  void AttackStart();
  void AttackInit();
  void Effect(int index);
  void DashOn(float speed);
  void DashOff();
  void FootSoundPlay();

  PlayerClass playerClass = PlayerClass::전사;
  // Reaches: against normal enemies, against bosses, and against the current target.
  float defaultDistance, bossDistance;
  float attackDistance = 0;
  // A chase over more than this is a dash.
  float dashDistance;
  float rotspeed, moveSpeed;
  bool attackOn = false, moveOn = false, dashOn = false;
  // From a hit on an enemy until it next stands or walks.
  bool fighting = false;
  // Frozen by a mode, a map change or death.
  bool allStop = false;

  engine::Animator& anim;
  engine::NavAgent& navAgent;
  CharacterSkinController& skin;
  std::string currentAnimStr;
  AnimationState currentAnim = AnimationState::Idle;
  ClassEffects attackEffects;
  int effectNum = 0;

 protected:
  explicit FighterActor(Users user);

  virtual std::optional<engine::Vec3> TargetPosition() const = 0;
  // Turns quickly, as for a swing.
  void TurnToTarget();
  // Walks, or from afar dashes; `FollowPath` does the moving.
  void Chase(engine::Vec3 position, bool mayDash);
  // One step along the agent's path, once the legs are running.
  void FollowPath();
  void PlayAttackSound();
  // Has the wings that it wears beat faster.
  void WingStatusChange(bool moving);

 private:
  void BuildEffects();

  // The distance that the classes that do not shoot dash from.
  std::optional<float> sceneDashDistance_;
  engine::SoundSource& audioSource;
  engine::SoundSource& footSoundSource;
  engine::Object& dashEffect;
};

}  // namespace game
