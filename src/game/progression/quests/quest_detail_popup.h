#pragma once

#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// Asks whether to take the tracker's `readingQuest`. Nothing opens it in play: a talk's end accepts at once.
class QuestDetailPopup : public engine::Manager<QuestDetailPopup> {
 public:
  QuestDetailPopup();

  // In the full-automatic mode it accepts by itself after a second.
  void Open();
  // For both answers.
  void Close();

 private:
  engine::Routine AutoAccept();

  PopupController_Blur popup;
  ui::Text t_QuestName{popup, "t_QuestName"};
  ui::Text t_QuestContent{popup, "t_QuestContent"};
  ui::Text t_AutoAccept{popup, "t_AutoAccept", ui::kHidden};
  ui::Button acceptButton, declineButton;
  engine::RoutineHandle autoAccept;
};

}  // namespace game
