/*
 * Changes a service as its operator and checks what two players' devices then get from it, with
 * the whole suite run on both databases. The play log goes the other way: players write it and the
 * operator reads it. Two tests open a second service on the same database, to see what a restart
 * does to it.
 */
#include "fixtures/service_test.h"

namespace {

using namespace backend;
using Operating = fixtures::ServiceTest;
RUN_ON_BOTH_DATABASES(Operating);

TEST_P(Operating, ANewDatabaseHasWhatAFirstStartNeeds) {
  EXPECT_FALSE(mira.client().Initialize({ClientSettings::Load().appId, "another key"}).IsSuccess());
  EXPECT_TRUE(mira.client().Initialize(ClientSettings::Load()).IsSuccess());
  EXPECT_EQ(ServerStatusText(mira.Call(GetServerStatus())), "0");
  EXPECT_EQ(mira.Call(GetLatestVersion()).body["type"].AsText(), "1");

  const json::Value listed = mira.SignIn().Call(GetChart("151521")).body["rows"][0];
  EXPECT_EQ(listed["ServerType"].AsText(), "라이브");
  const json::Value group = mira.Call(GetGroupList()).body["groups"][0];
  // The first chart row names the group to join, so the two must agree.
  EXPECT_EQ(group["groupName"], listed["GroupName"]);
  EXPECT_EQ(mira.Status(GetOwnGroup()), 404);
  // The id is right here but the name is not, and both have to match.
  EXPECT_EQ(mira.Status(JoinGroup(group["groupId"].AsText(), "elsewhere")), 404);
  EXPECT_EQ(mira.Status(JoinGroup(group["groupId"].AsText(), group["groupName"].AsText())), 204);
  EXPECT_EQ(mira.Call(GetOwnGroup()).body, group);
  EXPECT_EQ(jun.SignIn().Status(GetOwnGroup()), 404);
}

TEST_P(Operating, ChangesReachPlayersAndOutlastARestart) {
  mira.SignIn().Call(CreateNickname("Mira"));
  operate.SetStatus(server::ServerStatus::Maintenance);
  // Two parts are refused as a version, while the three of "2.0.1" are accepted.
  EXPECT_THROW(operate.SetLatestVersion("2.0", true), std::runtime_error);
  operate.SetLatestVersion("2.0.1", true);
  operate.SetChart("151521", json::Array({json::Object({{"Rank", 1}})}));
  operate.SetOperator("Mira", true);
  // Repeated on purpose: the list below must hold Mira once, beside the one entry that was there
  // already.
  operate.SetOperator("Mira", true);
  EXPECT_THROW(operate.SetOperator("Nobody", true), std::runtime_error);

  // Starting on a used database must write nothing, or the first-start values could replace the
  // operator's changes.
  const std::string before = Dump();
  const server::Service again(service.service().options());
  EXPECT_EQ(Dump(), before);

  EXPECT_EQ(ServerStatusText(mira.Call(GetServerStatus())), "2");
  EXPECT_EQ(mira.Call(GetLatestVersion()).body.Dump(), R"({"version":"2.0.1","type":"2"})");
  // The number 1 went in, and players get it as text.
  EXPECT_EQ(mira.Call(GetChart("151521")).body["rows"].Dump(), R"([{"Rank":"1"}])");
  EXPECT_EQ(mira.Status(GetChart("7")), 404);
  const json::Value operators = mira.Call(GetChart("151529")).body["rows"];
  ASSERT_EQ(operators.size(), 2);
  EXPECT_EQ(operators[1], json::Object({{"Nickname", "Mira"}, {"inDate", mira.client().accountId()}}));
  operate.SetOperator("Mira", false);
  EXPECT_EQ(operate.Chart("151529").size(), 1);
}

TEST_P(Operating, ACouponPaysEachAccountOnceWhileItLasts) {
  operate.AddCoupon({"Welcome", {{1, 500}, {12, 3}}});
  // Good for one use in all, so Mira's use leaves none for Jun.
  operate.AddCoupon({"ONCE", {{0, 1}}, 1});
  operate.AddCoupon({"BRIEF", {{0, 1}}, std::nullopt, kStart + kHour});
  // Codes are compared without regard to case, so this one clashes with "ONCE".
  EXPECT_THROW(operate.AddCoupon({"once", {{0, 1}}}), std::runtime_error);
  // With its reply dropped, the first use must still end with the items, although a second use
  // answers 404.
  mira.SignIn().network.On(call::kUseCoupon).DropReply();

  EXPECT_EQ(mira.Call(UseCoupon("welcome")).body["itemObject"].Dump(),
            R"([{"item":{"ItemCode":1},"itemCount":500},{"item":{"ItemCode":12},"itemCount":3}])");
  EXPECT_EQ(mira.Status(UseCoupon("WELCOME")), 404);
  EXPECT_EQ(jun.SignIn().Status(UseCoupon("WELCOME")), 200);
  EXPECT_EQ(mira.Status(UseCoupon("ONCE")), 200);
  EXPECT_EQ(jun.Status(UseCoupon("ONCE")), 404);
  EXPECT_EQ(mira.Status(UseCoupon("BRIEF")), 200);
  // The end is exclusive: at this very moment the coupon is already refused, to an account that
  // never used it.
  service.SetTime(kStart + kHour);
  EXPECT_EQ(jun.Status(UseCoupon("BRIEF")), 404);
  EXPECT_EQ(jun.Status(UseCoupon("UNKNOWN")), 404);
}

TEST_P(Operating, ThePlayLogIsReadByTitleAndAccount) {
  mira.SignIn().Call(CreateNickname("Mira"));
  mira.Call(InsertLog("쿠폰 사용", {{"개수 ", 5}}));
  jun.SignIn().Call(InsertLog("쿠폰 사용", {{"개수 ", 6}}));
  mira.Call(InsertLog("Exception", {}));

  const auto coupons = operate.PlayLog({.title = "쿠폰 사용"});
  ASSERT_EQ(coupons.size(), 2u);
  EXPECT_EQ(coupons[0].nickname, "Mira");
  EXPECT_EQ(coupons[1].values["개수 "].AsInt(), 6);
  EXPECT_EQ(operate.PlayLog({.account = "Mira"}).size(), 2u);
  // Entries come oldest first, but the limit keeps the newest.
  EXPECT_EQ(operate.PlayLog({.limit = 1}).at(0).title, "Exception");
}

TEST_P(Operating, ADatabaseOfANewerServerIsLeftAlone) {
  // One migration beyond the last known makes the database look newer than this server.
  service.service().database().Execute("INSERT INTO migrations SELECT MAX(number) + 1 FROM migrations");
  EXPECT_THROW(server::Service(service.service().options()), server::DatabaseError);
}

}  // namespace
