/*
 * Loads the accounts that asked to join the guild and sends the player's approval or rejection of
 * them. `Load` empties the list and requests it again; `OnApplicants` adds a hidden row per
 * account, sets the applicant alert and has `MyGuildManager` recompute its dots. `Accept` and
 * `Refusal` are called by the rows, and after a success they go through `GetGuildRequest`, which
 * ends in `Load`, so the list is read afresh instead of being edited in place.
 */
#include "game/guild/members/guild_request_manager.h"

#include "game/guild/directory/guild_list_item.h"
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

LoadingManager& Overlay() { return LoadingManager::instance(); }
MyGuildManager& MyGuild() { return MyGuildManager::instance(); }

// An approval or rejection that fails; 412 is an application that is no longer there.
void Refused(const backend::Reply& reply) {
  Overlay().Loading_Off();
  DataManager::instance().ErrorCodeCheck(reply);
  if (reply.status == 412) Toast("Guild_33");
}

}  // namespace

GuildRequestManager::GuildRequestManager()
    : applicantListCount(content::Settings("guild_gmembers")["applicantListCount"].AsInt()) {
  // Choosing the tab is what loads the list, so `Open` needs no load of its own.
  GuildManager::instance().AttachTab(GuildManager::kApplicantsTab, popup, [this] { Load(); });
}

void GuildRequestManager::Open() {
  if (!MyGuild().userGuildExist) return;
  GuildManager::instance().OpenTab(GuildManager::kApplicantsTab);
}

void GuildRequestManager::Load() {
  Overlay().Loading_On();
  requestContent.Clear();
  // Numbers this load, so that a reply overtaken by a newer request is dropped instead of adding
  // its rows to the newer list.
  const int load = ++loads_;
  backend::Client::instance().Enqueue(backend::GetGuildApplicants(applicantListCount), this,
                                      [this, load](const backend::Reply& reply) {
                                        // Only the latest load fills the list.
                                        if (load != loads_) return;
                                        OnApplicants(reply);
                                      });
}

void GuildRequestManager::OnApplicants(const backend::Reply& reply) {
  MyGuildManager& guild = MyGuild();
  if (!reply.IsSuccess()) {
    // With the list unknown, the alert goes out, and `NotifyCheck` must follow because the entry's
    // dot is worked out from it.
    guild.requsetAlert.Hide();
    guild.NotifyCheck();
    DataManager::instance().ErrorCodeCheck(reply);
    Toast("Guild_51");
    return Overlay().Loading_Off();
  }
  try {
    const std::vector<backend::Cell> rows = reply.Rows();
    for (const backend::Cell& row : rows) {
      GuildRequestItem& item = requestContent.Add();
      // The row shows itself once its own character read is answered.
      item.Hide();
      item.user.indate = row["inDate"].AsText();
      item.user.familyName = row["nickname"].AsText();
      item.DataLoad();
    }
    // Lit by the number of rows in the reply, not by how many are visible yet, since the new rows
    // are still hidden here.
    guild.requsetAlert.SetActive(!rows.empty());
  } catch (const std::exception& error) {
    Debug::LogException(error);
    guild.requsetAlert.Hide();
  }
  // Runs after the alert has been settled on either path, as the entry's dot depends on it.
  guild.NotifyCheck();
  Overlay().Loading_Off();
}

void GuildRequestManager::Accept(const OtherUser& applicant) {
  MyGuildManager& guild = MyGuild();
  const int members = text::TryParseInt(guild.myGuildMemeberCount).value_or(0);
  // A full guild is turned down before any request is sent. If the capacity were 30, a count of 29
  // would pass and 30 would not; a count that does not parse is taken as 0 and passes.
  if (members >= GuildCapacity(guild.myGuildLevel)) return Toast("Guild_34");
  Overlay().Loading_On();
  backend::Client::instance().Enqueue(backend::ApproveApplicant(applicant.indate), this,
                                      [this, name = applicant.familyName](const backend::Reply& reply) {
                                        if (!reply.IsSuccess()) return Refused(reply);
                                        MyGuildManager& guild = MyGuild();
                                        // Counted up locally so that the next `Accept` tests the
                                        // new total without the guild being loaded again: "29"
                                        // becomes "30". The text is read anew here, as it may have
                                        // changed since the request was sent.
                                        guild.myGuildMemeberCount = std::to_string(
                                            text::TryParseInt(guild.myGuildMemeberCount).value_or(0) + 1);
                                        Toast(name + Localize("Guild_32"));
                                        Overlay().Loading_Off();
                                        // Comes after the overlay is taken down, because the
                                        // reload raises it again for itself.
                                        guild.GetGuildRequest();
                                      });
}

void GuildRequestManager::Refusal(const OtherUser& applicant) {
  Overlay().Loading_On();
  // The name is copied for the same reason as in `Accept`; the member count is untouched, since an
  // applicant is not yet a member.
  backend::Client::instance().Enqueue(backend::RejectApplicant(applicant.indate), this,
                                      [this, name = applicant.familyName](const backend::Reply& reply) {
                                        if (!reply.IsSuccess()) return Refused(reply);
                                        Toast("Guild_35", name);
                                        Overlay().Loading_Off();
                                        MyGuild().GetGuildRequest();
                                      });
}

}  // namespace game
