#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace ui {
class Widget;
}  // namespace ui

namespace game {

class DialogueWindow;
class NpcController;
struct Quest;

// The NPC within reach, and the dialogue.
class NpcManager : public engine::Manager<NpcManager> {
 public:
  NpcManager();
  ~NpcManager() override;

  // ---- Reach

  void InteractionOn(NpcController& npc);
  // Does nothing during a dialogue.
  void InteractionOff();
  void InteractionRefresh();
  // Opens the dialogue when the followed quest was heading for the NPC within reach.
  void AutoMoveCheck();

  engine::Handle<NpcController> currentNpc;
  bool interaction = false;
  // What the attack button shows in place of the weapon; empty while nobody is within reach.
  std::string attackButtonImage;

  // ---- The dialogue

  // With the NPC within reach; or, with `player`, also with the speaker whom `quest` names.
  void InteractionButton(bool player = false, const Quest* quest = nullptr);
  void MainQuestButton();
  void SubQuestButton(int questCode);
  // Opens the dialogue and presses that quest's button.
  void TalkAbout(const Quest& quest, bool player);
  void TalkPass();
  void TalkSkip();
  void CloseNpcDetails();

  bool talking = false;

 private:
  const std::unique_ptr<DialogueWindow> window_;

 public:
  ui::Widget& speakWindow;

 private:
  void ChangeLens(float fieldOfView);
  void Greet(NpcController& npc);
  bool CameForMainQuest(const NpcController& npc) const;
  void Read(Quest& quest);
  void TalkStart(const std::vector<std::string>& talkList);
  void TalkNext();
  void ShowLine();
  void Say(const std::string& line);
  void TalkFinised(bool status);
  engine::Routine AutoTalkPass();
  void EndTalk();
  void ForgetTalk();

  // The line has been typed out.
  bool talkFinished = false;
  // A quest's talk runs, not a greeting.
  bool on_NextTalk = false;
  int talkCount = 0;
  std::vector<std::string> currentTalkList;
  engine::Tween scriptAnimation;
  engine::RoutineHandle autoTalkPass;
  const float usualFieldOfView_;
  engine::Tween lensChange_;
};

}  // namespace game
