/*
 * Runs a conversation from the moment the player comes within reach of an NPC until the dialogue
 * closes. `InteractionButton` opens the window and greets; a quest button then goes through `Read`
 * and `TalkStart`, and the lines follow one by one through `ShowLine` and `Say`. `talkFinished`
 * tells whether the current line is fully typed, and `on_NextTalk` whether quest lines are running
 * rather than a greeting. `EndTalk` hands over to the quest tracker or closes, according to the
 * quest's status. `CloseNpcDetails` undoes what opening changed: camera, lens, party, interface
 * and back stack.
 */
#include "game/world/npcs/npc_manager.h"

#include <array>

#include "game/combat/enemies/spawner.h"
#include "game/progression/quests/quest_manager.h"
#include "game/progression/quests/quest_rules.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/camera_controller.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/tables/progress/quest_dbs.h"
#include "game/tables/world/npc_db.h"
#include "game/world/maps/party.h"
#include "game/world/npcs/dialogue_window.h"
#include "game/world/npcs/field_interface.h"
#include "game/world/npcs/npc_controller.h"
#include "platform/engine/camera.h"
#include "platform/text/text.h"

namespace game {
namespace {

constexpr float kTypingSeconds = 1.5f;
constexpr float kAutoPassSeconds = 1;
// From so near, the field's narrow lens would show nothing but a head.
constexpr float kCloseUpFieldOfView = 72;
constexpr float kLensSeconds = 0.5f;
constexpr std::string_view kPlayerLine = "{Player}";

// By `NpcStatus`.
constexpr std::array kTalkSprites{"icon/chat-bubble/white", "icon/scroll-unfurled/gold",
                                  "icon/sands-of-time/silver", "icon/present/gold"};

void CloseUpOn(NpcController& npc) {
  Party::SetVisible(false);
  CameraController& camera = CameraController::instance();
  camera.target = npc.object();
  camera.SetPosition(2, 2.1f, 0);
  camera.SetRotation(24, -90, 0);
  // The NPC turns toward where the camera will end up, so target, position and rotation have to be
  // set before this.
  npc.LookAt(camera.GetFinalPostion());
}

const std::vector<std::string>& TalkOf(const Quest& quest) {
  if (quest.questStatus == QuestStatus::퀘스트) return quest.requestTalkList;
  // Every status other than on offer or in progress gets the reward lines.
  return quest.questStatus == QuestStatus::퀘스트진행중 ? quest.ingTalkList : quest.rewardTalkList;
}

}  // namespace

NpcManager::NpcManager()
    : window_(std::make_unique<DialogueWindow>(*this)),
      speakWindow(*window_),
      usualFieldOfView_(GameSystem::instance().mainCamera.fieldOfView) {}

// Defined here because `unique_ptr` needs the complete `DialogueWindow` to delete it.
NpcManager::~NpcManager() = default;

void NpcManager::InteractionOn(NpcController& npc) {
  currentNpc = npc;
  interaction = true;
  InteractionRefresh();
  AutoMoveCheck();
}

void NpcManager::InteractionOff() {
  // Leaving the reach during a talk is ignored, since closing still needs `currentNpc` to turn the
  // NPC back.
  if (talking) return;
  currentNpc = nullptr;
  interaction = false;
  attackButtonImage.clear();
}

void NpcManager::InteractionRefresh() {
  if (currentNpc) attackButtonImage = kTalkSprites.at(static_cast<int>(currentNpc->status));
}

void NpcManager::AutoMoveCheck() {
  QuestManager& tracker = QuestManager::instance();
  const Quest* quest = tracker.FollowedQuest();
  if (!quest || tracker.questAutoFighting || !currentNpc) return;
  if (!WaitsForTalk(*quest) || NpcCodeOf(*quest) != currentNpc->id) return;
  // Comes before the walk is stopped, because `CameForMainQuest` reads `mainQuestAutoMove` while
  // the talk opens.
  TalkAbout(*quest, false);
  tracker.StopAutoMove();
}

void NpcManager::TalkAbout(const Quest& quest, bool player) {
  InteractionButton(player, &quest);
  if (quest.mainQuest) {
    MainQuestButton();
  } else {
    SubQuestButton(quest.id);
  }
}

void NpcManager::InteractionButton(bool player, const Quest* quest) {
  // Without the `player` flag a talk needs an NPC in reach; with it, this check is passed over.
  if (!player && !interaction) return;
  // Opening again during a talk restarts the content but must not put a second entry on the back
  // stack.
  if (!talking) BackStack::PushBackStack(this, &NpcManager::CloseNpcDetails);
  talking = true;
  Spawner::instance().AllBackWaypoint();
  Party::StopAutoCombat();

  ForgetTalk();
  window_->ShowPlayer();
  window_->BeginLine(false);
  if (currentNpc) {
    window_->ShowNpc(*currentNpc);
    Greet(*currentNpc);
    CloseUpOn(*currentNpc);
    ChangeLens(kCloseUpFieldOfView);
  } else if (quest) {
    window_->ShowSpeakerOf(*quest);
  }
  window_->Show();
  // The power-save screen keeps parts of the main interface in sight.
  HideFieldInterface(SaveModeManager::instance().on);
}

void NpcManager::ChangeLens(float fieldOfView) {
  // Two running changes would both write the same field of view.
  lensChange_.Kill();
  lensChange_ = To(GameSystem::instance().mainCamera.fieldOfView, fieldOfView, kLensSeconds);
}

void NpcManager::Greet(NpcController& npc) {
  const std::vector<std::string>& greetings = npc.info.greetings;
  // When the player was led here for the main quest, its own lines follow, so no greeting is
  // typed.
  if (greetings.empty() || CameForMainQuest(npc)) return;
  Say(greetings.at(engine::RandomInt(0, static_cast<int>(greetings.size()))));
}

bool NpcManager::CameForMainQuest(const NpcController& npc) const {
  const QuestManager& tracker = QuestManager::instance();
  const Quest* main = tracker.CurrentMainQuest();
  return tracker.mainQuestAutoMove && main && WithinLimits(*main) && tracker.readingQuest &&
         tracker.readingQuest->requestNpcCode == npc.id;
}

void NpcManager::MainQuestButton() {
  Quest* quest = QuestManager::instance().CurrentMainQuest();
  if (!quest) return;
  if (!WithinLimits(*quest)) return Toast(LimitWarning(*quest));
  Read(*quest);
}

void NpcManager::SubQuestButton(int questCode) { Read(SubQuestDB::instance().subQuestList.at(questCode)); }

void NpcManager::Read(Quest& quest) {
  // Set even if no talk starts below; `EndTalk` relies on it to choose what follows the last line.
  QuestManager::instance().readingQuest = &quest;
  const int npcCode = NpcCodeOf(quest);
  if (npcCode == kNoNpc || (currentNpc && currentNpc->id == npcCode)) TalkStart(TalkOf(quest));
}

void NpcManager::TalkStart(const std::vector<std::string>& talkList) {
  window_->skipButton.Show();
  window_->buttons.Hide();
  currentTalkList = talkList;
  // Has to be set before the first line, because it decides whether the next arrow appears and
  // whether a pass turns the page. An empty list ends the talk at once.
  on_NextTalk = true;
  ShowLine();
}

void NpcManager::TalkNext() {
  ++talkCount;
  ShowLine();
}

void NpcManager::ShowLine() {
  if (talkCount >= std::ssize(currentTalkList)) return EndTalk();
  Say(currentTalkList[talkCount]);
}

void NpcManager::Say(const std::string& line) {
  // The old animation must stop before `BeginLine` empties the string that both may write to.
  scriptAnimation.Kill();
  TalkFinised(false);
  // A line with "{Player}" is spoken by the player, and the marker itself is cut out:
  // "{Player}Hello" appears as "Hello" on the player's side.
  std::string& shown = window_->BeginLine(text::Contains(line, kPlayerLine));
  scriptAnimation = Typewriter(shown, FillTalkLine(text::Replace(line, kPlayerLine, "")), kTypingSeconds);
  scriptAnimation.OnComplete([this] { TalkFinised(true); });
}

void NpcManager::TalkFinised(bool status) {
  talkFinished = status;
  autoTalkPass.Stop();
  if (status && QuestManager::instance().fullAutoQuest) {
    autoTalkPass = Start(AutoTalkPass());
  } else {
    window_->nextButton.SetActive(on_NextTalk && status);
  }
}

engine::Routine NpcManager::AutoTalkPass() {
  co_await engine::Seconds(kAutoPassSeconds);
  TalkPass();
}

void NpcManager::TalkPass() {
  autoTalkPass.Stop();
  // The first press completes a line still being typed and the next one moves on. Under full auto,
  // a press during typing does nothing.
  if (!talkFinished) {
    if (!QuestManager::instance().fullAutoQuest) scriptAnimation.Complete();
  } else if (on_NextTalk) {
    TalkNext();
  } else {
    CloseNpcDetails();
  }
}

void NpcManager::TalkSkip() {
  // A greeting cannot be skipped, as there is no quest talk to end.
  if (on_NextTalk) EndTalk();
}

void NpcManager::EndTalk() {
  ForgetTalk();
  QuestManager& tracker = QuestManager::instance();
  // For an offer or a completed quest the dialogue is not closed here; the tracker takes over from
  // this point.
  switch (tracker.readingQuest->questStatus) {
    case QuestStatus::퀘스트:
      return tracker.QuestDetailOpen();
    case QuestStatus::퀘스트완료:
      return tracker.QuestComplete();
    default:
      return CloseNpcDetails();
  }
}

void NpcManager::ForgetTalk() {
  scriptAnimation.Kill();
  autoTalkPass.Stop();
  talkCount = 0;
  currentTalkList.clear();
  on_NextTalk = false;
  // With nothing being typed and no quest lines left, a pass now leads straight to closing.
  talkFinished = true;
  window_->nextButton.Hide();
  window_->skipButton.Hide();
}

void NpcManager::CloseNpcDetails() {
  ForgetTalk();
  talking = false;
  window_->Hide();
  // `currentNpc` is kept, so a player still in reach can talk again without stepping out first.
  if (currentNpc) currentNpc->LookInit();
  Party::SetVisible(true);
  Party::ResetCamera();
  ChangeLens(usualFieldOfView_);
  ShowFieldInterface();
  BackStack::NormalPopBackStack(this, &NpcManager::CloseNpcDetails);
}

}  // namespace game
