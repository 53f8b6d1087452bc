/*
 * Fixture shared by the skill tests: it shortens the way to the game's singletons and bundles
 * common steps, such as learning a skill, putting it on the bar and pressing it. Presses and
 * selections go through taps on the screen, while levels and goods are set directly. Slots are
 * numbered from 1 here, although the button list counts from 0.
 */
#pragma once

#include "../fight_test.h"
#include "driver/skills.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/skills/skill_operator.h"
#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "platform/storage/storage.h"

namespace game {

using driver::GiveSkill;
using driver::SkillOf;

class SkillTest : public FightTest {
 protected:
  static SkillManager& skills() { return SkillManager::instance(); }
  static SkillOperator& caster() { return SkillOperator::instance(); }
  static SkillButton& Slot(int slot = 1) { return skills().skillController.skillButtons[slot - 1]; }
  static const std::string& SkillFile() { return DataManager::instance().skillSaveFile; }
  static std::string SavedShortcuts() { return storage::Load(SkillFile(), "SkillShortcuts", ""); }
  static std::int64_t Holding(Goods goods) { return GoodsManager::instance().GetGoods(goods); }
  static void SetHolding(Goods goods, std::int64_t count) {
    // Spends everything first, so the result is count whatever was held before.
    GoodsManager::instance().Goods_Decrease(goods, Holding(goods), true);
    GoodsManager::instance().Goods_Increase(goods, count, true);
  }

  void Press(int slot = 1) { game.Tap(Slot(slot).Path()); }
  // Learns the skill, puts it on that slot and presses it.
  Skill& Cast(int id, int slot = 1) {
    Skill& skill = GiveSkill(id, 1, slot);
    Press(slot);
    return skill;
  }
  // Opens the book if need be.
  void Select(int id) {
    if (!skills().IsOpen()) game.Tap("hud/top/skills/open");
    game.Tap(driver::SkillTab(id));
    game.Tap(driver::SkillEntry(id));
  }
  // How many hits of that skill the enemy's wounds amount to.
  static double HitsOn(const EnemyController& enemy, const Skill& skill) {
    // With a total damage of 200 and a skill value of 150, one hit is worth 300, so 600 lost
    // health is 2 hits. Damage and level are read now, so neither may change between cast and
    // count.
    const double each =
        ability().totalDamage * SkillManager::GetAbilityValue(skill, skill.level).value_Float / 100;
    return (enemy.info->maxHealth - enemy.currentHp) / each;
  }
  void RestartGame() {
    game.Restart();
    game.EnterMainScene();
  }
};

}  // namespace game
