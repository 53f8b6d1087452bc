/*
 * Runs two games side by side, the master's and Jun's, against one service, and follows members
 * from their application to their leaving. Every game has its own managers, so app() is called on
 * a player before instance() is used for that player. A change made by one player is known to the
 * service first; the other's game learns of it by Refresh or, after an expulsion, by a whisper.
 * Failures are set on the network of the game that sends the request.
 */
#include "support/guild_members_test.h"

#include <limits>

#include "game/characters/looks/look.h"
#include "game/guild/members/guild_appoint.h"
#include "game/guild/members/guild_member_item.h"
#include "game/guild/members/guild_member_manager.h"
#include "game/guild/members/guild_request_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localize.h"
#include "game/social/profile/other_player_manager.h"
#include "platform/backend/cell.h"
#include "platform/backend/iso_time.h"
#include "platform/backend/wire.h"
#include "platform/engine/app.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"

// The member list, the applicants, appointments, expulsion and leaving, against the game's own service.
namespace game {
namespace {

using GuildMembers = support::GuildMembersTest;

// Both are in milliseconds, as the times compared with them are: a minute is 60,000 and an hour
// 3,600,000.
constexpr std::int64_t kMinute = 60'000, kHour = 60 * kMinute;

// LastActivityOf takes nothing but the elapsed time, so its steps are tested without a game.
TEST(GuildLastActivity, ShowsMinutesHoursOrDaysAndGreysAllButJustNow) {
  struct Case {
    std::int64_t elapsed;
    LastActivity shown;
  };
  // Halves go up: 90 minutes are 1.5 hours and show 2, and 36 hours are 1.5 days and also show 2.
  // Exactly 60 minutes already counts as one hour. Picture 1 stands for less than an hour, picture
  // 0 for everything longer.
  const Case cases[] = {
      {5 * kMinute, {1, "Guild_22", 0, false}},  {10 * kMinute, {1, "Guild_23", 10, true}},
      {30 * kMinute, {1, "Guild_23", 30, true}}, {60 * kMinute, {0, "Guild_25", 1, true}},
      {90 * kMinute, {0, "Guild_25", 2, true}},  {23 * kHour, {0, "Guild_25", 23, true}},
      {36 * kHour, {0, "Guild_24", 2, true}},    {24 * 10 * kHour, {0, "Guild_24", 10, true}},
  };
  for (const Case& c : cases) {
    const LastActivity shown = LastActivityOf(c.elapsed);
    EXPECT_EQ(shown.picture, c.shown.picture) << c.elapsed;
    EXPECT_EQ(shown.slug, c.shown.slug) << c.elapsed;
    EXPECT_EQ(shown.number, c.shown.number) << c.elapsed;
    EXPECT_EQ(shown.grey, c.shown.grey) << c.elapsed;
  }
}

// A reply of the member list, each {id, nickname, position}, with one fame given each.
backend::Reply MemberList(const std::vector<std::array<std::string, 3>>& members) {
  json::Value rows = json::Array();
  for (const auto& [id, nickname, position] : members) {
    // WriteRow puts the plain object into the form in which the service sends its rows, which is
    // what the game's reader expects.
    rows.Append(backend::Cell::WriteRow(json::Object(
        {{"gamerInDate", id}, {"nickname", nickname}, {"position", position}, {"totalGoods1Amount", 1}})));
  }
  backend::Reply reply;
  reply.body = json::Object({{"rows", std::move(rows)}});
  return reply;
}

// Answers every character rows request for that account with two characters: a woman with her wing
// shown and a costume on, saved `minutesAgo`, and an older one. Both rows count; the latest tells the
// activity.
void AnswerCharacters(driver::Game& player, const std::string& account, std::int64_t minutesAgo) {
  // Makes this player's app the current one before the clock is read, because another game may
  // have been in use just before.
  player.app();
  const std::int64_t now = engine::UtcMilliseconds();
  json::Value rows = json::Array();
  rows.Append(
      backend::Cell::WriteRow(json::Object({{"Nickname", "Lia"},
                                            {"Class", 1},
                                            {"Gender", 1},
                                            {"WingView", 1},
                                            {"EquipCostume", 0},
                                            {"Level", 7},
                                            {"CombatPower", 1200},
                                            {"updatedAt", backend::ToIsoTime(now - minutesAgo * kMinute)}})));
  // Together with the first row this gives level 7 + 3 = 10 and combat power 1200 + 34 = 1234. Its
  // 50 hours would show as days if the wrong row were taken for the activity.
  rows.Append(backend::Cell::WriteRow(json::Object({{"Nickname", "Bo"},
                                                    {"Class", 0},
                                                    {"Level", 3},
                                                    {"CombatPower", 34},
                                                    {"updatedAt", backend::ToIsoTime(now - 50 * kHour)}})));
  backend::Reply reply;
  reply.body = json::Object({{"rows", std::move(rows)}});
  player.network()
      .On(backend::call::kRows)
      .When([account](const backend::Request& sent) {
        // Only requests about this one account get the prepared rows; those about others go on to
        // the service. The type is checked before the text is read, so a request with another kind
        // of owner simply does not match.
        const json::Value* owner = sent.args.Find("owner");
        return owner != nullptr && owner->IsText() && owner->AsText() == account;
      })
      .Answer(reply)
      .Always();
}

// What the profile opened from a row shows of its first character.
void ExpectTheWomanWithWingAndCostume() {
  // An ASSERT in a helper ends the helper alone; the calling test goes on after it.
  ASSERT_TRUE(OtherPlayerManager::instance().on);
  const OtherCharacter& shown = OtherPlayerManager::instance().otherCharacters.at(0);
  EXPECT_EQ(shown.name, "Lia");
  EXPECT_EQ(shown.gender, 1);
  EXPECT_EQ(shown.wingView, 1);
  EXPECT_EQ(shown.costumeCode, 0);
  EXPECT_EQ(OtherPlayerManager::instance().otherCharacters.at(1).name, "Bo");
}

// A guild with two people in it: the master, who plays in game, and the plain member Jun.
class GuildMembersOfOne : public GuildMembers {
 protected:
  // The guild has to be founded before Jun can join it.
  void SetUp() override {
    GuildMembers::SetUp();
    Found(game);
    Join(jun, game);
  }
  // Makes the master's game current first, since a test may have used Jun's just before.
  GuildMemberManager& members() {
    game.app();
    return GuildMemberManager::instance();
  }
  // Throws where the manager would give a null pointer, so that callers get a reference. A test
  // that expects the row to be gone asks members().RowOf instead.
  GuildMemberItem& RowOf(driver::Game& player) {
    GuildMemberItem* row = members().RowOf(AccountOf(player));
    if (row == nullptr) throw std::runtime_error("no row of " + NicknameOf(player));
    return *row;
  }
  void OpenMembers() {
    game.app();
    GuildMemberManager::instance().Open();
    game.WaitForReplies();
  }
  // Opens the profile of Jun's row, as the master or vice master sees it.
  void OpenJun() {
    OpenMembers();
    // Rows are tapped by position, so the position is looked up from the account and not assumed.
    const int at = members().guildMemberContent.IndexOf(RowOf(jun));
    game.Tap("guild/beGuild/pages/members/members/" + std::to_string(at));
    game.Wait(0.3);
  }
  // Counts from the start of the game and not from the last step, so a test that needs a
  // difference has to note the value first.
  int Sent(std::string_view call) { return game.network().Count(call); }
};

// The master's row and the member's are read side by side, which shows the numbering of the roles:
// 0 for a member and 2 for the master, in the texts and in the pictures.
TEST_F(GuildMembersOfOne, RowsShowRoleContributionLevelsAndActivityAndOwnRowOpensNothing) {
  Give(jun, 1, 40);
  OpenMembers();
  ASSERT_EQ(members().guildMemberContent.size(), 2);
  GuildMemberItem& master = RowOf(game);
  GuildMemberItem& member = RowOf(jun);
  EXPECT_TRUE(master.active());
  // The manager keeps a pointer to the player's own row, and it must be the very row in the list
  // and not a copy.
  EXPECT_EQ(members().myMemberItem.get(), &master);
  EXPECT_EQ(master.t_Role.text, Localize("GuildAppoint_2"));
  EXPECT_EQ(master.user.grade, 3);
  EXPECT_EQ(member.t_Role.text, Localize("GuildAppoint_0"));
  EXPECT_EQ(member.t_Contribution.text, "40");
  EXPECT_EQ(member.t_FamilyName.text, NicknameOf(jun));
  // Both have one character of level 1, saved a moment ago.
  EXPECT_EQ(member.t_Level.text, "1");
  EXPECT_EQ(member.t_Connection.text, Localize("Guild_22"));
  EXPECT_EQ(member.rolePicture.picture, members().status.at(0));
  EXPECT_EQ(master.rolePicture.picture, members().status.at(2));

  // Row 0 is the master's own, so the tap gives a toast and opens no profile.
  game.Tap("guild/beGuild/pages/members/members/0");
  EXPECT_EQ(LastToast(), Localize("Guild_26"));
  EXPECT_FALSE(OtherPlayerManager::instance().on);
}

// Two characters with known numbers are put in for Jun, so that a sum can be told from the value
// of a single one.
TEST_F(GuildMembersOfOne, ARowSumsItsCharactersAndItsProfileShowsTheirBodyWingAndCostume) {
  AnswerCharacters(game, AccountOf(jun), 30);
  OpenMembers();
  GuildMemberItem& row = RowOf(jun);
  EXPECT_EQ(row.t_Level.text, "10");
  EXPECT_EQ(row.t_CombatPower.text, GameSystem::TranslateNumber(1234));
  // The 30 minutes belong to the later of the two rows, not to the one saved 50 hours ago.
  EXPECT_EQ(row.t_Connection.text, Localize("Guild_23", 30));
  EXPECT_EQ(row.t_Connection.tint, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(row.connectPicture.picture, members().connectStatus.at(1));
  // The master's rows were not replaced, so this row has the colour of a character saved a moment
  // ago.
  EXPECT_EQ(RowOf(game).t_Connection.tint, engine::Color{}) << "just now is not greyed";

  game.Tap("guild/beGuild/pages/members/members/" +
           std::to_string(members().guildMemberContent.IndexOf(row)));
  game.Wait(0.3);
  ExpectTheWomanWithWingAndCostume();
}

// An account with no characters is still a member, so its row is shown with zeros and not dropped.
TEST_F(GuildMembersOfOne, AnAccountWithoutCharacterRowsShowsNoLevelsAfterTheNotice) {
  game.app();
  const std::string junId = AccountOf(jun);
  // Called again because AccountOf was asked about Jun, and the network and the managers used next
  // must be the master's.
  game.app();
  game.network()
      .On(backend::call::kRows)
      .When([junId](const backend::Request& sent) {
        const json::Value* owner = sent.args.Find("owner");
        return owner != nullptr && owner->IsText() && owner->AsText() == junId;
      })
      .Answer(MemberList({}))
      .Always();
  OpenMembers();
  EXPECT_EQ(LastToast(), Localize("Guild_21"));
  EXPECT_EQ(RowOf(jun).t_Level.text, "0");
  EXPECT_EQ(RowOf(jun).t_CombatPower.text, "0");
  EXPECT_TRUE(RowOf(jun).active());
}

// Another account's rows are its own writing: what does not read is left out of the row's sums and of the
// profile, a figure out of range takes its default, and the sums never turn over.
TEST_F(GuildMembersOfOne, GarbledCharacterRowsAreLeftOutAndTheirSumsStayInRange) {
  game.app();
  const std::string junId = AccountOf(jun);
  const std::int64_t most = std::numeric_limits<std::int64_t>::max();
  json::Value rows = json::Array();
  // The first four rows cannot be used: no nickname, class 9, a class given as text, and an array
  // for a nickname. All four have level 40, so any of them that slipped through would show in the
  // sum.
  for (const json::Value& row :
       {json::Object({{"Class", 0}, {"Level", 40}}),
        json::Object({{"Nickname", "X"}, {"Class", 9}, {"Level", 40}}),
        json::Object({{"Nickname", "Y"}, {"Class", "mage"}, {"Level", 40}}),
        json::Object({{"Nickname", json::Array()}, {"Class", 0}, {"Level", 40}}),
        json::Object({{"Nickname", "Lia"},
                      {"Class", 1},
                      {"Level", 1e9},
                      {"CombatPower", most},
                      {"Gender", 5},
                      {"HairColor", "nan/1/1"},
                      {"CurrentPet", 9999},
                      {"EquipCostume", 9999},
                      {"EquipItemData", "1,2,3/garbage"}}),
        json::Object({{"Nickname", "Bo"}, {"Class", 0}, {"Level", 3}, {"CombatPower", most}})}) {
    rows.Append(backend::Cell::WriteRow(row));
  }
  backend::Reply reply;
  reply.body = json::Object({{"rows", std::move(rows)}});
  game.network()
      .On(backend::call::kRows)
      .When([junId](const backend::Request& sent) {
        const json::Value* owner = sent.args.Find("owner");
        return owner != nullptr && owner->IsText() && owner->AsText() == junId;
      })
      .Answer(reply)
      .Always();
  OpenMembers();
  // Lia's level of 1e9 counts as 1 and Bo adds 3, which makes 4.
  GuildMemberItem& row = RowOf(jun);
  // A level out of range is 1.
  EXPECT_EQ(row.t_Level.text, "4");
  // Two rows each hold the largest 64-bit number, so a plain addition would overflow; the sum
  // stays at that largest number.
  EXPECT_EQ(row.t_CombatPower.text, GameSystem::TranslateNumber(static_cast<double>(most)));

  game.Tap("guild/beGuild/pages/members/members/" +
           std::to_string(members().guildMemberContent.IndexOf(row)));
  game.Wait(0.3);
  ASSERT_TRUE(OtherPlayerManager::instance().on);
  const auto& shown = OtherPlayerManager::instance().otherCharacters;
  EXPECT_EQ(shown.at(0).name, "Lia");
  // Each bad figure falls back by itself and the character is kept: gender 5 becomes 0, and an
  // unknown pet or costume becomes none.
  EXPECT_EQ(shown.at(0).gender, 0);
  EXPECT_EQ(shown.at(0).hairColor, engine::Color{});
  EXPECT_EQ(shown.at(0).currentPet, OtherCharacter::kNoPet);
  EXPECT_EQ(shown.at(0).costumeCode, Look::kNoCostume);
  EXPECT_EQ(shown.at(0).s_items, "");
  EXPECT_EQ(shown.at(1).name, "Bo");
  // The readable characters fill the first places without gaps, so the third place is empty.
  EXPECT_TRUE(shown.at(2).name.empty());
}

// The overlay must end on failure too, or the player could not go on.
TEST_F(GuildMembersOfOne, AFailedListShowsItsNoticeAndEndsTheOverlay) {
  game.app();
  game.network().On(backend::call::kGuildMembers).Fail(500);
  OpenMembers();
  EXPECT_EQ(LastToast(), Localize("Guild_28"));
  EXPECT_EQ(members().guildMemberContent.size(), 0);
  EXPECT_FALSE(Busy());
}

// The member count is set by hand, so that there are several pages to turn without twelve
// accounts.
TEST_F(GuildMembersOfOne, PagesOfFiveCountTheMembersAndReloadTheFirstHundred) {
  game.app();
  Guild(game).myGuildMemeberCount = "12";
  OpenMembers();
  const int before = Sent(backend::call::kGuildMembers);
  game.Tap("guild/beGuild/pages/members/next");
  game.WaitForReplies();
  game.Tap("guild/beGuild/pages/members/next");
  game.WaitForReplies();
  // Twelve members at five a page fill pages 0, 1 and 2, so 2 is the last.
  EXPECT_EQ(members().page, 2);
  EXPECT_EQ(Sent(backend::call::kGuildMembers), before + 2);
  // Past the last page there is a toast, and neither the page nor the number of requests changes.
  game.Tap("guild/beGuild/pages/members/next");
  EXPECT_EQ(LastToast(), Localize("Guild_30"));
  EXPECT_EQ(members().page, 2);
  // Three taps make two turns, from 2 to 1 and from 1 to 0, and one refusal. With the two turns
  // forward that is four requests.
  for (int back = 0; back < 3; ++back) {
    game.Tap("guild/beGuild/pages/members/prev");
    game.WaitForReplies();
  }
  EXPECT_EQ(LastToast(), Localize("Guild_29"));
  EXPECT_EQ(members().page, 0);
  EXPECT_EQ(Sent(backend::call::kGuildMembers), before + 4);
  // The limit is the same for every request, whichever page it was sent for.
  for (const backend::Request& sent : game.network().Sent(backend::call::kGuildMembers))
    EXPECT_EQ(sent.args["limit"].AsInt(), 100);
}

// Goes through the whole appointment popup, first with the choices that must send nothing, then
// with a promotion and its reversal. After both, the role is checked in the master's list and in
// Jun's own game.
TEST_F(GuildMembersOfOne, TheMasterAppointsAViceMasterAndBackAndTheRolesFollowTheService) {
  OpenJun();
  ASSERT_TRUE(OtherPlayerManager::instance().on);
  EXPECT_EQ(game.Text("profile/t_Title"), Localize("Guild_27", NicknameOf(jun)));
  ASSERT_TRUE(game.Visible("profile/appoint"));
  ASSERT_TRUE(game.Visible("profile/expel"));

  game.Tap("profile/appoint");
  EXPECT_EQ(game.Text("guildAppoint/t_Role"), Localize("GuildAppoint_0"));
  // The popup opens at the role the member already has, so this choice would change nothing and is
  // refused before any confirmation.
  game.Tap("guildAppoint/appoint");
  EXPECT_EQ(LastToast(), Localize("GuildAppoint_5")) << "a member made a member";
  // Another role is chosen but the popup is closed without appointing, which must neither send a
  // request nor be remembered.
  game.Tap("guildAppoint/right");
  game.Tap("guildAppoint/close");
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("guildAppoint"));
  EXPECT_EQ(Sent(backend::call::kNominateViceMaster), 0);
  game.Tap("profile/appoint");
  EXPECT_EQ(game.Text("guildAppoint/t_Role"), Localize("GuildAppoint_0"))
      << "each opening starts at the role";
  // Right runs member, vice master, master, member; left the other way.
  game.Tap("guildAppoint/right");
  game.Tap("guildAppoint/right");
  EXPECT_EQ(game.Text("guildAppoint/t_Role"), Localize("GuildAppoint_2"));
  game.Tap("guildAppoint/right");
  EXPECT_EQ(game.Text("guildAppoint/t_Role"), Localize("GuildAppoint_0"));
  game.Tap("guildAppoint/left");
  EXPECT_EQ(game.Text("guildAppoint/t_Role"), Localize("GuildAppoint_2"));
  game.Tap("guildAppoint/left");
  EXPECT_EQ(game.Text("guildAppoint/t_Role"), Localize("GuildAppoint_1"));

  game.Tap("guildAppoint/appoint");
  game.Tap("confirm/ok");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("GuildAppoint_14", NicknameOf(jun)));
  EXPECT_EQ(RowOf(jun).t_Role.text, Localize("GuildAppoint_1"));
  EXPECT_FALSE(GuildAppoint::instance().popup.on);
  EXPECT_EQ(Guild(game).viceMaster_indates, std::vector{AccountOf(jun)});
  // Jun's game has not been told anything, so it has to read the guild again before its status can
  // be compared.
  Refresh(jun);
  EXPECT_EQ(Guild(jun).mystatus, static_cast<int>(GuildStatus::viceMaster));

