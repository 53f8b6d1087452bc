/*
 * Pays for an achieved quest and moves the main chain on. QuestComplete shows the reward of
 * `readingQuest`; the window's callback, or the countdown in the full-automatic mode, then calls
 * RewardProvide, which pays, clears and, for a main quest, may start the talk about the next one.
 * The achieved status guards the whole path: Clear replaces it, so a second call for the same
 * quest pays nothing.
 */
#include "game/characters/level/level_system.h"
#include "game/characters/pets/egg_manager.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/skills/skill_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/quests/guide_quest_manager.h"
#include "game/progression/quests/quest_boards.h"
#include "game/progression/quests/quest_complete_window.h"
#include "game/progression/quests/quest_manager.h"
#include "game/progression/quests/quest_rules.h"
#include "game/progression/quests/quest_saves.h"
#include "game/progression/shop/pass_package_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localize.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/items/item_db.h"
#include "game/world/npcs/field_interface.h"
#include "game/world/npcs/npc_controller.h"
#include "game/world/npcs/npc_manager.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr const char* kCompleteSound = "quest_clear";
constexpr int kAutoRewardSeconds = 2;
constexpr int kQuestsPerPassStep = 10;

void Promote(int grade) {
  PlayerController::instance().classGrade = grade;
  storage::Save(DataManager::instance().characterSaveFile, "ClassGrade", grade);
  // The fifth grade has no achievement.
  const int achievement = Code(AchivementCategorie::전직2) + grade - 2;
  // Grade 2 maps to 전직2 itself and grade 4 to two places after it; grade 5 lands beyond 전직4 and is
  // skipped. The cast relies on these entries being consecutive.
  if (achievement <= Code(AchivementCategorie::전직4)) {
    AchivementManager::instance().AchivementDirectValue(static_cast<AchivementCategorie>(achievement), 1);
  }
  SkillManager::instance().alertRefresh();
  GameSystem::instance().JobUpgradeAlertManager.Notice(Localize("Quest612", grade));
  // WithinLimits also compares the class grade, so a new grade can bring side quests within reach.
  QuestManager::instance().PossibleSubQuestCheck();
}

void Grant(const Reward& reward) {
  InventoryManager& bag = InventoryManager::instance();
  // The fields are bound by position, so this depends on the order in which Reward declares them.
  const auto& [type, code, count] = reward;
  if (type == Reward_Type::스킬포인트)
    GoodsManager::instance().Goods_Increase(Goods::SkillPoint, count, true);
  if (type == Reward_Type::아이템) bag.EtcItem_Incerease(static_cast<EtcItems>(code), count, true);
  // For 무기 the code is a position in the weapon list of the character's class, so one reward suits
  // every class. For 장비 it is the item code itself.
  if (type == Reward_Type::무기) bag.ItemAdd_Code(QuestManager::WeaponTypeCheck(code).code, count, true);
  if (type == Reward_Type::장비) bag.ItemAdd_Code(code, count, true);
  if (type == Reward_Type::소환수알) EggManager::instance().EggAddWithCode(code, count);
}

void Pay(const Quest& quest) {
  // A promotion replaces the other rewards: experience, gold and the rest of the list are not
  // paid.
  if (const int grade = ClassGradeReward(quest)) return Promote(grade);
  if (quest.rewardExp > 0) LevelSystem::instance().OnEnemyKilled(quest.rewardExp);
  if (quest.rewardGold > 0) GoodsManager::instance().Goods_Increase(Goods::Gold, quest.rewardGold, true);
  for (const Reward& reward : quest.reward) Grant(reward);
}

bool RewardWaits(const Quest* quest) { return quest && quest->questStatus == QuestStatus::퀘스트완료; }

}  // namespace

void QuestManager::QuestComplete() {
  if (!RewardWaits(readingQuest)) return;
  NpcManager::instance().CloseNpcDetails();
  completeWindow_->ShowRewardOf(*readingQuest);
  HideFieldInterface();
  completeWindow_->Open();
  SoundManager::instance().Play(kCompleteSound);

  completeWindow_->t_AutoReward.SetActive(fullAutoQuest);
  // An earlier countdown is stopped before another may start, so two can never run side by side
  // and claim early.
  autoRewardProvide.Stop();
  if (fullAutoQuest) autoRewardProvide = Start(AutoRewardProvide());
}

engine::Routine QuestManager::AutoRewardProvide() {
  // Shows 2, then 1, and claims after two seconds in all.
  for (int left = kAutoRewardSeconds; left > 0; --left) {
    completeWindow_->t_AutoReward.text = Localize("Quest650", left);
    co_await engine::Seconds(1);
  }
  RewardProvide();
}

void QuestManager::RewardProvide() {
  // The window and the countdown both lead here, so whichever comes first cancels the countdown.
  // The field interface returns before the status test, because QuestComplete hid it and it must
  // come back even if nothing is left to pay.
  autoRewardProvide.Stop();
  ShowFieldInterface();
  if (completeWindow_->on) completeWindow_->Close();
  if (!RewardWaits(readingQuest)) return;

  Quest& quest = *readingQuest;
  // Paying comes first because it may raise the class grade, which the limits of the next quest
  // are checked against in ContinueChain.
  Pay(quest);
  Clear(quest);
  SoundManager::instance().Play(kCompleteSound);
  if (!quest.mainQuest) return;

  ContinueChain();
  if (currentMainQuest == kFullAutoQuest) boards->autoQuestTutorial.Show();
  // The index has already moved on, so clearing quest 9 makes it 10 and refreshes the pass.
  if (currentMainQuest % kQuestsPerPassStep == 0) PassPackageManager::instance().scenarioPass.Refresh();
  LevelSystem::RefreshLimits();
  GuideQuestManager::instance().Report(GuideQuestType::메인퀘스트달성, currentMainQuest);
}

void QuestManager::Clear(Quest& quest) {
  // One that was followed all through its dialogue has nowhere left to lead.
  if (FollowedQuest() == &quest) StopAutoMove();
  SaveQuestCleared(quest);
  // The index must advance before DashboardRefresh, which returns early while the current main
  // quest is a cleared one and would leave the boards undrawn.
  if (quest.mainQuest) ++currentMainQuest;
  std::erase(onSubQuestList, &quest);
  DashboardRefresh();
  NpcMainQuestScan();
  NpcManager::instance().InteractionRefresh();
}

void QuestManager::ContinueChain() {
  const Quest* next = CurrentMainQuest();
  if (!next || !WithinLimits(*next)) return;
  NpcManager& dialogue = NpcManager::instance();
  const bool onTheSpot = next->requestNpcCode == kNoNpc;
  // The talk goes straight on when the next quest has no giver, or when its giver is the NPC of
  // the current dialogue. Otherwise the quest stays on offer until the player turns to it.
  if (onTheSpot || (dialogue.currentNpc && dialogue.currentNpc->id == next->requestNpcCode)) {
    dialogue.TalkAbout(*next, onTheSpot);
  }
}

}  // namespace game
