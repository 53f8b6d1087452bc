/*
 * Fills the reward pop-up from a quest. One that raises the class grade shows only the grade; any
 * other shows its experience, gold and reward list. The same window serves quest after quest, so
 * each call first clears what the last one left.
 */
#include "game/progression/quests/quest_complete_window.h"

#include "game/progression/quests/quest_manager.h"
#include "game/progression/quests/quest_rules.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localize.h"
#include "game/tables/items/item_db.h"

namespace game {

void QuestCompleteWindow::Resource::Set(std::int64_t amount) {
  SetActive(amount > 0);
  value.text = GameSystem::Comma_Set(static_cast<double>(amount));
}

QuestCompleteWindow::QuestCompleteWindow(ui::Action confirm)
    : PopupAnimation(GameSystem::instance().mainCanvas, "questComplete", "progression/QuestComplete.qml"),
      confirm_(*this, "confirm", std::move(confirm)) {}

void QuestCompleteWindow::ShowRewardOf(const Quest& quest) {
  const int grade = ClassGradeReward(quest);
  t_QuestName.text = quest.name;
  c_jobUpgrade.SetActive(grade > 0);
  // Also set for grade 0, where it stays unseen because its parent is hidden.
  t_ClassGrade.text = Localize("Quest_ClassGrade", grade);
  c_reward_Exp.Set(grade > 0 ? 0 : quest.rewardExp);
  c_reward_Gold.Set(grade > 0 ? 0 : quest.rewardGold);
  // The loop sets this only if the quest grants skill points, so an earlier quest's amount would
  // otherwise stay visible.
  c_reward_SkillPoint.Hide();
  c_reward_Equip_Items.Clear();
  c_reward_Items.Clear();
  if (grade > 0) return;

  for (const auto& [type, code, count] : quest.reward) {
    if (type == Reward_Type::스킬포인트) c_reward_SkillPoint.Set(count);
    if (type == Reward_Type::아이템) c_reward_Items.Add().Set(code, count);
    // A weapon's code is first passed through `WeaponTypeCheck`, and the piece it returns is
    // shown; other equipment uses its code as it is.
    if (type == Reward_Type::무기)
      c_reward_Equip_Items.Add().Set(QuestManager::WeaponTypeCheck(code).code, count);
    if (type == Reward_Type::장비) c_reward_Equip_Items.Add().Set(code, count);
  }
}

}  // namespace game