  // A vice master is not expelled; the role goes first.
  game.app();
  game.Tap("profile/expel");
  EXPECT_EQ(LastToast(), Localize("GuildAppoint_16"));
  EXPECT_EQ(Sent(backend::call::kExpelMember), 0);
  game.Tap("profile/appoint");
  EXPECT_EQ(game.Text("guildAppoint/t_Role"), Localize("GuildAppoint_1"));
  // The same refusal as for a member made a member, but with a text of its own for a vice master.
  game.Tap("guildAppoint/appoint");
  EXPECT_EQ(LastToast(), Localize("GuildAppoint_8"));
  game.Tap("guildAppoint/left");
  game.Tap("guildAppoint/appoint");
  game.Tap("confirm/ok");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("GuildAppoint_12", NicknameOf(jun)));
  EXPECT_TRUE(Guild(game).viceMaster_indates.empty());
  Refresh(jun);
  EXPECT_EQ(Guild(jun).mystatus, static_cast<int>(GuildStatus::member));
}

// Three invented ids are enough, since it is the length of the client's list that decides. The
// toast comes in place of the confirmation.
TEST_F(GuildMembersOfOne, WithThreeViceMastersAFourthIsRefusedWithoutARequest) {
  game.app();
  Guild(game).viceMaster_indates = {"a", "b", "c"};
  OpenJun();
  game.Tap("profile/appoint");
  game.Tap("guildAppoint/right");
  game.Tap("guildAppoint/appoint");
  EXPECT_EQ(LastToast(), Localize("GuildAppoint_9"));
  EXPECT_EQ(Sent(backend::call::kNominateViceMaster), 0);
}

