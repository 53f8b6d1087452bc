/*
 * Shows the panel for a chosen player and the report pop-up, and carries out what is picked there.
 * participantPanelShow or OpenReportFor first stores the player in SelectedNickname, Index and
 * Tag, and the button handlers then act on those three. The participant panel's widgets belong to
 * the chat window that ChatScroll owns, while the report pop-up is held here. Blocking and
 * reporting are passed on to ChatManager.
 */
#include "game/social/chat/participants_modal.h"

#include <algorithm>

#include "game/shell/hub.h"
#include "game/shell/loading/loading_manager.h"
#include "game/social/chat/chat_manager.h"
#include "game/social/chat/chat_script.h"
#include "game/social/chat/chat_scroll.h"
#include "game/social/profile/other_player_manager.h"
#include "platform/content/content.h"
#include "platform/text/text.h"

namespace game {
namespace {

ChatWindow& Window() { return ChatScroll::Instance().window(); }

// Where the participant's box may stand, in canvas pixels.
constexpr float kBoxHalfHeight = 240, kBoxTop = 60, kBoxBottom = 560;

bool IsBlocked(const std::string& name) {
  const std::vector<std::string>& blocked = ChatManager::instance().blockedPlayers;
  return std::ranges::find(blocked, name) != blocked.end();
}

// The newest line of that sender among the lists, whatever list it is in.
const Chat* LatestLineOf(const std::string& name) {
  ChatWindow& w = Window();
  // The first match ends the search, so the combined list goes before the others.
  for (const ui::List<Chat>* list : {&w.allList, &w.whisperList, &w.publicList, &w.guildList}) {
    // Runs backwards because new lines are put at the end of a list.
    for (int at = list->size() - 1; at >= 0; --at) {
      const Chat& line = (*list)[at];
      // Works on a copy, so the line keeps its prefix: "From.abc" is compared as "abc".
      std::string sender = line.nickname;
      if (sender.starts_with("From.")) sender.erase(0, 5);
      // Lines that were cleared, are locked or carry an item record are passed over, since they
      // are no message to report.
      if (line.active() && !line.buttonLock && line.itemData.empty() && sender == name) return &line;
    }
  }
  return nullptr;
}

}  // namespace

ReportReason::ReportReason(ui::Widget& parent, std::string name) : Toggle(parent, std::move(name)) {}

ParticipantsModal::ParticipantsModal()
    : ReportSuccessMsg(Localize("Chat_28")),
      ReportDetailsLengthMsg(Localize("Chat_29")),
      BlockMsg(Localize("Chat_32")),
      UnBlockMsg(Localize("Chat_33")) {
  const json::Value settings = content::Settings("chat");
  for (const json::Value& reason : settings["reportReasons"].items()) {
    toggles.Add().label.text = Localize(reason.AsText());
  }
  ChatWindow& w = Window();
  w.dismiss.onClick = [this] { CloseParticipantPanel(); };
  w.info.onClick = [this] { OnUserInfo(); };
  w.whisperTo.onClick = [this] { OnWhispher(); };
  w.report.onClick = [this] { OnReport(); };
  w.blockButton.onClick = [this] { OnBlock(); };
  w.closeAll.onClick = [this] { CloseAll(); };
  reportSend.onClick = [this] { ReportUser(); };
  reportCancel.onClick = [this] { CloseReportPanel(); };
}

ParticipantsModal::~ParticipantsModal() = default;

ui::Text& ParticipantsModal::blockText() {
  if (!blockText_) {
    // The label is the text named "block" somewhere in the box.
    std::vector<ui::Widget*> open{&Window().UserPanelModal};
    // Walks the widget tree with its own stack and stops at the first hit. The handle keeps the
    // result, so later calls skip the walk.
    while (!open.empty() && !blockText_) {
      ui::Widget* widget = open.back();
      open.pop_back();
      if (auto* text = dynamic_cast<ui::Text*>(widget); text && text->name() == "block") blockText_ = *text;
      for (ui::Widget* child : widget->children()) open.push_back(child);
    }
  }
  return *blockText_;
}

void ParticipantsModal::participantPanelShow(const std::string& name, std::uint64_t index,
                                             const std::string& tag, engine::Vec2 position) {
  // These are copies, because the touched line may be reused for a newer message while the panel
  // is open.
  SelectedNickname = name;
  Index = index;
  Tag = tag;
  ChatWindow& w = Window();
  w.t_Participant.text = name;
  // Beside the window, level with the finger.
  w.UserPanelModal.offset.y = std::clamp(position.y - kBoxHalfHeight, kBoxTop, kBoxBottom);
  // Names the action OnBlock would take now, so it is worked out at each showing.
  blockText().text = IsBlocked(name) ? UnBlockMsg : BlockMsg;
  w.UserPanel.Show();
  w.UserPanel.Raise();
}

void ParticipantsModal::CloseParticipantPanel() { Window().UserPanel.Hide(); }

void ParticipantsModal::CloseAll() {
  CloseParticipantPanel();
  CloseReportPanel();
}

void ParticipantsModal::OnUserInfo() {
  OtherPlayerManager::instance().DetailOpenByNickname(SelectedNickname);
  CloseParticipantPanel();
}

void ParticipantsModal::OnWhispher() {
  CloseParticipantPanel();
  ChatWindow& w = Window();
  w.whispherNickname.text = SelectedNickname;
  // Tab 0 is the whisper tab because ChatWindow declares that page first. Reordering the pages
  // there would open another tab here.
  w.typeTap[0].Select(TapMenu::kAtOnce);
}

// Closing the panel leaves the three stored fields alone, so the pop-up still knows the player.
void ParticipantsModal::OnReport() {
  CloseParticipantPanel();
  OpenReportPanel();
}

void ParticipantsModal::OpenReportPanel() {
  ReportNickname.text = SelectedNickname;
  // The toggles join their group once, at the first opening. The last reason is the one chosen by
  // default.
  if (!reasonsCollected_ && !toggles.empty()) {
    reasonsCollected_ = true;
    for (ReportReason& toggle : toggles) reportReasons.Add(toggle);
    toggles[toggles.size() - 1].Set(true);
  }
  // An open pop-up only gets the new name. A second push would leave an entry on the back stack
  // after closing.
  if (ReportPanel.on) return;
  ReportPanel.Open();
  BackStack::PushBackStack(this, &ParticipantsModal::CloseReportPanel);
}

// Without a line it returns before touching the stored player.
bool ParticipantsModal::OpenReportFor(const std::string& name) {
  const Chat* line = LatestLineOf(name);
  if (!line) return false;
  SelectedNickname = name;
  Index = line->index;
  Tag = line->tag;
  OpenReportPanel();
  return true;
}

// Asks for the opposite of the present state, read at the click and not taken from the label.
void ParticipantsModal::OnBlock() {
  CloseParticipantPanel();
  ChatManager::instance().UserBlcok(!IsBlocked(SelectedNickname), SelectedNickname);
}

void ParticipantsModal::ReportUser() {
  std::string reason;
  for (const ReportReason& toggle : toggles) {
    if (toggle.on() && !toggle.label.text.empty()) {
      reason = toggle.label.text;
      break;
    }
  }
  // Counts UTF-16 units, so a character outside the basic plane counts as two. 500 units pass and
  // 501 are refused, before the loading overlay goes up.
  if (text::Utf16Length(reportDetails.text) >= kMaxDetails)
    return ModalPanel::AlertShow(ReportDetailsLengthMsg);
  LoadingManager::instance().Loading_On();
  ChatManager::instance().UserReport(Index, Tag, reason, reportDetails.text);
}

void ParticipantsModal::CloseReportPanel() {
  // Lets CloseAll call this when no report is open, without popping the back stack.
  if (!ReportPanel.on) return;
  // Leaves the default reason and empty details for the next report.
  if (!toggles.empty()) toggles[toggles.size() - 1].Set(true);
  reportDetails.text.clear();
  ReportPanel.Close();
  BackStack::NormalPopBackStack(this, &ParticipantsModal::CloseReportPanel);
}

}  // namespace game
