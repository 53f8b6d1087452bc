#pragma once

#include <string>
#include <vector>

#include "game/guild/directory/guild_manager.h"
#include "game/guild/members/guild_member_item.h"
#include "game/shell/hub.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/ui/list.h"

namespace backend {
struct Reply;
}

namespace game {

// The guild's member list: each member's levels, combat power, role, fame given and last activity; a row
// opens that account's profile, where the master appoints and the master or a vice master expels
// (`GuildAppoint`). It is the guild window's member tab; guild/GuildMembers.qml lays out its page.
class GuildMemberManager : public engine::Manager<GuildMemberManager> {
 public:
  GuildMemberManager();

  // Opens the guild window on the member tab, which starts on its first page and loads the list.
  void Open();
  // Loads the list again: always the first `memberListCount` members, whatever the page.
  void GetGuildMember();
  void FirstKeyInit();
  void PrevButton();
  void NextButton();

  // The row of that account, or null.
  GuildMemberItem* RowOf(const std::string& indate) const;
  // Takes an expelled member's row away.
  void RemoveRow(const std::string& indate);

  // Scene values: the role pictures (member, vice master, master), the connection pictures (away, recently
  // active), and how much is read.
  const std::vector<std::string> status, connectStatus;
  const int memberListCount, characterRows, membersPerPage;

  int page = 0, previsPage = 0;
  std::string firstKey;
  // The player's own row of the last list, while it lasts.
  engine::Handle<GuildMemberItem> myMemberItem;

  ui::Panel popup{GuildManager::instance().pages, "members", "guild/GuildMembers.qml", ui::kHidden};
  ui::List<GuildMemberItem> guildMemberContent{popup, "members"};
  ui::Button prevButton{popup, "prev", [this] { PrevButton(); }};
  ui::Button nextButton{popup, "next", [this] { NextButton(); }};

 private:
  // The tab has been chosen.
  void Shown();
  void OnMembers(const backend::Reply& reply);

  int loads_ = 0;
};

}  // namespace game