// The master gives the role away, and with it the rights that went with it in the master's own
// game.
TEST_F(GuildMembersOfOne, PassingTheMastershipMakesTheFormerMasterAPlainMember) {
  // Somebody waits to be let in.
  game.app();
  Guild(game).requsetAlert.Show();
  OpenJun();
  game.Tap("profile/appoint");
  // One step left of member is master, because the choice runs round.
  game.Tap("guildAppoint/left");
  game.Tap("guildAppoint/appoint");
  game.Tap("confirm/ok");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("GuildAppoint_15", NicknameOf(jun)));
  EXPECT_EQ(RowOf(jun).t_Role.text, Localize("GuildAppoint_2"));
  EXPECT_EQ(RowOf(game).t_Role.text, Localize("GuildAppoint_0"));
  // The profile is still open here, so its buttons must go as soon as the role does, without the
  // profile being opened again.
  EXPECT_FALSE(game.Visible("profile/appoint"));
  EXPECT_FALSE(game.Visible("profile/expel"));
  EXPECT_EQ(Guild(game).mystatus, static_cast<int>(GuildStatus::member));
  EXPECT_TRUE(Guild(game).viceMaster_indates.empty());
  EXPECT_FALSE(Guild(game).requsetAlert.active()) << "the applicants are the new master's";
  Refresh(jun);
  EXPECT_EQ(Guild(jun).mystatus, static_cast<int>(GuildStatus::master));
}

