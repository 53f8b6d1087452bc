#pragma once

#include "game/combat/fighters/ability.h"
#include "game/combat/fighters/fighter_actor.h"

namespace game {

using EnemyHandles = std::vector<engine::Handle<EnemyController>>;

// A hero that fights the spawner's enemies: the player, the companion or the tutorial's hero.
class FieldFighter : public FighterActor {
 public:
  // One request to attack: looks for a target, or swings at the one in reach.
  virtual void AttackButton() = 0;
  // Its target has died.
  void DeathEnemy();
  virtual void DropTarget() { target = nullptr; }

  Ability& ability;
  engine::Handle<EnemyController> target;
  // How far it looks for enemies, as a squared distance; and what the last search saw.
  float findEnemyDistance;
  bool distanceInTarget = false;
  float targetDistance = 0;
  // Whether a plain swing hits everything in front of it.
  bool rangeAttack = false;

 protected:
  static constexpr float kAreaSwingDegrees = 135;

  FieldFighter(Users user, SoftBar& healthBar, SoftBar& manaBar);

  std::optional<engine::Vec3> TargetPosition() const override;
  // Among the enemies that are alive and not frozen.
  virtual bool MayTarget(const EnemyController&) const { return true; }
  virtual float ReachAgainst(const EnemyController& enemy) const;
  // Makes the nearest enemy the target, or none.
  void getClosestEnemy();
  bool TargetInReach() const;

  void Strike(EnemyController& enemy, float knockBack);
  // Those within a cone of so many degrees ahead; all of them for 0.
  void StrikeCone(EnemyHandles enemies, float degrees, float knockBack);
  // Frees the caster. Type 0 starts the running skill's cool-down; any other makes it ready at once.
  void FinishSkill(int type);
};

}  // namespace game
