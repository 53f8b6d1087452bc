// How an enemy moves and strikes. enemy_damage.cpp has the hits on it, enemy_death.cpp its end and return.
#include "game/combat/enemies/enemy_controller.h"

#include <algorithm>

#include "game/combat/companion/soldier_manager.h"
#include "game/combat/fighters/movement.h"
#include "game/combat/fighters/surroundings.h"
#include "game/combat/player/hero_controller.h"
#include "game/world/maps/map_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/nav_agent.h"
#include "platform/engine/trigger.h"

namespace game {
namespace {

using engine::RandomFloat;
using engine::Seconds;

constexpr float kArrivalMetres = 0.1f;
constexpr float kTauntedSpeedFactor = 2;

// The buff belongs to no single enemy, so it provokes them all at once.
bool Taunted() { return BuffSum(SkillAbility::도발) > 0; }

// Keeps the enemy in a fighter's list for as long as it is inside that fighter's volume.
void ListWhileInside(EnemyController& enemy, std::string_view tag, EnemyHandles& (*list)()) {
  // The list is fetched anew at each event, so no reference to it is kept. The count keeps a
  // second entry from listing the enemy twice, and a corpse is not listed.
  const auto enter = [&enemy, list](engine::Trigger&) {
    if (!enemy.death && std::ranges::count(list(), &enemy, &engine::Handle<EnemyController>::get) == 0)
      list().push_back(enemy);
  };
  enemy.mainCollider->Watch(tag, enter, [&enemy, list](engine::Trigger&) { std::erase(list(), &enemy); });
}

}  // namespace

void EnemyController::OnCreated() {
  // `Die` moves the collider away, and `Revive` needs this to put it back.
  colliderCenter = mainCollider->center;
  ListWhileInside(*this, "SkillTrigger",
                  []() -> EnemyHandles& { return HeroController::instance().skillTargets; });
  ListWhileInside(*this, "AttackTrigger",
                  []() -> EnemyHandles& { return HeroController::instance().attackTargets; });
  ListWhileInside(*this, "Soldier",
                  []() -> EnemyHandles& { return SoldierManager::instance().soldier.targets; });

  // The collider and one of the two players must be set by now; neither is checked.
  engine::Animator& clips = anim ? *anim : *animation;
  clips.On("Attack", [this] { Attack(); });
  clips.On("AttackInit", [this] { AttackInit(); });
  clips.On("CurrentAnimSet", [this](const engine::ClipEvent& event) { CurrentAnimSet(event.text); });
}

// The clip's event lands the blow, not `Pursue`. An enemy that dies, is frozen or loses its target
// in mid-swing therefore does no damage.
void EnemyController::Attack() {
  if (!death && !allstop && target) target->TakeDamage(*this);
}

void EnemyController::CurrentAnimSet(std::string_view state) {
  if (state == "Idle") {
    currentAnim = AnimationState::Idle;
  } else if (state == "Run") {
    currentAnim = AnimationState::Run;
    attacking = false;
  } else {
    // Any other name counts as an attack.
    currentAnim = state == "Hit" ? AnimationState::Hit : AnimationState::Attack;
  }
}

void EnemyController::GiveUp() {
  target = nullptr;
  hit = false;
  runningAway = true;
}

void EnemyController::PlayIdle() {
  if (anim) return anim->Play("Idle");
  PlayClip("idle", AnimationState::Idle);
}

// Running home goes before everything else. A hit on the way can set `hit` again, but the enemy
// turns back only after it has arrived.
void EnemyController::OnFrame() {
  if (death || allstop) return;
  const bool taunted = Taunted();
  if (runningAway) {
    RunHome(taunted ? runSpeed * kTauntedSpeedFactor : runSpeed);
  } else if (hit || isBoss || taunted) {
    Pursue(taunted);
  } else {
    Patrol();
  }
}

void EnemyController::RunHome(float speed) {
  navAgent->GoTo(spawnPoint);
  if (navAgent->remainingDistance() > kArrivalMetres) return Travel(Gait::Run, speed);
  Rest();
  runningAway = false;
}

// Without a target it does nothing, unless a taunt hands it the hero; the chase then begins on the
// next frame.
void EnemyController::Pursue(bool taunted) {
  if (!target) {
    HeroController& hero = HeroController::instance();
    if (taunted && !NpcTalking() && !hero.deathOn) target = hero.ability;
    return;
  }

  const engine::Vec3 prey = target->object().position();
  if (DistanceBetween(*this, *target) <= attackDistance) {
    // Stays set after the target steps out of reach, until the clip calls `AttackInit` or the run
    // begins. Until then the chase below gets speed 0, so the enemy does not slide along in
    // mid-swing.
    attacking = true;
    Turn(prey);
    return anim ? anim->SetBool("Attack_on", true) : PlayClip("attack", AnimationState::Attack);
  }

  navAgent->GoTo(prey);
  const float speed = taunted ? runSpeed * kTauntedSpeedFactor : runSpeed;
  Travel(Gait::Run, attacking ? 0 : speed);
  // The enemy's own distance from home counts here, not its target's. The target is kept, so a
  // boss takes up the chase again once it is home.
  if (engine::Distance(object().position(), spawnPoint) > moveRange) {
    hit = false;
    runningAway = true;
  }
}

void EnemyController::Patrol() {
  // The handle keeps a second round from starting while one is under way.
  if (!wayPoint_) {
    wayPoint_ = Start(WayPointChange());
    return;
  }
  navAgent->GoTo(currentWayPoint);
  !idle && navAgent->remainingDistance() > kArrivalMetres ? Travel(Gait::Walk, walkSpeed) : Rest();
}

// One round of patrol: up to 1 s until a new point is chosen, 1 to 3 s of walking, 2 to 5 s of
// rest, so 3 to 9 s in all. Time ends the walk, even short of the point. Without a map or points
// the old point stays.
engine::Routine EnemyController::WayPointChange() {
  co_await Seconds(RandomFloat(0, 1));
  if (const MapManager* maps = MapManager::find(); maps && !maps->wayPoints.empty())
    currentWayPoint = maps->wayPoints[engine::RandomInt(0, static_cast<int>(maps->wayPoints.size()))];
  co_await Seconds(RandomFloat(1, 3));
  idle = true;
  co_await Seconds(RandomFloat(2, 5));
  idle = false;
}

void EnemyController::Travel(Gait gait, float speed) {
  SetGait(gait);
  Turn(navAgent->steeringTarget());
  // Steps are taken only in the run state, so an animator's walk clip must report "Run" too, or
  // the enemy turns without moving.
  if (currentAnim == AnimationState::Run) StepForward(object(), speed);
}

void EnemyController::Rest() {
  navAgent->isStopped = true;
  SetGait(Gait::Still);
}

// Clearing "Attack_on" is what ends a swing on an animator with flags. The plain player has no
// walking clip and uses "run" for both gaits.
void EnemyController::SetGait(Gait gait) {
  if (anim) {
    anim->SetBool("Attack_on", false);
    anim->SetBool("Run_on", gait == Gait::Run);
    anim->SetBool("Walk_on", gait == Gait::Walk);
  } else if (gait == Gait::Still) {
    PlayClip("idle", AnimationState::Idle);
  } else {
    PlayClip("run", AnimationState::Run);
    attacking = false;
  }
}

// Called on every frame, so a clip already playing must not be started again. The state changes
// even when the clip is missing, which lets movement go on without it.
void EnemyController::PlayClip(std::string_view clip, AnimationState kind) {
  if (!animation->InState(clip) && animation->HasState(clip)) animation->Play(clip);
  currentAnim = kind;
}

void EnemyController::Turn(engine::Vec3 point) {
  if (currentAnim != AnimationState::Hit) TurnTowards(object(), point, rotSpeed * kQuickTurn);
}

}  // namespace game
