#pragma once

#include "game/guild/members/guild_member_item.h"
#include "game/shell/hub.h"
#include "platform/engine/object.h"
#include "platform/ui/list.h"

namespace backend {
struct Reply;
}

namespace game {

// The applicant window: the accounts that asked to join the guild, with approve and reject; the master's and
// the vice masters'. `MyGuildManager::GetGuildRequest` fills it, and the replies that clear the busy overlay
// are this manager's, never a row's. guild/GuildApplicants.qml lays it out.
class GuildRequestManager : public engine::Manager<GuildRequestManager> {
 public:
  GuildRequestManager();

  // Opens the window and loads the list.
  void Open();
  void Close();
  // The list, read again.
  void Load();
  void Accept(const OtherUser& applicant);
  void Refusal(const OtherUser& applicant);

  const int applicantListCount;

  PopupController_Blur popup{Windows(), "guildApplicants", "guild/GuildApplicants.qml"};
  ui::Button closeButton{popup, "close", [this] { Close(); }};
  ui::List<GuildRequestItem> requestContent{popup, "applicants"};

 private:
  void OnApplicants(const backend::Reply& reply);

  int loads_ = 0;
};

}  // namespace game
