/*
 * Walks the title screen's road from opening the game to the prompt that enters it, and checks
 * where it stops, what it tells the player and how it resumes. The local server is set through its
 * operator, single backend calls are made to fail, and the device's save is edited before the
 * title is opened again. One fixture starts from a device that has already finished the road,
 * another from a server with several groups. Further tests cover sign-in, terms, push permission
 * and the rule for names.
 */
#include "game/save/debug.h"
#include "game/scenes/scenes.h"
#include "game/shell/localization/localizing_manager.h"
#include "game/shell/login/app_version.h"
#include "game/shell/login/login_manager.h"
#include "game/shell/login/name_rule.h"
#include "game/shell/push/push_manager.h"
#include "platform/device/stand_ins.h"
#include "platform/engine/scenes.h"
#include "support/road_test.h"

namespace game {
namespace {

namespace call = backend::call;
using Login = support::RoadTest;

// A device that has been through the whole road once.
class LoginAgain : public support::RoadTest {
 protected:
  // Passing the title once leaves a signed-in client and a local save, which the restarts in these
  // tests build on.
  void SetUp() override {
    game.OpenTitle();
    game.PassTitle();
  }
  // Writes straight to the server's copy, past the game's own save, and needs the sign-in made in
  // SetUp. A failed ASSERT here leaves only this helper, not the calling test.
  void SaveFamilyRow(const backend::Params& columns) {
    backend::Transaction transaction;
    transaction.Insert("Family", columns);
    ASSERT_TRUE(backend::Client::instance().Call(backend::WriteTransaction(transaction)).IsSuccess());
  }
};

TEST_F(LoginAgain, AClosedServerOrAForcedUpdateStopsTheRoad) {
  server::Operator operate = game.server().Operate();
  for (const auto& [status, popup] : {std::pair(server::ServerStatus::Maintenance, "inspection"),
                                      std::pair(server::ServerStatus::Offline, "offline")}) {
    operate.SetStatus(status);
    RestartAtTitle();
    EXPECT_FALSE(AtPrompt());
    EXPECT_FALSE(game.Visible(std::string(popup) + "/link")) << "no address is set";
    game.Tap(std::string(popup) + "/quit");
    EXPECT_TRUE(game.app().quitRequested());
  }
  operate.SetStatus(server::ServerStatus::Running);
  // Only a forced version newer than the installed one stops the road. The same number unforced
  // lets the player on, and so does a forced but older 0.99.99.
  for (const auto& [version, forced, stops] :
       {std::tuple("99.0.0", true, true), {"99.0.0", false, false}, {"0.99.99", true, false}}) {
    operate.SetLatestVersion(version, forced);
    RestartAtTitle();
    EXPECT_EQ(game.Visible("update"), stops) << version;
    EXPECT_EQ(AtPrompt(), !stops) << version;
    if (stops) {
      EXPECT_FALSE(game.Visible("update/link"));
      game.Tap("update/quit");
      EXPECT_TRUE(game.app().quitRequested());
    }
  }
  EXPECT_LT(ParseVersion("1.10.0"), ParseVersion("2.0.0"));
}

// Each window at which the road ends leads to the community's page, or the update's to the store's, once the
// links name them.
TEST_F(LoginAgain, TheWindowsThatStopTheRoadOpenTheirPageOnceItHasAnAddress) {
  const std::string community = "https://community.example/hearthline",
                    store = "https://store.example/hearthline";
  game.SetSetting("links", "community", community);
  game.SetSetting("links", "storePage", store);
  server::Operator operate = game.server().Operate();
  // An ASSERT that fails inside the lambda ends just that call, so the remaining windows are still
  // tried.
  const auto opens = [&](const std::string& popup, const std::string& address) {
    RestartAtTitle();
    ASSERT_TRUE(game.Visible(popup + "/link")) << popup;
    game.Tap(popup + "/link");
    EXPECT_EQ(device::Current().browserAddress, address) << popup;
    EXPECT_TRUE(game.Visible(popup)) << "the road still ends there";
  };
  operate.SetStatus(server::ServerStatus::Maintenance);
  opens("inspection", community);
  operate.SetStatus(server::ServerStatus::Offline);
  opens("offline", community);
  operate.SetStatus(server::ServerStatus::Running);
  operate.SetLatestVersion("99.0.0", true);
  opens("update", store);
  // The earlier obstacles have to be lifted before the block can show, since the road ends at the
  // first window it meets.
  operate.SetLatestVersion("0.0.1", false);
  operate.Block("화롯가", "매크로");
  opens("refused", community);
}

TEST_F(LoginAgain, EachFailedStepSaysSoAndStops) {
  const char* groupsFailed = "서버 목록을 불러오는 중 문제가 발생했습니다";
  // Pairs the backend call that fails with the status shown for it. Neither the prompt nor the
  // sign-in buttons may appear after any of them.
  const std::pair<const char*, const char*> steps[] = {{call::kInitialize, "Login_2"},
                                                       {call::kServerStatus, "Login_2"},
                                                       {call::kLatestVersion, "Login_2"},
                                                       {call::kAssetCatalog, "Login_52"},
                                                       {call::kRows, "Login_13"},
                                                       {call::kChart, groupsFailed},
                                                       {call::kGroupList, groupsFailed},
                                                       {call::kOwnGroup, groupsFailed},
                                                       {call::kGuestSignIn, "Additional_13"}};
  for (const auto& [step, status] : steps) {
    game.network().On(step).Fail(500).Always();
    RestartAtTitle();
    EXPECT_EQ(Status(), Localize(status)) << step;
    EXPECT_FALSE(AtPrompt() || game.Visible("signIn")) << step;
    // Always keeps a failure in force, so it has to be cleared or it would also stop the road in
    // the next round.
    game.network().Clear();
  }
  // Nine failed roads leave exactly three entries under this title, so not each failed step writes
  // one.
  EXPECT_EQ(game.server().Operate().PlayLog({.title = "로그인 에러"}).size(), 3);

  // The call succeeds, but its version cannot be parsed, and the player is told the same as when
  // the call fails.
  game.network().On(call::kLatestVersion).Answer({.body = json::Object({{"type", "2"}, {"version", "2.x"}})});
  RestartAtTitle();
  EXPECT_EQ(Status(), Localize("Login_2"));
}

TEST_F(LoginAgain, ASignInRefusedForTooManyTriesAsksThePlayerToWait) {
  // Refusals with 429 and 401 have their own toasts, so a player who should wait is not told that
  // the sign-in itself was wrong.
  const std::pair<int, const char*> refusals[] = {{429, "Login_TooManyTries"}, {401, "Login_SignInFailed"}};
  for (const auto& [status, toast] : refusals) {
    game.network().On(call::kGuestSignIn).Fail(status);
    RestartAtTitle();
    game.WaitUntil([&] { return LastToast() == Localize(toast); }, 10, "the toast");
    EXPECT_FALSE(AtPrompt()) << status;
    game.network().Clear();
  }
}

TEST_F(LoginAgain, ABlockedAccountIsToldWhy) {
  game.server().Operate().Block("화롯가", "매크로");
  RestartAtTitle();
  // The reason given by the operator is shown word for word.
  EXPECT_EQ(game.Text("refused/t_Detect"), "매크로");
  EXPECT_FALSE(AtPrompt());
  EXPECT_FALSE(game.Visible("refused/link"));
  game.Tap("refused/quit");
  EXPECT_TRUE(game.app().quitRequested());
}

TEST_F(LoginAgain, TheNewerCopyIsOfferedUnlessTheDeviceIsKnownToBeAsNew) {
  SaveFamilyRow({{"UpdateTime", "2027-01-10 PM 1:00:00"}});
  // The server's copy is from one in the afternoon. An equal or later local time brings no offer.
  // Two in the morning of the same day is earlier although its hour figure is larger, so AM and PM
  // must be read. A time that cannot be read counts as not known to be new, and the copy is
  // offered.
  const std::pair<const char*, bool> cases[] = {{"2027-01-10 PM 1:00:00", false},
                                                {"2027-01-11 AM 1:00:00", false},
                                                {"2027-01-10 AM 2:00:00", true},
                                                {"soon", true}};
  for (const auto& [localTime, offered] : cases) {
    storage::Save(account(), "UpdateTime", localTime);
    RestartAtTitle();
    ASSERT_EQ(game.Visible("newerCopy"), offered) << localTime;
    // Turning the copy down must not end the road: the player goes on with the local save.
    if (offered) game.Tap("newerCopy/cancel");
    Settle();
    EXPECT_TRUE(AtPrompt()) << localTime;
  }
}

TEST_F(LoginAgain, AnotherFamilysSaveIsDeletedBeforeTheRestoreIsOffered) {
  SaveFamilyRow({{"Character_0", "별빛"}});
  storage::Save(account(), "FamilyName", "이웃");
  // The failure stops the road just after the deletion, which shows that the foreign save is
  // removed before the rows are fetched. It is used up there, and the next road gets its rows.
  game.network().On(call::kRows).Fail(500);
  RestartAtTitle();
  EXPECT_FALSE(storage::DirectoryExists(data().saveDirectory));
  EXPECT_EQ(Status(), Localize("Login_13"));

  RestartAtTitle();
  game.Tap("signIn/guest");
  game.Tap("guestLogin/ok");
  game.Tap("restoreOffer/cancel");
  // The device has no save of its own any more, so refusing the restore means beginning as a new
  // player, at the terms.
  EXPECT_TRUE(game.Visible("terms"));
}

TEST_F(LoginAgain, AnUnreadableSaveLeadsToTheRestorePanelAlthoughTheReportCannotBeMailed) {
  SaveFamilyRow({{"AgreeTerms", 3}});
  // A number where the name should be makes the save unreadable. The row written above carries the
  // accepted terms, so the restored save leads on to the prompt.
  storage::Save(account(), "FamilyName", 7);
  RestartAtTitle();
  EXPECT_EQ(Status(), Localize("Login_58"));
  EXPECT_EQ(game.Text("localDataBroken/t_LastSaveTime"), "2027년 1월 13일 12:00");
  game.Tap("localDataBroken/restore");
  Settle();
  EXPECT_TRUE(AtPrompt());
}

TEST_F(LoginAgain, ADamagedOfflineFarmingRecordLeadsToCharacterSelectInsteadOfKeepingThePlayerAtTheTitle) {
  game.CreateCharacter(0);
  const std::string playRecord = data().SlotPath(0, SlotFile::PlayRecord);
  const std::function<void()> damages[] = {
      [&] { storage::Save(account(), "AIModeSlot", "two"); },
      [&] {
        // Puts the slot right again after the first damage. Otherwise the road would stumble over
        // the slot once more and not get to the broken flag in that slot's play record.
        storage::Save(account(), "AIModeSlot", 0);
        storage::Save(playRecord, "AIModeOn", "on");
      },
  };
  for (const auto& damage : damages) {
    damage();
    RestartAtTitle();
    game.LeaveTitle();
    EXPECT_NE(engine::FindScene(kCharacterSelectScene), nullptr);
    // The damage is dealt with quietly: the player lands at character select and no fault is
    // recorded.
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  }
}

TEST_F(LoginAgain, AnOperatorGetsTheConsole) {
  game.server().Operate().SetOperator("화롯가", true);
  RestartAtTitle();
  // Being an operator is a property of the account on the server, and it takes a new pass through
  // the title to switch the debug state on.
  EXPECT_TRUE(Debug::isDebugBuild());
  EXPECT_TRUE(game.Visible("logConsole"));

  // The console starts folded, with just its toggle on show. A line logged while it is open is
  // added at the end.
  EXPECT_FALSE(game.Visible("logConsole/lines"));
  game.Tap("logConsole/toggle");
  Debug::Log("한 줄");
  EXPECT_THAT(game.Text("logConsole/lines"), testing::EndsWith("\n한 줄"));
  game.Tap("logConsole/toggle");
  EXPECT_FALSE(game.Visible("logConsole/lines"));
}

TEST_F(LoginAgain, TapsOnThePermissionWindowsDoNotEnterAndARefusalSwitchesPushOff) {
  storage::Save(account(), "PushSetting", 1);
  RestartAtTitle();
  ASSERT_TRUE(AtPrompt());
  EXPECT_EQ(PushManager::instance().pushLevel, 1);
  // A touch would normally enter the game from the prompt, but with the permission window in front
  // it must not.
  game.Touch();
  game.Tap("permission/ok");
  game.Tap("standIn/cancel");
  Settle();
  EXPECT_FALSE(game.Visible("loading"));
  // The fallback is 1, so the 0 must really have been written when the device's request was
  // refused.
  EXPECT_EQ(storage::Load(account(), "PushSetting", 1), 0);
  EXPECT_EQ(PushManager::instance().pushLevel, 0);
  game.Touch();
  EXPECT_TRUE(game.Visible("loading"));
}

TEST_F(Login, AFailedDownloadStartsNothingAndLeavesTheQuestionForTheNextTime) {
  // Fails the download of the contents, after the player has agreed to it. The road shows the
  // error and does not go on to the sign-in.
  game.network().On(call::kAssetChunk).Fail(500);
  game.OpenTitle();
  game.Tap("download/downloadCheck/ok");
  Settle();
  EXPECT_EQ(Status(), Localize("Login_52"));
  EXPECT_FALSE(data().chartSuccess() || game.Visible("signIn") || game.Visible("download"));
  // The window as a whole is hidden, but the question inside it stays switched on, so it is there
  // when the window is next shown.
  EXPECT_TRUE(game.Get("download/downloadCheck").active());
}

TEST_F(Login, TheButtonsComeBackAfterAFailedOrCancelledSignIn) {
  // With the charts already on the device the download question does not come between the title
  // and the buttons.
  game.LoadCharts();
  RestartAtTitle();
  // Counted before the cancel, so the comparison below shows that backing out sends no sign-in to
  // the server.
  const int guestSignIns = game.network().Count(call::kGuestSignIn);
  game.Tap("signIn/guest");
  game.Tap("guestLogin/cancel");
  Settle();
  EXPECT_FALSE(game.Visible("guestLogin"));
  EXPECT_EQ(game.network().Count(call::kGuestSignIn), guestSignIns);
  game.Tap("signIn/google");
  game.Tap("standIn/cancel");
  game.network().On(call::kGuestSignIn).Fail(500);
  game.Tap("signIn/guest");
  EXPECT_EQ(Status(), Localize("Login_6"));
  game.Tap("guestLogin/ok");
  Settle();
  EXPECT_TRUE(game.Reachable("signIn/google"));

  // A second device of its own, because the Apple button is tried on iOS. A cancelled request and
  // an unavailable service give different messages, and the button stays usable after both.
  driver::Game phone({.platform = device::Platform::Ios});
  phone.LoadCharts();
  phone.OpenTitle();
  phone.Tap("signIn/apple");
  phone.Tap("standIn/cancel");
  phone.Step(2);
  EXPECT_EQ(phone.Text("title/t_Login"), Localize("Additional_12"));
  device::StandIns::instance().available.appleSignIn = false;
  phone.Tap("signIn/apple");
  EXPECT_EQ(phone.Text("title/t_Login"), Localize("Additional_16"));
  EXPECT_TRUE(phone.Reachable("signIn/apple"));
  // Neither opening the title nor the two failed tries goes as far as asking for the server's
  // status.
  EXPECT_EQ(phone.network().Count(call::kServerStatus), 0);
}

TEST_F(Login, BothWaysThroughTheTermsKeepThePushChoiceAndTheNameCanGoBackToThem) {
  game.OpenTitle();
  game.Tap("download/downloadCheck/ok");
  Settle();
  // Ticking the boxes one by one and accepting all at once must save the same values. The 1 is the
  // expected push setting.
  const std::tuple<std::vector<const char*>, int> cases[] = {
      {{"terms/agreeTerms", "terms/personInfo", "terms/pushAgree", "terms/acceptTicked"}, 1},
      {{"terms/acceptAll"}, 1}};
  for (const auto& [taps, push] : cases) {
    game.Tap("signIn/guest");
    game.Tap("guestLogin/ok");
    Settle();
    for (const char* control : taps) game.Tap(control);
    Settle();
    // The fallbacks -1 and 0 differ from the expected values, so a setting that was not saved
    // fails the check.
    EXPECT_EQ(storage::Load(account(), "PushSetting", -1), push) << taps.back();
    EXPECT_EQ(storage::Load(account(), "AgreeTerms", 0), 3) << taps.back();
    EXPECT_EQ(PushManager::instance().pushLevel, 1) << taps.back();
    // The window need not come in both rounds, so it is answered only when it is there.
    if (game.Visible("permission")) {
      game.Tap("permission/ok");
      game.Tap("standIn/complete");
      Settle();
    }
    game.Tap("familyName/cancel");
    game.Wait(0.3);
    EXPECT_FALSE(game.Visible("familyName"));
    EXPECT_TRUE(game.Visible("terms"));
    game.Tap("terms/acceptAll");
    EXPECT_TRUE(game.Visible("familyName"));
    // The account has no name yet, so the next sign-in starts again at the terms.
    data().DeleteSaveFile();
    RestartAtTitle();
  }
}

TEST_F(Login, TheDevelopmentAccountIsMadeOnFirstUse) {
  driver::Game editor({.platform = device::Platform::Editor});
  editor.OpenTitle();
  // Set before the development button is tapped, so that the sign-in finds them. The account does
  // not exist yet, which is why one sign-up must be counted and no guest sign-in.
  LoginManager::instance().testID = "developer";
  LoginManager::instance().password = "a long password";
  editor.Tap("download/downloadCheck/ok");
  editor.WaitForReplies();
  editor.Tap("signIn/development");
  editor.PassTitle();
  EXPECT_EQ(editor.network().Count(call::kCustomSignUp), 1);
  EXPECT_EQ(editor.network().Count(call::kGuestSignIn), 0);
}

// Fixture for choosing a server group. The chart lists the groups on offer and the backend holds
// those that exist, so the two can be made to disagree.
class Groups : public support::RoadTest {
 protected:
  // Each row is a group's name and its type. The backend knows "a" to "c".
  void StartWithChart(std::initializer_list<std::pair<const char*, const char*>> groups) {
    json::Value rows = json::Array();
    for (const auto& [name, type] : groups) {
      rows.Append(json::Object({{"ServerName", name}, {"GroupName", name}, {"ServerType", type}}));
    }
    game.server().Operate().SetChart("151521", rows);
    RestartAtTitle();
  }
  void SetUp() override {
    for (const char* name : {"a", "b", "c"}) game.server().Operate().AddGroup(name);
    game.LoadCharts();
    // Marks the terms as accepted beforehand, so the road goes on to the groups without stopping
    // at them.
    storage::Save(account(), "AgreeTerms", 3);
  }
};

TEST_F(Groups, TheLiveOnesAreListedInReverseAndTheChosenOneIsJoined) {
  // Six rows shrink to two: the backend does not know 없음 and gone, b is a test group, and the
  // second a is a duplicate. In reverse order that leaves c, marked in advance, and then a.
  StartWithChart({{"a", "라이브"},
                  {"없음", "라이브"},
                  {"b", "테스트"},
                  {"gone", "라이브"},
                  {"c", "라이브"},
                  {"a", "라이브"}});
  ASSERT_EQ(game.Get("groupChoice/groups").children().size(), 2);
  EXPECT_EQ(game.Text("groupChoice/groups/0/t_GroupName"), "c");
  EXPECT_TRUE(game.Visible("groupChoice/groups/0/mark"));
  game.Tap("groupChoice/ok");
  game.Tap("groupChoiceCheck/cancel");
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("groupChoiceCheck"));
  // Cancelling the check must leave the choice open, with no join sent to the server.
  EXPECT_EQ(game.network().Count(call::kJoinGroup), 0);
  for (const char* control : {"groupChoice/groups/1", "groupChoice/ok", "groupChoiceCheck/ok"})
    game.Tap(control);
  Settle();
  EXPECT_EQ(data().groupData.groupName, "a");
  EXPECT_TRUE(AtPrompt());
  EXPECT_FALSE(game.Visible("loading"));