// The same profile, the master's, is opened twice by Jun: first as a plain member and then as a
// vice master.
TEST_F(GuildMembersOfOne, InAProfileAViceMasterIsOfferedOnlyTheExpulsionAndAMemberNothing) {
  const std::string masterId = AccountOf(game);
  for (const bool vice : {false, true}) {
    if (vice) {
      // The service is asked directly, as the popup is tested elsewhere; Jun's refresh then brings
      // the new role into Jun's game.
      ASSERT_TRUE(Ask(game, backend::NominateViceMaster(AccountOf(jun))).IsSuccess());
      Refresh(jun);
    }
    jun.app();
    GuildMemberManager& list = GuildMemberManager::instance();
    list.Open();
    jun.WaitForReplies();
    // The list is Jun's own, so the master is looked up there and not by the fixture's RowOf,
    // which reads the master's list.
    GuildMemberItem* master = list.RowOf(masterId);
    ASSERT_NE(master, nullptr);
    jun.Tap("guild/beGuild/pages/members/members/" +
            std::to_string(list.guildMemberContent.IndexOf(*master)));
    jun.Wait(0.3);
    ASSERT_TRUE(OtherPlayerManager::instance().on);
    EXPECT_FALSE(jun.Visible("profile/appoint")) << vice;
    EXPECT_EQ(jun.Visible("profile/expel"), vice);
    if (vice) {
      // The button is offered to a vice master, but the master cannot be expelled, and this is
      // refused before a request is sent.
      jun.Tap("profile/expel");
      EXPECT_EQ(jun.Text("toast/t_Content"), Localize("GuildAppoint_16"));
      EXPECT_EQ(jun.network().Count(backend::call::kExpelMember), 0);
    }
    // Closes the profile, so that the second round opens it anew with the new role.
    jun.Back();
    jun.Wait(0.3);
  }
}

