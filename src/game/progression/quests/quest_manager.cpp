/*
 * Takes quests from offer to running to achieved, and keeps the lists, the NPCs and the boards in
 * step with that. QuestAccept starts `readingQuest`; from then on each DashboardRefresh lets
 * Evaluate save the count and mark the quest once its goal is met. The main quest is an index into
 * its table, while the side lists hold pointers into theirs. NpcMainQuestScan reads
 * `npcQuestList`, so PossibleSubQuestCheck rebuilds that list first.
 */
#include "game/progression/quests/quest_manager.h"

#include "game/characters/level/level_system.h"
#include "game/combat/player/player_controller.h"
#include "game/progression/quests/quest_boards.h"
#include "game/progression/quests/quest_complete_window.h"
#include "game/progression/quests/quest_detail_popup.h"
#include "game/progression/quests/quest_rules.h"
#include "game/progression/quests/quest_saves.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/progress/quest_dbs.h"
#include "game/tables/skills/skill_db.h"
#include "game/tables/world/map_db.h"
#include "game/tables/world/npc_db.h"
#include "game/world/maps/map_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "game/world/npcs/npc_controller.h"
#include "game/world/npcs/npc_manager.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

int SavedMap() {
  // With 10 maps, a saved 9 is kept, while 10 or -1 falls back to the first map.
  const int code = storage::Load(DataManager::instance().characterSaveFile, "CurrentMap", 0);
  return code >= 0 && code < std::ssize(MapDB::instance().maps) ? code : 0;
}

bool GoalReached(const Quest& quest) {
  const QuestContent& goal = quest.questContent;
  // A main collection looks at the stock, so 7 items already held meet a goal of 5 as soon as it
  // is accepted. A side collection needs its own count.
  if (quest.mainQuest && goal.questType == Quest_Type::아이템수집) {
    return EtcItemDB::instance().etcItems_info.at(goal.questCode).count >= goal.conditionValue;
  }
  return quest.questCount >= goal.conditionValue;
}

// Levels that the character already has count towards a goal.
void CountHeadStart(Quest& quest) {
  const QuestContent& goal = quest.questContent;
  // The count otherwise changes only when a level is gained. Without this, a character of level 30
  // who accepts a goal of 25 would have to gain another level first.
  if (goal.questType == Quest_Type::레벨달성) quest.questCount = LevelSystem::instance().level;
  if (goal.questType == Quest_Type::스킬배우기) {
    quest.questCount =
        SkillTable::Of(PlayerController::instance().playerClass).skill_info.at(goal.questCode).level;
  }
}

void HandToNpc(const Quest& quest) {
  const int npcCode = NpcCodeOf(quest);
  if (npcCode == kNoNpc) return;
  const auto& npc = NpcDB::instance().npcs.at(npcCode).npcController;
  // An NPC without a controller is skipped. This only appends, so the lists must have been emptied
  // beforehand.
  if (npc) (quest.mainQuest ? npc->mainQuests : npc->subQuests).push_back(quest.id);
}

}  // namespace

// The three references bind to parts of `boards`, and members are initialised in the order of
// their declaration, so `boards` must stay declared before them.
QuestManager::QuestManager()
    : boards(std::make_unique<QuestBoards>(*this)),
      dashBoard(*boards),
      mainQuesBoardItem(boards->mainQuesBoardItem),
      questTutorial(boards->questTutorial),
      completeWindow_(std::make_unique<QuestCompleteWindow>([this] { RewardProvide(); })) {}

// Defined here because the header only forward-declares the two classes held by unique_ptr, and
// deleting them needs their full definitions.
QuestManager::~QuestManager() = default;

void QuestManager::OnCreated() { currentMainQuest = LoadMainQuest(); }

void QuestManager::OnFirstFrame() {
  // A saved map that cannot be entered gives way to the first one; when none can be, the screen is uncovered
  // all the same.
  MapManager& maps = MapManager::instance();
  const int saved = SavedMap();
  if (!maps.MapChangeWithCode(saved) && (saved == 0 || !maps.MapChangeWithCode(0))) maps.FadeIn();
  PossibleSubQuestCheck();
  DashboardRefresh();
  const Quest* quest = CurrentMainQuest();
  if (quest && quest->id == kFirstQuest && quest->questStatus == QuestStatus::퀘스트)
    mainQuesBoardItem.AutoMove(0);
  LevelSystem::RefreshLimits();
}

Quest* QuestManager::CurrentMainQuest() const {
  std::vector<Quest>& chain = MainQuestDB::instance().mainQuestList;
  // Clearing the last quest leaves the index equal to the size of the chain, which gives null
  // here.
  return currentMainQuest >= 0 && currentMainQuest < std::ssize(chain) ? &chain[currentMainQuest] : nullptr;
}

bool QuestManager::MainQuestInProgress(int index) const {
  const Quest* quest = CurrentMainQuest();
  return quest && quest->id == index && quest->questStatus == QuestStatus::퀘스트진행중;
}

