/*
 * Sends 100,000 randomly damaged requests through one connection of an in-process service, and
 * checks that they all get a decodable answer below status 500, that no answer shows a marked row
 * of another account, and that this account's rows end up unchanged. The setup comes first,
 * because the template requests name the accounts, rows, coupon and token that it makes. In the
 * loop the mutator picks a template, spoils a freshly framed copy and returns the text to be
 * handled.
 */
#include <random>

#include "fixtures/device.h"
#include "platform/backend/announcements.h"
#include "platform/backend/chat.h"
#include "platform/backend/crypto.h"
#include "platform/backend/guild.h"
#include "platform/backend/mail.h"

namespace {

using namespace backend;

// Spoils well-formed requests: in their structure, so that they get past the parser, or in their bytes.
class Mutator {
 public:
  explicit Mutator(std::vector<json::Value> strays) : strays_(std::move(strays)) {}

  // The choices must not be empty, since their number becomes a divisor in Below. The result
  // refers into the vector passed in.
  template <class T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[Below(choices.size())];
  }

  // Two draws in three replace something in the arguments and leave the encoded text whole, so the
  // id, token and time stay good. The third draw keeps the arguments and makes one to three byte
  // edits, which can land anywhere in the frame.
  std::string Spoil(RequestFrame frame) {
    const bool inStructure = Below(3) > 0;
    if (inStructure) frame.request.args = Spoil(frame.request.args);
    std::string text = Encode(frame);
    // An erasing edit can leave nothing, and SpoilBytes needs at least one byte, hence the check
    // before each edit.
    for (int edits = inStructure ? 0 : 1 + Below(3); edits > 0 && !text.empty(); --edits) SpoilBytes(text);
    return text;
  }

 private:
  // Gives 0 to bound - 1; a bound of zero would divide by zero.
  std::size_t Below(std::size_t bound) { return random_() % bound; }

  // Follows one random path down the tree: at each level a single child is spoiled and its
  // siblings are copied. The path ends in a stray at a value without children, or one time in ten
  // at any level, where the stray replaces the whole subtree. So {"a": 1, "b": 2} with victim 1
  // keeps "a" and gives "b" a stray, or loses "b".
  json::Value Spoil(const json::Value& value) {
    if (value.size() == 0 || Below(10) == 0) return Pick(strays_);
    const int victim = Below(value.size());
    json::Value spoiled = value.IsArray() ? json::Array() : json::Object();
    for (int i = 0; i < value.size(); ++i) {
      // One time in eight the chosen child is left out instead, which gives a missing key or a
      // shorter array.
      if (i == victim && Below(8) == 0) continue;
      const json::Value& child = value.IsArray() ? value[i] : value.members()[i].value;
      json::Value kept = i == victim ? Spoil(child) : child;
      value.IsArray() ? spoiled.Append(std::move(kept))
                      : spoiled.Set(value.members()[i].name, std::move(kept));
    }
    return spoiled;
  }

  void SpoilBytes(std::string& text) {
    const std::size_t at = Below(text.size());
    switch (Below(4)) {
      case 0:
        text[at] = static_cast<char>(Below(256));
        break;
      case 1:
        // Erasing stops at the end of the text, so a position near the end needs no special care.
        text.erase(at, 1 + Below(12));
        break;
      case 2:
        // Repeats a slice of up to 39 bytes elsewhere. The slice is a copy, so inserting it into
        // its own source is well defined.
        text.insert(at, text.substr(Below(text.size()), Below(40)));
        break;
      default:
        // Up to 199 copies of one character: brackets make deep nesting, nines a very long number.
        text.insert(at, Below(200), "[{\"\\9-"[Below(6)]);
    }
  }

  std::vector<json::Value> strays_;
  // The fixed seed starts the draws from the same state in every run.
  std::mt19937 random_{1};
};

