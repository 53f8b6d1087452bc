#include "game/characters/level/level_system.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/save/data_manager.h"
#include "game/scenes/scenes.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/world/modes/farming_field/farming_field_info.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "platform/engine/scenes.h"
#include "platform/storage/storage.h"
#include "support/mode_test.h"

namespace game {
namespace {

constexpr EtcItems kTicket = EtcItems::수확의신전단계상승권;
constexpr EtcItems kPaid[] = {EtcItems::하급재료상자, EtcItems::중급재료상자, EtcItems::일반장비상자,
                              EtcItems::고급장비상자, EtcItems::희귀장비상자, EtcItems::찢어진양피지};

class FarmingField : public support::ModeTest {
 protected:
  static FarmingFieldManager& farm() { return FarmingFieldManager::instance(); }
  static FarmingField_Info& run() { return dynamic_cast<FarmingField_Info&>(*modes().run); }
  static const std::string& record() { return DataManager::instance().playrecordSaveFile; }

  void Enter() { driver::EnterMode(game, "farmingField", "farmingField/enter"); }
  void FightFor(std::int64_t minutes) {
    driver::KillUntil(
        game, [=] { return farm().progressTime >= minutes; }, 60.0 * minutes + 5);
  }
  std::vector<std::int64_t> HeldPaid() {
    std::vector<std::int64_t> held;
    for (EtcItems item : kPaid) held.push_back(Held(item));
    return held;
  }
  // Takes the road from the title, as a player who opens the game again.
  void StartTheGame() {
    game.OpenTitle();
    game.PassTitle();
    game.LeaveTitle();
  }
};

TEST_F(FarmingField, AStageBoughtFarmedOfflineIsPaidOnceAtTheNextStart) {
  bag().EtcItem_Incerease(kTicket, 1, true);
  driver::OpenLobby(game, "farmingField");
  game.Tap("farmingField/stage");
  game.Tap("farmingStage/keypad/key/11");
  EXPECT_EQ(game.Text("farmingStage/t_ConsomeTicket"), "1");
  game.Tap("farmingStage/ok");
  game.Tap("confirm/ok");
  EXPECT_EQ(std::tuple(farm().currentStage, farm().maxStage, Held(kTicket)), std::tuple(2, 2, 0));
  EXPECT_EQ(game.Text("farmingField/t_Stage"), Localize("MagicGrant_7", 2));

  game.Tap("farmingField/enter");
  game.WaitUntil([] { return modes().run && !player().allStop; }, 10, "the field");
  FightFor(3);
  const FarmingYields recorded = run();
  ASSERT_GT(recorded.maxExpPerMinute, 0);
  game.Tap("hud/farmingProgress/aiMode");
  game.Tap("aiModeStart/ok");
  EXPECT_TRUE(game.app().quitRequested());

  // Quitting writes nothing of its own, so all that the run earned must be on the disk by now.
  const std::vector<std::int64_t> before = HeldPaid();
  const std::int64_t exp = LevelSystem::instance().exp;
  const int level = LevelSystem::instance().level;
  game.Crash();
  game.SkipClock(2 * 3600);
  StartTheGame();
  ASSERT_NE(engine::FindScene(kMainScene), nullptr);
  game.WaitUntil([&] { return game.Visible("aiModeResult"); }, 10, "the result");

  // Two hours are forty windows, at half rate.
  const OfflinePayout payout =
      PayoutFor(120,
                {recorded.maxExpPerMinute, recorded.maxLowMatPerMinute, recorded.maxMiddleMatPerMinute,
                 recorded.maxLowItemPerMinute, recorded.maxMiddleItemPerMinute, recorded.maxHighItemPerMinute,
                 recorded.maxLeafPerMinute},
                false, false, bag().GetInventoryOnlyLimit());
  EXPECT_EQ(payout.lowMat, recorded.maxLowMatPerMinute * 20);
  const std::vector<std::int64_t> paid{payout.lowMat,     payout.middleMat, payout.lowItem,
                                       payout.middleItem, payout.highItem,  payout.leaf};
  const std::vector<std::int64_t> after = HeldPaid();
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i] - before[i], paid[i]) << i;
  EXPECT_GE(LevelSystem::instance().level, level);
  if (LevelSystem::instance().level == level) EXPECT_EQ(LevelSystem::instance().exp - exp, payout.exp);
  EXPECT_EQ(game.Text("aiModeResult/t_AIModeTime"), Localize("FarmingField_1", 2, 0));
  EXPECT_TRUE(game.Visible("aiModeResult/reward"));
  EXPECT_EQ(storage::Load(record(), "AIModeOn", 1), 0);
  EXPECT_EQ(storage::Load(DataManager::instance().familySaveFile, "AIModeSlot", 0), -1);
  EXPECT_FALSE(storage::KeyExists(record(), "ExpPerMinute"));
  game.Tap("aiModeResult/ok");
  game.Wait(1);
  EXPECT_FALSE(game.Visible("aiModeResult"));

  game.Restart();
  game.SkipClock(3600);
  StartTheGame();
  EXPECT_EQ(engine::FindScene(kMainScene), nullptr);
  game.EnterMainScene();
  EXPECT_FALSE(game.Visible("aiModeResult"));
  EXPECT_EQ(HeldPaid(), after);
}

}  // namespace
}  // namespace game
