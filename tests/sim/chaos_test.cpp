// Short forms of the long monkey and of the bad line (`./dev monkey`, docs/simulation.md).

#include <gmock/gmock.h>

#include <filesystem>
#include <limits>

#include "driver/game.h"
#include "platform/backend/client.h"
#include "platform/backend/mail.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "sim/flaky.h"
#include "sim/simulation.h"

namespace sim {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kAdminMail = 0;

// Half an hour of the sensible player, made once for the suite and copied for each run.
class PlayedSave : public testing::Test {
 protected:
  // `mkdtemp` writes the real name over the X's inside `folder_`, so it has to come before the run
  // that saves there. A fault in that half hour is reported here, apart from those of the monkey.
  static void SetUpTestSuite() {
    folder_ = testing::TempDir() + "hearthline-played-XXXXXX";
    ASSERT_NE(mkdtemp(folder_.data()), nullptr);
    ASSERT_THAT(Simulate({.playerClass = 1, .hours = 0.5, .dataFolder = folder_}).faults, IsEmpty());
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

  // Leaves `folder_` as it was, so that each run starts from the same save. The caller removes the
  // copy: `copies_` begins at 0 again with each test, and copying onto files that are still there
  // throws.
  std::string Copy() {
    const std::string copy = folder_ + "-" + std::to_string(copies_++);
    std::filesystem::copy(folder_, copy, std::filesystem::copy_options::recursive);
    // A `lock` copied along would be that of the run which made the save. Where there is none,
    // `remove` returns false and nothing fails.
    std::filesystem::remove(copy + "/lock");
    return copy;
  }

  static inline std::string folder_;
  int copies_ = 0;
};

using ManyMonkeysSlow = PlayedSave;
using BadLineSlow = PlayedSave;

TEST_F(ManyMonkeysSlow, MakeTheTapsItIsGivenOverSeveralSeedsFromANewAndAPlayedGame) {
  for (const std::uint64_t seed : {11, 12, 13}) {
    for (const bool played : {false, true}) {
      const std::string folder = played ? Copy() : "";
      const Outcome outcome = Simulate({.seed = seed, .dataFolder = folder, .monkey = true, .taps = 1200});
      EXPECT_THAT(outcome.faults, IsEmpty()) << "seed " << seed << (played ? ", played" : ", new");
      // A run cut short could show no faults either, so the taps must be made in full.
      EXPECT_EQ(outcome.taps, 1200);
      if (played) std::filesystem::remove_all(folder);
    }
  }
}

TEST_F(BadLineSlow, TheMonkeyLeavesNoOverlayAndPaysNothingTwice) {
  for (const std::uint64_t seed : {21, 22}) {
    const std::string folder = Copy();
    const Outcome outcome =
        Simulate({.seed = seed, .dataFolder = folder, .monkey = true, .taps = 2500, .flaky = 5});
    EXPECT_THAT(outcome.faults, IsEmpty()) << "seed " << seed;
    EXPECT_THAT(outcome.flakiness, HasSubstr("requests failed"));
    // Were no request to fail, the empty list of faults would say nothing about a bad line.
    EXPECT_THAT(outcome.flakiness, Not(HasSubstr("failed 0,"))) << outcome.flakiness;
    std::filesystem::remove_all(folder);
  }
}

TEST_F(BadLineSlow, TheSensiblePlayerKeepsGoing) {
  // Names no `dataFolder`, so this run does not go on from the suite's save.
  const Outcome outcome = Simulate({.playerClass = 3, .hours = 0.5, .flaky = 10});
  EXPECT_THAT(outcome.faults, IsEmpty());
  EXPECT_GE(outcome.mainQuest, 10);
}

// The ledger itself, on a good line: the rules never strike, and what the service pays is held against the
// game.
class Ledger : public testing::Test {
 protected:
  // Runs once the members are made, so `flaky` is already there as the game enters its main scene.
  Ledger() { game.EnterMainScene(); }

  void SendMail() {
    game.server().Operate().SendMail(
        {.title = "paid", .items = {{0, 10}}, .expiresAt = game.server().Now() + backend::kDay});
  }
  // Goes through the client and not through a window, so `input` changes only where a test raises
  // it.
  backend::Reply ReceiveAll() {
    return backend::Client::instance().Call(backend::ReceiveAllPosts(kAdminMail));
  }

  driver::Game game;
  std::int64_t input = 1;
  // Declared after `game`, whose network it uses, and so destroyed before it. The function reads
  // `input` anew at each call, so `++input` is enough to begin the next one.
  Flakiness flaky{game.network(), 1, std::numeric_limits<int>::max(), 100, [this] { return input; }};
};

TEST_F(Ledger, FindsACallPaidTwiceForOneInput) {
  SendMail();
  ASSERT_TRUE(ReceiveAll().IsSuccess());
  EXPECT_THAT(flaky.Audit(), IsEmpty());

  // Falls under input 1, as the payment above did, yet is no second one: an audit lies between
  // them, and each judges only what came since the last.
  SendMail();
  ASSERT_TRUE(ReceiveAll().IsSuccess());
  ++input;
  SendMail();
  ASSERT_TRUE(ReceiveAll().IsSuccess());
  EXPECT_THAT(flaky.Audit(), IsEmpty()) << "one each for two inputs";

  // Both payments fall under input 2 with no audit between them, which makes one fault.
  SendMail();
  ASSERT_TRUE(ReceiveAll().IsSuccess());
  SendMail();
  ASSERT_TRUE(ReceiveAll().IsSuccess());
  EXPECT_THAT(flaky.Audit(),
              testing::ElementsAre(HasSubstr("mail.receiveAll took effect twice for one input")));
  // The summary counts on across the audits: 1 + 2 + 2 payments.
  EXPECT_THAT(flaky.Summary(), HasSubstr("mail.receiveAll 5"));
}

TEST_F(Ledger, FindsACallThatTookEffectWhileNoReplyReachedTheGame) {
  // The service does its work and only the answer is lost. `Always` takes the answers of further
  // tries too, so the call ends as timed out.
  game.network().On(backend::call::kReceiveAllMail).DropReply().Always();
  SendMail();
  EXPECT_EQ(ReceiveAll().status, backend::status::kTimedOut);
  EXPECT_THAT(flaky.Audit(),
              testing::ElementsAre(HasSubstr("mail.receiveAll took effect, and its reply never")));

  // A second try that brings the first reply back is no fault.
  game.network().Clear();
  Flakiness again{game.network(), 1, std::numeric_limits<int>::max(), 100, [this] { return input; }};
  // Without `Always` one reply is dropped, and the try after it gets through.
  game.network().On(backend::call::kReceiveAllMail).DropReply();
  SendMail();
  EXPECT_TRUE(ReceiveAll().IsSuccess());
  EXPECT_THAT(again.Audit(), IsEmpty());
}

}  // namespace
}  // namespace sim
