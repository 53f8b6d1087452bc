/*
 * Draws the tracker's quests on the main screen's boards: the main quest, the side quests in a
 * fixed number of slots and, during a mode, its objective. Drawing also writes back to the
 * tracker, since `subDashBoardNumber` is a slot and must follow its quest when the list shifts.
 * `QuestManager::FollowedQuest` reads the quest code out of that slot, so the slots have to be
 * drawn before a side quest is followed. `BeginMode` and `EndMode` enclose a mode.
 */
#include "game/progression/quests/quest_boards.h"

#include "game/progression/quests/quest_manager.h"
#include "game/progression/quests/quest_rules.h"
#include "game/progression/quests/repeat_quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/world/maps/map_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "platform/content/content.h"

namespace game {
namespace {

constexpr ui::Color kWarningColor{1, 0, 0, 1};

ui::Color ColorOf(QuestStatus status) { return QuestDashBoard::questColors.at(Code(status)); }

void DrawQuest(QuestDashBoard& board, const Quest& quest) {
  board.t_QuestName.text = quest.name;
  board.t_QuestContent.text =
      quest.questStatus == QuestStatus::퀘스트 ? Localize("Quest589") : GoalText(quest);
  board.t_QuestContent.tint = ColorOf(quest.questStatus);
}

}  // namespace

QuestBoards::QuestBoards(QuestManager& tracker)
    : Panel(MainScreen(), "quests", "progression/QuestBoards.qml"),
      autoQuestSwitch(*this, "auto", [&tracker] { tracker.AutoQuestButton(); }),
      tracker_(tracker) {
  const int slots = content::Settings("quests")["sideSlots"].AsInt();
  // The slots are made once, hidden, and `DrawSide` refills them; side quests beyond this number
  // get no board.
  for (int slot = 0; slot < slots; ++slot) subQuestBoardItem.Add(false, slot).Hide();
  dungeonBoardItem.Hide();
  SaveModeManager::instance().quest = this;
}

void QuestBoards::Draw() {
  DrawMain();
  DrawSide();
}

void QuestBoards::DrawMain() {
  const Quest* quest = tracker_.CurrentMainQuest();
  mainQuesBoardItem.SetActive(quest && !MapManager::instance().isDungeon);
  // Stays visible while the mode is on, even where the main board is hidden, because
  // `AutoQuestButton` refuses to switch on in a dungeon but still switches off.
  autoQuestSwitch.SetActive(mainQuesBoardItem.active() || tracker_.fullAutoQuest);
  if (!quest) return;

  QuestDashBoard& board = mainQuesBoardItem.board;
  DrawQuest(board, *quest);
  // Has to come after `DrawQuest`, whose goal text and colour it replaces.
  if (!WithinLimits(*quest)) {
    board.t_QuestContent.text = LimitWarning(*quest);
    board.t_QuestContent.tint = kWarningColor;
  }
}

void QuestBoards::DrawSide() {
  // `onSubQuestList` takes the first slots and `possibleSubQuestList` the ones after it, so a
  // quest that changes lists also changes its slot.
  std::vector<Quest*> listed = tracker_.onSubQuestList;
  listed.insert(listed.end(), tracker_.possibleSubQuestList.begin(), tracker_.possibleSubQuestList.end());
  for (int slot = 0; slot < subQuestBoardItem.size(); ++slot) {
    QuestboardItem& item = subQuestBoardItem[slot];
    const bool used = slot < std::ssize(listed);
    // In a dungeon a used slot is hidden but still filled below, so the followed slot keeps the
    // right quest code.
    item.SetActive(used && !MapManager::instance().isDungeon);
    if (!used) continue;
    item.questCode = listed[slot]->id;
    DrawQuest(item.board, *listed[slot]);
    // A claim or a new offer may have moved the followed quest to another slot.
    if (listed[slot] == tracker_.autoQuest) tracker_.subDashBoardNumber = slot;
  }
  // Runs after the loop, when the followed slot's number is settled.
  MarkFollowed();
}

void QuestBoards::DrawObjective(const ModeObjective& objective) {
  ui::Text& content = dungeonBoardItem.board.t_QuestContent;
  // With neither a boss flag nor a boss name the goal is a number of kills; otherwise it is a
  // single boss, shown as 0 / 1 or 1 / 1.
  if (!objective.boss && objective.bossName.empty()) {
    content.text =
        Localize("Quest607") + std::to_string(objective.killCount) + " / " + std::to_string(objective.target);
    content.tint = engine::kWhite;
    return;
  }
  content.text =
      objective.bossName.empty() ? Localize("Quest608") : objective.bossName + Localize("Quest635");
  content.text += objective.clear ? " 1 / 1" : " 0 / 1";
  content.tint = ColorOf(objective.clear ? QuestStatus::퀘스트완료 : QuestStatus::퀘스트진행중);
}

void QuestBoards::MarkFollowed() {
  mainQuesBoardItem.board.progressMarker.SetActive(tracker_.mainQuestAutoMove);
  inductionAlert.SetActive(!tracker_.mainQuestAutoMove);
  // `StopAutoMove` resets the slot number to 0, which is also a real slot, so the number alone
  // would mark the first side board.
  const bool followsSide = tracker_.autoMove && !tracker_.mainQuestAutoMove;
  for (int slot = 0; slot < subQuestBoardItem.size(); ++slot) {
    subQuestBoardItem[slot].board.progressMarker.SetActive(followsSide &&
                                                           slot == tracker_.subDashBoardNumber);
  }
}

void QuestBoards::BeginMode(bool withDungeonBoard) {
  // `Draw` hides the quest boards only if `isDungeon` is set by then.
  Draw();
  dungeonBoardItem.SetActive(withDungeonBoard);
  RepeatQuestManager::instance().repeatQuestGO.Hide();
}

void QuestBoards::EndMode() {
  tracker_.questAutoFighting = false;
  dungeonBoardItem.board.progressMarker.Hide();
  dungeonBoardItem.Hide();
  Show();
  tracker_.DashboardRefresh();
  RepeatQuestManager::instance().repeatQuestGO.Show();
}

}  // namespace game
