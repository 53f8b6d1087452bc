#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/shell/hub.h"
#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

// A reason to report, with its label.
class ReportReason : public ui::Toggle {
 public:
  ReportReason(ui::Widget& parent, std::string name);
  ui::Text label{*this, "label"};
};

// The panel of the player whose line was touched, and the report pop-up.
class ParticipantsModal : public engine::Manager<ParticipantsModal> {
 public:
  // Details of this many characters or more are refused.
  static constexpr int kMaxDetails = 501;

  ParticipantsModal();
  ~ParticipantsModal() override;
  static ParticipantsModal& Instance() { return instance(); }

  // `position` is where the line was touched, in canvas pixels.
  void participantPanelShow(const std::string& name, std::uint64_t index, const std::string& tag,
                            engine::Vec2 position);
  void CloseParticipantPanel();
  void OnUserInfo();
  void OnWhispher();
  void OnReport();
  void OnBlock();
  void ReportUser();
  void CloseReportPanel();
  void CloseAll();
  // The report pop-up for that player's latest line in the lists. False when there is none.
  bool OpenReportFor(const std::string& name);

  std::string SelectedNickname;
  std::uint64_t Index = 0;
  std::string Tag;

  PopupController_Blur ReportPanel{Overlays(), "chatReport", "social/chat/ChatReport.qml"};
  ui::Text ReportNickname{ReportPanel.popup, "t_Nickname"};
  ui::ToggleGroup reportReasons;
  ui::List<ReportReason> toggles{ReportPanel.popup, "reasons"};
  ui::Input reportDetails{ReportPanel.popup, "details"};
  ui::Button reportSend{ReportPanel.popup, "send"};
  ui::Button reportCancel{ReportPanel.popup, "cancel"};

 private:
  void OpenReportPanel();
  ui::Text& blockText();

  std::string ReportSuccessMsg, ReportDetailsLengthMsg, BlockMsg, UnBlockMsg;
  engine::Handle<ui::Text> blockText_;
  bool reasonsCollected_ = false;
};

}  // namespace game
