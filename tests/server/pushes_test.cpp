#include <gmock/gmock.h>

#include "platform/backend/calls.h"
#include "platform/backend/crypto.h"
#include "platform/backend/wire.h"
#include "server/service.h"
#include "support/temp_folder.h"

namespace {

using namespace backend;

// Lines to one service, each with the events that it was pushed.
class Pushes : public testing::Test {
 protected:
  struct Line {
    std::shared_ptr<server::Service::Connection> connection;
    std::vector<std::string> events;
  };

  Line& Open() {
    auto& line = *lines.emplace_back(std::make_unique<Line>());
    line.connection = service.Connect([&line](const std::string& frame) {
      line.events.push_back(DecodeServiceFrame(frame)->reply.body["said"].AsText());
    });
    return line;
  }

  Reply Handle(Line& line, Request request, const std::string& token = "") {
    const RequestFrame frame{RandomHex(kRequestIdLength / 2), std::move(request), token};
    return DecodeServiceFrame(service.Handle(*line.connection, Encode(frame)))->reply;
  }

  // Returns the account's token.
  std::string NewGuest(Line& line) {
    Request request = GuestSignIn("");
    request.args.Set("id", "guest-" + RandomHex(16));
    request.args.Set("secret", RandomHex(32));
    return Handle(line, request).body["accessToken"].AsText();
  }

  // A call that shows the token, after which the line hears that account's pushes.
  void Show(Line& line, const std::string& token) {
    ASSERT_TRUE(Handle(line, {call::kTokenAlive}, token).IsSuccess());
  }

  server::AccountId AccountOf(Line& line) { return line.connection->account; }

  void Push(server::AccountId account, const std::string& said) {
    service.Publish({account, "test.said", json::Object({{"said", said}})});
  }

  support::TempFolder folder;
  server::Service service{{.database = folder.path() + "/server.db"}};
  std::vector<std::unique_ptr<Line>> lines;
};

// Among many lines, a push reaches each line of its account once, also one that changed accounts and came
// back, and none that has gone or shows another account now.
TEST_F(Pushes, APushReachesTheLinesOfItsAccountOnceAndNoOthers) {
  for (int i = 0; i < 300; ++i) Open();
  Line& phone = Open();
  Line& tablet = Open();
  const std::string mira = NewGuest(phone), jun = NewGuest(tablet);
  Show(phone, mira);
  const server::AccountId miraAccount = AccountOf(phone);
  Show(tablet, jun);
  const server::AccountId junAccount = AccountOf(tablet);

  Push(miraAccount, "1");
  Show(phone, jun);
  Push(junAccount, "2");
  Push(miraAccount, "3");
  Show(phone, mira);
  Show(phone, mira);
  Push(miraAccount, "4");
  Push(junAccount, "5");
  EXPECT_THAT(phone.events, testing::ElementsAre("1", "2", "4"));
  EXPECT_THAT(tablet.events, testing::ElementsAre("2", "5"));

  tablet.connection.reset();
  Line& later = Open();
  Show(later, jun);
  Push(junAccount, "6");
  EXPECT_THAT(later.events, testing::ElementsAre("6"));
  EXPECT_THAT(tablet.events, testing::ElementsAre("2", "5"));
  for (const auto& line : lines) {
    if (line.get() != &phone && line.get() != &tablet && line.get() != &later)
      EXPECT_THAT(line->events, testing::IsEmpty());
  }
}

}  // namespace
