#pragma once

#include <vector>

#include "game/combat/fighters/users.h"
#include "platform/engine/object.h"

namespace engine {
class Animator;
class CapsuleTrigger;
class Model;
class NavAgent;
class WorldBar;
}  // namespace engine

namespace game {

class Ability;
class Skill_Item;
struct Enemy;

// One enemy in the scene: it patrols, chases, strikes, runs home, dies and comes back. `Spawner::Place` makes
// one; its body is tagged "Enemy".
class EnemyController : public engine::Component {
 public:
  // Arms it with full health. When reused it fades in, and is alive only once that has ended.
  void Set(bool reUse);
  // Puts a dead one back near its spawn point.
  void ReUse();
  // The only way to hurt it; the killing hit also pays the rewards. `damagePercent` is the share of the
  // attacker's damage when there is no skill, 0 for a plain swing.
  void TakeDamage(Ability& attacker, const Skill_Item* skill, float damagePercent, float knockBack);
  // Forgets its target and walks home.
  void GiveUp();
  void PlayIdle();

  // Events of the clips.
  void Attack();
  void AttackInit() { attacking = false; }
  void CurrentAnimSet(std::string_view state);

  // Its place in the map's list of spawn points.
  int spawn_Id = 0;
  // A row of the table, or a mode's scaled copy, which must outlive it.
  Enemy* info = nullptr;
  double currentHp = 0;
  bool isDungeonMonster = false, isIllusionMonster = false, isBoss = false;
  // Frozen; provoked; dead; within reach of its target; on its way home; pausing on patrol.
  bool allstop = false, hit = false, death = false, attacking = false, runningAway = false, idle = false;
  engine::Handle<Ability> target;
  AnimationState currentAnim = AnimationState::Idle;

  float attackDistance = 0;
  // How far from `spawnPoint` it lets itself be provoked and drawn.
  float moveRange = 0;
  float walkSpeed = 0, runSpeed = 0, rotSpeed = 0;
  engine::Vec3 spawnPoint{}, currentWayPoint{};

  // It has one of these two: an animator with flags, or a plain player of "idle", "run", "attack" and "die".
  engine::Animator* anim = nullptr;
  engine::Animator* animation = nullptr;
  engine::NavAgent* navAgent = nullptr;
  engine::CapsuleTrigger* mainCollider = nullptr;
  engine::WorldBar* healthBar = nullptr;
  std::vector<engine::Model*> renderers;
  // Each of these may be missing.
  engine::Object* targetUI = nullptr;
  engine::Object* hitEffect = nullptr;
  engine::Object* levelUpEffect = nullptr;

 private:
  enum class Gait { Still, Walk, Run };

  void OnCreated() override;
  void OnFrame() override;

  void RunHome(float speed);
  void Pursue(bool taunted);
  void Patrol();
  void Travel(Gait gait, float speed);
  void Rest();
  void SetGait(Gait gait);
  void PlayClip(std::string_view clip, AnimationState kind);
  void Turn(engine::Vec3 point);

  engine::Routine WayPointChange();

  void ApplyHit(Ability& attacker, const Skill_Item* skill, float damagePercent, float knockBack);
  void React(Ability& attacker, float knockBack);
  void ShowHealth();
  void Die();
  void HitAnim();
  engine::Routine Slow(float share);

  engine::Routine DeathMotion();
  engine::Tween Dissolve(float clip, engine::Color edge);
  void ReturnOrLeave();
  void Revive();

  engine::Vec3 colliderCenter{};
  engine::RoutineHandle wayPoint_, slow_;
  engine::Tween hitFlash_;
};

}  // namespace game
