/*
 * Keeps the list of enemies inside an effect's capsule and deals blows to them. The trigger's
 * callbacks add and remove entries, `OnEntered` lets a subclass react to a newcomer, and
 * `StrikeAll` goes through the list.
 */
#include "game/combat/skills/effects/skill_area.h"

#include <algorithm>

#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/player/hero_controller.h"
#include "game/combat/skills/effects/skill_look.h"
#include "game/combat/skills/skill_manager.h"
#include "platform/engine/trigger.h"

namespace game {

void SkillBlow::Strike(EnemyController& enemy) const {
  enemy.TakeDamage(HeroController::instance().ability, skill, skill ? 0 : damagePercent, knockBack);
}

const Skill_Item* SkillEntry(int id) { return SkillManager::instance().all_SkillList.at(id); }

SkillArea::SkillArea(const SkillLook& look) {
  const auto enter = [this](engine::Trigger& body) {
    auto* enemy = body.object().Find<EnemyController>();
    if (!enemy || std::ranges::find(targets, enemy, &engine::Handle<EnemyController>::get) != targets.end())
      return;
    // A dead enemy is listed too, but not reported. Listing comes before the report, so that a
    // blow which empties the list takes this enemy out as well.
    targets.push_back(enemy);
    if (!enemy->death) OnEntered(*enemy);
  };
  const auto leave = [this](engine::Trigger& body) {
    std::erase(targets, body.object().Find<EnemyController>());
  };
  object()
      .Add<engine::CapsuleTrigger>("SkillEffect", engine::kUp, look.Value("radius"))
      .Watch("Enemy", enter, leave);
}

void SkillArea::StrikeAll(const SkillBlow& blow) {
  std::erase(targets, nullptr);
  // A kill may end a mode's run, which stops all skills and empties the list.
  for (const auto& enemy : std::vector(targets)) {
    // Checked for each one in turn, since an earlier blow may have ended it.
    if (enemy && !enemy->death) blow.Strike(*enemy);
  }
}

}  // namespace game
