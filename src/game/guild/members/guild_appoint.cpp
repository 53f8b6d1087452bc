/*
 * Changes a guild member's role or expels the member, always acting on the current guild member
 * that the profile window holds. The arrows only change the local grade; AppointButton checks the
 * choice and asks for confirmation, Appoint sends the request and OnAppointed applies the answer.
 * Expulsion takes the same path through ExpulsionButton, Expulsion and OnExpelled. After a success
 * the local data and rows are corrected at once, and GetMyGuild then reads the guild again.
 */
#include "game/guild/members/guild_appoint.h"

#include <algorithm>

#include "game/guild/members/guild_member_item.h"
#include "game/guild/members/guild_member_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/loading/loading_manager.h"
#include "game/social/chat/chat_script.h"
#include "game/social/profile/other_player_manager.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"

namespace game {
namespace {

// The numbers must stay consecutive from 1: the arrows step through them by arithmetic, with
// kMaster as both the last role and their count.
constexpr int kMember = 1, kViceMaster = 2, kMaster = 3;

OtherUser& Member() { return OtherPlayerManager::instance().currentGuildMember; }

const char* PositionOf(int grade) {
  return grade == kMaster ? "master" : grade == kViceMaster ? "viceMaster" : "member";
}

LoadingManager& Overlay() { return LoadingManager::instance(); }

}  // namespace

// The family name is shown as plain text, so markup characters in it have no effect.
GuildAppoint::GuildAppoint() { t_Name.markup = false; }

void GuildAppoint::OnCreated() {
  OtherPlayerManager& profile = OtherPlayerManager::instance();
  profile.appointButton.onClick = [this] { Open(); };
  profile.expulsionButton.onClick = [this] { ExpulsionButton(); };
}

// Clamping to 1..3 gives the arrows a valid role to start from. Opening again while the popup is
// on refreshes the name and role but pushes nothing, since Close takes a single entry off the back
// stack.
void GuildAppoint::Open() {
  grade = std::clamp(Member().grade, kMember, kMaster);
  t_Name.text = Member().familyName;
  ShowRole();
  if (popup.on) return;
  popup.Open();
  BackStack::PushBackStack(this, &GuildAppoint::Close);
}

void GuildAppoint::Close() {
  if (!popup.on) return;
  popup.Close();
  BackStack::NormalPopBackStack(this, &GuildAppoint::Close);
}

void GuildAppoint::ShowRole() { t_Role.text = Localize(RoleSlug(grade)); }

void GuildAppoint::AppointRight() {
  // Wraps at the top: 1 gives 2, 2 gives 3, and 3 % 3 + 1 gives 1.
  grade = grade % kMaster + 1;
  ShowRole();
}

void GuildAppoint::AppointLeft() {
  grade = grade == kMember ? kMaster : grade - 1;
  ShowRole();
}

void GuildAppoint::AppointButton() {
  const OtherUser& member = Member();
  const auto ok = [this] { Appoint(); };
  switch (grade) {
    case kMaster:
      return Confirm(Localize("GuildAppoint_10"), Localize("GuildAppoint_11", member.familyName), ok);
    case kViceMaster:
      if (std::ssize(MyGuildManager::instance().viceMaster_indates) >= kMaxViceMasters)
        return Toast("GuildAppoint_9");
      if (member.grade == kViceMaster) return Toast("GuildAppoint_8");
      return Confirm(Localize("GuildAppoint_6"), Localize("GuildAppoint_7", member.familyName), ok);
    default:
      if (member.grade == kMember) return Toast("GuildAppoint_5");
      return Confirm(Localize("GuildAppoint_3"), Localize("GuildAppoint_4", member.familyName), ok);
  }
}

void GuildAppoint::Appoint() {
  const std::string& id = Member().indate;
  // Copied because grade is the popup's live choice: the reply must be applied to the role that
  // was requested, even if the arrows or another Open have changed it since.
  const int chosen = grade;
  Overlay().Loading_On();
  backend::Request request = chosen == kMaster       ? backend::NominateMaster(id)
                             : chosen == kViceMaster ? backend::NominateViceMaster(id)
                                                     : backend::ReleaseViceMaster(id);
  backend::Client::instance().Enqueue(
      std::move(request), this, [this, chosen](const backend::Reply& reply) { OnAppointed(reply, chosen); });
}

void GuildAppoint::OnAppointed(const backend::Reply& reply, int chosen) {
  if (!reply.IsSuccess()) {
    Toast("GuildAppoint_13");
    DataManager::instance().ErrorCodeCheck(reply);
  } else {
    // A reference, so the new status and grade land in the profile's own member, where
    // AppointButton and ExpulsionButton check them next time.
    OtherUser& member = Member();
    const char* slug = chosen == kMaster       ? "GuildAppoint_15"
                       : chosen == kViceMaster ? "GuildAppoint_14"
                                               : "GuildAppoint_12";
    Toast(slug, member.familyName);
    member.status = PositionOf(chosen);
    member.grade = chosen;
    GuildMemberManager& members = GuildMemberManager::instance();
    if (GuildMemberItem* row = members.RowOf(member.indate)) {
      row->user.status = member.status;
      row->SetUI();
    }
    if (chosen == kMaster) {
      // The former master is a plain member now, not a vice master.
      if (GuildMemberItem* mine = members.myMemberItem.get()) {
        mine->user.status = PositionOf(kMember);
        mine->SetUI();
      }
      OtherPlayerManager& profile = OtherPlayerManager::instance();
      // The player has just given the master's role away, so the controls for appointing and
      // expelling go with it.
      profile.appointButton.Hide();
      profile.expulsionButton.Hide();
      // Applicants are no longer a plain member's to see: their dot goes out with the role, or the guild's
      // menu dot would stay lit for applicants nobody here can answer.
      MyGuildManager::instance().requsetAlert.Hide();
    }
    MyGuildManager::instance().GetMyGuild(false);
  }
  // Reached after success and failure alike, so neither leaves the overlay on or the popup open.
  Overlay().Loading_Off();
  Close();
}

void GuildAppoint::ExpulsionButton() {
  const OtherUser& member = Member();
  // A vice master has to be released first; OnAppointed then sets the grade to 1 and this check
  // lets the expulsion through.
  if (member.grade == kViceMaster || member.grade == kMaster) return Toast("GuildAppoint_16");
  Confirm(Localize("GuildAppoint_17"), Localize("GuildAppoint_18", member.familyName),
          [this] { Expulsion(); });
}

void GuildAppoint::Expulsion() {
  Overlay().Loading_On();
  backend::Client::instance().Enqueue(backend::ExpelMember(Member().indate), this,
                                      [this](const backend::Reply& reply) { OnExpelled(reply); });
}

void GuildAppoint::OnExpelled(const backend::Reply& reply) {
  if (!reply.IsSuccess()) {
    Toast("GuildAppoint_20");
    DataManager::instance().ErrorCodeCheck(reply);
    return Overlay().Loading_Off();
  }
  // A copy, because the name and id are still needed after DetailClose, whatever that does to the
  // profile's current member.
  const OtherUser member = Member();
  // Tells the member's game to read its guild again; the guild service, not the whisper, decides.
  ChatScript::Instance().GuildExpulsionChat(member.familyName);
  Toast("GuildAppoint_19", member.familyName);
  OtherPlayerManager::instance().DetailClose();
  GuildMemberManager::instance().RemoveRow(member.indate);
  MyGuildManager::instance().GetMyGuild(false);
  Overlay().Loading_Off();
}

}  // namespace game
