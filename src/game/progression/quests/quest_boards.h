#pragma once

#include "game/progression/quests/questboard_item.h"
#include "platform/ui/list.h"

namespace game {

class QuestManager;
struct ModeObjective;

// The column of quest boards on the main screen, with the switch of the full-automatic mode.
class QuestBoards : public ui::Panel {
 public:
  explicit QuestBoards(QuestManager& tracker);

  void Draw();
  void DrawObjective(const ModeObjective& objective);
  // Shows the marker of the board that is followed, and of no other.
  void MarkFollowed();
  // For a mode's start: hides the quests, and shows the dungeon board if the mode has one. `EndMode` undoes
  // it.
  void BeginMode(bool withDungeonBoard);
  void EndMode();

  QuestboardItem mainQuesBoardItem{*this, "main", true, 0};
  // Invites a press.
  ui::Panel inductionAlert{mainQuesBoardItem, "induction"};
  ui::Panel questTutorial{mainQuesBoardItem, "pointer", ui::kHidden};
  ui::List<QuestboardItem> subQuestBoardItem{*this, "side"};
  QuestboardItem dungeonBoardItem{*this, "dungeon", false, QuestboardItem::kDungeonCode};

  ui::Button autoQuestSwitch;
  ui::Panel autoQuesttrail{autoQuestSwitch, "trail", ui::kHidden};
  ui::Panel autoAcceptDescript{autoQuestSwitch, "note", ui::kHidden};
  ui::Panel autoQuestTutorial{autoQuestSwitch, "pointer", ui::kHidden};

 private:
  void DrawMain();
  void DrawSide();

  QuestManager& tracker_;
};

}  // namespace game