// After a refusal the popup closes and the row keeps the old role, as the list must follow the
// service and not the choice made.
TEST_F(GuildMembersOfOne, AFailedAppointmentShowsItsNoticeAndClosesThePopup) {
  OpenJun();
  game.network().On(backend::call::kNominateViceMaster).Fail(412);
  game.Tap("profile/appoint");
  game.Tap("guildAppoint/right");
  game.Tap("guildAppoint/appoint");
  game.Tap("confirm/ok");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("GuildAppoint_13"));
  EXPECT_FALSE(GuildAppoint::instance().popup.on);
  EXPECT_FALSE(Busy());
  EXPECT_EQ(RowOf(jun).t_Role.text, Localize("GuildAppoint_0"));
}

// Expulsion is two steps for the master's game: the request to the service, and then a whisper
// that tells the expelled player.
TEST_F(GuildMembersOfOne, AnExpelledMemberIsToldByWhisperAndLosesTheGuild) {
  OpenJun();
  game.Tap("profile/expel");
  game.Tap("confirm/ok");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("GuildAppoint_19", NicknameOf(jun)));
  EXPECT_FALSE(OtherPlayerManager::instance().on);
  EXPECT_EQ(members().RowOf(AccountOf(jun)), nullptr);
  EXPECT_EQ(game.network().Sent(backend::call::kChatWhisper).size(), 1u);
  // Jun is not refreshed here, so the guild can only go from Jun's game because the whisper
  // arrived.
  Settle(2);
  EXPECT_FALSE(Guild(jun).userGuildExist);
  EXPECT_EQ(Guild(jun).myGuildLevel, 0);
}

