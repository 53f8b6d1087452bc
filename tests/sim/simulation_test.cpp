#include "sim/simulation.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <string>

#include "game/combat/player/hero_controller.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/world/modes/sky_tower/limit_tower_manager.h"
#include "sim/player.h"

namespace sim {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Optional;

constexpr double kTenMinutes = 1.0 / 6;

class SensiblePlayerSlow : public testing::TestWithParam<int> {};

// The made-up rivals of its first matches are as strong as characters who play so: some fall to it. What
// its summons bring is luck, and a character whose weapon stayed weak may lose every match of its hour, so
// the wins are counted over two hours of play, each from its own seed.
TEST_P(SensiblePlayerSlow, PlaysAnHourWithoutAFaultAndKeepsThePace) {
  std::map<std::string, int, std::less<>> wins;
  for (const std::uint64_t seed : {1, 2}) {
    const Outcome outcome = Simulate({.playerClass = GetParam(), .hours = 1, .seed = seed});
    EXPECT_THAT(outcome.faults, IsEmpty()) << seed;
    EXPECT_THAT(outcome.firstLevelAt, Optional(Le(60))) << seed;
    EXPECT_THAT(outcome.quest20At, Optional(Le(3600))) << seed;
    for (const std::string matches : {"arena", "guild league"}) {
      const auto count = [&](const std::string& use) {
        const auto found = outcome.uses.find(use);
        return found == outcome.uses.end() ? 0 : found->second;
      };
      EXPECT_GT(count(matches), 0) << matches << ", seed " << seed;
      wins[matches] += count(matches + " wins");
    }
  }
  EXPECT_GT(wins["arena"], 0);
  EXPECT_GT(wins["guild league"], 0);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, SensiblePlayerSlow, testing::Range(0, 4));

TEST(SimulationSlow, OneSeedGivesOneDigest) {
  for (const bool monkey : {false, true}) {
    const auto digest = [monkey](std::uint64_t seed) {
      return Simulate({.hours = kTenMinutes / 2, .seed = seed, .monkey = monkey}).digest;
    };
    const std::string first = digest(7);
    EXPECT_EQ(digest(7), first);
    EXPECT_NE(digest(8), first);
  }
}

// An hour of play earns no invitation yet, so they come from the test, as from the shop.
TEST(SimulationSlow, TheSensiblePlayerClimbsTheSkyTowerWithTheInvitationsItHolds) {
  int floor = 0;
  std::int64_t invitations = -1;
  const Options options{.hours = 2, .everyHour = [&](int hour) {
                          game::InventoryManager& bag = game::InventoryManager::instance();
                          if (hour == 1) bag.EtcItem_Incerease(game::EtcItems::비상의탑초대장, 7, true);
                          floor = game::LimitTowerManager::instance().currentFloor;
                          invitations = bag.GetEtcItemCount(game::EtcItems::비상의탑초대장);
                        }};
  const Outcome outcome = Simulate(options);
  EXPECT_THAT(outcome.faults, IsEmpty());
  EXPECT_GT(floor, 5);
  EXPECT_EQ(invitations, 0);
  EXPECT_EQ(Simulate(options).digest, outcome.digest);
}

TEST(MonkeySlow, BreaksNothingForANewCharacter) {
  EXPECT_THAT(Simulate({.hours = kTenMinutes, .monkey = true}).faults, IsEmpty());
}

TEST(MonkeySlow, BreaksNothingForACharacterWithBelongings) {
  std::string folder = testing::TempDir() + "hearthline-XXXXXX";
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  Simulate({.playerClass = 2, .hours = 0.5, .dataFolder = folder});
  EXPECT_THAT(Simulate({.hours = kTenMinutes, .dataFolder = folder, .monkey = true}).faults, IsEmpty());
  std::filesystem::remove_all(folder);
}

TEST(Player, ReportsAnOverlayThatStays) {
  driver::Game game;
  game.EnterMainScene();
  Player player(game);
  player.OpenFromMenu("stats");
  player.ReturnToField();
  game::LoadingManager::instance().Loading_On();
  EXPECT_THAT([&] { player.ReturnToField(); }, testing::ThrowsMessage<driver::Stuck>(HasSubstr("busy")));
}

// Found by the monkey on a bad line, waiting for a late reply: a death, or the question to quit, over the
// power-save screen.
TEST(Player, AnswersWhatLiesOverThePowerSaveScreen) {
  for (const bool dies : {true, false}) {
    driver::Game game;
    game.EnterMainScene();
    Player player(game);
    if (!dies) game.Back();
    game::SaveModeManager::instance().SaveModeOn();
    game.Wait(1);
    if (dies) game::GameSystem::instance().DeathPopupOpen();
    game.Wait(1);
    ASSERT_TRUE(game.Reachable(dies ? "death/town" : "confirm/cancel"));
    ASSERT_FALSE(game.Reachable("powerSave/veil/level1/handle"));
    player.ReturnToField();
    EXPECT_EQ(player.deaths, dies ? 1 : 0);
    EXPECT_FALSE(game::SaveModeManager::instance().on);
    EXPECT_FALSE(game.app().quitRequested());
  }
}

// Also found by the monkey: the back key does nothing while the hero lies dead, and an item's details that
// were open cover the revival.
TEST(Player, ClosesWhatCoversTheRevival) {
  driver::Game game;
  game.EnterMainScene();
  Player player(game);
  game::HeroController::find()->deathOn = true;
  game::GameSystem::instance().DeathPopupOpen();
  game::EtcItemDetails::instance().Overlay_Open_Detail(
      game::EtcItem(game::EtcItemDB::instance().Row(game::EtcItems::골드)));
  game.Wait(1);
  ASSERT_FALSE(game.Reachable("death/town"));
  player.ReturnToField();
  EXPECT_EQ(player.deaths, 1);
}

}  // namespace
}  // namespace sim
