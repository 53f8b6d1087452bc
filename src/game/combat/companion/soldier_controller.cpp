/*
 * Drives the companion frame by frame and turns animation clip events into hits. OnFrame chooses
 * between standing still, attacking, chasing and following the player, while AttackButton finds a
 * target or starts the attack animation. The damage itself is dealt later, when a clip event calls
 * Attack, RangeAttack or the skill handlers. Target choice depends on the hero's current target
 * and on the quest, through MayTarget.
 */
#include "game/combat/companion/soldier_controller.h"

#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/fighters/combat_settings.h"
#include "game/combat/fighters/movement.h"
#include "game/combat/fighters/surroundings.h"
#include "game/combat/player/attack_button_controller.h"
#include "game/combat/player/hero_controller.h"
#include "game/tables/world/enemy.h"
#include "platform/engine/animator.h"
#include "platform/engine/nav_agent.h"
#include "platform/engine/trigger.h"

namespace game {
namespace {

using engine::ClipEvent;

// Two distances keep the companion from starting and stopping at a single border. At a distance of
// 4 it stays put if it was standing, but keeps walking if it was already on its way.
constexpr float kFollowsBeyond = 4.5f;
constexpr float kStopsWithin = 3;

}  // namespace

SoldierController::SoldierController(SoftBar& healthBar, SoftBar& manaBar)
    : FieldFighter(Users::부관, healthBar, manaBar),
      AttackRangeCollider(object().Add<engine::CapsuleTrigger>("Soldier", engine::kUp, 0.0f)) {
  rangeAttack = CombatSettings("companion")["rangeAttack"].AsBool();
  anim.On("RangeAttack", [this](const ClipEvent& event) { RangeAttack(event.floatValue); });
  anim.On("Skill_Start", [this](const ClipEvent& event) { Skill_Start(event.floatValue); });
  anim.On("Skill_End", [this](const ClipEvent& event) { Skill_End(event.intValue); });
}

void SoldierController::OnFrame() {
  const HeroController& player = HeroController::instance();
  if (allStop || player.deathOn || player.allStop) return StandStill();

  const bool fightMode = AttackButtonController::getButtonDown() || player.autoCombat || QuestFighting();
  // May find a target, so it runs before the target is tested below.
  if (fightMode) AttackButton();
  if (fightMode && target) {
    if (TargetInReach()) {
      TurnToTarget();
      return AttackStatusChange(true);
    }
    Chase(target->object().position(), true);
  } else if (attackOn) {
    TurnToTarget();
    return AttackButton();
  } else {
    FollowPlayer();
  }
  FollowPath();
}

void SoldierController::FollowPlayer() {
  const HeroController& player = HeroController::instance();
  const bool follows = DistanceBetween(*this, player) > (moveOn ? kStopsWithin : kFollowsBeyond);
  MoveStatusChange(follows);
  if (follows) {
    navAgent.GoTo(player.object().position());
  } else {
    DashStatusChange(false);
  }
}

void SoldierController::AttackButton() {
  // A call that has to search does not attack yet; the swing waits for a later call.
  if (!target) return getClosestEnemy();
  TargetInReach() ? AttackAnimationOn() : AttackStatusChange(false);
}

// Keeps the companion off the enemy the hero is fighting. Bosses are the exception, as both may
// strike one, but while a quest names an enemy that exception does not apply and only untaken
// enemies with the wanted id pass.
bool SoldierController::MayTarget(const EnemyController& enemy) const {
  const bool taken = HeroController::instance().target == &enemy;
  if (const std::optional<int> wanted = QuestEnemy()) return !taken && enemy.info->id == *wanted;
  return enemy.isBoss || !taken;
}

// The passive sum is a fraction on top of normal speed: 0.25 plays the clips at 1.25.
void SoldierController::AttackSpeedRfresh() { anim.speed = 1 + PassiveSum(SkillAbility::공격속도); }

void SoldierController::CurrentAnimSet(const std::string& state) {
  FieldFighter::CurrentAnimSet(state);
  // Reads currentAnim, so the base class has to handle the new state first.
  WingStatusChange(currentAnim != AnimationState::Idle);
}

void SoldierController::Attack() {
  if (!target) return;
  // With the area setting on, a plain attack still needs a target to begin, but then strikes the
  // enemies in the trigger volume that lie within the swing's cone.
  if (rangeAttack) return RangeAttack(kAreaSwingDegrees);
  PlayAttackSound();
  Strike(*target, 0);
}

void SoldierController::RangeAttack(float angle) {
  if (targets.empty()) return;
  PlayAttackSound();
  StrikeCone(targets, angle, 0);
}

void SoldierController::Skill_Start(float radius) { AttackRangeCollider.radius = radius; }

void SoldierController::Skill_End(int type) {
  FinishSkill(type);
  // The radius is closed only after FinishSkill, since Skill_Start opened the volume for this
  // skill.
  AttackRangeCollider.radius = 0;
}

}  // namespace game