// The whisper makes its receiver drop the guild, so it must not be sent unless the expulsion went
// through.
TEST_F(GuildMembersOfOne, AFailedExpulsionKeepsTheRowAndSendsNoWhisper) {
  OpenJun();
  game.network().On(backend::call::kExpelMember).Fail(403);
  game.Tap("profile/expel");
  game.Tap("confirm/ok");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("GuildAppoint_20"));
  EXPECT_NE(members().RowOf(AccountOf(jun)), nullptr);
  EXPECT_TRUE(game.network().Sent(backend::call::kChatWhisper).empty());
  EXPECT_FALSE(Busy());
}

// A founded guild with one open application from Jun, which the master's game already knows of.
class GuildApplicants : public GuildMembers {
 protected:
  void SetUp() override {
    GuildMembers::SetUp();
    Found(game);
    Apply(jun, game);
    // The application was made in Jun's game, so the master's has to read the guild again to learn
    // of it.
    Refresh(game);
  }
  GuildRequestManager& requests() {
    game.app();
    return GuildRequestManager::instance();
  }
  void OpenApplicants() {
    game.app();
    GuildRequestManager::instance().Open();
    game.WaitForReplies();
  }
};

TEST_F(GuildApplicants, TheDotShowsAnApplicantWhoseApprovalCountsAMember) {
  // Nothing has opened the applicants' page yet; the refresh in SetUp alone has lit the dot.
  EXPECT_TRUE(Guild(game).requsetAlert.active());
  OpenApplicants();
  ASSERT_EQ(requests().requestContent.size(), 1);
  GuildRequestItem& row = requests().requestContent[0];
  EXPECT_EQ(row.t_FamilyName.text, NicknameOf(jun));
  EXPECT_EQ(row.t_Level.text, "1");

  game.Tap("guild/beGuild/pages/applicants/applicants/0");
  game.Wait(0.3);
  EXPECT_TRUE(OtherPlayerManager::instance().on);
  EXPECT_FALSE(game.Visible("profile/appoint")) << "an applicant's profile has no guild buttons";
  game.Back();
  game.Wait(0.3);

  game.Tap("guild/beGuild/pages/applicants/applicants/0/accept");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), NicknameOf(jun) + Localize("Guild_32"));
  // The number goes from 1 to 2 in the master's game without another refresh by the test.
  EXPECT_EQ(Guild(game).myGuildMemeberCount, "2");
  EXPECT_EQ(requests().requestContent.size(), 0);
  // The only applicant has been dealt with, so the dot goes out together with the row.
  EXPECT_FALSE(Guild(game).requsetAlert.active());
  Refresh(jun);
  EXPECT_TRUE(Guild(jun).userGuildExist);
}