Item_info& QuestManager::WeaponTypeCheck(int code) {
  ItemDB& items = ItemDB::instance();
  // `code` is a position in the weapon list, not an item code; callers read the item code from the
  // result. The order of the lists must match the numbering of the player classes.
  const std::array byClass{&items.katanas, &items.daggers, &items.staff, &items.bows};
  return *byClass.at(Code(PlayerController::instance().playerClass))->at(code);
}

void QuestManager::DashboardRefresh() {
  if (Quest* main = CurrentMainQuest()) {
    if (main->questStatus == QuestStatus::클리어) return;
    if (WithinLimits(*main)) Evaluate(*main);
  }
  // By index: a goal that is reached may open a dialogue, which can change the list.
  for (std::size_t index = 0; index < onSubQuestList.size(); ++index) Evaluate(*onSubQuestList[index]);
  boards->Draw();
}

void QuestManager::Evaluate(Quest& quest) {
  // Only a running quest passes, so the steps for a reached goal happen once, however often the
  // boards are refreshed.
  if (quest.questStatus != QuestStatus::퀘스트진행중) return;
  SaveQuestCount(quest);
  if (!GoalReached(quest)) return;

  // The status must change before the scan, because NpcCodeOf picks the taker instead of the giver
  // from this status on.
  SaveQuestStatus(quest, QuestStatus::퀘스트완료);
  NpcMainQuestScan();
  NpcManager::instance().InteractionRefresh();
  if (autoMove && IsFieldGoal(quest)) {
    questAutoFighting = false;
    AutoMoveRefresh();
  }
}

void QuestManager::PossibleSubQuestCheck() {
  possibleSubQuestList.clear();
  npcQuestList.clear();
  // The lists keep the addresses of the table's entries, so the table must not grow or be
  // reordered while they are in use.
  for (Quest& quest : SubQuestDB::instance().subQuestList) {
    if (!WithinLimits(quest)) continue;
    if (quest.questStatus == QuestStatus::퀘스트) possibleSubQuestList.push_back(&quest);
    if (quest.questStatus != QuestStatus::클리어) npcQuestList.push_back(&quest);
  }
  NpcMainQuestScan();
}

void QuestManager::NpcMainQuestScan() {
  const auto& npcs = MapManager::instance().npcs;
  // Emptied first because HandToNpc appends; otherwise a second scan would list the same quest
  // twice. The NPCs are refreshed last, when their lists are complete.
  for (const auto& npc : npcs) {
    npc->mainQuests.clear();
    npc->subQuests.clear();
  }
  if (const Quest* main = CurrentMainQuest()) HandToNpc(*main);
  for (const Quest* quest : npcQuestList) HandToNpc(*quest);
  for (const auto& npc : npcs) npc->Refresh();
}

void QuestManager::QuestDetailOpen() {
  NpcManager::instance().CloseNpcDetails();
  QuestAccept();
}

void QuestManager::QuestAccept() {
  QuestDetailPopup::instance().Close();
  // A repeated call ends here, since the first one has already moved the quest on from its offer.
  // Otherwise a side quest would enter `onSubQuestList` twice.
  if (!readingQuest || readingQuest->questStatus != QuestStatus::퀘스트) return;
  Quest& quest = *readingQuest;
  if (!quest.mainQuest) {
    onSubQuestList.push_back(&quest);
    std::erase(possibleSubQuestList, &quest);
  }
  // The order matters: Evaluate ignores a quest that is not running, and the head start must be in
  // place before DashboardRefresh saves and judges it. A goal may thus be reached within this very
  // call.
  SaveQuestStatus(quest, QuestStatus::퀘스트진행중);
  CountHeadStart(quest);
  NpcMainQuestScan();
  DashboardRefresh();
  NpcManager::instance().InteractionRefresh();
  SoundManager::instance().Play("quest_accept");
  if (!quest.mainQuest) return;

  for (const int hinted : {kFirstQuest, kSkillQuest, kBoxQuest, kEquipQuest, kPetQuest}) {
    if (quest.id == hinted) questTutorial.Show();
  }
  if (quest.id == kExpDungeonQuest) GameSystem::instance().mainMenuTutorial.Show();
  // Following is a toggle, so without the second test this could stop a walk that is already under
  // way.
  if (fullAutoQuest && !mainQuestAutoMove) mainQuesBoardItem.AutoMove(0);
}

void QuestManager::QuestDenied() {
  // The button toggles the mode, so it is pressed only while the mode is on; otherwise declining
  // would switch it on.
  if (fullAutoQuest) AutoQuestButton();
  Toast("Quest611");
  QuestDetailPopup::instance().Close();
}

void QuestManager::DungeonDashboardRefresh(DungeonType type) {
  const DungeonManager& modes = DungeonManager::instance();
  // A report for another dungeon type, or one that arrives with no run, is dropped. The second
  // test also guards the dereference below.
  if (type != modes.currentDungeonType || !modes.run) return;
  if (const auto objective = modes.run->Objective()) boards->DrawObjective(*objective);
}

}  // namespace game
