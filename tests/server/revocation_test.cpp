#include <gmock/gmock.h>

#include <QCoreApplication>
#include <chrono>
#include <thread>

#include "fixtures/device.h"
#include "fixtures/postgres.h"
#include "platform/backend/calls.h"
#include "platform/backend/crypto.h"
#include "platform/backend/wire.h"
#include "server/operator.h"
#include "server/service.h"
#include "support/temp_folder.h"

namespace {

using namespace backend;
using testing::ElementsAre;
using testing::IsEmpty;

enum class Engine { Sqlite, Postgres };

// One account's lines to two servers on one database, and an operator's command run beside them as a process
// of its own. On SQLite, whose servers hear nothing of each other, both lines go to the one server.
class Revocation : public testing::TestWithParam<Engine> {
 protected:
  struct Line {
    std::shared_ptr<server::Service::Connection> connection;
    std::vector<std::string> heard;
    bool closed = false;
  };

  server::Options MakeOptions() {
    server::Options options{.database = folder.path() + "/test.db", .durability = server::Durability::None};
    if (GetParam() == Engine::Postgres) options.database = postgres.emplace().url();
    options.cheapPasswordHashes = true;
    return options;
  }
  bool OnPostgres() const { return GetParam() == Engine::Postgres; }

  void Open(server::Service& service, Line& line) {
    line.connection = service.Connect([&line](const std::string& frame) {
      line.heard.push_back(DecodeServiceFrame(frame)->reply.body["said"].AsText());
    });
    line.connection->close = [&line] { line.closed = true; };
  }

  Reply Handle(server::Service& service, Line& line, Request request, const std::string& token = "") {
    const RequestFrame frame{RandomHex(kRequestIdLength / 2), std::move(request), token};
    return DecodeServiceFrame(service.Handle(*line.connection, Encode(frame)))->reply;
  }

  // Signs the guest in on the line and shows the new token there, after which the line hears the account.
  void SignIn(server::Service& service, Line& line) {
    const std::string token = Handle(service, line, guest).body["accessToken"].AsText();
    ASSERT_TRUE(Handle(service, line, {call::kTokenAlive}, token).IsSuccess());
    miraAccount = line.connection->account;
  }

  // Sends a push from the first server, and gives every server the time to hear it.
  void Say(const std::string& said) {
    first.Publish({miraAccount, "test.said", json::Object({{"said", said}})});
    Wait(std::chrono::milliseconds(300));
  }

  // Lets the operator's command reach the servers: on PostgreSQL through its notification, on SQLite through
  // the next push's check of the token, at most a second later.
  void AfterTheOperator() { Wait(std::chrono::milliseconds(OnPostgres() ? 300 : 1100)); }

  void Wait(std::chrono::milliseconds time) {
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < deadline) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  support::TempFolder folder;
  std::optional<fixtures::Postgres> postgres;
  server::Options options = MakeOptions();
  server::Service first{options};
  std::optional<server::Service> secondServer;
  server::Service& second = OnPostgres() ? secondServer.emplace(options) : first;
  server::Service operatorProcess{options};
  bool listening = [this] {
    fixtures::StartQt();
    first.ListenForPushes();
    second.ListenForPushes();
    return true;
  }();
  Request guest = [] {
    Request request = GuestSignIn("");
    request.args.Set("id", "guest-" + RandomHex(16));
    request.args.Set("secret", RandomHex(32));
    return request;
  }();
  Line phone, tablet;
  server::AccountId miraAccount = 0;
};
INSTANTIATE_TEST_SUITE_P(Sqlite, Revocation, testing::Values(Engine::Sqlite));
INSTANTIATE_TEST_SUITE_P(PostgresSlow, Revocation, testing::Values(Engine::Postgres));

// Whatever ends a token (a sign-in on another device, the operator's sign-out or block) ends the pushes to
// the lines that showed it at once, on every server; a block closes the account's lines.
TEST_P(Revocation, AnEndedTokenHearsNoMorePushesAndABlockedAccountsLinesClose) {
  Open(first, phone);
  Open(second, tablet);
  SignIn(first, phone);
  Say("1");
  EXPECT_THAT(phone.heard, ElementsAre("1"));

  SignIn(second, tablet);
  Say("2");
  EXPECT_THAT(phone.heard, ElementsAre("1")) << "a sign-in elsewhere ended the phone's token";
  EXPECT_THAT(tablet.heard, ElementsAre("2"));

  server::Operator(operatorProcess).SignOut(ToIsoTime(miraAccount));
  AfterTheOperator();
  Say("3");
  EXPECT_THAT(tablet.heard, ElementsAre("2"));
  EXPECT_FALSE(tablet.closed);

  SignIn(second, tablet);
  Say("4");
  server::Operator(operatorProcess).Block(ToIsoTime(miraAccount), "cheating");
  AfterTheOperator();
  Say("5");
  EXPECT_THAT(tablet.heard, ElementsAre("2", "4"));
  EXPECT_TRUE(tablet.closed);
  EXPECT_FALSE(phone.closed) << "showing no good token, it was no longer the account's";
}

}  // namespace

namespace {

// A call that showed the token just before it was ended, and is answered just after, leaves its line unfiled.
TEST_P(Revocation, ACallAnsweredAfterItsTokenEndedLeavesTheLineDeaf) {
  Open(first, phone);
  const std::string token = Handle(first, phone, guest).body["accessToken"].AsText();
  const RequestFrame frame{RandomHex(kRequestIdLength / 2), {call::kTokenAlive}, token};
  server::Service::Outcome served = first.Serve(first.database(), first.Decode(Encode(frame)));
  ASSERT_NE(served.account.value_or(0), 0);
  miraAccount = *served.account;
  server::Operator(first).SignOut(ToIsoTime(miraAccount));
  first.Settle(phone.connection.get(), std::move(served));
  Say("1");
  EXPECT_THAT(phone.heard, IsEmpty());
}

}  // namespace
