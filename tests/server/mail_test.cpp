/*
 * Checks mail from sending by the operator to receipt by players: who sees it, when it expires,
 * what it pays, and that it pays once. Sent builds a mail, the operator fixture sends it, and List
 * or a receive call reads it from a player's device. The last test has two servers on one database
 * race for the same mail, kept in step by two barriers.
 */
#include "platform/backend/mail.h"

#include <barrier>
#include <thread>

#include "fixtures/service_test.h"
#include "platform/backend/crypto.h"

namespace {

using namespace backend;
using server::Mail;
using MailService = fixtures::ServiceTest;
RUN_ON_BOTH_DATABASES(MailService);

// An empty list of accounts addresses an admin mail to everyone. The content is left empty, and
// tests that need content or a Korean title set it on the returned mail.
Mail Sent(Mail::Type type, std::vector<std::string> to, std::string title,
          std::vector<server::Coupon::Item> items, UnixMillis expiresAt) {
  return {.type = type,
          .accounts = std::move(to),
          .title = std::move(title),
          .content = "",
          .items = std::move(items),
          .expiresAt = expiresAt};
}

// Type 0 lists admin mail and type 2 rank mail, at most 100 of them.
json::Value List(fixtures::Device& device, int type) {
  return device.Call(GetPostList(type, 100)).body["postList"];
}

TEST_P(MailService, AdminMailReachesEveryoneAndRankMailOnlyThoseNamed) {
  mira.SignIn().Call(CreateNickname("Mira"));
  jun.SignIn().Call(CreateNickname("Jun"));
  Mail notice = Sent(Mail::Type::Admin, {}, "점검 보상", {{1, 500}, {12, 3}}, kStart + kDay);
  notice.content = "점검에 협조해 주셔서 감사합니다";
  // The result is 1 although two accounts can read this mail.
  EXPECT_EQ(operate.SendMail(notice), 1);
  Mail reward = Sent(Mail::Type::Rank, {"Mira"}, "Arena season (1st)", {{7, 1000}}, kStart + 7 * kDay);
  reward.koreanTitle = "아레나 시즌 보상";
  EXPECT_EQ(operate.SendMail(reward), 1);
  operate.SendMail(Sent(Mail::Type::Admin, {"Jun"}, "for Jun", {{0, 1}}, kStart + kDay));
  operate.SendMail(Sent(Mail::Type::Admin, {}, "brief", {{0, 1}}, kStart + kHour));

  const json::Value admin = List(mira, 0);
  // Newest comes first: "brief", then the notice. The mail for Jun was sent between them and does
  // not show.
  ASSERT_EQ(admin.size(), 2);
  EXPECT_EQ(admin[0]["title"].AsText(), "brief");
  EXPECT_EQ(admin[0]["content"].AsText(), "brief") << "an admin mail without content shows its title";
  EXPECT_EQ(admin[1]["content"].AsText(), "점검에 협조해 주셔서 감사합니다");
  EXPECT_EQ(admin[1]["expirationDate"].AsText(), ToIsoTime(kStart + kDay));
  EXPECT_EQ(admin[1]["items"].Dump(),
            R"([{"item":{"ItemCode":1},"itemCount":500},{"item":{"ItemCode":12},"itemCount":3}])");
  // The postTitle appears on the rank mail, which was given a Korean title, and not on this one.
  EXPECT_FALSE(admin[1].Has("postTitle"));
  const json::Value rank = List(mira, 2);
  ASSERT_EQ(rank.size(), 1);
  EXPECT_EQ(rank[0]["title"].AsText(), "Arena season (1st)");
  EXPECT_EQ(rank[0]["postTitle"]["ko"].AsText(), "아레나 시즌 보상");
  // Unlike an admin mail, a rank mail without content does not fall back to its title.
  EXPECT_EQ(rank[0]["content"].AsText(), "");
  const json::Value forJun = List(jun, 0);
  ASSERT_EQ(forJun.size(), 3);
  EXPECT_EQ(forJun[1]["title"].AsText(), "for Jun");
  EXPECT_EQ(mira.Status(ReceivePost(0, forJun[1]["inDate"].AsText())), 404) << "named for another account";
  EXPECT_EQ(List(jun, 2).size(), 0);
  EXPECT_EQ(mira.Call(GetPostList(0, 1)).body["postList"].size(), 1);

  // The clock now stands exactly at the expiry of "brief", which already counts as expired; the
  // notice, good for a day, remains.
  service.SetTime(kStart + kHour);
  EXPECT_EQ(List(mira, 0).size(), 1) << "expired mail is not listed";
  EXPECT_EQ(mira.Status(ReceivePost(0, admin[0]["inDate"].AsText())), 404);

  // Sending refuses a rank mail without recipients, an unknown nickname, no items, an item count
  // of zero and an expiry that has passed, since the clock is an hour beyond kStart.
  EXPECT_THROW(operate.SendMail(Sent(Mail::Type::Rank, {}, "nobody", {{0, 1}}, kStart + kDay)),
               std::runtime_error);
  EXPECT_THROW(operate.SendMail(Sent(Mail::Type::Admin, {"Nobody"}, "x", {{0, 1}}, kStart + kDay)),
               std::runtime_error);
  EXPECT_THROW(operate.SendMail(Sent(Mail::Type::Admin, {}, "x", {}, kStart + kDay)), std::runtime_error);
  EXPECT_THROW(operate.SendMail(Sent(Mail::Type::Admin, {}, "x", {{0, 0}}, kStart + kDay)),
               std::runtime_error);
  EXPECT_THROW(operate.SendMail(Sent(Mail::Type::Admin, {}, "x", {{0, 1}}, kStart)), std::runtime_error);
}

TEST_P(MailService, EachMailIsReceivedOnceByEachAccount) {
  mira.SignIn().Call(CreateNickname("Mira"));
  jun.SignIn();
  operate.SendMail(Sent(Mail::Type::Admin, {}, "one", {{1, 10}}, kStart + kDay));
  operate.SendMail(Sent(Mail::Type::Admin, {}, "two", {{0, 20}, {5, 1}}, kStart + kDay));
  operate.SendMail(Sent(Mail::Type::Rank, {"Mira"}, "rank", {{8, 30}}, kStart + kDay));
  const json::Value admin = List(mira, 0);
  // With the newest first, index 1 is the mail sent first, "one".
  const std::string first = admin[1]["inDate"].AsText();

  // Asking under the wrong type must not use the mail up: the same id still pays its ten items two
  // checks later.
  EXPECT_EQ(mira.Status(ReceivePost(2, first)), 404) << "of another type";
  EXPECT_EQ(jun.Status(ReceivePost(2, List(mira, 2)[0]["inDate"].AsText())), 404) << "of another account";
  EXPECT_EQ(mira.Call(ReceivePost(0, first)).body["items"].Dump(),
            R"([{"item":{"ItemCode":1},"itemCount":10}])");
  EXPECT_EQ(mira.Status(ReceivePost(0, first)), 404);
  EXPECT_EQ(List(mira, 0).size(), 1);

  // Receiving all gives one inner list per mail, so the two items of "two" sit together. With
  // nothing left it succeeds with an empty list, where a single receipt gives 404.
  EXPECT_EQ(mira.Call(ReceiveAllPosts(0)).body["postItems"].Dump(),
            R"([[{"item":{"ItemCode":0},"itemCount":20},{"item":{"ItemCode":5},"itemCount":1}]])");
  EXPECT_EQ(mira.Call(ReceiveAllPosts(0)).body["postItems"].Dump(), "[]");
  EXPECT_EQ(List(mira, 2).size(), 1) << "the other type stays";
  EXPECT_EQ(jun.Call(ReceiveAllPosts(0)).body["postItems"].size(), 2)
      << "another account's receipts are its own";
  EXPECT_EQ(mira.Status(GetPostList(0, 0)), 400);
  // An id that is not a time is a bad request, while a well-formed id that matches nothing is 404.
  EXPECT_EQ(mira.Status(ReceivePost(0, "yesterday")), 400);
}

// Two servers on one database take the same account's receipts at the same moment, round after round: each
// mail pays once, whether two receipts race or a receipt races a receive-all.
TEST_P(MailService, RacingReceiptsOfOneMailPayOnce) {
  server::Service::Connection connection;
  std::string token;
  const auto ask = [&](server::Service& to, const Request& request) {
    // The token is captured by reference: empty for the sign-up, then filled from its reply before
    // the racers start. Each request gets a new random id and its own connection.
    const RequestFrame frame{RandomHex(kRequestIdLength / 2), request, token, ToIsoTime(service.Now())};
    server::Service::Connection line;
    return DecodeServiceFrame(to.Handle(line, Encode(frame)))->reply;
  };
  token = ask(service.service(), CustomSignUp("racer", "a secret word")).body["accessToken"].AsText();

  constexpr int kRounds = 30;
  std::string mail;
  std::array<Reply, 2> replies;
  // Three take part in each barrier: the two racers and the test's own thread. Passing start makes
  // the new mail id visible to the racers, and passing done makes their replies visible to the
  // test.
  std::barrier start(3);
  std::barrier done(3);
  const auto racer = [&](int side) {
    // The copied options point this server at the same database as the fixture's.
    server::Options options = service.service().options();
    options.logFailure = [](const std::string&) {};
    server::Service own(options);
    for (int round = 0; round < kRounds; ++round) {
      start.arrive_and_wait();
      // In odd rounds the second racer receives all mail, so both kinds of race alternate.
      const bool all = side == 1 && round % 2 == 1;
      // Each racer writes its own element, so the array needs no lock.
      replies[side] = ask(own, all ? ReceiveAllPosts(0) : ReceivePost(0, mail));
      done.arrive_and_wait();
    }
  };
  // Declared after the barriers, so the threads are joined before the barriers are destroyed.
  std::jthread first(racer, 0);
  std::jthread second(racer, 1);

  for (int round = 0; round < kRounds; ++round) {
    operate.SendMail(Sent(Mail::Type::Admin, {}, "race", {{1, round + 1}}, kStart + kDay));
    // The id is written while both racers wait at start. A limit of 1 gives the newest mail, the
    // one just sent.
    mail = ask(service.service(), GetPostList(0, 1)).body["postList"][0]["inDate"].AsText();
    start.arrive_and_wait();
    done.arrive_and_wait();
    int paid = 0;
    for (const Reply& reply : replies) {
      ASSERT_TRUE(reply.IsSuccess() || reply.status == 404) << reply.ToString();
      // A single receipt pays one mail, and receiving all pays as many as it lists. If the single
      // receipt wins an odd round, the other still succeeds with an empty list, and 1 + 0 makes 1.
      if (reply.IsSuccess()) paid += reply.body.Has("items") ? 1 : reply.body["postItems"].size();
    }
    ASSERT_EQ(paid, 1) << "round " << round;
  }
  // After the last round no mail is left unpaid either.
  EXPECT_EQ(ask(service.service(), ReceiveAllPosts(0)).body["postItems"].size(), 0);
}

}  // namespace