// Meant for the sanitizers too: PRESET=sanitize ./dev test MutationSlow
TEST(MutationSlow, AHundredThousandSpoiledRequestsAreAnsweredAndHarmNobody) {
  const support::TempFolder folder;
  server::LocalService service(server::LocalService::ForTests(folder.path()));
  fixtures::Device victim(service);
  const std::string victimId = victim.SignIn().client().accountId();
  // The mark is a text that is searched for in the answers, so it must not occur in any request or
  // stray.
  const std::string victimRow = victim.Insert("Inventory", {{"Gold", 77}, {"Mark", "private-mark"}});
  // The state to compare with, read before the first spoiled request.
  const json::Value victimRows = victim.Call(GetOwnRows("Inventory", 10)).body;
  // Gives the coupon and mail requests below something to pay out.
  service.Operate().AddCoupon({"GIFT", {{1, 1}}});
  service.Operate().SendMail({.title = "for all", .items = {{1, 1}}, .expiresAt = service.Now() + kDay});

  server::Service::Connection connection;
  std::string token;
  // Reads the token by reference: the sign-up goes out with an empty one, and later frames carry
  // the one it returned.
  const auto frameOf = [&](const Request& request) {
    return RequestFrame{RandomHex(kRequestIdLength / 2), request, token, ToIsoTime(service.Now())};
  };
  const auto ask = [&](const Request& request) {
    return DecodeServiceFrame(service.Handle(connection, Encode(frameOf(request))))->reply;
  };
  const json::Value session = ask(CustomSignUp("attacker", "a secret word")).body;
  token = session["accessToken"].AsText();
  const std::string owner = session["inDate"].AsText();
  // The nested map gives the mutator several levels to descend.
  const Params columns{{"Gold", 1}, {"Map", json::Object({{"Key", json::Object({{"value", true}})}})}};
  Transaction insert;
  insert.Insert("Inventory", columns);
  const std::string row = InsertedRowIds(ask(WriteTransaction(insert))).at("Inventory");
  Transaction mixed;
  mixed.Insert("Pet", columns);
  mixed.Update("Inventory", row, owner, columns);
  mixed.UpdateWhereOwner("Inventory", owner, columns);
  Transaction removal;
  removal.Delete("Pet", row, owner);
  const auto google = FederationType::Google;
  const std::string federated =
      StandInProvider(victim.folder.path()).IssueToken(google, "other", service.Now());

  // Its sign-ins are for other accounts, so that its own token stays good.
  const std::vector<Request> requests = {
      {call::kInitialize, json::Object({{"appId", "a"}, {"signatureKey", "b"}})},
      {call::kGuestSignIn, json::Object({{"id", "guest"}, {"secret", RandomHex(32)}, {"memo", ""}})},
      {call::kRefreshToken, json::Object({{"refreshToken", session["refreshToken"]}})},
      {call::kAssetCatalog, json::Object({{"label", "none"}})},
      {call::kAssetChunk, json::Object({{"sha256", Sha256Hex("")}, {"place", 0}})},
      GetServerStatus(),
      GetServerTime(),
      GetLatestVersion(),
      FederatedSignIn(federated, google, "memo"),
      CustomSignIn("other", "a secret word"),
      CustomSignUp("other", "a secret word"),
      IsAccessTokenAlive(),
      ChangeGuestToFederation(federated, google),
      CheckNicknameDuplication("Name"),
      CreateNickname("Name"),
      RegisterPushToken("token"),
      RemovePushToken(),
      AuthorizeInquiry(),
      GetOwnRows("Inventory", 10),
      GetRowsOf("Inventory", owner, 10),
      GetRowsOf("Character", victimId, 10),
      UpdateRow("Inventory", row, owner, columns),
      WriteTransaction(mixed),
      WriteTransaction(removal),
      GetChart("151521"),
      GetGroupList(),
      GetOwnGroup(),
      JoinGroup("id", "live-1"),
      InsertLog("title", columns),
      UseCoupon("GIFT"),
      GetPostList(0, 100),
      ReceivePost(0, ToIsoTime(service.Now())),
      ReceiveAllPosts(2),
      GetAnnouncementList(3),
      ConnectChat(),
      JoinChatChannel(chat::kWorldGroup, "live-1"),
      JoinGuildChatChannel(),
      LeaveChatChannel(chat::kWorldGroup, "live-1", 1),
      SendChat(chat::kWorldGroup, "live-1", 1,
               "hello\u3000"
               "0"),
      SendWhisper("Victim", "hello"),
      BlockChatUser("Victim", true),
      ReportChat(1, "tag", "spam", "details"),
      GetMyGuildInfo(),
      GetMyGuildGoods(),
      GetGuildGoodsById(victimId),
      GetGuildList(10),
      GetGuildInfoById(victimId),
      GetGuildIdByName("Ember"),
      CreateGuild("Ember", 3, {{"symbol", 1}, {"notice", "hello"}, {"joinMethod", 0}}, "KR"),
      SetImmediateAcceptance(true),
      ModifyGuild({{"notice", "hello"}, {"levelLimt", 10}}),
      ApplyToGuild(victimId),
      UpdateGuildGoods("guild-fame", 1, true, 5),
      GetGuildPlace("guild-fame", victimId),
      GetGuildPage("guild-fame", 10, 0)};
  // Extremes of numbers and text, wrong types, and well-formed values out of place. The victim's
  // ids can land where the sender's own id or row stood, which puts the ownership checks to the
  // test.
  Mutator mutator({{},
                   true,
                   0,
                   -1,
                   INT64_MAX,
                   INT64_MIN,
                   1e308,
                   "",
                   "'; DELETE FROM game_rows; --",
                   "%s{}{0}",
                   std::string("a\0b", 3),
                   std::string(5000, 'x'),
                   "가😀",
                   "0000-01-01T00:00:00.000Z",
                   "9999-99-99T99:99:99.999Z",
                   victimId,
                   victimRow,
                   "Inventory",
                   "Character",
                   "delete",
                   json::Array(),
                   json::Array({json::Array({1})}),
                   json::Object(),
                   json::Object({{"owner_inDate", victimId}})});

  std::map<int, int> statuses;
  for (int i = 0; i < 100'000; ++i) {
    const std::string frame = mutator.Spoil(frameOf(mutator.Pick(requests)));
    // The connection is the same throughout, so what one request changes is still there for those
    // that follow.
    const std::string answer = service.Handle(connection, frame);
    const std::optional<ServiceFrame> decoded = DecodeServiceFrame(answer);
    // A failure stops the run and prints the frame that caused it.
    ASSERT_TRUE(decoded) << frame;
    ASSERT_LT(decoded->reply.status, 500) << frame;
    ASSERT_EQ(answer.find("private-mark"), std::string::npos) << frame;
    ++statuses[decoded->reply.status];
  }
  EXPECT_EQ(victim.Call(GetOwnRows("Inventory", 10)).body, victimRows);
  // Or the requests never got far enough to show anything.
  for (const int status : {200, 204, 400, 401, 403, 404, 409}) EXPECT_GT(statuses[status], 50) << status;
}

}  // namespace
