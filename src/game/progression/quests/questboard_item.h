#pragma once

#include <array>

#include "platform/ui/controls.h"

namespace game {

struct Quest;

// What one board shows.
struct QuestDashBoard {
  explicit QuestDashBoard(ui::Widget& item)
      : t_QuestName(item, "t_QuestName"),
        t_QuestContent(item, "t_QuestContent"),
        progressMarker(item, "progressMarker", ui::kHidden) {}

  // By `QuestStatus`.
  static constexpr std::array<ui::Color, 4> questColors{
      {{1, 0.85f, 0.47f, 1}, {0.86f, 0.9f, 1, 1}, {0.55f, 0.91f, 0.47f, 1}, {0.66f, 0.69f, 0.8f, 1}}};

  ui::Text t_QuestName, t_QuestContent;
  // Shown while the board is followed.
  ui::Panel progressMarker;
};

// A board on the main screen. Pressing it walks to its quest's goal, or opens the window in which that is
// met.
class QuestboardItem : public ui::Button {
 public:
  // What the dungeon board is pressed with.
  static constexpr int kDungeonCode = 9999;

  // `code` is what a tap presses it with: a side slot's position, or `kDungeonCode`.
  QuestboardItem(ui::Widget& parent, std::string name, bool mainQuest, int code);

  void AutoMoveButton();
  void AutoMove(int code);

  const bool mainQuest;
  // The side quest that it shows.
  int questCode = 0;
  QuestDashBoard board{*this};

 private:
  Quest* PressedQuest() const;
  void Follow(int code);
};

}  // namespace game