  // The account already belongs to a, which the new chart no longer lists, so the road does not
  // reach the prompt.
  StartWithChart({{"c", "라이브"}});
  EXPECT_FALSE(AtPrompt());
}

TEST_F(Groups, TestGroupsAreListedOnlyForANicknameWithGM) {
  StartWithChart({{"a", "라이브"}, {"b", "테스트"}});
  EXPECT_EQ(data().groupData.groupName, "a") << "the only group shown is joined at once";

  driver::Game operatorDevice({.sameServerAs = &game});
  operatorDevice.app();
  backend::Client& client = backend::Client::instance();
  ASSERT_TRUE(client.Initialize(backend::ClientSettings::Load()).IsSuccess());
  ASSERT_TRUE(client.Call(backend::GuestSignIn("operator")).IsSuccess());
  // The nickname is given to the account before the title opens, so the road finds it at sign-in.
  // The same guest name is not needed on the first device, which shows the ordinary view.
  ASSERT_TRUE(client.Call(backend::CreateNickname("theGM")).IsSuccess());
  operatorDevice.OpenTitle();
  for (const char* control :
       {"download/downloadCheck/ok", "signIn/guest", "guestLogin/ok", "terms/acceptAll"}) {
    operatorDevice.Tap(control);
    operatorDevice.WaitForReplies();
  }
  ASSERT_EQ(operatorDevice.Get("groupChoice/groups").children().size(), 2);
  // Both groups are now listed, again in reverse, so the test group b comes before a.
  EXPECT_EQ(operatorDevice.Text("groupChoice/groups/0/t_GroupName"), "b");
}

TEST_F(Groups, WithoutAnyTheRoadStopsAndAFailedAutomaticJoinShowsTheList) {
  StartWithChart({{"b", "테스트"}});
  // The one group in the chart is a test group, so nothing is left to join, and the message is the
  // one used when the list cannot be loaded.
  EXPECT_EQ(Status(), "서버 목록을 불러오는 중 문제가 발생했습니다");

  game.network().On(call::kJoinGroup).Fail(500, "full");
  StartWithChart({{"a", "라이브"}});
  EXPECT_EQ(Status(), "full");
  EXPECT_EQ(LastToast(), "서버 설정 중 문제가 발생했습니다 : full");
  // The automatic join failed once with the server's own text. The list then stands in for it, and
  // joining by hand succeeds because the failure is used up.
  game.Tap("groupChoice/ok");
  game.Tap("groupChoiceCheck/ok");
  Settle();
  EXPECT_TRUE(AtPrompt());
}

TEST_F(Login, NamesHaveTwoToEightLettersOfTheLanguage) {
  // Length is counted in letters, not bytes: 가 takes three bytes in UTF-8 and is still too short.
  // Eight letters pass and nine do not. Single Korean letters such as ㄱㄴ are refused, Chinese
  // characters are accepted only in Chinese, and a line break at the end is not overlooked.
  const std::tuple<const char*, bool, bool> cases[] = {
      {"가", false, false},        {"가1", true, true},   {"Abcd1234", true, true},
      {"Abcd12345", false, false}, {"a b", false, false}, {"ab!", false, false},
      {"ㄱㄴ", false, false},      {"炉火", false, true}, {"ab\n", false, false}};
  for (const auto& [name, inKorean, inChinese] : cases) {
    LocalizingManager::instance().languageCode = LanguageCode::KR;
    EXPECT_EQ(IsValidName(name), inKorean) << name;
    LocalizingManager::instance().languageCode = LanguageCode::ZH;
    EXPECT_EQ(IsValidName(name), inChinese) << name;
  }
}

}  // namespace
}  // namespace game
