#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

class NpcController;
class NpcManager;
struct Quest;

// Starts the talk of one side quest.
class SubQuestButton : public ui::Button {
 public:
  SubQuestButton(ui::Widget& parent, std::string name, const Quest& quest);

  void QuestButton();

  const int questCode;

 private:
  ui::Image icon{*this, "image"};
  ui::Text t_Content{*this, "label"};
};

// The widgets of the dialogue. `NpcManager` runs it.
class DialogueWindow : public ui::Panel {
 public:
  explicit DialogueWindow(NpcManager& manager);

  void ShowPlayer();
  // With the affinity and the buttons of the quests that the NPC holds.
  void ShowNpc(const NpcController& npc);
  void ShowSpeakerOf(const Quest& quest);
  // Switches to the player's side or to the NPC's, and returns that side's emptied line.
  std::string& BeginLine(bool player);

  // The whole screen turns the page.
  ui::Button pass;
  ui::Button skipButton;
  ui::Panel nextButton{*this, "next", ui::kHidden};
  ui::Panel buttons{*this, "buttons"};

 private:
  void ShowIntimacy(int value);
  void ShowQuestButtons(const NpcController& npc);

  ui::Panel onlySpeakWindow{*this, "npc"};
  ui::Image npcPortrait{onlySpeakWindow, "portrait"};
  ui::Text t_NpcName{onlySpeakWindow, "name"};
  ui::Text t_job{onlySpeakWindow, "job"};
  ui::Text t_Script{onlySpeakWindow, "script"};

  ui::Panel intimacy{onlySpeakWindow, "intimacy"};
  ui::Image intimacyBar{intimacy, "bar"};
  ui::Text t_intimacyValue{intimacy, "value"};
  ui::Text t_intimacyGrade{intimacy, "grade"};

  ui::Panel p_SpeakWindow{*this, "player", ui::kHidden};
  ui::Text t_PlayerNickname{p_SpeakWindow, "name"};
  ui::Text t_PlayerJob{p_SpeakWindow, "job"};
  ui::Text t_PlayerScript{p_SpeakWindow, "script"};

  ui::Button mainQuestButton;
  ui::Image mainQuestButtonIcon{mainQuestButton, "image"};
  ui::Text t_MainQuestButton{mainQuestButton, "label"};
  ui::List<SubQuestButton> subQuestButtons{buttons, "side"};
};

// Puts the character's name, its gender's word and the main quest's enemy into a line.
std::string FillTalkLine(std::string line);

}  // namespace game
