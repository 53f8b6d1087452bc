#pragma once

#include "game/combat/fighters/field_fighter.h"

namespace engine {
class CapsuleTrigger;
}

namespace game {

// The companion in the field. It follows the player, and while the player fights it takes on an enemy of its
// own. Its object is switched off while nobody takes part.
class SoldierController final : public FieldFighter {
 public:
  SoldierController(SoftBar& healthBar, SoftBar& manaBar);

  void AttackButton() override;
  // Follows the player's passive attack speed.
  void AttackSpeedRfresh();

  // Events of the clips.
  void CurrentAnimSet(const std::string& state) override;
  void Attack() override;
  void RangeAttack(float angle);
  void Skill_Start(float radius);
  void Skill_End(int type);

  engine::CapsuleTrigger& AttackRangeCollider;
  // The enemies inside that volume.
  EnemyHandles targets;

 private:
  void OnFrame() override;
  bool MayTarget(const EnemyController& enemy) const override;
  void FollowPlayer();
};

}  // namespace game
