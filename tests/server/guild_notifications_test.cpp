/*
 * Checks that guild news reaches the right players: officers hear of applications, applicants hear
 * the answer, and a refused, closed or lost connection is reported too. Each player's handlers run
 * off the game's thread and post a line back to it, which Pump carries through to the list that
 * Take empties. A test therefore makes its calls, pumps, and only then compares. The suite runs on
 * SQLite and on PostgreSQL.
 */
#include <QCoreApplication>

#include "fixtures/device.h"
#include "fixtures/postgres.h"
#include "platform/backend/guild.h"
#include "platform/backend/notifications.h"
#include "platform/engine/dispatcher.h"

namespace {

using namespace backend;
using testing::ElementsAre;
using testing::IsEmpty;

const Params kByApproval{{"symbol", 1},           {"notice", ""},          {"introduce", ""},
                         {"guildLog", ""},        {"rewardBreakdown", ""}, {"levelLimt", 0},
                         {"combatPowerLimit", 0}, {"joinMethod", 1}};

// A device with its notifications, whose handlers write down what they heard: on which thread, and what the
// game's frame then made of it.
struct Player {
  Player(fixtures::Device& device, const std::string& nickname, bool signIn = true) : device(device) {
    if (signIn) device.SignIn().Call(CreateNickname(nickname));
    device.client();
    notifications = &device.app->Provide(std::make_shared<NotificationClient>());
    engine::MainThreadDispatcher& game = engine::MainThreadDispatcher::instance();
    const auto heard = [this, &game](std::string what) {
      {
        // The handlers run on another thread, so the flag needs the lock. One call on the main
        // thread turns it false for good.
        const std::lock_guard lock(mutex);
        offThread = offThread && std::this_thread::get_id() != main;
      }
      // The list is touched on the game's thread alone, which is why it needs no lock. The posted
      // work holds a pointer to this player, so the player must still exist when it runs.
      game.Post([this, what] { lines.push_back(what); });
    };
    notifications->SetHandlers({
        .authorized =
            [heard](bool success, const std::string& reason) {
              // The first three characters are the status code, so a refusal reads "authorized 0
              // 401".
              heard("authorized " + std::to_string(success) +
                    (reason.empty() ? "" : " " + reason.substr(0, 3)));
            },
        .disconnected = [heard](const std::string& reason) { heard("disconnected " + reason); },
        .guildApplied = [heard] { heard("applied"); },
        .guildApproved = [heard] { heard("approved"); },
        .guildRejected = [heard] { heard("rejected"); },
    });
  }
  void Pump() {
    for (int round = 0; round < 3; ++round) {
      // On PostgreSQL the pushes come through the database, and Qt's event loop.
      QCoreApplication::processEvents();
      device.Settle();
      notifications->Drain();
      // The step comes last, so that the lines posted by the handlers while draining are in the
      // list when Pump returns.
      device.Step();
    }
  }
  // Empties the list, so each check sees just the news since the one before.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  fixtures::Device& device;
  NotificationClient* notifications;
  const std::thread::id main = std::this_thread::get_id();
  std::mutex mutex;
  bool offThread = true;
  std::vector<std::string> lines;
};

// The service's line, which a test can drop: the next frame sees a new connection.
class DroppableLine final : public Transport {
 public:
  // The counter belongs to the test, which can raise it after the device has taken over the
  // transport.
  DroppableLine(std::unique_ptr<Transport> line, int& drops) : line_(std::move(line)), drops_(drops) {}
  void Send(const std::string& frame) override { line_->Send(frame); }
  std::vector<std::string> Receive() override { return line_->Receive(); }
  void Wait(double seconds) override { line_->Wait(seconds); }
  void Advance(double seconds) override { line_->Advance(seconds); }
  double Now() const override { return line_->Now(); }
  // The real line stays open; a higher count alone makes it look like a new connection.
  int ConnectionCount() const override { return line_->ConnectionCount() + drops_; }

 private:
  std::unique_ptr<Transport> line_;
  int& drops_;
};

enum class Engine { Sqlite, Postgres };

class GuildNotifications : public testing::TestWithParam<Engine> {
 protected:
  server::Options MakeOptions() {
    server::Options options{.database = folder.path() + "/test.db", .durability = server::Durability::None};
    if (GetParam() == Engine::Postgres) options.database = postgres.emplace().url();
    options.clock = [] { return UnixMillis{1799809200000}; };
    options.cheapPasswordHashes = true;
    return options;
  }
  void PumpAll() {
    // Two passes, because a player pumped late may cause news for one pumped early.
    for (int round = 0; round < 2; ++round)
      for (Player* player : {&mira, &jun, &ana}) player->Pump();
  }

