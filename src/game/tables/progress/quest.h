#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/enums.h"

namespace game {

// In place of an NPC's code: the quest is given or taken on the spot, by the speaker that the quest names.
inline constexpr int kNoNpc = 9999;

struct QuestContent {
  Quest_Type questType = Quest_Type::무기장착;
  // An enemy, item, skill, map, theme or boss, by the type.
  int questCode = 0;
  int conditionValue = 0;
};

struct Reward {
  Reward_Type rewardType = Reward_Type::골드;
  int rewardCode = 0;
  int count = 0;

  bool operator==(const Reward&) const = default;
};

// A main or side quest, with the current character's progress in it.
struct Quest {
  int id = 0;
  // A main quest's begins with its number.
  std::string name;
  bool mainQuest = false;
  int level_Limit = 0;
  int classGradeLimit = 0;
  int requestNpcCode = 0;
  int rewardNpcCode = 0;
  // Who speaks where there is no NPC: two text keys and a picture.
  std::string npcName;
  std::string npcJob;
  std::string npcPortrait;
  std::vector<std::string> requestTalkList;
  std::vector<std::string> ingTalkList;
  std::vector<std::string> rewardTalkList;
  QuestContent questContent;
  // Main quests only.
  std::int64_t rewardExp = 0;
  std::int64_t rewardGold = 0;
  std::vector<Reward> reward;

  QuestStatus questStatus = QuestStatus::퀘스트;
  int questCount = 0;
  // Side quests only: the keys of the two above.
  std::string saveKey;
  std::string countSaveKey;
};

}  // namespace game
