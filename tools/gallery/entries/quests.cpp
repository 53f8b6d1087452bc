/*
 * Shoots quests from the opening talk to the side boards, along with the map, monster book,
 * achievements and daily missions. Most scenes do not play up to their moment: they jump to a
 * quest, raise the level or set counts through the managers, and then use the interface for the
 * last step. Completing or showing a main quest goes through QuestManager's readingQuest, which
 * has to be set first.
 */
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/inventory/goods_manager.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/progression/quests/guide_quest_manager.h"
#include "game/progression/quests/quest_detail_popup.h"
#include "game/progression/quests/quest_manager.h"
#include "game/tables/progress/quest_dbs.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/npc_db.h"
#include "game/world/npcs/npc_controller.h"

using namespace game;

namespace {

void OpenFromMenu(driver::Game& game, const std::string& entry) {
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/" + entry);
}

// The reward window of the main quest in hand, with what its sheet pays.
void OfferReward() {
  // QuestComplete acts on the quest being read, so that is set first, and its status is forced to
  // complete since its goals were never played.
  QuestManager& tracker = QuestManager::instance();
  tracker.readingQuest = tracker.CurrentMainQuest();
  tracker.readingQuest->questStatus = QuestStatus::퀘스트완료;
  tracker.QuestComplete();
}

}  // namespace

GALLERY(quests_story) {
  game.LoadMainScene();
  stage.Shoot("arrival", 1);
  // The opening talk comes up by itself after the scene has loaded, so it is waited for and not
  // tapped open.
  game.WaitUntil([&game] { return game.Visible("dialogue"); });
  stage.Shoot("talk", 1.6);
  driver::TalkThrough(game);
  stage.Shoot("accepted", 1.5);
  OfferReward();
  stage.Shoot("reward");

  // The second class is the reward of a quest further down the chain.
  const std::vector<Quest>& chain = MainQuestDB::instance().mainQuestList;
  const auto promotes = [](const Quest& quest) {
    return std::ranges::any_of(quest.reward,
                               [](const Reward& gift) { return gift.rewardType == Reward_Type::전직2; });
  };
  // The index is the distance from the start of the chain to the first quest that pays 전직2. The
  // table must contain such a quest, or the index would be one past the end.
  driver::JumpToQuest(game, static_cast<int>(std::ranges::find_if(chain, promotes) - chain.begin()),
                      QuestStatus::퀘스트완료);
  QuestManager& tracker = QuestManager::instance();
  // The jump has already marked this quest complete, so only the quest being read is left to set.
  tracker.readingQuest = tracker.CurrentMainQuest();
  tracker.QuestComplete();
  stage.Shoot("classGrade");
}

GALLERY(quests_offer) {
  game.EnterMainScene();
  driver::JumpToQuest(game, 0);
  QuestManager::instance().readingQuest = QuestManager::instance().CurrentMainQuest();
  QuestDetailPopup::instance().Open();
  stage.Shoot("detail");
}

GALLERY(quests_boards) {
  game.EnterMainScene();
  driver::ReachLevel(20);
  driver::JumpToQuest(game, 4);
  driver::StandBeside(game, 2);
  game.Tap("actions/attack");
  stage.Shoot("greeting", 1.6);
  game.Tap("dialogue/buttons/side/0");
  driver::TalkThrough(game);
  // Adds to the guide quest's count directly, in place of playing for it.
  GuideQuestManager::instance().CountValue(20);
  game.Tap("hud/quests/side/0");
  stage.Shoot("teleport", 2);

  driver::JumpToQuest(game, 21, QuestStatus::퀘스트진행중, 3);
  game.Tap("hud/quests/auto");
  stage.Shoot("auto", 3);
}

GALLERY(quests_world) {
  game.EnterMainScene();
  game.Tap("hud/map/open");
  game.Tap("mapView/themes/0/header");
  stage.Shoot("map");
  game.Back();

  EnemyDB& enemies = EnemyDB::instance();
  for (int id = 0; id < 4; ++id) {
    // Leaves enemies 0 and 1 one kill short of their research, so the kill counted next completes
    // it. Enemies 2 and 3 start from 6172 and 4115 by whole division; the condition also keeps id
    // 0 away from the division.
    enemies.enemys[id].kill_Count = id < 2 ? Enemy::kResearchKills - 1 : 12345 / id;
    enemies.KillCount_Incerease(id);
  }
  OpenFromMenu(game, "monsterBook");
  game.Tap("monsterBook/enemies/0/reward");
  stage.Shoot("book", 3.5);

  game.Restart();
  // The clock moves 12240 seconds while the game is closed, between the restart and the load, so
  // that the time counts as spent away.
  game.SkipClock(3.4 * 3600);
  game.LoadMainScene();
  stage.Shoot("offline");
}

GALLERY(quests_missions) {
  game.EnterMainScene();
  driver::ReachLevel(30);
  // Counts are raised before the window opens, so that its rows already show progress.
  AchivementManager::instance().AchivementCount(AchivementCategorie::체력포션사용, 42);
  AchivementManager::instance().AchivementCount(AchivementCategorie::아이템판매, 4);
  OpenFromMenu(game, "achievements");
  stage.Shoot("achievements", 3);
  game.Back();

  DailyMissionManager::instance().DailyMissionCount(DailyMissionType::아이템사용, 2);
  OpenFromMenu(game, "dailyMissions");
  stage.Shoot("daily");
}

GALLERY(quests_lesson) {
  game.EnterMainScene();
  driver::JumpToQuest(game, QuestManager::kSkillQuest, QuestStatus::퀘스트진행중);
  // The first quest's reward, which the jump skips, is the points that the lesson spends.
  GoodsManager::instance().Goods_Increase(Goods::SkillPoint, 3, false);
  game.Tap("hud/quests/main");
  stage.Shoot("skill");

  driver::ReachLevel(2);
  // The second half needs the finished quest and the right map together before the tracker is
  // tapped.
  driver::JumpToQuest(game, 7, QuestStatus::퀘스트완료);
  driver::GoToMap(game, 2);
  game.Tap("hud/quests/main");
  stage.Shoot("spark", 1.6);
}

// An NPC with three sub quests, the first above the character's level: its button leaves its place empty.
GALLERY(quests_sides) {
  game.EnterMainScene();
  // A reference, so the changes reach the table that the dialogue reads. Quest 0 asks for level
  // 99, quest 1 is on offer and quest 2 is in progress.
  std::vector<Quest>& sides = SubQuestDB::instance().subQuestList;
  for (int index : {0, 1, 2}) {
    sides[index].questStatus = index == 2 ? QuestStatus::퀘스트진행중 : QuestStatus::퀘스트;
    sides[index].level_Limit = index == 0 ? 99 : 0;
  }
  driver::StandBeside(game, 0);
  // Set once the NPC stands in the scene and before the talk begins, which makes its buttons from
  // this list.
  NpcDB::instance().npcs.at(0).npcController->subQuests = {0, 1, 2};
  game.Tap("actions/attack");
  stage.Shoot("sides", 1.6);
}
