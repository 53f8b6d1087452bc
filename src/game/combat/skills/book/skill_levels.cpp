// The part of `SkillManager` that buys levels and gives them back.
#include <algorithm>

#include "game/characters/totals/ability_manager.h"
#include "game/combat/player/hero_controller.h"
#include "game/combat/skills/book/skill_book.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/skills/skill_operator.h"
#include "game/inventory/goods_manager.h"
#include "game/progression/quests/quest_count.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/media/sound_players.h"

namespace game {
namespace {

using enum SkillAbility;

// The passive sums that the ability totals are made from.
constexpr std::array kInTotals{
    경험치, 공격력, 회피율,     피해감소,           치명확률,           방어력감소,  슬로우,
    흡혈,   마나,   스킬데미지, 일반몬스터추가피해, 보스몬스터추가피해, 치명타데미지};

// By the skill's class grade. Every character has the first two.
constexpr std::array<std::string_view, SkillBook::kGrades> kGradeRefusals{
    "", "", "Skill_155", "Skill_156", "Skill_157", "Skill_207"};

// The toast that says why no level can be bought, which may be empty; nothing when one can.
std::optional<std::string_view> Refusal(const Skill& skill, bool repeated) {
  // The first reason that applies wins, and an empty text still refuses, only without a toast. At
  // class grade 1, a skill of grade 2 gives Skill_155, even if points are short as well.
  if (HeroController::instance().classGrade < skill.grade) return kGradeRefusals.at(skill.grade);
  if (skill.level >= skill.maxLevel) return repeated ? "Additional_217" : "Skill_154";
  if (!GoodsManager::instance().Goods_Compare(Goods::SkillPoint, skill.consomePoint))
    return repeated ? "Additional_216" : "Skill_153";
  return std::nullopt;
}

void PlayButtonSound() { AudioManager::instance().AudioPlay(UIManager::buttonSound_2); }

}  // namespace

bool SkillManager::SkillLevelUp() {
  if (!BuyLevel(false)) return false;
  // A single press settles its level at once, unlike a held one.
  SettleLevels();
  return true;
}

bool SkillManager::SkillAutoLevelUp() {
  if (!BuyLevel(true)) return false;
  // Held levels are only noted here. AutoLevelUpStop settles them together, so a hold that buys
  // ten levels saves and recounts once.
  onAutoSkillLevelup = true;
  return true;
}

void SkillManager::AutoLevelUpStop() {
  // Clearing the flag while reading it makes a second call do nothing. A hold that bought no level
  // ends here too.
  if (!std::exchange(onAutoSkillLevelup, false)) return;
  SettleLevels();
  FrequentDataManager::ItemSync();
}

void SkillManager::EndHold() { book_->details.skillLevelUpButton.EndHold(); }

bool SkillManager::BuyLevel(bool repeated) {
  if (!currentSkill) return false;
  Skill& skill = currentSkill->skill_Info;
  if (const auto refusal = Refusal(skill, repeated)) {
    if (!refusal->empty()) Toast(*refusal);
    return false;
  }

  PlayButtonSound();
  GoodsManager::instance().Goods_Decrease(Goods::SkillPoint, skill.consomePoint, !repeated);
  // The price is taken before the level goes up, and both happen only after every check has
  // passed.
  ++skill.level;
  currentSkill->PlayLevelUp();
  currentSkill->Refresh();
  Refresh();
  return true;
}

// Lets the selected skill's new level take effect, and saves it.
void SkillManager::SettleLevels() {
  // Reads currentSkill without a check, so it must still be the skill whose levels were bought.
  const Skill& skill = currentSkill->skill_Info;
  currentSkill->LevelSave();
  if (skill.property == SkillProperty::패시브) {
    SkillOperator::instance().SkillAbilityRefesh();
    // Other passives do not feed the totals, so they need no recount. The sums are refreshed first
    // because the totals are made from them.
    if (std::ranges::count(kInTotals, skill.ability) > 0) AbilityManager::instance().SetAll();
  }
  // The count stands first so that it runs on every settling; after the quest check, it would be
  // skipped during other quests.
  if (QuestCount::SkillLevelUp(skill) &&
      QuestManager::instance().currentMainQuest == QuestManager::kSkillQuest) {
    skillLevelUpTutorial.Hide();
    book_->details.equipTutorial.Show();
  }
  alertRefresh();
}

std::int64_t SkillManager::Refund() const {
  // Each skill gives its price times its level: 2 points at level 5 and 3 points at level 4 make
  // 10 + 12 = 22. The price is widened first, so the product is worked out in 64 bits.
  std::int64_t points = 0;
  for (const Skill_Item* entry : all_SkillList)
    points += std::int64_t{entry->skill_Info.consomePoint} * entry->skill_Info.level;
  return points;
}

void SkillManager::Skill_Init_Open() {
  // A hold that went on behind the popup would make the refund shown there out of date.
  EndHold();
  const std::int64_t refund = Refund();
  if (refund <= 0) return Toast("Skill_158");
  book_->t_Init_SkilPoint.text = GameSystem::Comma_Set(static_cast<double>(refund));
  book_->initPopup.Open();
  BackStack::PushBackStack(this, &SkillManager::Skill_Init_Close);
}

void SkillManager::Skill_Init_Close() {
  book_->initPopup.Close();
  BackStack::NormalPopBackStack(this, &SkillManager::Skill_Init_Close);
}

void SkillManager::Skill_Initialize() {
  GoodsManager& goods = GoodsManager::instance();
  if (!goods.Goods_Compare(Goods::Diamond, SkillBook::kResetDiamonds)) return Toast("Rune_89");
  // One unavailable skill blocks the whole reset. All the refusals come before the diamonds are
  // taken, so a refused reset costs nothing.
  if (std::ranges::any_of(all_SkillList,
                          [](const Skill_Item* entry) { return !entry->skill_Info.available; }))
    return Toast("Skill_160");
  // Worked out anew instead of taken from the popup, and before the loop, which sets levels to 0.
  const std::int64_t refund = Refund();
  if (refund <= 0) return;

  PlayButtonSound();
  goods.Goods_Decrease(Goods::Diamond, SkillBook::kResetDiamonds, true);
  for (Skill_Item* entry : all_SkillList) {
    if (entry->skill_Info.grade == 0) continue;
    entry->skill_Info.level = 0;
    EmptySlotOf(*entry);
    entry->Refresh();
    entry->LevelSave();
  }
  goods.Goods_Increase(Goods::SkillPoint, refund, true);

  // The bar, the passive sums and the totals are rebuilt once, after the loop has changed all the
  // levels and slots it will.
  skillController.Refresh(shortcutsSkills, true);
  SkillOperator::instance().SkillAbilityRefesh();
  AbilityManager::instance().SetAll();
  if (book_->shortcuts_GO.active()) RegisterShortcuts_Close();
  Refresh();
  Skill_Init_Close();
  Toast("Skill_159");
}

}  // namespace game
