#pragma once

#include <string>

#include "game/combat/fighters/fighter_actor.h"
#include "game/social/arena/pvp_team.h"

namespace engine {
class CapsuleTrigger;
}

namespace game {

class PVPAbility;
class PVPSkillOperator;
class SoftBar;

// One computer-driven fighter of a one-against-one fight, in the arena and in the guild league. Nobody steers
// it: it seeks the other side's fighter, runs or dashes to it, casts its shortcut skills in slot order and
// swings. Its clips raise the events that strike and run the skill phases.
//
// A fight scene spawns one for each side, and then, in this order: sets `healthMultiple` and calls
// `PVPAbility::Init`, `Set`, `CharacterViewSet`, `PVPSkillOperator::LoadSkills`; places it, adds it to its
// lobby's list of its side, and clears `allStop` when the countdown ends.
class PVPController : public FighterActor {
 public:
  // The fighter template: the model, animator, navigation agent, volumes, sounds and effect objects, with its
  // stats and skills, frozen. The bars may be null. The red fighter carries the tag "Player", the blue one
  // "Enemy".
  static PVPController& Spawn(engine::Object& parent, PVPTeam team, SoftBar* healthBar, SoftBar* manaBar);

  PVPController(PVPTeam team, SoftBar* healthBar, SoftBar* manaBar);

  // The class's reaches, clips and skill effects, and the hair. The class grade and the head are not used.
  void Set(int gender, int playerClass, int classGrade, int hairCode, const std::string& hairColor,
           int headCode);
  // Dresses it from a list of item records. A costume code of -1 is none.
  void CharacterViewSet(int gender, const std::string& itemData, int wingView, int costumeCode, int hairCode,
                        int headCode, engine::Color hairColor);
  void AttackSpeedRefresh();

  // The side's fighter that is nearest within reach, or none.
  void getClosestEnemy();
  void AttackButton();

  // Events of the clips. Angles are those of a cone ahead.
  void Attack() override;
  void DefaultRangeAttack(float angle);
  void RangeAttack(float angle);
  void CameraShake();
  void Skill_Start(float range);
  void Skill_Effect(int num);
  void Skill_End(int type);
  void CurrentAnimSet(const std::string& animName) override;

  // The area swing of the buff that turns plain swings into sweeps.
  void OpenAttackRange();
  void CloseAttackRange();
  // A hit of this fighter's may set off its weapon's special.
  void TryWeaponSpecial();

  bool IsPlayerSide() const { return user == Users::플레이어; }
  // The tag of the volumes that this fighter's effects hit.
  const char* VictimTag() const { return IsPlayerSide() ? "Enemy" : "Player"; }

  const PVPTeam team;
  const Users user;
  PVPAbility& ability;
  PVPSkillOperator& skillOperator;
  bool distanceInTarget = false;
  // As a squared distance.
  float findEnemyDistance;
  bool autoCombat = true;
  bool deathOn = false;
  bool rangeAttack = false;
  bool skillOn = false;
  int skillNum = 0;
  // The wing animator that beats, from 1; 0 for none.
  int currentWing = 0;
  int weaponCode = 0;
  engine::CapsuleTrigger& body;
  engine::CapsuleTrigger& skillRangeCollider;
  engine::CapsuleTrigger& attackRangeCollider;
  ClassEffects skillEffects;
  // By a weapon's `gradeCode`.
  std::vector<engine::Object*> specialSkillEffects;
  PVPTeamList skillTargets, attackTargets;
  engine::Handle<PVPController> target;
  float targetDistance = 0;
  engine::SoundSource& skillSoundSource;

 private:
  void OnFrame() override;
  std::optional<engine::Vec3> TargetPosition() const override;
  void AttackAnimationOn() override;
  // Whether this fighter may shake the camera: the red one, by the player's setting.
  bool Shakes() const;
  void SwingFeedback();
  void Strike(PVPController& victim);
  void StrikeCone(const PVPTeamList& victims, float angle);
  void TrySkills();
  void WatchRanges();
};

}  // namespace game
