/*
 * Signs players in, links, blocks and names them, and checks the status that each step gets from
 * the account service. Two clients, mira and jun, talk to the same service, each through a network
 * that can lose, delay or fail replies, while CallDirectly goes round client and network to send
 * what they would not. Tests move the service's clock by hand, and a client's Restart shows what
 * it keeps on its device.
 */
#include <filesystem>

#include "fixtures/service_test.h"
#include "platform/backend/guild.h"
#include "platform/backend/private_file.h"
#include "server/database/migrations.h"

namespace {

using namespace backend;
using testing::HasSubstr;
using testing::Not;
using Accounts = fixtures::ServiceTest;
// The TEST_P bodies below run once for each database, so they must not lean on the ways of one of
// them.
RUN_ON_BOTH_DATABASES(Accounts);

constexpr auto kGoogle = FederationType::Google;

// Calls the service as something other than the game's client would.
Reply CallDirectly(server::LocalService& service, char idDigit, Request request,
                   const std::string& token = "") {
  // Each call gets a connection of its own, so nothing carries over from the one before but the
  // token handed in.
  server::Service::Connection connection;
  // The id is one digit repeated. A request sent again under its old id gets the stored reply, so
  // calls within one test take different digits.
  const RequestFrame frame{std::string(kRequestIdLength, idDigit), std::move(request), token};
  return DecodeServiceFrame(service.Handle(connection, Encode(frame)))->reply;
}

TEST_P(Accounts, AGuestComesBackWithTheDeviceSecretAndNotWithTheIdAlone) {
  EXPECT_EQ(mira.client().guestId(), "");
  EXPECT_EQ(mira.Status(GuestSignIn("memo")), 201);
  const std::string account = mira.client().accountId();
  // An account's id is a time in ISO form, and the first account gets the service's starting time.
  // The next line shows that a second one does not share it.
  EXPECT_EQ(account, ToIsoTime(kStart));
  EXPECT_NE(jun.SignIn().client().accountId(), account);

  mira.Restart();
  // The right id with a wrong secret.
  const Request stolenId{call::kGuestSignIn,
                         json::Object({{"id", mira.client().guestId()}, {"secret", std::string(64, '0')}})};
  EXPECT_EQ(CallDirectly(service, '1', stolenId).status, 401);
  // Status 200 means an account found again, and 201 a new one.
  EXPECT_EQ(mira.Status(GuestSignIn("memo")), 200);
  EXPECT_EQ(mira.client().accountId(), account);

  using std::filesystem::perms;
  for (const auto& secret : std::filesystem::directory_iterator(mira.folder.path() + "/backend")) {
    EXPECT_EQ(secret.status().permissions(), perms::owner_read | perms::owner_write) << secret;
  }
  // Without its stored id the device can no longer prove who it was, so the next sign-in makes a
  // new account.
  mira.client().DeleteGuestId();
  mira.Restart();
  EXPECT_EQ(mira.Status(GuestSignIn("memo")), 201);
}

TEST_P(Accounts, TheGuestIdShowsOnlyWhileTheGuestIsTheAccountInUse) {
  // A sign-in that failed must not leave an id on show.
  mira.network.On(call::kGuestSignIn).Fail(500);
  mira.Call(GuestSignIn(""));
  EXPECT_EQ(mira.client().guestId(), "");

  const std::string guestAccount = mira.SignIn().client().accountId();
  mira.Call(RefreshToken());
  EXPECT_NE(mira.client().guestId(), "");
  // The new custom account is now the one in use, so the guest id is hidden but not lost: the next
  // guest sign-in finds the old account.
  mira.Call(CustomSignUp("mira", "a secret word"));
  mira.Restart();
  EXPECT_EQ(mira.client().guestId(), "");
  EXPECT_EQ(mira.SignIn().client().accountId(), guestAccount);
}

TEST_P(Accounts, CustomIdsNeedTheirPassword) {
  // An unknown id gets the same status as a wrong password further down, so the reply does not
  // tell the two apart.
  EXPECT_EQ(mira.Status(CustomSignIn("mira", "a secret word")), 401);
  EXPECT_EQ(mira.Status(CustomSignUp("mira", "a secret word")), 201);
  EXPECT_EQ(jun.Status(CustomSignUp("mira", "another word")), 409);
  EXPECT_EQ(jun.Status(CustomSignIn("mira", "another word")), 401);
  EXPECT_EQ(jun.client().accountId(), "");
  EXPECT_EQ(jun.Status(CustomSignIn("mira", "a secret word")), 200);
  EXPECT_EQ(jun.client().accountId(), mira.client().accountId());
}

TEST_P(Accounts, FederatedTokensAreVerified) {
  const StandInProvider provider(mira.folder.path());
  const std::string good = provider.IssueToken(kGoogle, "mira", kStart);
  const std::string other = provider.IssueToken(kGoogle, "jun", kStart);
  // Each row spoils one thing in a token that would otherwise be taken. The first comes from a
  // provider with another folder, and so with another key.
  const std::pair<const char*, std::string> refused[] = {
      {"another's key", StandInProvider(folder.path()).IssueToken(kGoogle, "mira", kStart)},
      {"another provider's", provider.IssueToken(FederationType::Apple, "mira", kStart)},
      {"expired", provider.IssueToken(kGoogle, "mira", kStart - kHour)},
      {"swapped claims", other.substr(0, other.rfind('.')) + good.substr(good.rfind('.'))},
      {"unsigned", good.substr(0, good.rfind('.') + 1)},
      {"no token at all", "mira"}};
  for (const auto& [what, token] : refused)
    EXPECT_EQ(mira.Status(FederatedSignIn(token, kGoogle, "")), 401) << what;

  EXPECT_EQ(mira.Status(FederatedSignIn(good, kGoogle, "GPGS")), 201);
  EXPECT_EQ(jun.Status(FederatedSignIn(good, kGoogle, "GPGS")), 200);
  EXPECT_EQ(jun.client().accountId(), mira.client().accountId());
}

TEST_P(Accounts, AGuestLinksOnceToAUserWithoutAnAccount) {
  const std::string token = StandInProvider(mira.folder.path()).IssueToken(kGoogle, "mira", kStart);
  EXPECT_EQ(mira.SignIn().Status(ChangeGuestToFederation(token, kGoogle)), 204);
  // After the first link the account is no longer a guest's, so the request itself is wrong. For
  // jun below, the request is fine but the user already has an account, hence 409.
  EXPECT_EQ(mira.Status(ChangeGuestToFederation(token, kGoogle)), 400);
  EXPECT_EQ(jun.SignIn().Status(ChangeGuestToFederation(token, kGoogle)), 409);
  EXPECT_EQ(jun.Status(FederatedSignIn(token, kGoogle, "")), 200);
  EXPECT_EQ(jun.client().accountId(), mira.client().accountId());
}

TEST_P(Accounts, TokensExpireAreRenewedAndEndWithASignInElsewhere) {
  EXPECT_EQ(mira.Status(IsAccessTokenAlive()), 401);
  EXPECT_EQ(mira.Status(RefreshToken()), 400) << "must not read as a session that is over";
  mira.Call(CustomSignUp("mira", "a secret word"));
  // The token lasts exactly one kDay: it works one unit before the end and is refused at the end
  // itself.
  service.SetTime(kStart + kDay - 1);
  EXPECT_EQ(mira.Status(IsAccessTokenAlive()), 204);
  service.SetTime(kStart + kDay);
  EXPECT_EQ(mira.Status(GetOwnRows("Family", 1)), 401);

  // The service has done its work and only the answer is lost.
  mira.network.On(call::kRefreshToken).DropReply();
  EXPECT_EQ(mira.Status(RefreshToken()), 200) << "the spent token is sent again, and gets its stored reply";
  EXPECT_EQ(mira.Status(IsAccessTokenAlive()), 204);
  // The same spent token under a new request id is refused: only the old id earns the stored
  // reply.
  EXPECT_EQ(CallDirectly(service, '1', mira.network.Sent(call::kRefreshToken).front()).status, 401);

  // A refresh answered after its time-out has turned the tokens over all the same: the next one is the same
  // request again, and so is taken in; and a late reply that nobody waits for any more is taken in too.
  mira.network.On(call::kRefreshToken).Delay(130);
  EXPECT_EQ(mira.Status(RefreshToken()), 408);
  EXPECT_EQ(mira.Status(RefreshToken()), 200);
  mira.network.On(call::kRefreshToken).Delay(130);
  EXPECT_EQ(mira.Status(RefreshToken()), 408);
  // Gives the late reply time to arrive while no call is waiting for it.
  mira.Step(60 * 60);
  EXPECT_EQ(mira.Status(RefreshToken()), 200);
  EXPECT_EQ(mira.Status(IsAccessTokenAlive()), 204);

  // Signing in elsewhere ends both of mira's tokens, the one for access and the one for renewal.
  jun.Call(CustomSignIn("mira", "a secret word"));
  EXPECT_EQ(mira.Status(IsAccessTokenAlive()), 401);
  const Reply refused = mira.Call(RefreshToken());
  EXPECT_EQ(refused.status, 401);
  EXPECT_TRUE(refused.MessageContains("bad refreshToken"));

  // After 400 days the refresh token has run out too.
  service.SetTime(kStart + 400 * kDay);
  EXPECT_EQ(jun.Status(RefreshToken()), 401);
}

TEST_P(Accounts, ABlockedAccountIsRefusedEverywhere) {
  const std::string account = mira.SignIn().client().accountId();
  operate.Block(account, "cheating");
  // One request for data, one for a new token and one to sign in: no way round the block may be
  // left.
  for (const Request& request : {GetOwnRows("Family", 1), RefreshToken(), GuestSignIn("")}) {
    const Reply reply = mira.Call(request);
    EXPECT_EQ(reply.status, 403) << request.call;
    EXPECT_TRUE(reply.MessageContains("Forbidden blocked user"));
    EXPECT_EQ(reply.errorCode, "cheating");
  }
  EXPECT_EQ(jun.SignIn().Status(IsAccessTokenAlive()), 204);
  operate.Unblock(account);
  // The token from before the block works again, so blocking had not ended the session.
  EXPECT_EQ(mira.Status(IsAccessTokenAlive()), 204);
}

TEST_P(Accounts, NicknamesAreUniqueAndMadeOnce) {
  EXPECT_EQ(mira.SignIn().Status(CheckNicknameDuplication("화롯가")), 204);
  EXPECT_EQ(mira.Status(CreateNickname("화롯가")), 204);
  EXPECT_EQ(mira.client().nickname(), "화롯가");
  // 400 because mira already has a name, whereas a name held by someone else gives 409.
  EXPECT_EQ(mira.Status(CreateNickname("Second")), 400);
  EXPECT_EQ(jun.SignIn().Status(CheckNicknameDuplication("화롯가")), 409);
  EXPECT_EQ(jun.Status(CreateNickname("화롯가")), 409);
  // The list holds an empty name, a space, markup, a line break, quotes, one letter alone and nine
  // letters.
  for (const char* bad : {"", "a b", "<b>", "line\n", "x'--", "A", "NineChars"})
    EXPECT_EQ(jun.Status(CreateNickname(bad)), 400) << bad;
  EXPECT_EQ(jun.client().nickname(), "");

  mira.Restart();
  EXPECT_EQ(mira.SignIn().client().nickname(), "화롯가");
}

// Names that others would read as one already taken.
TEST_P(Accounts, ANicknameThatLooksLikeATakenOneIsRefused) {
  ASSERT_EQ(mira.SignIn().Status(CreateNickname("admbec6")), 204);
  struct Case {
    const char* name;
    int status;
  };
  // A name with a character that is not allowed gets 400 whether or not it is taken. The last two
  // use plain letters and differ only in case, so they count as taken and get 409.
  for (const Case& c : std::vector<Case>{{"\u0430dmbec6", 400},   // a Cyrillic а
                                         {"adm\u200Bbec6", 400},  // a zero-width space
                                         {"adm\u3164bec6", 400},  // a Hangul filler
                                         {"adm\u00A0bec6", 400},  // a no-break space
                                         {"\u202E6cebmda", 400},  // turned round by a direction mark
                                         {"\uFF41dmbec6", 400},   // a full-width a
                                         {"ADMBEC6", 409},
                                         {"AdmBec6", 409}}) {
    EXPECT_EQ(jun.SignIn().Status(CheckNicknameDuplication(c.name)), c.status) << c.name;
    EXPECT_EQ(jun.Status(CreateNickname(c.name)), c.status) << c.name;
  }
  EXPECT_EQ(jun.Status(CreateNickname("炉火世家")), 204) << "ideographs, as the game allows in Chinese";
}

// Names taken before they had keys that ignore case and compatibility forms keep working, look-alikes and
// all, while nobody new can take them.
TEST_P(Accounts, NamesStoredBeforeKeepWorking) {
  server::Database& database = service.service().database();
  // U+F900 is the compatibility form of U+8C48, so the two names differ in bytes but stand for the
  // same characters.
  const std::string compatible = "\uF900\uF900", unified = "\u8C48\u8C48";
  // Written straight into the tables, since the service itself would refuse names that clash like
  // these.
  database.Execute(
      "INSERT INTO accounts (id, memo, nickname) VALUES (1, '', 'Old'), (2, '', 'OLD'), (3, '', "
      "'old_and_long')");
  for (const auto& [id, name] : {std::pair{10, compatible}, std::pair{11, unified}}) {
    database.Execute("INSERT INTO guilds VALUES (?, ?, ?, 1, '{}', 0, 'KR', 0)", {id, name, name});
  }
  // Run after the inserts, so that it meets rows whose names share a key.
  database.Transaction(server::Database::Mode::Write, [&] { server::KeyNames(database); });

  for (const char* old : {"Old", "OLD", "old_and_long"}) {
    // The exact spelling decides between "Old" and "OLD", so each still finds its own row.
    EXPECT_EQ(mira.SignIn().Call(FindUserByNickname(old)).body["row"]["nickname"].AsText(), old);
  }
  // Nobody holds "old" in this spelling, but it shares its key with two names that are held.
  for (const char* taken : {"old", "Old", "OLD"}) EXPECT_EQ(mira.Status(CreateNickname(taken)), 409) << taken;
  ASSERT_EQ(mira.Status(CreateNickname("Mira")), 204);
  for (const std::string& taken : {compatible, unified}) {
    EXPECT_EQ(mira.Status(CreateGuild(taken, 3, {}, "KR")), 409);
    // Either form leads to guild 11, which is stored in the unified form.
    EXPECT_EQ(mira.Call(GetGuildIdByName(taken)).body["guildInDate"].AsText(), ToIsoTime(11));
  }
}

TEST_P(Accounts, NoSecretReachesTheDatabaseOrALog) {
  const Reply signUp = CallDirectly(service, '1', CustomSignUp("jun", "hunter-two"));
  const std::string accessToken = signUp.body["accessToken"].AsText();
  const Reply inquiry = CallDirectly(service, '2', AuthorizeInquiry(), accessToken);
  // The token handed out for an inquiry must not open the account.
  EXPECT_EQ(CallDirectly(service, '3', IsAccessTokenAlive(), inquiry.body["authorize"].AsText()).status, 401);
  // The id is taken by now, so this call fails with a password inside it, and the record of the
  // failure must leave that out.
  CallDirectly(service, '4', CustomSignUp("jun", "hunter-two"), accessToken);
  const Reply guest = mira.Call(GuestSignIn(""));
  EXPECT_THAT(guest.ToString(), Not(HasSubstr("Token")));

  ASSERT_EQ(failures.size(), 2u);
  // Gathers the places where a secret could show: the dump, both recorded failures and the printed
  // inquiry reply.
  const std::string visible = Dump() + failures[0] + failures[1] + inquiry.ToString();
  const json::Value guestFile = json::Parse(*ReadFileIfPresent(mira.folder.path() + "/backend/guest.json"));
  for (const json::Value& secret :
       {json::Value("hunter-two"), signUp.body["accessToken"], signUp.body["refreshToken"],
        inquiry.body["authorize"], guestFile["secret"]}) {
    EXPECT_THAT(visible, Not(HasSubstr(secret.AsText())));
  }
  // The hash must be there, which proves that the dump covers stored passwords and that the checks
  // above looked in the right place.
  EXPECT_THAT(visible, HasSubstr("$argon2id$"));
}

}  // namespace
