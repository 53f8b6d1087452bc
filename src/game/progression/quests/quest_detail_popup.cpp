/*
 * Shows a quest that is on offer and passes the answer to the tracker. Both buttons, and
 * AutoAccept after its delay, call QuestAccept or QuestDenied, and those call Close in turn, so no
 * answer closes the popup directly. Open and Close push and pop the same back-stack entry and must
 * stay paired.
 */
#include "game/progression/quests/quest_detail_popup.h"

#include "game/progression/quests/quest_manager.h"
#include "game/progression/quests/quest_rules.h"
#include "game/shell/hub.h"

namespace game {
namespace {

constexpr int kAutoAcceptSeconds = 1;

QuestManager& Tracker() { return QuestManager::instance(); }

}  // namespace

QuestDetailPopup::QuestDetailPopup()
    : popup(Windows(), "questDetail", "progression/QuestDetail.qml"),
      acceptButton(popup, "accept", [] { Tracker().QuestAccept(); }),
      declineButton(popup, "decline", [] { Tracker().QuestDenied(); }) {}

void QuestDetailPopup::Open() {
  const Quest* quest = Tracker().readingQuest;
  if (popup.on || !quest || quest->questStatus != QuestStatus::퀘스트) return;
  t_QuestName.text = quest->name;
  t_QuestContent.text = GoalText(*quest);
  t_AutoAccept.SetActive(Tracker().fullAutoQuest);
  popup.Open();
  BackStack::PushBackStack(&Tracker(), &QuestManager::QuestDenied);
  if (Tracker().fullAutoQuest) autoAccept = Start(AutoAccept());
}

engine::Routine QuestDetailPopup::AutoAccept() {
  t_AutoAccept.text = Localize("Quest609", kAutoAcceptSeconds);
  co_await engine::Seconds(kAutoAcceptSeconds);
  Tracker().QuestAccept();
}

void QuestDetailPopup::Close() {
  // QuestAccept calls this even when the popup was never opened; without the guard it would pop a
  // back-stack entry that Open had not pushed.
  if (!popup.on) return;
  autoAccept.Stop();
  popup.Close();
  BackStack::NormalPopBackStack(&Tracker(), &QuestManager::QuestDenied);
}

}  // namespace game