  // The order matters: building the service calls MakeOptions, which reads the folder's path and
  // fills postgres, so both must exist by then.
  support::TempFolder folder;
  std::optional<fixtures::Postgres> postgres;
  server::LocalService service{MakeOptions()};
  // Set by a lambda for its effect: Qt starts and listening begins after the service is built and
  // before any device uses it.
  bool listening = [this] {
    fixtures::StartQt();
    service.service().ListenForPushes();
    return true;
  }();
  fixtures::Device miraDevice{service}, junDevice{service}, anaDevice{service};
  Player mira{miraDevice, "Mira"};
  Player jun{junDevice, "Jun"};
  Player ana{anaDevice, "Ana"};
};
INSTANTIATE_TEST_SUITE_P(Sqlite, GuildNotifications, testing::Values(Engine::Sqlite));
INSTANTIATE_TEST_SUITE_P(PostgresSlow, GuildNotifications, testing::Values(Engine::Postgres));

TEST_P(GuildNotifications, OfficersHearOfApplicationsAndApplicantsOfTheAnswerOffTheGamesThread) {
  const std::string guild =
      mira.device.Call(CreateGuild("Ember", 3, kByApproval, "KR")).body["guildInDate"].AsText();
  jun.device.Call(ApplyToGuild(guild));
  PumpAll();
  EXPECT_THAT(mira.Take(), IsEmpty()) << "nothing before connecting";

  for (Player* player : {&mira, &jun, &ana}) player->notifications->Connect();
  PumpAll();
  // Jun's application is still waiting, yet Mira hears nothing of it: news from before the
  // connection is not sent later.
  for (Player* player : {&mira, &jun, &ana}) EXPECT_THAT(player->Take(), ElementsAre("authorized 1"));

  ana.device.Call(ApplyToGuild(guild));
  PumpAll();
  EXPECT_THAT(mira.Take(), ElementsAre("applied"));
  EXPECT_THAT(jun.Take(), IsEmpty()) << "an applicant is no officer";

  ASSERT_EQ(mira.device.Status(ApproveApplicant(jun.device.client().accountId())), 204);
  ASSERT_EQ(mira.device.Status(RejectApplicant(ana.device.client().accountId())), 204);
  PumpAll();
  EXPECT_THAT(jun.Take(), ElementsAre("approved"));
  EXPECT_THAT(ana.Take(), ElementsAre("rejected"));

  // A vice master hears too; a plain member does not.
  ASSERT_EQ(mira.device.Status(NominateViceMaster(jun.device.client().accountId())), 204);
  // Ana was rejected and so may apply again, this time with Jun as an officer.
  ana.device.Call(ApplyToGuild(guild));
  PumpAll();
  EXPECT_THAT(mira.Take(), ElementsAre("applied"));
  EXPECT_THAT(jun.Take(), ElementsAre("applied"));

  // Refused calls tell nobody anything.
  EXPECT_EQ(ana.device.Status(ApplyToGuild(guild)), 409);
  EXPECT_EQ(jun.device.Status(ApproveApplicant(mira.device.client().accountId())), 412);
  PumpAll();
  for (Player* player : {&mira, &jun, &ana}) EXPECT_THAT(player->Take(), IsEmpty());

  mira.notifications->Disconnect("closed");
  // Closed again before anything is pumped, so the authorization is still under way when the line
  // closes and must not be reported.
  mira.notifications->Connect();
  mira.notifications->Disconnect("closed");
  // Ana's application has to end first, since a second one while the first waits gets 409.
  mira.device.Call(RejectApplicant(ana.device.client().accountId()));
  ana.device.Call(ApplyToGuild(guild));
  PumpAll();
  EXPECT_THAT(mira.Take(), ElementsAre("disconnected closed", "disconnected closed"))
      << "no authorization reached the closed line, nor any later news";
  EXPECT_THAT(jun.Take(), ElementsAre("applied"));
  for (Player* player : {&mira, &jun, &ana}) EXPECT_TRUE(player->offThread);
}

TEST_P(GuildNotifications, AConnectionBeforeSignInIsRefusedAndReportedAsSuch) {
  fixtures::Device stranger{service};
  // With no sign-in there is no account to authorize, hence the 401.
  Player nobody{stranger, "", false};
  nobody.notifications->Connect();
  nobody.Pump();
  EXPECT_THAT(nobody.Take(), ElementsAre("authorized 0 401"));
  EXPECT_FALSE(nobody.notifications->connected());
  EXPECT_TRUE(nobody.offThread);
}

TEST_P(GuildNotifications, ALostConnectionIsReportedAndMadeAgain) {
  int drops = 0;
  support::TempFolder lines;
  fixtures::Device device(
      [&] { return std::make_unique<DroppableLine>(service.Connect(lines.path()), drops); });
  Player lee{device, "Lee"};
  lee.notifications->Connect();
  lee.Pump();
  EXPECT_THAT(lee.Take(), ElementsAre("authorized 1"));

  // The test does not call Connect again; the client notices the new count and connects by itself.
  ++drops;
  lee.Pump();
  EXPECT_THAT(lee.Take(), ElementsAre("disconnected the connection was lost", "authorized 1"));
  EXPECT_TRUE(lee.notifications->connected());
  const std::string guild =
      lee.device.Call(CreateGuild("Ember", 3, kByApproval, "KR")).body["guildInDate"].AsText();
  // Being authorized again is not enough: this shows that news also arrives over the new
  // connection.
  jun.device.Call(ApplyToGuild(guild));
  PumpAll();
  lee.Pump();
  EXPECT_THAT(lee.Take(), ElementsAre("applied"));
}

}  // namespace
