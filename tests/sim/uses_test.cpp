#include "sim/uses.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "driver/game.h"
#include "sim/simulation.h"

namespace sim {
namespace {

using testing::IsEmpty;

// A character of some hours, whose features are all open.
class LaterCharacterSlow : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = testing::TempDir() + "hearthline-later-XXXXXX";
    ASSERT_NE(mkdtemp(folder_.data()), nullptr);
    Simulate({.hours = 3, .dataFolder = folder_});
    // It comes back the next day at half past ten in the evening, when the daily things are there again and,
    // at its farm visit of the next hour, the farm is left in its automatic mode for the night.
    const std::string clock = folder_ + "/simulated_clock";
    std::int64_t milliseconds = 0;
    ASSERT_TRUE(std::ifstream(clock) >> milliseconds);
    const std::int64_t kNextEvening = driver::Game::Options{}.utcMilliseconds + (34 * 60 + 30) * 60'000;
    ASSERT_LT(milliseconds, kNextEvening);
    std::ofstream(clock) << kNextEvening;
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

  static std::string folder_;
};

std::string LaterCharacterSlow::folder_;

TEST_F(LaterCharacterSlow, UsesEveryOpenFeatureWithoutAFault) {
  const Outcome outcome = Simulate({.hours = 1.5, .dataFolder = folder_, .hoursToUseAll = 1});
  EXPECT_THAT(outcome.faults, IsEmpty());
  // These are open to any character of its level, whatever it holds.
  for (const char* feature : {"trials", "farming field", "farming ai mode", "shop", "ads", "guild",
                              "guild attendance", "arena", "reinforcement"})
    EXPECT_TRUE(outcome.uses.contains(feature)) << feature;
}

}  // namespace
}  // namespace sim
