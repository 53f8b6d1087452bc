/*
 * Spends skill points and fills the skill bar. WantedOnBar is the shared plan: learning raises its
 * skills together with the passives, and the bar is filled from the same list. The pointers refer
 * to the manager's own skills, so levels and slots read through them after a tap are current.
 */
#include "driver/skills.h"

#include <algorithm>

#include "game/combat/player/player_controller.h"
#include "game/combat/skills/skill_item.h"
#include "game/combat/skills/skill_manager.h"
#include "game/inventory/goods_manager.h"
#include "sim/habits.h"

namespace sim {
namespace {

using namespace game;

// The skills that are meant for the bar: the latest attacks, and buffs while there is room.
std::vector<const Skill*> WantedOnBar() {
  std::vector<const Skill*> wanted;
  for (const Skill_Item* entry : SkillManager::instance().all_SkillList) {
    const Skill& skill = entry->skill_Info;
    if (skill.property != SkillProperty::패시브 && skill.grade <= PlayerController::instance().classGrade)
      wanted.push_back(&skill);
  }
  // Descending by property, then by grade within a property; the stable sort keeps the manager's
  // order among equals. The cut that follows therefore drops the lowest ranked.
  std::ranges::stable_sort(wanted, std::greater{},
                           [](const Skill* skill) { return std::pair(skill->property, skill->grade); });
  wanted.resize(std::min<std::size_t>(wanted.size(), SkillController::kSlots));
  return wanted;
}

// The lowest of the bar's skills and the passives; null when there are not the points for that one.
const Skill* NextToLearn() {
  std::vector<const Skill*> skills = WantedOnBar();
  for (const Skill_Item* entry : SkillManager::instance().all_SkillList) {
    const Skill& skill = entry->skill_Info;
    if (skill.property == SkillProperty::패시브 && skill.grade <= PlayerController::instance().classGrade)
      skills.push_back(&skill);
  }
  std::erase_if(skills, [](const Skill* skill) { return skill->level >= skill->maxLevel; });
  if (skills.empty()) return nullptr;
  // The first of the lowest level wins a tie. A dearer skill that is lowest holds back the others
  // until its points are there, which keeps the levels even.
  const Skill* lowest = std::ranges::min(skills, {}, &Skill::level);
  return GoodsManager::instance().Goods_Compare(Goods::SkillPoint, lowest->consomePoint) ? lowest : nullptr;
}

void Select(Player& player, const Skill& skill) {
  if (!SkillManager::instance().IsOpen()) player.Tap("hud/top/skills/open");
  // The tab is tapped only when the entry is not already within reach.
  if (!player.game.Reachable(driver::SkillEntry(skill.id))) player.Tap(driver::SkillTab(skill.id));
  player.Tap(driver::SkillEntry(skill.id));
}

}  // namespace

void LearnSkills(Player& player) {
  // The choice is made anew after each level. A pass that raises nothing would choose the same
  // skill forever, hence the throw.
  while (const Skill* skill = NextToLearn()) {
    const int before = skill->level;
    Select(player, *skill);
    player.Tap("skills/details/levelUp");
    if (skill->level == before) throw driver::Stuck("an affordable skill is not learnt: " + skill->name);
  }
}

void FillSkillBar(Player& player) {
  const std::vector<const Skill*> wanted = WantedOnBar();
  const auto spare = [&wanted](const Skill_Item* entry) {
    return !entry || std::ranges::count(wanted, &entry->skill_Info) == 0;
  };
  const SkillController::Shortcuts& bar = SkillManager::instance().shortcutsSkills;
  for (const Skill* skill : wanted) {
    // Level 0 is a skill not yet learnt, and slot number 0 one that is not on the bar.
    if (skill->level == 0 || skill->slotNumber != 0) continue;
    // An empty slot or one with an unwanted skill will do. This relies on the list being no longer
    // than the bar, so that a missing skill leaves such a slot.
    const auto slot = std::ranges::find_if(bar, spare);
    Select(player, *skill);
    player.Tap("skills/details/register");
    // A skill cannot be replaced while it cools down.
    for (int tries = 0; tries < 200 && skill->slotNumber == 0; ++tries)
      player.Tap(fmt::format("skills/picker/slots/{}", slot - bar.begin()));
    player.ReturnToField();
  }
}

}  // namespace sim
