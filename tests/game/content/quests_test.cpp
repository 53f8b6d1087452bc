/*
 * Plays through the main quest chain with a simulated Hero, who must be able to take and finish
 * each quest with what the earlier ones brought. The order within a row matters: the quest is
 * judged against the hero first, and only then does Finish add its gains. CheckQuest holds the
 * rules that main and side quests share, and side quests are checked without a hero.
 */
#include <set>

#include "content_check.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/progress/level_dbs.h"
#include "game/tables/progress/quest_dbs.h"
#include "game/tables/skills/skill_db.h"
#include "game/tables/world/boss_monster_db.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/map_db.h"
#include "game/tables/world/npc_db.h"

namespace game {
namespace {

using QuestContentRules = ContentTest;
using enum Quest_Type;

constexpr std::string_view kType = "퀘스트 타입", kTarget = "퀘스트 값 코드", kGoal = "퀘스트 조건 값",
                           kRewards = "보상";

// One code serves four weapon lists, so the shortest list sets the limit.
bool IsClassWeapon(int code) {
  const ItemDB& items = ItemDB::instance();
  return IsRowOf(items.katanas, code) && IsRowOf(items.daggers, code) && IsRowOf(items.staff, code) &&
         IsRowOf(items.bows, code);
}

// Both kinds keep an enemy's code in questCode, which lets Finish look up the experience of the
// kills.
bool IsFight(const QuestContent& goal) {
  return goal.questType == 몬스터처치 || goal.questType == 기타아이템수집;
}

bool TargetExists(const QuestContent& goal) {
  const int code = goal.questCode;
  switch (goal.questType) {
    case 무기장착:
      return IsClassWeapon(code);
    case 장비장착:
      return IsRowOf(ItemDB::instance().items_info, code);
    case 몬스터처치:
    case 기타아이템수집:
      return IsRowOf(EnemyDB::instance().enemys, code);
    case 아이템사용:
    case 아이템수집:
      return IsRowOf(EtcItemDB::instance().etcItems_info, code);
    case 스킬배우기:
      return IsRowOf(SamuraiSkillDB::instance().skill_info, code);
    case 소환수부화:
      return IsRowOf(MapDB::instance().mapThemes, code);
    case 이동하기:
      return IsRowOf(MapDB::instance().maps, code);
    case 보스토벌:
      return IsRowOf(BossMonsterDB::instance().bossMonsters, code);
    // The remaining kinds have no target looked up here.
    default:
      return true;
  }
}

// Nothing counts a talk, and some events set the count to 1 instead of raising it.
bool GoalCanBeCounted(const QuestContent& goal) {
  if (goal.questType == 말걸기) return goal.conditionValue == 0;
  const bool countsOnce =
      std::set{무기장착, 장비장착, 스킬배우기, 이동하기, 보스토벌}.contains(goal.questType);
  // An event that sets the count to 1 never reaches a goal of 2.
  return countsOnce ? goal.conditionValue == 1 : goal.conditionValue > 0;
}

// Relies on the order of Reward_Type: a kind added behind 전직2 would be taken for a class grade.
bool IsClassGrade(const Reward& reward) { return reward.rewardType >= Reward_Type::전직2; }

bool CanBePaid(const Reward& reward) {
  switch (reward.rewardType) {
    case Reward_Type::골드:
    case Reward_Type::경험치:
      return false;  // The list ignores them; they have columns of their own.
    case Reward_Type::아이템:
      return IsRowOf(EtcItemDB::instance().etcItems_info, reward.rewardCode);
    case Reward_Type::무기:
      return IsClassWeapon(reward.rewardCode);
    case Reward_Type::장비:
      return IsRowOf(ItemDB::instance().items_info, reward.rewardCode);
    case Reward_Type::소환수알:
      return IsRowOf(MapDB::instance().mapThemes, reward.rewardCode);
    default:
      return true;
  }
}

void CheckQuest(const Quest& quest, const SheetRow& row) {
  constexpr int kRewardIcons = 3;
  const std::vector<NPC>& npcs = NpcDB::instance().npcs;
  for (const std::string_view column : {"의뢰 NPC", "보상 NPC"}) {
    Require(row.Int(column) == kNoNpc || IsRowOf(npcs, row.Int(column)), row, column, "no such NPC");
  }
  const QuestContent& goal = quest.questContent;
  Require(TargetExists(goal), row, kTarget, "no such target");
  Require(GoalCanBeCounted(goal), row, kGoal, "this type never reaches that count");
  if (goal.questType == 이동하기) {
    // IsRowOf comes first to guard the index, so a quest of this type needs a giver who is a row
    // of the NPC table.
    Require(
        IsRowOf(npcs, quest.requestNpcCode) && npcs[quest.requestNpcCode].autoMoveMapCode != goal.questCode,
        row, kTarget, "only an arrival counts, so the giver must stand on another map");
  }
  Require(quest.reward.size() <= kRewardIcons, row, kRewards, "more rewards than the pop-up shows");
  for (const Reward& reward : quest.reward) {
    Require(CanBePaid(reward) && reward.count > 0, row, kRewards, "a reward that cannot be paid");
    // Finish looks for a class grade in the first reward only, so one in second place would be
    // missed.
    Require(!IsClassGrade(reward) || quest.reward.size() == 1, row, kRewards, "a class grade is paid alone");
  }
}

// A hero who does nothing but the main quests, with the luckiest drops and so the fewest kills.
struct Hero {
  // Counts the thresholds at or below exp, which must be sorted. With 0, 10 and 30, an exp of 10
  // or 29 gives level 2, and 30 gives level 3.
  int Level() const {
    const auto& passedAt = ExpDB::instance().expList;
    return static_cast<int>(std::ranges::upper_bound(passedAt, exp) - passedAt.begin());
  }
  // Gifts are never used up, so one gift serves each later quest that asks for it.
  bool Received(Reward_Type type, int code) const { return gifts.contains({type, code}); }

