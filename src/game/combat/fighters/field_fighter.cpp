/*
 * Lets a fighter on the field find an enemy, measure its reach and strike. getClosestEnemy picks
 * the target from the spawner's living enemies and sets the attack distance that TargetInReach
 * tests. Blows go through Strike, alone or from StrikeCone, and carry the skill that is running
 * until FinishSkill clears it.
 */
#include "game/combat/fighters/field_fighter.h"

#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/fighters/combat_settings.h"
#include "game/combat/fighters/movement.h"
#include "game/combat/player/attack_button_controller.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/skills/skill_operator.h"
#include "platform/engine/animator.h"

namespace game {

FieldFighter::FieldFighter(Users user, SoftBar& healthBar, SoftBar& manaBar)
    : FighterActor(user),
      ability(object().Add<Ability>(user, healthBar, manaBar)),
      findEnemyDistance(CombatSettings("fighter")["findEnemyDistance"].AsFloat()) {}

void FieldFighter::DeathEnemy() {
  DropTarget();
  // With the attack button still held, the attack goes on without a new press.
  if (AttackButtonController::getButtonDown()) AttackButton();
}

std::optional<engine::Vec3> FieldFighter::TargetPosition() const {
  if (!target) return std::nullopt;
  return target->object().position();
}

float FieldFighter::ReachAgainst(const EnemyController& enemy) const {
  return enemy.isBoss ? bossDistance : defaultDistance;
}

void FieldFighter::getClosestEnemy() {
  const engine::Vec3 here = object().position();
  // Compared with squared lengths, so a setting of 100 finds enemies less than 10 units away.
  float nearest = findEnemyDistance;
  target = nullptr;
  for (const auto& enemy : Spawner::instance().UseList) {
    if (!enemy || enemy->death || enemy->allstop || !MayTarget(*enemy)) continue;
    targetDistance = engine::SquaredLength(enemy->object().position() - here);
    // At equal distances the enemy listed first stays the target.
    if (targetDistance >= nearest) continue;
    nearest = targetDistance;
    target = enemy;
  }
  distanceInTarget = static_cast<bool>(target);
  // Bosses have a reach of their own. Without a target the last value remains, but TargetInReach
  // is false then.
  if (target) attackDistance = ReachAgainst(*target);
}

bool FieldFighter::TargetInReach() const {
  return target && DistanceBetween(*this, *target) <= attackDistance;
}

void FieldFighter::Strike(EnemyController& enemy, float knockBack) {
  enemy.TakeDamage(ability, ability.currentSkill, 0, knockBack);
}

// The list is a copy, because a kill may end a mode's run and empty it.
void FieldFighter::StrikeCone(EnemyHandles enemies, float degrees, float knockBack) {
  // Compares cosines instead of angles: a cone of 120 degrees reaches 60 to each side, so the edge
  // is 0.5. Zero degrees or less strikes all around.
  const float edge = std::cos(glm::radians(degrees / 2));
  for (const auto& enemy : enemies) {
    // Tested at each turn, since an earlier strike may have removed this enemy.
    if (!enemy) continue;
    const engine::Vec3 direction = engine::Normalized(enemy->object().position() - object().position());
    if (degrees <= 0 || glm::dot(direction, object().forward()) > edge) Strike(*enemy, knockBack);
  }
}

void FieldFighter::FinishSkill(int type) {
  // Cleared before the button is told, so the skill no longer counts as running when its cooldown
  // starts.
  if (const Skill_Item* running = std::exchange(ability.currentSkill, nullptr)) {
    Skill& skill = running->skill_Info;
    // Only type 0 with a slot starts the cooldown; otherwise the skill is ready again at once.
    // Slots count from 1, so slot 1 is button 0.
    if (type == 0 && skill.slotNumber > 0) {
      SkillManager::instance().skillController.skillButtons[skill.slotNumber - 1].CooltimeStart();
    } else {
      skill.cooltime = false;
      skill.available = true;
    }
  }
  // Done even when no skill was running, so the caster and the animation are released in any case.
  if (SkillOperator* caster = SkillOperator::find()) caster->available = true;
  anim.SetBool("Skill_on", false);
}

}  // namespace game
