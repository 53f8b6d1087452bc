#include "server/workers.h"

#include <gmock/gmock.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "fixtures/service_test.h"
#include "platform/backend/calls.h"
#include "platform/backend/crypto.h"

namespace {

using namespace backend;
using fixtures::Engine;
using Clock = std::chrono::steady_clock;

// A new guest each time, as a new device makes.
Request NewGuest(std::string_view memo = "") {
  Request request = GuestSignIn(memo);
  request.args.Set("id", "guest-" + RandomHex(16));
  request.args.Set("secret", RandomHex(32));
  return request;
}

// The service as the program serves it: on worker threads, with this thread in the place of its event loop.
class Workers : public testing::TestWithParam<Engine> {
 protected:
  // One client's connection, and what it was answered, in order.
  struct Line {
    std::shared_ptr<server::Service::Connection> connection;
    std::vector<ServiceFrame> replies;
    std::string token, account;
  };

  server::Options MakeOptions() {
    server::Options options{.database = folder.path() + "/test.db", .durability = server::Durability::None};
    if (GetParam() == Engine::Postgres) options.database = postgres.emplace().url();
    options.clock = [] { return fixtures::ServiceTest::kStart; };
    options.logFailure = [](const std::string&) {};
    return options;
  }

  // Runs what the workers hand back until `done`.
  void RunUntil(const std::function<bool()>& done) {
    for (const auto deadline = Clock::now() + std::chrono::seconds(60); !done();) {
      ASSERT_LT(Clock::now(), deadline) << "the workers did not finish";
      std::deque<std::function<void()>> ready;
      {
        const std::lock_guard lock(mutex);
        ready.swap(posted);
      }
      for (const auto& work : ready) work();
      if (ready.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  Line& Connect() {
    Line& line = *lines.emplace_back(std::make_unique<Line>());
    line.connection = service.Connect([this, &line](const std::string& frame) {
      line.replies.push_back(*DecodeServiceFrame(frame));
      answered.push_back(line.replies.back().id);
    });
    return line;
  }

  // Returns the request's id.
  std::string Send(Line& line, const Request& request, server::Workers* to = nullptr) {
    const RequestFrame frame{RandomHex(kRequestIdLength / 2), request, line.token,
                             ToIsoTime(fixtures::ServiceTest::kStart)};
    (to != nullptr ? *to : workers).Submit(line.connection, Encode(frame));
    return frame.id;
  }

  Reply Call(Line& line, const Request& request) {
    const std::size_t before = line.replies.size();
    Send(line, request);
    RunUntil([&] { return line.replies.size() > before; });
    return line.replies.back().reply;
  }

  Line& SignedIn(std::string_view memo = "") {
    Line& line = Connect();
    const Reply reply = Call(line, NewGuest(memo));
    EXPECT_TRUE(reply.IsSuccess()) << reply.ToString();
    line.token = reply.body["accessToken"].AsText();
    line.account = reply.body["inDate"].AsText();
    return line;
  }

  std::string Insert(Line& line, const std::string& table) {
    Transaction insert;
    insert.Insert(table, {{"Gold", 0}});
    return InsertedRowIds(Call(line, WriteTransaction(insert))).at(table);
  }

  Request Save(const Line& line, const std::string& row, int gold) {
    Transaction save;
    save.Update("Character", row, line.account, {{"Gold", gold}, {"Level", gold}});
    return WriteTransaction(save);
  }

  int GoldOf(Line& line) {
    const Reply reply = Call(line, GetOwnRows("Character", 1));
    return reply.Rows().at(0)["Gold"].AsInt();
  }

  // Holds the database's write lock until `release`, so that the writer's next transaction waits.
  void HoldTheWriteLock() {
    holder = std::jthread([this] {
      server::Database own(service.options().database, server::Durability::None);
      own.Transaction(server::Database::Mode::Write, [&] {
        // SQLite's writers wait at their "BEGIN IMMEDIATE" already; on PostgreSQL, at their first new
        // account.
        if (own.IsPostgres()) own.ExecuteScript("LOCK TABLE accounts IN EXCLUSIVE MODE");
        std::unique_lock lock(mutex);
        held = true;
        released.wait(lock, [this] { return release; });
      });
    });
    RunUntil([this] {
      const std::lock_guard lock(mutex);
      return held;
    });
  }
  void ReleaseTheWriteLock() {
    {
      const std::lock_guard lock(mutex);
      release = true;
    }
    released.notify_all();
    holder.join();
  }

  support::TempFolder folder;
  std::optional<fixtures::Postgres> postgres;
  server::Service service{MakeOptions()};
  std::mutex mutex;
  std::deque<std::function<void()>> posted;
  std::condition_variable released;
  bool held = false, release = false;
  std::jthread holder;
  std::vector<std::unique_ptr<Line>> lines;
  // The ids of the replies, in the order in which they were sent.
  std::vector<std::string> answered;
  // What the workers hand back, for `RunUntil`.
  server::Workers::Post Poster() {
    return [this](std::function<void()> work) {
      const std::lock_guard lock(mutex);
      posted.push_back(std::move(work));
    };
  }
  server::Workers workers{service, Poster()};
};
RUN_ON_BOTH_DATABASES(Workers);

TEST_P(Workers, TheCallsOfOneConnectionAreServedInTurnAndOfTwoSavesOfOneRowTheOneAnsweredLastStays) {
  Line& mira = SignedIn();
  const std::string row = Insert(mira, "Character");
  mira.replies.clear();
  answered.clear();

  // One line sends twenty saves without waiting: each is answered, in order, and the last one stays.
  std::vector<std::string> sent;
  for (int gold = 1; gold <= 20; ++gold) sent.push_back(Send(mira, Save(mira, row, gold)));
  RunUntil([&] { return answered.size() == sent.size(); });
  EXPECT_EQ(answered, sent);
  for (const ServiceFrame& reply : mira.replies)
    EXPECT_TRUE(reply.reply.IsSuccess()) << reply.reply.ToString();
  EXPECT_EQ(GoldOf(mira), 20);

  // Two lines of the account save the row at once: none is lost, and the row holds, whole, the save that was
  // answered last.
  Line& other = Connect();
  other.token = mira.token;
  other.account = mira.account;
  answered.clear();
  std::map<std::string, int> goldOf;
  for (int round = 0; round < 10; ++round) {
    for (Line* line : {&mira, &other}) {
      const int gold = 100 + 2 * round + (line == &other);
      goldOf[Send(*line, Save(*line, row, gold))] = gold;
    }
  }
  RunUntil([&] { return answered.size() == goldOf.size(); });
  for (const Line* line : {&mira, &other}) {
    for (const ServiceFrame& reply : line->replies)
      EXPECT_TRUE(reply.reply.IsSuccess()) << reply.reply.ToString();
  }
  const int last = goldOf.at(answered.back());
  const Cell stored = Call(mira, GetOwnRows("Character", 1)).Rows().at(0);
  EXPECT_EQ(stored["Gold"].AsInt(), last);
  EXPECT_EQ(stored["Level"].AsInt(), last);
}

TEST_P(Workers, CallsThatArriveTogetherShareACommitAndARefusalUndoesOnlyItsOwnCall) {
  Line& mira = SignedIn();
  Line& jun = SignedIn();
  const std::string miraRow = Insert(mira, "Character");
  const std::string junRow = Insert(jun, "Character");

  HoldTheWriteLock();
  Line& first = Connect();
  Send(first, NewGuest("first"));
  RunUntil([&] { return workers.backlog().committing == 1; });
  // While the writer waits, these come: they are served in one transaction.
  Send(mira, Save(mira, miraRow, 7));
  Transaction theft;
  theft.Update("Character", junRow, mira.account, {{"Gold", 1000}});
  Line& thief = Connect();
  thief.token = mira.token;
  thief.account = mira.account;
  Send(thief, WriteTransaction(theft));
  Send(jun, Save(jun, junRow, 9));
  Line& newcomer = Connect();
  Send(newcomer, NewGuest("second"));
  // A request sent again on another line before the first was answered takes effect once.
  const std::string twice = Encode(RequestFrame{RandomHex(kRequestIdLength / 2), NewGuest("twice"), "",
                                                ToIsoTime(fixtures::ServiceTest::kStart)});
  Line& device = Connect();
  Line& again = Connect();
  workers.Submit(device.connection, twice);
  workers.Submit(again.connection, twice);
  RunUntil([&] { return workers.backlog().writing == 6; });
  ReleaseTheWriteLock();

  RunUntil(
      [&] { return newcomer.replies.size() == 1 && jun.replies.size() == 3 && again.replies.size() == 1; });
  EXPECT_EQ(device.replies.at(0).reply.status, 201);
  EXPECT_EQ(again.replies.at(0).reply.body["accessToken"], device.replies.at(0).reply.body["accessToken"]);
  server::Database own(service.options().database, server::Durability::None);
  EXPECT_EQ(own.QueryValue("SELECT COUNT(*) FROM accounts WHERE memo = 'twice'").AsInt(), 1);
  EXPECT_EQ(first.replies.at(0).reply.status, 201);
  EXPECT_EQ(mira.replies.back().reply.status, 204);
  EXPECT_EQ(thief.replies.at(0).reply.status, 403);
  EXPECT_EQ(jun.replies.back().reply.status, 204);
  EXPECT_EQ(newcomer.replies.at(0).reply.status, 201);
  EXPECT_EQ(GoldOf(mira), 7);
  EXPECT_EQ(GoldOf(jun), 9);
}

TEST_P(Workers, TheCallsOfABatchAreAnsweredOnceAndTheSameWhenSentAgain) {
  HoldTheWriteLock();
  Line& first = Connect();
  Send(first, NewGuest("first"));
  RunUntil([&] { return workers.backlog().committing == 1; });
  // None of these refuses, so the batch is served in one go; one request comes on two lines.
  std::vector<std::string> frames;
  for (int i = 0; i < 3; ++i) {
    frames.push_back(Encode(RequestFrame{RandomHex(kRequestIdLength / 2), NewGuest("batch"), "",
                                         ToIsoTime(fixtures::ServiceTest::kStart)}));
  }
  frames.push_back(frames.back());
  std::vector<Line*> senders;
  for (const std::string& frame : frames) {
    senders.push_back(&Connect());
    workers.Submit(senders.back()->connection, frame);
  }
  RunUntil([&] { return workers.backlog().writing == frames.size(); });
  ReleaseTheWriteLock();
  RunUntil(
      [&] { return std::ranges::all_of(senders, [](Line* line) { return line->replies.size() == 1; }); });

  // Each is sent again, after the batch: it is answered as it was, and takes no effect again.
  for (std::size_t i = 0; i < frames.size(); ++i) workers.Submit(senders[i]->connection, frames[i]);
  RunUntil(
      [&] { return std::ranges::all_of(senders, [](Line* line) { return line->replies.size() == 2; }); });
  std::set<std::string> tokens;
  for (const Line* line : senders) {
    EXPECT_EQ(line->replies.at(0).reply.status, 201);
    EXPECT_EQ(line->replies.at(1).reply.ToString(), line->replies.at(0).reply.ToString());
    tokens.insert(line->replies.at(0).reply.body["accessToken"].AsText());
  }
  EXPECT_EQ(tokens.size(), 3);
  server::Database own(service.options().database, server::Durability::None);
  EXPECT_EQ(own.QueryValue("SELECT COUNT(*) FROM accounts WHERE memo = 'batch'").AsInt(), 3);
}

TEST_P(Workers, ACommitThatFailsFailsEveryCallThatItHeldAndNoneOfThemTookEffect) {
  // An account with this memo breaks a rule that the database checks only when the transaction commits.
  server::Database own(service.options().database, server::Durability::None);
  if (own.IsPostgres()) {
    own.ExecuteScript(
        "CREATE TABLE poison (id BIGINT PRIMARY KEY); ALTER TABLE accounts ADD COLUMN poisoned BIGINT "
        "GENERATED "
        "ALWAYS AS (CASE WHEN memo = 'poison' THEN -1 END) STORED REFERENCES poison DEFERRABLE INITIALLY "
        "DEFERRED");
  } else {
    own.ExecuteScript(
        "CREATE TABLE poison (account_id BIGINT REFERENCES accounts DEFERRABLE INITIALLY DEFERRED)");
    own.Execute(
        "CREATE TRIGGER poisoned AFTER INSERT ON accounts WHEN NEW.memo = 'poison' BEGIN INSERT INTO poison "
        "VALUES (-1); END");
  }
  Line& mira = SignedIn();
  const std::string row = Insert(mira, "Character");

  HoldTheWriteLock();
  Line& first = Connect();
  Send(first, NewGuest("first"));
  RunUntil([&] { return workers.backlog().committing == 1; });
  Send(mira, Save(mira, row, 7));
  Line& poisoner = Connect();
  Send(poisoner, NewGuest("poison"));
  Line& newcomer = Connect();
  Send(newcomer, NewGuest("second"));
  RunUntil([&] { return workers.backlog().writing == 3; });
  ReleaseTheWriteLock();

  RunUntil([&] { return newcomer.replies.size() == 1 && mira.replies.size() == 3; });
  EXPECT_EQ(first.replies.at(0).reply.status, 201);
  for (const Line* line : {&mira, &poisoner, &newcomer}) EXPECT_EQ(line->replies.back().reply.status, 503);
  EXPECT_EQ(GoldOf(mira), 0);
  EXPECT_EQ(own.QueryValue("SELECT COUNT(*) FROM accounts WHERE memo IN ('poison', 'second')").AsInt(), 0);

  // Each, sent again alone, takes effect.
  EXPECT_EQ(Call(mira, Save(mira, row, 7)).status, 204);
  EXPECT_EQ(GoldOf(mira), 7);
  EXPECT_EQ(Call(newcomer, NewGuest("second")).status, 201);
}

TEST_P(Workers, PasswordsAreHashedOffTheWriterSoThatNoSaveWaitsForThem) {
  // Hashes at the cost of a real server, each tens of milliseconds; many guesses of one id may be hashed.
  service.options().wrongPasswordsPerAccount = {100, kHour};
  Line& mira = SignedIn();
  const std::string row = Insert(mira, "Character");
  Line& owner = Connect();
  ASSERT_EQ(Call(owner, CustomSignUp("owner", "a secret word")).status, 201);

  std::vector<Line*> guessers;
  for (int guess = 0; guess < 4 * server::Workers::kHashers * 2; ++guess) {
    guessers.push_back(&Connect());
    Send(*guessers.back(), CustomSignIn("owner", "guess " + std::to_string(guess)));
  }
  RunUntil([&] {
    const server::Workers::Backlog backlog = workers.backlog();
    return backlog.hashing + backlog.committing > 0;
  });
  const auto sent = Clock::now();
  EXPECT_EQ(Call(mira, Save(mira, row, 5)).status, 204);
  const auto saved = Clock::now() - sent;
  const auto guessed = [&] {
    return std::ranges::count_if(guessers, [](const Line* line) { return !line->replies.empty(); });
  };
  EXPECT_LT(guessed(), guessers.size()) << "the save waited for the hashes";

  RunUntil([&] { return guessed() == static_cast<long>(guessers.size()); });
  const auto hashed = Clock::now() - sent;
  for (const Line* line : guessers) EXPECT_EQ(line->replies.at(0).reply.status, 401);
  EXPECT_LT(saved * 4, hashed) << "the save took " << saved.count() / 1000000 << " ms";
  EXPECT_EQ(GoldOf(mira), 5);
  EXPECT_EQ(Call(owner, CustomSignIn("owner", "a secret word")).status, 200);
}

// Crowded, the server holds more unsent replies than it may: what only reads waits, and what writes goes on.
TEST_P(Workers, WhileCrowdedTheCallsThatReadWaitAndThoseThatWriteAreServed) {
  Line& mira = SignedIn();
  const std::string row = Insert(mira, "Character");
  Line& jun = SignedIn();
  workers.Crowd(true);
  Send(mira, GetOwnRows("Character", 1));
  EXPECT_EQ(Call(jun, Save(jun, Insert(jun, "Character"), 7)).status, 204);
  const auto until = Clock::now() + std::chrono::milliseconds(300);
  RunUntil([&] { return Clock::now() > until; });
  EXPECT_EQ(mira.replies.size(), 2) << "read while crowded";

  workers.Crowd(false);
  RunUntil([&] { return mira.replies.size() == 3; });
  EXPECT_EQ(mira.replies.back().reply.Rows().at(0)["inDate"].AsText(), row);
  EXPECT_EQ(GoldOf(jun), 7);
}

// Each address has its turn with the readers, however many connections it has.
TEST_P(Workers, TheManyConnectionsOfOneAddressDoNotHoldUpAnother) {
  // One reader answers the calls in the order in which it takes them; set aside first, they are all there
  // when it does, but for the one it may be holding as the crowd goes.
  server::Workers one(service, Poster(), 1);
  one.Crowd(true);
  std::vector<std::string> crowd;
  for (int line = 0; line < 30; ++line) {
    Line& many = Connect();
    many.connection->address = "127.0.1.1";
    crowd.push_back(Send(many, GetServerTime(), &one));
  }
  Line& mira = Connect();
  mira.connection->address = "127.0.0.1";
  const std::string own = Send(mira, GetServerTime(), &one);
  one.Crowd(false);
  RunUntil([&] { return answered.size() == crowd.size() + 1; });
  const auto place = std::ranges::find(answered, own) - answered.begin();
  EXPECT_LE(place, 2) << "answered after " << place << " of the crowd's";
}

}  // namespace
