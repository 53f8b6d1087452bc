/*
 * Loads main and side quests through shared readers for people, goal and rewards. Progress is kept
 * differently: a main quest's status follows from one saved index, while each side quest has its
 * own saved status and count. The NPC table must be filled first, since NPC codes are checked
 * against its size. Side quests under way are also passed to QuestManager by pointer.
 */
#include "game/tables/progress/quest_dbs.h"

#include <fmt/core.h>

#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/tables/csv_reader.h"
#include "game/tables/table_setting.h"
#include "game/tables/talk_cell.h"
#include "game/tables/world/npc_db.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

using TalkReader = std::vector<std::string> (*)(const SheetRow&, std::string_view);

// An NPC that is not there leaves the quest to be given or rewarded on the spot, as by no NPC.
int ReadNpc(const SheetRow& row, std::string_view column) {
  const int code = row.Int(column);
  // Must precede the range check, which would otherwise log a warning for 9999 unless the table
  // were that long.
  if (code == kNoNpc) return code;
  return KnownCode(code, std::ssize(NpcDB::instance().npcs), row.Place(column), "NPC") ? code : kNoNpc;
}

// Fills what both kinds of quest share. `readTalk` is the difference between them: main quests
// pass the reader for one key per cell, side quests the one for many keys.
void ReadPeopleAndGoal(Quest& quest, const SheetRow& row, TalkReader readTalk) {
  quest.level_Limit = row.Int("제한 레벨");
  quest.classGradeLimit = row.Int("제한 전직");
  quest.requestNpcCode = ReadNpc(row, "의뢰 NPC");
  quest.rewardNpcCode = ReadNpc(row, "보상 NPC");
  quest.npcName = row.Text("NPC 이름");
  quest.npcJob = row.Text("NPC 직업");
  // Without a picture the portrait stays empty, as "없음" must not be taken for a picture's name.
  if (!row.IsNone("NPC 이미지")) quest.npcPortrait = row.Text("NPC 이미지");
  quest.requestTalkList = readTalk(row, "의뢰 대화 내용");
  quest.ingTalkList = readTalk(row, "진행 중 대화");
  quest.rewardTalkList = readTalk(row, "보상 대화 내용");
  quest.questContent.questType = row.Enum<Quest_Type>("퀘스트 타입");
  quest.questContent.questCode = row.Int("퀘스트 값 코드");
  quest.questContent.conditionValue = row.Int("퀘스트 조건 값");
}

// Each entry is type, code and count, so 골드_0_500 is read as type 골드, code 0, count 500.
void ReadRewards(Quest& quest, const SheetRow& row) {
  for (const Entry& entry : row.List("보상")) {
    quest.reward.push_back({entry.Enum<Reward_Type>(0), entry.Int(1), entry.Int(2)});
  }
}

}  // namespace

MainQuestDB::MainQuestDB() : mainQuestDB(TableSetting("MainQuestDB", "mainQuestDB")) {}

void MainQuestDB::OnCreated() {
  // The index of the quest the character is on; a new character has 0, so no quest loads as
  // cleared.
  const int current = storage::Load(DataManager::instance().frequentSaveFile, "currentMainQuest", 0);
  LoadTable(mainQuestDB, mainQuestList, [current](Quest& quest, const SheetRow& row) {
    quest.id = row.index();
    // Ids start at 0 but shown numbers at 1, so the quest with id 0 is named "1." and its title.
    quest.name = fmt::format("{}.{}", quest.id + 1, row.Localized("퀘스트 이름"));
    quest.mainQuest = true;
    ReadPeopleAndGoal(quest, row, ReadLinesOfOneKey);
    quest.rewardExp = engine::Saturate<std::int64_t>(row.Number("경험치"));
    quest.rewardGold = engine::Saturate<std::int64_t>(row.Number("골드"));
    ReadRewards(quest, row);
    // With a saved index of 3, quests 0, 1 and 2 are cleared, and quest 3 keeps the default
    // status.
    if (quest.id < current) quest.questStatus = QuestStatus::클리어;
  });
}

SubQuestDB::SubQuestDB() : subQuestDB(TableSetting("SubQuestDB", "subQuestDB")) {}

void SubQuestDB::OnCreated() {
  const std::string& file = DataManager::instance().frequentSaveFile;
  LoadTable(subQuestDB, subQuestList, [&file](Quest& quest, const SheetRow& row) {
    quest.id = row.index();
    quest.name = row.Localized("퀘스트 이름");
    ReadPeopleAndGoal(quest, row, ReadLinesOfManyKeys);
    ReadRewards(quest, row);
    quest.saveKey = row.Text("저장 키");
    quest.countSaveKey = row.Text("카운트 저장 키");
    // Both keys must have been read from the row by now.
    quest.questStatus = storage::Load(file, quest.saveKey, QuestStatus::퀘스트);
    quest.questCount = storage::Load(file, quest.countSaveKey, 0);
    if (quest.questStatus == QuestStatus::퀘스트진행중 || quest.questStatus == QuestStatus::퀘스트완료) {
      // The tracker keeps the address of an element, so `subQuestList` must not be resized while
      // the tracker uses it.
      QuestManager::instance().onSubQuestList.push_back(&quest);
    }
  });
}

}  // namespace game
