/*
 * Answers questions about a quest from its table entry, its status and the character's present
 * state, and changes none of them. The tracker uses the answers to pick the NPC, the limits and
 * the reward, and the boards use them to choose between a warning, a screen and a walk. Several
 * answers compare enum values by order, so the declaration order of the statuses and reward types
 * is part of the rules here.
 */
#include "game/progression/quests/quest_rules.h"

#include "game/characters/level/level_system.h"
#include "game/combat/player/player_controller.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localize.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/skills/skill_db.h"
#include "game/tables/world/boss_monster_db.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/map_db.h"
#include "game/tables/world/npc_db.h"

namespace game {
namespace {

// The grade that 전직2 stands for; later reward types count up from it.
constexpr int kFirstRewardedGrade = 2;

// The conversion to double is exact up to 2^53, far above what an int goal can hold.
std::string Comma(std::int64_t number) { return GameSystem::Comma_Set(static_cast<double>(number)); }

std::string TakerName(const Quest& quest) {
  // A quest without a taker in the NPC table is shown under its own `npcName`, which is a
  // localization key.
  if (quest.rewardNpcCode != kNoNpc) return NpcDB::instance().npcs.at(quest.rewardNpcCode).name;
  return Localize(quest.npcName);
}

}  // namespace

bool WithinLimits(const Quest& quest) {
  // Both limits are inclusive: a limit of 30 is met at level 30.
  return LevelSystem::instance().level >= quest.level_Limit &&
         PlayerController::instance().classGrade >= quest.classGradeLimit;
}

std::string LimitWarning(const Quest& quest) {
  // Meant to be called after WithinLimits has failed. The level is named first when both are
  // lacking; if the level suffices, the grade text is returned without a further test.
  if (LevelSystem::instance().level < quest.level_Limit) return Localize("NPC_206", quest.level_Limit);
  return Localize("NPC_205", quest.classGradeLimit);
}

int NpcCodeOf(const Quest& quest) {
  // Relies on the offered and running statuses being declared before 퀘스트완료.
  return quest.questStatus < QuestStatus::퀘스트완료 ? quest.requestNpcCode : quest.rewardNpcCode;
}

bool WaitsForTalk(const Quest& quest) {
  return quest.questStatus == QuestStatus::퀘스트 || quest.questStatus == QuestStatus::퀘스트완료;
}

bool IsFieldGoal(const Quest& quest) {
  const Quest_Type type = quest.questContent.questType;
  // A boss goal is not among these, so pressing its board opens the boss's screen instead of
  // starting a walk.
  return type == Quest_Type::몬스터처치 || type == Quest_Type::기타아이템수집 || type == Quest_Type::이동하기;
}

int ClassGradeReward(const Quest& quest) {
  // Only the first reward is examined, and any type from 전직2 upwards counts as a promotion, so
  // ordinary reward types must be declared before it.
  if (quest.reward.empty() || quest.reward.front().rewardType < Reward_Type::전직2) return 0;
  // 전직2 gives 2 and the type after it gives 3. No promotion can yield 0, which leaves 0 free to
  // mean none.
  return kFirstRewardedGrade + Code(quest.reward.front().rewardType) - Code(Reward_Type::전직2);
}

std::string GoalText(const Quest& quest) {
  const int code = quest.questContent.questCode;
  const int goal = quest.questContent.conditionValue;
  // Takes the count as a parameter because a collection shows the stock where the other goals show
  // `questCount`.
  const auto grouped = [goal](std::int64_t count) { return Comma(count) + " / " + Comma(goal); };
  const std::string progress = std::to_string(quest.questCount) + " / " + std::to_string(goal);

  switch (quest.questContent.questType) {
    case Quest_Type::무기장착:
      return Localize("Quest593", QuestManager::WeaponTypeCheck(code).name);
    case Quest_Type::장비장착:
      return Localize("Quest593", ItemDB::instance().items_info.at(code).name);
    case Quest_Type::레벨달성:
      return Localize("Quest592", Comma(goal));
    case Quest_Type::몬스터처치:
      return Localize("Quest591", EnemyDB::instance().enemys.at(code).name) + " " + grouped(quest.questCount);
    case Quest_Type::아이템사용:
      return Localize("Quest594", EtcItemDB::instance().etcItems_info.at(code).name, goal);
    case Quest_Type::말걸기:
      return Localize(quest.mainQuest ? "Quest604" : "Quest634", TakerName(quest));
    case Quest_Type::기타아이템수집:
      return Localize("Quest595", EnemyDB::instance().enemys.at(code).name) + grouped(quest.questCount);
    case Quest_Type::스킬배우기:
      return Localize("Quest596",
                      SkillTable::Of(PlayerController::instance().playerClass).skill_info.at(code).name) +
             progress;
    case Quest_Type::소환수부화:
      return Localize("Quest597", MapDB::instance().mapThemes.at(code).name);
    case Quest_Type::이동하기:
      return Localize("Quest598", MapDB::instance().maps.at(code).name);
    case Quest_Type::아이템수집: {
      const ErcItem_info& item = EtcItemDB::instance().etcItems_info.at(code);
      return Localize("Quest599", item.name) + grouped(item.count);
    }
    case Quest_Type::보스토벌:
      return Localize("Quest600", BossMonsterDB::instance().bossMonsters.at(code).name) + progress;
    case Quest_Type::장비강화:
      return Localize("Quest601") + progress;
    case Quest_Type::장비레벨업:
      return Localize("Quest602") + progress;
    case Quest_Type::장비승급:
      return Localize("Quest603", Comma(goal));
  }
  // Reached only by a type without a case above. Leaving out a default lets compilers warn when a
  // new type is not handled.
  return {};
}

}  // namespace game
