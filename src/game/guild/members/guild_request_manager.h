#pragma once

#include "game/guild/directory/guild_manager.h"
#include "game/guild/members/guild_member_item.h"
#include "game/shell/hub.h"
#include "platform/engine/object.h"
#include "platform/ui/list.h"

namespace backend {
struct Reply;
}

namespace game {

// The applicant tab of the guild window: the accounts that asked to join the guild, with approve and reject;
// the master's and the vice masters'. `MyGuildManager::GetGuildRequest` fills it, and the replies that clear
// the busy overlay are this manager's, never a row's. guild/GuildApplicants.qml lays out its page.
class GuildRequestManager : public engine::Manager<GuildRequestManager> {
 public:
  GuildRequestManager();

  // Opens the guild window on the applicant tab, which loads the list.
  void Open();
  // The list, read again.
  void Load();
  void Accept(const OtherUser& applicant);
  void Refusal(const OtherUser& applicant);

  const int applicantListCount;

  ui::Panel popup{GuildManager::instance().pages, "applicants", "guild/GuildApplicants.qml", ui::kHidden};
  ui::List<GuildRequestItem> requestContent{popup, "applicants"};

 private:
  void OnApplicants(const backend::Reply& reply);

  int loads_ = 0;
};

}  // namespace game