// Uses the same prepared characters as the member list, so the two kinds of row can be held to the
// same results.
TEST_F(GuildApplicants, AnApplicantsRowAndProfileReadTheSameColumnsAsAMembers) {
  AnswerCharacters(game, AccountOf(jun), 36 * 60);
  OpenApplicants();
  ASSERT_EQ(requests().requestContent.size(), 1);
  GuildRequestItem& row = requests().requestContent[0];
  EXPECT_EQ(row.t_Level.text, "10");
  // 36 * 60 minutes are 36 hours, or 1.5 days, which shows as 2 days.
  EXPECT_EQ(row.t_Connection.text, Localize("Guild_24", 2));
  EXPECT_EQ(row.connectPicture.picture, GuildMemberManager::instance().connectStatus.at(0));
  game.Tap("guild/beGuild/pages/applicants/applicants/0");
  game.Wait(0.3);
  ExpectTheWomanWithWingAndCostume();
}

TEST_F(GuildApplicants, RejectingDropsTheApplicationAndA412IsTold) {
  OpenApplicants();
  game.Tap("guild/beGuild/pages/applicants/applicants/0/refuse");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_35", NicknameOf(jun)));
  EXPECT_EQ(requests().requestContent.size(), 0);
  Refresh(jun);
  EXPECT_FALSE(Guild(jun).userGuildExist);

  // Jun applies again, and meanwhile withdraws: the master's approval is refused.
  Apply(jun, game);
  OpenApplicants();
  // The 412 takes the place of the withdrawal, which Jun's game does not really make here.
  game.network().On(backend::call::kApproveApplicant).Fail(412);
  game.Tap("guild/beGuild/pages/applicants/applicants/0/accept");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_33"));
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Guild(game).myGuildMemeberCount, "1");
}

// If both replies were to add their rows, Jun would be listed twice.
TEST_F(GuildApplicants, OfTwoLoadsUnderWayOnlyTheLatestFillsTheList) {
  game.app();
  // The guild's refresh and the window each ask for the list.
  Guild(game).GetGuildRequest();
  OpenApplicants();
  EXPECT_EQ(requests().requestContent.size(), 1);
  EXPECT_FALSE(Busy());
}

TEST_F(GuildApplicants, AFullGuildRefusesEveryApprovalWithoutARequest) {
  game.app();
  // A guild of level 1 has five places, so the count set by hand makes it full. The client
  // compares the two itself and sends nothing.
  Guild(game).myGuildMemeberCount = "5";
  OpenApplicants();
  game.Tap("guild/beGuild/pages/applicants/applicants/0/accept");
  EXPECT_EQ(LastToast(), Localize("Guild_34"));
  EXPECT_EQ(game.network().Count(backend::call::kApproveApplicant), 0);
}

// Without a list there is no telling whether anybody waits, and the dot is turned off.
TEST_F(GuildApplicants, AFailedListTurnsTheDotOff) {
  game.app();
  game.network().On(backend::call::kGuildApplicants).Fail(500);
  OpenApplicants();
  EXPECT_EQ(LastToast(), Localize("Guild_51"));
  EXPECT_FALSE(Guild(game).requsetAlert.active());
  EXPECT_FALSE(Busy());
}

