/*
 * Loads the guild's member list into rows and keeps the page counters of the guild window's member
 * tab. Choosing the tab resets the counters and calls `GetGuildMember`, which empties the list,
 * raises the busy overlay and asks for the members; `OnMembers` then adds a hidden row for each
 * one and starts that row's own read. The overlay covers just the member list, so rows may still
 * appear after it has gone. `RowOf` and `RemoveRow` find rows by account id.
 */
#include "game/guild/members/guild_member_manager.h"

#include "game/guild/my_guild_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/loading/loading_manager.h"
#include "platform/backend/cell.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/content/content.h"
#include "platform/text/number.h"

namespace game {
namespace {

std::vector<std::string> Pictures(const json::Value& list) {
  std::vector<std::string> pictures;
  for (const json::Value& picture : list.items()) pictures.push_back(picture.AsText());
  return pictures;
}

const json::Value& Values() {
  // Read once and kept, so the constructor's initialisers share one copy of the settings.
  static const json::Value values = content::Settings("guild_gmembers");
  return values;
}

LoadingManager& Overlay() { return LoadingManager::instance(); }

}  // namespace

GuildMemberManager::GuildMemberManager()
    : status(Pictures(Values()["rolePictures"])),
      connectStatus(Pictures(Values()["connectionPictures"])),
      memberListCount(Values()["memberListCount"].AsInt()),
      characterRows(Values()["characterRows"].AsInt()),
      membersPerPage(Values()["membersPerPage"].AsInt()) {
  GuildManager::instance().AttachTab(GuildManager::kMembersTab, popup, [this] { Shown(); });
}

void GuildMemberManager::Open() {
  // Without a guild there are no members to ask for, so the window stays as it is.
  if (!MyGuildManager::instance().userGuildExist) return;
  GuildManager::instance().OpenTab(GuildManager::kMembersTab);
}

void GuildMemberManager::Shown() {
  FirstKeyInit();
  GetGuildMember();
}

void GuildMemberManager::FirstKeyInit() {
  page = 0;
  previsPage = 0;
  firstKey.clear();
}

void GuildMemberManager::PrevButton() {
  // The old page is noted before the move, so a press at an edge leaves both counters equal.
  previsPage = page;
  --page;
  if (page >= 0) return GetGuildMember();
  page = 0;
  Toast("Guild_29");
}

void GuildMemberManager::NextButton() {
  previsPage = page;
  ++page;
  // The count is kept as text; one that is not a number becomes 0, and the page then cannot
  // advance.
  const int members = text::TryParseInt(MyGuildManager::instance().myGuildMemeberCount).value_or(0);
  // A page exists if its first member does. With 10 to a page and 25 members, page 2 starts at 20
  // and is allowed, while page 3 would start at 30 and is undone.
  if (membersPerPage * page < members) return GetGuildMember();
  --page;
  Toast("Guild_30");
}

void GuildMemberManager::GetGuildMember() {
  Overlay().Loading_On();
  guildMemberContent.Clear();
  myMemberItem = {};
  // Every load takes a new number, and the reply compares its captured copy with the latest.
  const int load = ++loads_;
  backend::Client::instance().Enqueue(
      backend::GetGuildMembers(MyGuildManager::instance().myGuildIndate, memberListCount), this,
      [this, load](const backend::Reply& reply) {
        // Only the latest load fills the list; an earlier one would add its rows a second time.
        if (load != loads_) return;
        OnMembers(reply);
      });
}

void GuildMemberManager::OnMembers(const backend::Reply& reply) {
  if (!reply.IsSuccess()) {
    Toast("Guild_28");
    DataManager::instance().ErrorCodeCheck(reply);
    return Overlay().Loading_Off();
  }
  const std::string& me = backend::Client::instance().accountId();
  try {
    for (const backend::Cell& row : reply.Rows()) {
      GuildMemberItem& item = guildMemberContent.Add();
      // Hidden until its character rows have been answered, so that no half-filled row is seen.
      item.Hide();
      item.user.indate = row["gamerInDate"].AsText();
      item.user.familyName = row["nickname"].AsText();
      item.user.status = row["position"].AsText();
      item.user.contribution = row["totalGoods1Amount"].AsLong();
      // Matched by account id, as names are just display text here.
      if (item.user.indate == me) myMemberItem = item;
      item.DataLoad();
    }
  } catch (const std::exception& error) {
    // A row that cannot be read ends the loop; the rows before it stay, and the overlay is still
    // taken down below.
    Debug::LogException(error);
  }
  Overlay().Loading_Off();
}

GuildMemberItem* GuildMemberManager::RowOf(const std::string& indate) const {
  for (GuildMemberItem& row : guildMemberContent) {
    if (row.user.indate == indate) return &row;
  }
  return nullptr;
}

void GuildMemberManager::RemoveRow(const std::string& indate) {
  // An account without a row is ignored, so callers need not check first.
  if (GuildMemberItem* row = RowOf(indate)) guildMemberContent.RemoveAt(guildMemberContent.IndexOf(*row));
}

}  // namespace game
