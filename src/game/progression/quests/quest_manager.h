#pragma once

#include <memory>
#include <vector>

#include "game/tables/progress/quest.h"
#include "platform/engine/object.h"

namespace ui {
class Widget;
}

namespace game {

struct Item_info;
class QuestboardItem;
class QuestBoards;
class QuestCompleteWindow;

// The quest tracker: the state of the main and side quests, their rewards, and the walk to their goals.
// Events are reported through `QuestCount` (quest_count.h).
class QuestManager : public engine::Manager<QuestManager> {
 public:
  // The main quests that teach something.
  static constexpr int kFirstQuest = 0, kSkillQuest = 1, kBoxQuest = 6, kEquipQuest = 7, kPetQuest = 12,
                       kExpDungeonQuest = 13;
  // The first at which the full-automatic mode may be used.
  static constexpr int kFullAutoQuest = 20;

  QuestManager();
  ~QuestManager() override;

  // ---- State

  // Null once the chain is finished.
  Quest* CurrentMainQuest() const;
  // Whether that main quest is the current one, and accepted but not yet achieved.
  bool MainQuestInProgress(int index) const;
  // That entry of the weapon list of the character's class.
  static Item_info& WeaponTypeCheck(int code);

  // Saves the counts, notices goals that are reached, and redraws the boards.
  void DashboardRefresh();
  void PossibleSubQuestCheck();
  void NpcMainQuestScan();

  int currentMainQuest = 0;
  // Side quests: running or waiting for their reward; on offer; and all that are within the character's
  // limits and not yet cleared.
  std::vector<Quest*> onSubQuestList, possibleSubQuestList, npcQuestList;

  // ---- Accepting and claiming `readingQuest`

  void QuestDetailOpen();
  void QuestAccept();
  void QuestDenied();
  void QuestComplete();
  void RewardProvide();

  Quest* readingQuest = nullptr;

  // ---- Following a quest

  // Follows the main quest or that side slot; while one is followed it only stops that.
  void AutoMove(bool main, int code);
  void StopAutoMove();
  void AutoMoveRefresh();
  // Toggles the full-automatic mode.
  void AutoQuestButton();
  // Switches off the full-automatic mode and the walk, whichever are on.
  void StopAutomation();
  // Null while none is followed.
  Quest* FollowedQuest() const;

  bool autoMove = false;
  bool mainQuestAutoMove = false;
  int subDashBoardNumber = 0;
  Quest* autoQuest = nullptr;
  engine::Vec3 autoMovePosition{};
  // The character fights by itself: on a field, only the enemies of `autoQuest`.
  bool questAutoFighting = false;
  bool fullAutoQuest = false;

  // ---- On the screen

  void DungeonDashboardRefresh(DungeonType type);

  const std::unique_ptr<QuestBoards> boards;
  // The whole column, its main board (questboard_item.h), and the hand that points at that.
  ui::Widget& dashBoard;
  QuestboardItem& mainQuesBoardItem;
  ui::Widget& questTutorial;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void Evaluate(Quest& quest);
  void Clear(Quest& quest);
  void ContinueChain();
  void HeadForNpc(const Quest& quest);
  void HeadForEnemies(int enemyCode);
  // Returns true when the character is on that map already.
  bool HeadForMap(int mapCode, MapChangeType arrival, int npcCode);
  engine::Routine AutoRewardProvide();

  const std::unique_ptr<QuestCompleteWindow> completeWindow_;
  engine::RoutineHandle autoRewardProvide;
};

}  // namespace game