// Starts with the master alone in the guild; a test that needs a second member lets Jun join.
class GuildLeaving : public GuildMembers {
 protected:
  void SetUp() override {
    GuildMembers::SetUp();
    Found(game);
  }
  // Calls the button's handler directly, then confirms in the popup, without which no request
  // would be sent.
  void Leave(driver::Game& player) {
    Guild(player).GuildQuitButton();
    player.Tap("confirm/ok");
    player.WaitForReplies();
  }
};

// A plain member's leaving clears the guild from that player's game at once, while the master's
// sees the smaller count only after a refresh.
TEST_F(GuildLeaving, AMemberLeavesAndTheGuildChannelWithIt) {
  Join(jun, game);
  Leave(jun);
  EXPECT_EQ(jun.Text("toast/t_Content"), Localize("Guild_48"));
  EXPECT_FALSE(Guild(jun).userGuildExist);
  EXPECT_TRUE(Guild(jun).myGuildName.empty());
  EXPECT_EQ(Guild(jun).mystatus, static_cast<int>(GuildStatus::none));
  Refresh(game);
  EXPECT_EQ(Guild(game).myGuildMemeberCount, "1");
}

// A master spends the guild's goods before withdrawing, so that the guild leaves no points on the
// boards when it ends.
TEST_F(GuildLeaving, TheLastMasterEmptiesTheBoardsAndEndsTheGuild) {
  Give(game, 1, 300);
  Give(game, 3, 20);
  // Brings the gifts into the master's game, which takes the amounts to spend from what it has
  // read.
  Refresh(game);
  Leave(game);
  EXPECT_EQ(LastToast(), Localize("Guild_47"));
  EXPECT_FALSE(Guild(game).userGuildExist);
  const std::vector<backend::Request> spent = game.network().Sent(backend::call::kUpdateGuildGoods);
  // Gifts and spends use the same call, so the first two entries are the gifts and the spends
  // follow at 2 and 3. The ASSERT guards these indexes.
  ASSERT_EQ(spent.size(), 4u) << "two gifts, two spends";
  EXPECT_EQ(spent[2].args["amount"].AsInt(), 300);
  EXPECT_EQ(spent[3].args["amount"].AsInt(), 20);
}

// A refused withdrawal, or a refused second spend, gives back what the master spent.
TEST_F(GuildLeaving, AMasterWhoseLeavingFailsGetsTheSpentGoodsBack) {
  // Jun stays in the guild, so the service refuses to let the master go after both goods have
  // already been spent.
  Join(jun, game);
  Give(game, 1, 300);
  Give(game, 3, 20);
  Refresh(game);
  Leave(game);
  EXPECT_EQ(LastToast(), Localize("Guild_49")) << "others remain";
  EXPECT_TRUE(Guild(game).userGuildExist);
  EXPECT_EQ(Goods(game, 1), 300);
  EXPECT_EQ(Goods(game, 3), 20);
  // What came back is the guild's again: the master's share is what the master gave.
  const json::Value goods = Ask(game, backend::GetMyGuildGoods()).body["goods"];
  ASSERT_EQ(goods["goods1UserList"].size(), 1);
  // 300 and not 600: what is given back must not be counted as a second gift from the master.
  EXPECT_EQ(goods["goods1UserList"][0]["totalAmount"].AsLong(), 300);

  // The first spend goes through and the second fails, so only the first has to be given back.
  game.network().On(backend::call::kUpdateGuildGoods).After(1).Fail(500);
  Leave(game);
  EXPECT_EQ(LastToast(), Localize("Guild_46"));
  EXPECT_EQ(Goods(game, 1), 300);
  EXPECT_EQ(Goods(game, 3), 20);
  // Still the one request of the first attempt: a failed spend ends the leaving before the
  // withdrawal is sent.
  EXPECT_EQ(game.network().Count(backend::call::kWithdrawGuild), 1);

  // Now the first spend is refused, so nothing has left the guild and the goods stay at 300. This
  // status has a toast of its own.
  game.network().On(backend::call::kUpdateGuildGoods).Fail(428);
  Leave(game);
  EXPECT_EQ(LastToast(), Localize("Guild_45"));
  EXPECT_EQ(Goods(game, 1), 300);
}

TEST_F(GuildLeaving, LeavingWithoutAGuildIsTold) {
  game.network().On(backend::call::kWithdrawGuild).Fail(412);
  // The status is set to a plain member's, so that the leaving goes to the withdrawal as a
  // member's does and meets the 412 there.
  Guild(game).mystatus = static_cast<int>(GuildStatus::member);
  Leave(game);
  EXPECT_EQ(LastToast(), Localize("Guild_50"));
  EXPECT_FALSE(Busy());
}

}  // namespace
}  // namespace game