  void Finish(const Quest& quest) {
    const QuestContent& goal = quest.questContent;
    // One kill for each count, even when gathering: 50 items from an enemy worth 4 add 200.
    if (IsFight(goal)) exp += goal.conditionValue * EnemyDB::instance().enemys.at(goal.questCode).getExp;
    // Level 5 is reached at expList[4]. The max keeps a hero who is already past it from losing
    // experience.
    if (goal.questType == 레벨달성)
      exp = std::max(exp, ExpDB::instance().expList.at(goal.conditionValue - 1));
    if (!quest.reward.empty() && IsClassGrade(quest.reward[0])) {
      // 전직2 gives 2, and the member after it 3. The return then skips rewardExp, so such a quest
      // adds no experience of its own.
      classGrade = 2 + Code(quest.reward[0].rewardType) - Code(Reward_Type::전직2);
      return;
    }
    exp += quest.rewardExp;
    for (const Reward& reward : quest.reward) gifts.insert({reward.rewardType, reward.rewardCode});
  }

  std::int64_t exp = 0;
  int classGrade = 1;
  std::set<std::pair<Reward_Type, int>> gifts;
};

// Asks only about things that earlier quests must have given; kinds under default need nothing
// from them.
bool HasWhatItTakes(const Hero& hero, const QuestContent& goal) {
  constexpr int kMostLevelsToGrind = 2;
  const auto holds = [&hero](EtcItems item) { return hero.Received(Reward_Type::아이템, Code(item)); };
  switch (goal.questType) {
    case 무기장착:
      return hero.Received(Reward_Type::무기, goal.questCode);
    case 장비장착:
      return hero.Received(Reward_Type::장비, goal.questCode);
    case 아이템사용:
      return hero.Received(Reward_Type::아이템, goal.questCode);
    case 레벨달성:
      // A hero of level 8 may be asked for level 10, but not for 11.
      return goal.conditionValue <= hero.Level() + kMostLevelsToGrind;
    case 소환수부화:
      return hero.Received(Reward_Type::소환수알, goal.questCode) && holds(EtcItems::부화기);
    case 장비강화:
      return holds(EtcItems::무기강화주문서);
    case 장비승급:
      return holds(EtcItems::무기승급석);
    case 보스토벌:
      return holds(EtcItems::보스초대장);
    case 스킬배우기: {
      const int grade = SamuraiSkillDB::instance().skill_info.at(goal.questCode).grade;
      // Gifts are matched by type and code, so the skill point reward must have been stored with
      // code 0.
      return grade >= 1 && grade <= hero.classGrade && hero.Received(Reward_Type::스킬포인트, 0);
    }
    default:
      return true;
  }
}

TEST_F(QuestContentRules, TheMainChainAloneCarriesAHeroToItsEnd) {
  const std::vector<Quest>& chain = MainQuestDB::instance().mainQuestList;
  Hero hero;
  // Starting with the first quest's own giver lets the first row pass the NPC rule.
  int lastTaker = chain.at(0).requestNpcCode;
  for (const SheetRow& row : CSVReader::Read("DB/MainQuest_DB")) {
    const Quest& quest = chain.at(row.index());
    CheckQuest(quest, row);
    Require(quest.requestNpcCode == kNoNpc || quest.requestNpcCode == lastTaker, row, "의뢰 NPC",
            "the full-automatic mode only goes on with the last quest's taker, or with no NPC");
    Require(quest.level_Limit <= hero.Level(), row, "제한 레벨",
            "above the level that the chain has brought");
    Require(quest.classGradeLimit <= hero.classGrade, row, "제한 전직", "no quest before gives that grade");
    Require(HasWhatItTakes(hero, quest.questContent), row, kTarget, "no quest before gives what it takes");
    hero.Finish(quest);
    // Stands after Finish because the hero starts with no experience, at level 1.
    Require(hero.Level() > 1, row, "경험치", "the first quest brings the first level");
    // After a quest that has no taker, the next one can only start with kNoNpc.
    lastTaker = quest.rewardNpcCode;
  }
  EXPECT_EQ(hero.classGrade, 5);
}

TEST_F(QuestContentRules, TheTutorialsAreWhereTheHintsExpectThem) {
  const std::vector<Quest>& chain = MainQuestDB::instance().mainQuestList;
  // Also guards the fixed indexes below, which count from 0: chain[19] is the quest numbered 20.
  ASSERT_GE(chain.size(), 205u) << "the guide quest counts that far";
  EXPECT_EQ(chain[1].questContent.questType, 스킬배우기);
  EXPECT_EQ(chain[6].questContent.questType, 아이템사용);
  EXPECT_EQ(chain[12].questContent.questType, 소환수부화);
  EXPECT_EQ(chain[13].questContent.questType, 레벨달성) << "the one goal that the EXP dungeon advances";
  EXPECT_EQ(chain[19].name, "20.모험의 시작");
}

TEST_F(QuestContentRules, SideQuestsCanBeFinishedAndRestored) {
  for (const SheetRow& row : CSVReader::Read("DB/SubQuest_DB")) {
    const Quest& quest = SubQuestDB::instance().subQuestList.at(row.index());
    CheckQuest(quest, row);
    const Quest_Type type = quest.questContent.questType;
    // CheckQuest lets both types through, since main quests may use them.
    Require(type != 소환수부화 && type != 장비승급, row, kType, "only main quests count this type");
    Require(quest.saveKey.starts_with("subQuest_"), row, "저장 키", "must begin with subQuest_");
    Require(quest.countSaveKey.starts_with("subQuestCount_"), row, "카운트 저장 키",
            "must begin with subQuestCount_");
  }
}

}  // namespace
}  // namespace game
