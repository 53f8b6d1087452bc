/*
 * Fills and draws the rows of the guild's member and applicant lists. A list manager adds a row,
 * sets `user.indate` and the family name, then calls `DataLoad`; the reply reaches `OnCharacters`,
 * which merges what it read into `user` and lets the subclass's `SetUI` draw the row. Both kinds
 * of row share `SetAccount`, and a member row adds role and contribution to it. A click opens the
 * account's profile, while an applicant row's two buttons hand `user` to `GuildRequestManager`.
 */
#include "game/guild/members/guild_member_item.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/guild/members/guild_member_manager.h"
#include "game/guild/members/guild_request_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/media/sound_players.h"
#include "game/social/profile/other_player_manager.h"
#include "platform/backend/calls.h"
#include "platform/backend/cell.h"
#include "platform/backend/client.h"
#include "platform/engine/app.h"
#include "platform/text/date_time.h"

namespace game {
namespace {

constexpr double kJustNowMinutes = 10, kMinutesShown = 60, kHoursShown = 24;
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

void PlayButtonSound() { AudioManager::instance().AudioPlay(UIManager::buttonSound); }

}  // namespace

// Limits are tested from the shortest up, so each return relies on the earlier tests having
// failed. 42 minutes gives "Guild_23" with 42; 90 minutes is 1.5 hours and rounds to "Guild_25"
// with 2; 72 hours gives "Guild_24" with 3. A negative span, from a device clock behind the
// recorded time, falls under the first limit and counts as just now.
LastActivity LastActivityOf(std::int64_t elapsedMilliseconds) {
  const text::TimeSpan elapsed = text::TimeSpan::FromMilliseconds(elapsedMilliseconds);
  if (elapsed.TotalMinutes() < kJustNowMinutes) return {.picture = 1, .slug = "Guild_22"};
  const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
  if (elapsed.TotalMinutes() < kMinutesShown)
    return {.picture = 1, .slug = "Guild_23", .number = whole(elapsed.TotalMinutes()), .grey = true};
  if (elapsed.TotalHours() < kHoursShown)
    return {.picture = 0, .slug = "Guild_25", .number = whole(elapsed.TotalHours()), .grey = true};
  return {.picture = 0, .slug = "Guild_24", .number = whole(elapsed.TotalDays()), .grey = true};
}

int GradeOfPosition(const std::string& position) {
  if (position == "master") return 3;
  if (position == "viceMaster") return 2;
  if (position == "member") return 1;
  return 0;
}

std::string RoleSlug(int grade) {
  static constexpr const char* kRoles[] = {"GuildAppoint_0", "GuildAppoint_1", "GuildAppoint_2"};
  // The clamp keeps the index inside the array: grade 0, which `GradeOfPosition` gives for unknown
  // text, is read as 1 and yields "GuildAppoint_0".
  return kRoles[std::clamp(grade, 1, 3) - 1];
}

GuildAccountRow::GuildAccountRow(ui::Widget& parent, std::string name, ui::Action click)
    : Button(parent, std::move(name), std::move(click)) {
  // Family names are other players' text.
  t_FamilyName.markup = false;
}

void GuildAccountRow::DataLoad() {
  // `user.indate` must be set before this call, as it selects the account whose rows are read.
  const int rows = GuildMemberManager::instance().characterRows;
  backend::Client::instance().Enqueue(backend::GetRowsOf("Character", user.indate, rows), this,
                                      [this](const backend::Reply& reply) { OnCharacters(reply); });
}

void GuildAccountRow::OnCharacters(const backend::Reply& reply) {
  if (!reply.IsSuccess()) {
    DataManager::instance().ErrorCodeCheck(reply);
    Debug::Log("character rows of " + user.indate + ": " + reply.StatusCode());
    Debug::Log(reply.message);
    Toast("Guild_21");
  } else {
    const std::vector<backend::Cell> rows = reply.Rows();
    if (rows.empty()) {
      Toast("Guild_21");
    } else {
      // Just the characters and the last connection are taken over, so the name, status and
      // contribution that the list manager set stay as they are.
      OtherUser read = ReadOtherUser(user.indate, rows);
      user.otherCharacters = std::move(read.otherCharacters);
      // The greater of the two is kept, so an empty reading does not wipe a time already known.
      user.lastConnection = std::max(user.lastConnection, read.lastConnection);
    }
  }
  // Reached on success, failure and an empty reply alike: the managers hide a new row until this
  // point, and without it an account whose read failed would be missing from the list.
  SetUI();
  Show();
}

void GuildAccountRow::SetAccount() {
  t_FamilyName.text = user.familyName;
  int levels = 0;
  std::int64_t power = 0;
  for (const OtherCharacter& character : user.otherCharacters) {
    levels += character.level;
    // Another account's figures: their sum stops at the largest.
    power = character.combatpower > std::numeric_limits<std::int64_t>::max() - power
                ? std::numeric_limits<std::int64_t>::max()
                : power + character.combatpower;
  }
  t_Level.text = GameSystem::Comma_Set(levels);
  t_CombatPower.text = GameSystem::TranslateNumber(static_cast<double>(power));
  // With no time, or one that does not parse, the connection picture and text keep what they had.
  if (user.lastConnection.empty()) return;
  const std::optional<text::DateTime> last = text::DateTime::TryParse(user.lastConnection);
  if (!last) return;
  const LastActivity activity = LastActivityOf(engine::UtcMilliseconds() - last->UnixMilliseconds());
  connectPicture.picture = GuildMemberManager::instance().connectStatus.at(activity.picture);
  // Just now is the one result with neither number nor grey, so its text is fetched without an
  // argument.
  t_Connection.text = activity.number == 0 && !activity.grey ? Localize(activity.slug)
                                                             : Localize(activity.slug, activity.number);
  t_Connection.tint = activity.grey ? kGrey : engine::Color{};
}

// ---- Members

GuildMemberItem::GuildMemberItem(ui::Widget& parent, std::string name)
    : GuildAccountRow(parent, std::move(name), [this] { Infomation(); }) {}

void GuildMemberItem::SetUI() {
  SetAccount();
  const int grade = GradeOfPosition(user.status);
  // Grade 0 is a position this code does not know; the role picture and text are then left alone,
  // since `grade - 1` would index before the first picture.
  if (grade != 0) {
    user.grade = grade;
    rolePicture.picture = GuildMemberManager::instance().status.at(grade - 1);
    t_Role.text = Localize(RoleSlug(grade));
  }
  t_Contribution.text = std::to_string(user.contribution);
}

void GuildMemberItem::Infomation() {
  PlayButtonSound();
  // The player's own row opens no profile, so appointing or expelling oneself cannot be started
  // from here.
  if (user.indate == backend::Client::instance().accountId()) return Toast("Guild_26");
  OtherPlayerManager& profile = OtherPlayerManager::instance();
  // Set before the profile opens, because the appoint pop-up and the expel button act on this
  // member.
  profile.currentGuildMember = user;
  profile.DetailOpen(user, true);
}

// ---- Applicants

GuildRequestItem::GuildRequestItem(ui::Widget& parent, std::string name)
    : GuildAccountRow(parent, std::move(name), [this] { Infomation(); }) {}

void GuildRequestItem::SetUI() { SetAccount(); }

void GuildRequestItem::Infomation() {
  PlayButtonSound();
  OtherPlayerManager::instance().DetailOpen(user, false);
}

void GuildRequestItem::Accept() {
  PlayButtonSound();
  GuildRequestManager::instance().Accept(user);
}

void GuildRequestItem::Refusal() {
  PlayButtonSound();
  GuildRequestManager::instance().Refusal(user);
}

}  // namespace game
