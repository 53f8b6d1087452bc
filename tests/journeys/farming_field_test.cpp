/*
 * Plays the farming field mode through the driven game, from the lobby and the choice of a stage
 * to the run, the ways out of it and the offline mode that pays at the next start. Each test taps
 * controls by path, lets game time pass, then compares toasts and texts with the manager's fields,
 * the saved keys, the items held and the server's play log. The manager from farm() is there with
 * or without a run, while run() needs one in progress, so what a run recorded has to be copied
 * before the game is crashed or the map is left. Several tests save the offline mode's keys by
 * hand and restart, which skips the run that would have written them.
 */
#include "game/characters/level/level_system.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/inventory/count_keypad.h"
#include "game/progression/quests/guide_quest_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/save/data_manager.h"
#include "game/scenes/scenes.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/world/modes/farming_field/farming_field_info.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "platform/engine/scenes.h"
#include "platform/storage/storage.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/mode_test.h"

namespace game {
namespace {

constexpr EtcItems kTicket = EtcItems::수확의신전단계상승권;
// The order is shared: HeldPaid counts in it, and the first test matches it by index with the
// payout's fields and the names of the result tiles. Moving an entry here means moving it in those
// lists too, and in the reading of index 2 as 일반장비상자.
constexpr EtcItems kPaid[] = {EtcItems::하급재료상자, EtcItems::중급재료상자, EtcItems::일반장비상자,
                              EtcItems::고급장비상자, EtcItems::희귀장비상자, EtcItems::찢어진양피지};

class FarmingField : public support::ModeTest {
 protected:
  static FarmingFieldManager& farm() { return FarmingFieldManager::instance(); }
  // Needs a farming run in progress: the pointer is dereferenced unchecked, and the cast to a
  // reference throws std::bad_cast if another mode is running.
  static FarmingField_Info& run() { return dynamic_cast<FarmingField_Info&>(*modes().run); }
  static const std::string& record() { return DataManager::instance().playrecordSaveFile; }

  void Enter() { driver::EnterMode(game, "farmingField", "farmingField/enter"); }
  // The minutes are a mark on the run's own clock, not a length from now: FightFor(2) followed by
  // FightFor(3) fights one minute more. The time limit is five seconds above the mark counted from
  // zero, so 185 seconds for three minutes.
  void FightFor(std::int64_t minutes) {
    driver::KillUntil(
        game, [=] { return farm().progressTime >= minutes; }, 60.0 * minutes + 5);
  }
  std::vector<std::int64_t> HeldPaid() {
    std::vector<std::int64_t> held;
    for (EtcItems item : kPaid) held.push_back(Held(item));
    return held;
  }
  std::vector<server::PlayLogEntry> Logged(std::string title) {
    // An entry may still be on its way to the server, so the replies are awaited before the log is
    // read.
    game.WaitForReplies();
    return game.server().Operate().PlayLog({.title = std::move(title)});
  }
  // Takes the road from the title, as a player who opens the game again.
  void StartTheGame() {
    // Does not promise the main scene. With the offline mode on, the start goes on into it by
    // itself; otherwise the caller still has to call EnterMainScene, as the end of the first test
    // does.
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
  // The highest stage was 1, so stage 2 costs the single ticket and raises both the current and
  // the highest stage.
  EXPECT_EQ(std::tuple(farm().currentStage, farm().maxStage, Held(kTicket)), std::tuple(2, 2, 0));
  EXPECT_EQ(game.Text("farmingField/t_Stage"), Localize("MagicGrant_7", 2));

  game.Tap("farmingField/enter");
  game.WaitUntil([] { return modes().run && !player().allStop; }, 10, "the field");
  FightFor(3);
  // Copies the yields part out of the run, because the run itself is gone after the crash below
  // while the expected payout is still to be worked out from these numbers.
  const FarmingYields recorded = run();
  // Three minutes complete one window, which is what fills the max fields. With a record of zero
  // the comparisons of exp below would hold even if nothing were paid.
  ASSERT_GT(recorded.maxExpPerMinute, 0);
  game.Tap("hud/farmingProgress/aiMode");
  game.Tap("aiModeStart/ok");
  EXPECT_TRUE(game.app().quitRequested());
  ASSERT_EQ(Logged("파밍 필드 입장").size(), 1u);
  EXPECT_EQ(Logged("파밍 필드 입장")[0].values["단계"], 2);
  EXPECT_EQ(Logged("AI모드 시작").size(), 1u);

  // Quitting writes nothing of its own, so all that the run earned must be on the disk by now.
  const std::vector<std::int64_t> before = HeldPaid();
  // Exp and level are read after the fight and before the crash, so the difference later is the
  // payout's alone.
  const std::int64_t exp = LevelSystem::instance().exp;
  const int level = LevelSystem::instance().level;
  game.Crash();
  game.SkipClock(2 * 3600);
  StartTheGame();
  // The offline mode takes the player from the title straight into the main scene, without
  // EnterMainScene.
  ASSERT_NE(engine::FindScene(kMainScene), nullptr);
  game.WaitUntil([&] { return game.Visible("aiModeResult"); }, 10, "the result");

  // Two hours are forty windows, at half rate.
  const OfflinePayout payout =
      PayoutFor(120,
                {recorded.maxExpPerMinute, recorded.maxLowMatPerMinute, recorded.maxMiddleMatPerMinute,
                 recorded.maxLowItemPerMinute, recorded.maxMiddleItemPerMinute, recorded.maxHighItemPerMinute,
                 recorded.maxLeafPerMinute},
                false, false, bag().GetInventoryOnlyLimit());
  // Worked out by hand, so that PayoutFor is not measured against itself alone: 120 minutes / 3 =
  // 40 windows, and half of that is 20. The recorded figure stands for a window of three minutes,
  // whatever its name says.
  EXPECT_EQ(payout.lowMat, recorded.maxLowMatPerMinute * 20);
  const std::vector<std::int64_t> paid{payout.lowMat,     payout.middleMat, payout.lowItem,
                                       payout.middleItem, payout.highItem,  payout.leaf};
  const std::vector<std::int64_t> after = HeldPaid();
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i] - before[i], paid[i]) << i;
  EXPECT_GE(LevelSystem::instance().level, level);
  // The difference of two exp readings is the gain just while the level stays the same, so after a
  // level-up this check is passed over.
  if (LevelSystem::instance().level == level) EXPECT_EQ(LevelSystem::instance().exp - exp, payout.exp);
  EXPECT_EQ(game.Text("aiModeResult/t_AIModeTime"), Localize("FarmingField_1", 2, 0));
  EXPECT_TRUE(game.Visible("aiModeResult/reward"));
  // Each tile of what was paid shows its item.
  const char* tiles[] = {"lowMat", "middleMat", "lowItem", "middleItem", "highItem", "leaf"};
  int shown = 0;
  for (std::size_t i = 0; i < std::size(tiles); ++i) {
    const std::string tile = fmt::format("aiModeResult/reward/{}", tiles[i]);
    // A tile is shown exactly when its amount is above zero, so a missing tile is right for an
    // item that paid nothing.
    EXPECT_EQ(game.Visible(tile), paid[i] > 0) << tile;
    if (!game.Visible(tile)) continue;
    ++shown;
    ExpectTileShowsItsItem(tile, kPaid[i]);
  }
  // Without this, a popup with no tiles and a payout of nothing would pass the loop unchecked.
  EXPECT_GT(shown, 0);
  // The default is the opposite of the expected value, so a missing key fails as well: the flag
  // has to be written as 0. The slot below works the same way, with -1 for no slot.
  EXPECT_EQ(storage::Load(record(), "AIModeOn", 1), 0);
  EXPECT_EQ(storage::Load(DataManager::instance().familySaveFile, "AIModeSlot", 0), -1);
  // The recorded yields are deleted with the payout, which leaves nothing for a later start to pay
  // from.
  EXPECT_FALSE(storage::KeyExists(record(), "ExpPerMinute"));
  const std::vector<server::PlayLogEntry> ended = Logged("AI모드 종료");
  ASSERT_EQ(ended.size(), 1u);
  // The log gives the time away in minutes alone, where the popup splits the same 120 into 2 hours
  // and 0 minutes.
  EXPECT_EQ(ended[0].values["시간 : "].AsText(), "120분");
  EXPECT_EQ(ended[0].values["경험치 : "], payout.exp);
  EXPECT_EQ(ended[0].values["하급 재료 : "], payout.lowMat);
  EXPECT_EQ(ended[0].values["찢어진 양피지 : "], payout.leaf);
  game.Tap("aiModeResult/ok");
  game.Wait(1);
  EXPECT_FALSE(game.Visible("aiModeResult"));

  // The reward for any time away is paid as well, on its own terms.
  ASSERT_TRUE(game.Visible("offline"));
  // Read before the claim, since the popup closes with it.
  const std::string boxes = game.Text("offline/t_Item");
  EXPECT_NE(boxes, "0");
  game.Tap("offline/claim");
  game.Wait(1);
  EXPECT_FALSE(game.Visible("offline"));
  // Index 2 is 일반장비상자, counted after the offline mode had paid, so the difference holds just what
  // this claim added.
  EXPECT_EQ(std::to_string(Held(EtcItems::일반장비상자) - after[2]), boxes);

  const std::vector<std::int64_t> claimed = HeldPaid();
  game.Restart();
  game.SkipClock(3600);
  StartTheGame();
  // With the mode ended, the same road from the title stops short of the main scene, which then
  // has to be entered separately.
  EXPECT_EQ(engine::FindScene(kMainScene), nullptr);
  game.EnterMainScene();
  EXPECT_FALSE(game.Visible("aiModeResult"));
  EXPECT_EQ(HeldPaid(), claimed);
}

// A kill in the farm counts for the guide's step of kills, as one on the field does.
TEST_F(FarmingField, AKillThereCountsForTheGuidesStepOfKills) {
  GuideQuestManager& guide = GuideQuestManager::instance();
  guide.currentQuest = 0;
  guide.currentValue = 0;
  guide.Refresh();
  // The test leans on step 0 being the one that counts kills; if the guide's table changes, it
  // stops here instead of waiting a minute for a count that cannot come.
  ASSERT_EQ(guide.currentQuestType, GuideQuestType::몬스터처치);
  Enter();
  game.WaitUntil([] { return modes().run && !player().allStop; }, 10, "the field");
  driver::KillUntil(
      game, [&] { return guide.currentValue > 0; }, 60);
  EXPECT_TRUE(maps().isDungeon) << "counted in the farm, not after it";
}

TEST_F(FarmingField, StagesUpToTheHighestAreFreeAndEachAboveCostsATicket) {
  // With no ticket held and no higher stage reached, the popup for choosing a stage does not open
  // at all.
  driver::OpenLobby(game, "farmingField");
  game.Tap("farmingField/stage");
  EXPECT_EQ(LastToast(), Localize("단계 상승권이 없습니다"));
  EXPECT_FALSE(game.Visible("farmingStage"));

  farm().maxStage = 10;
  bag().EtcItem_Incerease(kTicket, 3, true);
  // Leaves the question that may follow to the caller. The keypad does not start empty, so a list
  // of digits needs kClear in front to be read as a number of its own.
  const auto choose = [&](const std::vector<int>& keys) {
    game.Tap("farmingField/stage");
    for (int key : keys) game.Tap("farmingStage/keypad/key/" + std::to_string(key));
    game.Tap("farmingStage/ok");
  };
  game.Tap("farmingField/stage");
  game.Tap("farmingStage/keypad/key/" + std::to_string(CountKeypad::kMaximum));
  // The highest choice is the highest stage plus the tickets held: 10 + 3 = 13.
  EXPECT_EQ(game.Text("farmingStage/keypad/t_Number"), "13");
  game.Tap("farmingStage/close");
  // A cleared number and the untouched one are both refused, each with its own toast, and the
  // popup stays open, so it is closed by hand before the next choice.
  choose({CountKeypad::kClear});
  EXPECT_EQ(LastToast(), Localize("FarmingField_12"));
  game.Tap("farmingStage/close");
  choose({});
  EXPECT_EQ(LastToast(), Localize("FarmingField_11"));
  game.Tap("farmingStage/close");

  choose({CountKeypad::kClear, 3});
  game.Tap("confirm/ok");
  // Stage 3 lies below the highest, 10, so the move is free: the highest stage and the three
  // tickets stay as they were.
  EXPECT_EQ(std::tuple(farm().currentStage, farm().maxStage, Held(kTicket)), std::tuple(3, 10, 3));
  EXPECT_EQ(LastToast(), Localize("FarmingField_39", 3));
  choose({CountKeypad::kClear, 1, 2});
  // Tickets are counted from the highest stage and not from the current one: 12 - 10 = 2, though
  // the player stands on stage 3.
  EXPECT_EQ(game.Text("farmingStage/t_ConsomeTicket"), "2");
  game.Tap("confirm/ok");
  EXPECT_EQ(std::tuple(farm().currentStage, farm().maxStage, Held(kTicket)), std::tuple(12, 12, 1));
  game.Wait(1);
  EXPECT_FALSE(game.Visible("farmingStage"));

  // The tickets went while the question was open.
  choose({CountKeypad::kPlusOne, CountKeypad::kPlusOne});
  bag().EtcItem_Decerease(kTicket, 1, true);
  game.Tap("confirm/ok");
  // One ticket was left after the purchase (3 - 2), and it is taken once OK has been pressed. The
  // refusal shows that the tickets are counted again at the confirm.
  EXPECT_EQ(LastToast(), Localize("FarmingField_5"));
  EXPECT_EQ(farm().currentStage, 12);
  game.Back();

  // Six digits at most.
  farm().maxStage = 5'000'000;
  game.Tap("farmingField/stage");
  game.Tap("farmingStage/keypad/key/" + std::to_string(CountKeypad::kClear));
  for (int key = 1; key <= 7; ++key) game.Tap("farmingStage/keypad/key/" + std::to_string(key));
  // The seventh digit is dropped and the first six stay. The key that adds a thousand still works
  // on the full number: 123456 + 1000 = 124456.
  EXPECT_EQ(game.Text("farmingStage/keypad/t_Number"), "123456");
  game.Tap("farmingStage/keypad/key/" + std::to_string(CountKeypad::kPlusThousand));
  EXPECT_EQ(game.Text("farmingStage/keypad/t_Number"), "124456");
  game.Back();
  // Just the lobby is left on the back stack; the popup took its own entry with it.
  EXPECT_EQ(BackStack::Count(), 1);
  const std::string& file = record();
  game.Wait(1);
  // The saved values are those of the last purchase. The 5,000,000 was set on the field alone and
  // has not reached the disk.
  EXPECT_EQ(
      std::tuple(storage::Load(file, "FarmingFieldStage", 0), storage::Load(file, "FarmingFieldMaxStage", 0)),
      std::tuple(12, 12));
}

TEST_F(FarmingField, RefusalsOfTheLobbyAndTheEntry) {
  // A reference to the row itself, so that the cases below change the count which the entry looks
  // at.
  std::int64_t& diamonds = EtcItemDB::instance().Row(EtcItems::다이아).count;
  // Each case sets up one reason for refusal, acts, and then takes it back. Without the undo, the
  // next case could meet the reason of the one before and show the wrong toast.
  const struct {
    std::function<void()> make, undo, act;
    std::string toast;
  } cases[] = {
      {[] { tracker().fullAutoQuest = true; }, [] { tracker().fullAutoQuest = false; }, [] { farm().Open(); },
       Localize("Boss_28")},
      {[] { LevelSystem::instance().level = 29; }, [] { LevelSystem::instance().level = 60; },
       [] { farm().Open(); }, Localize("Boss_27", 30)},
      {[] { maps().isDungeon = true; }, [] { maps().isDungeon = false; }, [] { farm().Open(); },
       Localize("Boss_29")},
      {[] { player().fighting = true; }, [] { player().fighting = false; }, [] { farm().EnterDungeon(); },
       Localize("GuildWar_11")},
      {[&] { diamonds = -1; }, [&] { diamonds = 0; }, [] { farm().EnterDungeon(); }, Localize("Guild_19")},
  };
  for (const auto& [make, undo, act, toast] : cases) {
    make();
    act();
    EXPECT_EQ(LastToast(), toast);
    // A refusal must leave no trace of a started mode, neither a run nor a dungeon type, or the
    // entry at the end would begin from a half-set state.
    EXPECT_FALSE(modes().run);
    EXPECT_EQ(modes().currentDungeonType, DungeonType::없음);
    undo();
  }
  // Entry costs nothing.
  Enter();
  // The count is 0 here and the entry goes through, while -1 was refused above: the price is zero,
  // yet the balance is still compared with it.
  EXPECT_EQ(diamonds, 0);
}

TEST_F(FarmingField, TheTutorialClosesByEitherControlOrTheBackKey) {
  for (const std::string way : {"back", "farmingTutorial/close", "farmingTutorial/ok"}) {
    farm().TutorialOpen();
    game.Wait(1);
    EXPECT_TRUE(game.Visible("farmingTutorial")) << way;
    if (way == "back") {
      game.Back();
    } else {
      game.Tap(way);
    }
    game.Wait(1);
    EXPECT_FALSE(game.Visible("farmingTutorial")) << way;
    // Both controls have to take the tutorial off the back stack as the back key does; an entry
    // left behind would swallow a later press of back.
    EXPECT_EQ(BackStack::Count(), 0) << way;
  }
}

TEST_F(FarmingField, TheStartPopupClosesOrLeadsToTheShopsTabOfTheModesProducts) {
  Enter();
  game.Tap("hud/farmingProgress/aiMode");
  // The floating canvas is off while the popup is open. Both ways out, closing and going to the
  // shop, have to switch it on again.
  EXPECT_FALSE(GameSystem::instance().floatingCanvas.enabled);
  game.Tap("aiModeStart/close");
  game.Wait(1);
  EXPECT_FALSE(game.Visible("aiModeStart"));
  EXPECT_TRUE(GameSystem::instance().floatingCanvas.enabled);
  EXPECT_EQ(BackStack::Count(), 0);

  game.Tap("hud/farmingProgress/aiMode");
  game.Tap("aiModeStart/shop");
  game.Wait(1);
  EXPECT_FALSE(game.Visible("aiModeStart"));
  EXPECT_TRUE(GameSystem::instance().floatingCanvas.enabled);
  ASSERT_TRUE(ShopManager::instance().IsOpen());
  EXPECT_TRUE(ShopManager::instance().tap[3].on);
  while (BackStack::Count() > 0) game.Back();
  game.Wait(1);
  // Backing out of the shop down to an empty stack does not leave the mode.
  EXPECT_TRUE(modes().run);
}

TEST_F(FarmingField, TheStartStopsAutomaticMovementAndCombatAndSpawnsTheLineUpButItsLast) {
  maps().autoMove = true;
  // Both automatics have to be on before the entry, or finding them off afterwards would prove
  // nothing.
  if (!player().autoCombat) player().AutoCombat();
  Enter();
  EXPECT_FALSE(maps().autoMove || player().autoCombat);
  EXPECT_FALSE(game.Visible("hud/quests/main"));
  EXPECT_EQ(player().findEnemyDistance, 300);
  const std::vector<Enemy>& lineUp = farm().enemys;
  // The last of the line-up is held back, so with fewer than two there would be nothing to spawn.
  ASSERT_GE(lineUp.size(), 2u);
  const auto& enemies = Spawner::instance().UseList;
  EXPECT_EQ(std::ssize(enemies), run().maxSpawnCount);
  // Compared by address: an enemy's info points into the manager's own line-up. The last entry is
  // the one whose health the guardian's is built on.
  for (const auto& enemy : enemies) EXPECT_NE(enemy->info, &lineUp.back());
  EXPECT_GE(run().enemySpawnPoints.size(), static_cast<std::size_t>(run().maxSpawnCount));
}

TEST_F(FarmingField, FromStage2000AGuardianAppearsAMinuteAfterTheLastWasGone) {
  farm().currentStage = 1999;
  Enter();
  EXPECT_FALSE(game.Visible("hud/farmingProgress/leafInfo"));
  // One second more than the minute a guardian takes, so its absence comes from stage 1999 and not
  // from too short a wait.
  game.Wait(61);
  EXPECT_FALSE(run().currentGuardian);
  game.Tap("hud/mode/exit");
  game.Tap("confirm/ok");
  ExpectBackOnTheField();

  farm().currentStage = 2000;
  Enter();
  EXPECT_TRUE(game.Visible("hud/farmingProgress/leafInfo"));
  // The warning comes five seconds ahead, at 55 of 60. The extra 0.05 carries the clock just past
  // the mark, and the five seconds below bring it to 60.05.
  game.Wait(55.05);
  EXPECT_EQ(LastToast(), Localize("FarmingField_0", 5));
  EXPECT_FALSE(run().currentGuardian);
  game.Wait(5);
  ASSERT_TRUE(run().currentGuardian);
  EXPECT_TRUE(run().currentGuardian->isBoss);
  EXPECT_EQ(run().currentGuardian->info->name, Localize("FarmingField_2"));
  // The health is fifty times that of the last enemy in the line-up, so a change to that table
  // changes the guardian too.
  EXPECT_EQ(run().currentGuardian->info->maxHealth, farm().enemys.back().maxHealth * 50);

  const int leaves = static_cast<int>(Held(EtcItems::찢어진양피지));
  driver::KillUntil(
      game, [&] { return !run().currentGuardian; }, 30);
  // The bag, the display and the running window all show the same 200. At most about 90 seconds
  // have gone, so the first window of three minutes is still open and has not been reset.
  EXPECT_EQ(Held(EtcItems::찢어진양피지) - leaves, 200);
  EXPECT_EQ(game.Text("hud/farmingProgress/leafInfo/t_Leaf"), "200");
  EXPECT_EQ(run().leafPerMinute, 200);
}

TEST_F(FarmingField, EveryWayOutLeavesOnceAlsoWithTheExitQuestionOpen) {
  const std::function<void()> ways[] = {
      [&] { game.Tap("confirm/ok"); },
      [&] { Fall(); },
      [&] {
        // Two ways out meet here: the death comes while the question is open, and its OK is
        // pressed afterwards. The mode must still be left once.
        Fall();
        GameSystem::instance().alertManager.OK();
      },
  };
  for (const auto& leave : ways) {
    Enter();
    // The enemies here wait to be attacked.
    player().AutoCombat();
    game.Tap("hud/mode/exit");
    leave();
    ExpectBackOnTheField();
    EXPECT_FALSE(game.Visible("death"));
    EXPECT_FALSE(game.Visible("confirm"));
    EXPECT_FALSE(game.Visible("hud/farmingProgress"));
  }
}

TEST_F(FarmingField, ThePowerSaveScreenHidesTheOfflineModesButtonUntilItIsLeft) {
  Enter();
  SaveModeManager::instance().SaveModeOn();
  game.Wait(1);
  // The power save screen shows the progress display under its own path, with the time but without
  // the button.
  EXPECT_TRUE(game.Visible("powerSave/parts/hud/farmingProgress/t_Time"));
  EXPECT_FALSE(game.Visible("powerSave/parts/hud/farmingProgress/aiMode"));
  game.Steer("powerSave/veil/level1/handle", {1, 0});
  game.Wait(1);
  EXPECT_TRUE(game.Reachable("hud/farmingProgress/aiMode"));
}

TEST_F(FarmingField, TheOfflineModeNeedsThreeMinutesOfTheRunThatGoesOn) {
  Enter();
  FightFor(2);
  // A window is three minutes: none has been recorded yet, though the kills have counted.
  EXPECT_GT(run().expPerMinute, 0);
  // The running figure grows with each kill, but the max stays 0 until a window is complete, and
  // two minutes are short of three.
  EXPECT_EQ(run().maxExpPerMinute, 0);
  EXPECT_EQ(game.Text("hud/farmingProgress/t_Time"), Localize("FarmingField_1", 0, 2));
  EXPECT_EQ(game.Text("hud/farmingProgress/t_LowMat"), GameSystem::Comma_Set(farm().lowMatCount));
  EXPECT_EQ(game.Text("hud/farmingProgress/t_middleMat"), GameSystem::Comma_Set(farm().middleMatCount));
  game.Tap("hud/farmingProgress/aiMode");
  EXPECT_EQ(game.Text("aiModeStart/t_AIModeDescript"),
            Localize("FarmingField_32", Localize("FarmingField_40")));
  game.Tap("aiModeStart/ok");
  EXPECT_EQ(LastToast(), Localize("FarmingField_17"));
  game.Back();

  // One minute more of the same run, which completes the first window.
  FightFor(3);
  EXPECT_GT(run().maxExpPerMinute, 0);
  // Read before leaving, to be compared with what the log says the run ended with.
  const int low = farm().lowMatCount, middle = farm().middleMatCount;
  game.Tap("hud/mode/exit");
  game.Tap("confirm/ok");
  ExpectBackOnTheField();
  const std::vector<server::PlayLogEntry> left = Logged("파밍 필드 종료");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].values["경과 시간"].AsText(), "0시간 3분");
  EXPECT_EQ(std::tuple(left[0].values["하급 재료"].AsInt(), left[0].values["중급 재료"].AsInt()),
            std::tuple(low, middle));
  // The run's record has gone with its map.
  farm().AIModeOK();
  EXPECT_EQ(LastToast(), Localize("FarmingField_17"));
  EXPECT_FALSE(game.app().quitRequested());
  // The expected value is also the default here, so a key that was not written passes as well.
  EXPECT_EQ(storage::Load(record(), "AIModeOn", 0), 0);
}

TEST_F(FarmingField, ThreeMinutesAwayPayNothingAndEndTheMode) {
  // Stands in for a player who quit in the offline mode: the flag, a recorded yield, the slot and
  // the time of the start.
  storage::Save(record(), "AIModeOn", 1);
  storage::Save(record(), "LowMatPerMinute", 9);
  storage::Save(DataManager::instance().familySaveFile, "AIModeSlot", 0);
  storage::Save(record(), "AIModeStartTime", ServerTimeManager::instance().GetServerTimeNow().ToStored());
  const std::vector<std::int64_t> before = HeldPaid();
  game.Restart();
  // 210 seconds are three full minutes with half a minute to spare for the start itself. A yield
  // of 9 would show a payment by mistake, since even one window at half rate would give 4.
  game.SkipClock(3 * 60 + 30);
  StartTheGame();
  game.WaitUntil([&] { return game.Visible("aiModeResult"); }, 10, "the result");
  // The popup still opens and says there is no reward, and the mode ends as it does after a
  // payout.
  EXPECT_TRUE(game.Visible("aiModeResult/noReward"));
  EXPECT_FALSE(game.Visible("aiModeResult/reward"));
  EXPECT_EQ(HeldPaid(), before);
  EXPECT_EQ(storage::Load(record(), "AIModeOn", 1), 0);
  EXPECT_EQ(storage::Load(DataManager::instance().familySaveFile, "AIModeSlot", 0), -1);
  EXPECT_FALSE(storage::KeyExists(record(), "LowMatPerMinute"));
}

TEST_F(FarmingField, AStartThatCannotReadTheServersClockKeepsTheModeForTheNext) {
  storage::Save(record(), "AIModeOn", 1);
  storage::Save(record(), "LowMatPerMinute", 4);
  storage::Save(DataManager::instance().familySaveFile, "AIModeSlot", 0);
  storage::Save(record(), "AIModeStartTime", ServerTimeManager::instance().GetServerTimeNow().ToStored());
  const std::int64_t before = Held(EtcItems::하급재료상자);
  game.Restart();
  game.SkipClock(3600);
  // Fails each request for the time until Clear, so a second try within the same start cannot get
  // through.
  game.network().On(backend::call::kServerTime).Fail(500).Always();
  game.EnterMainScene();
  EXPECT_FALSE(game.Visible("aiModeResult"));
  // Without the time nothing can be reckoned, so the flag and the yield stay on the disk. Ending
  // the mode here would cost the player the whole reward.
  EXPECT_EQ(storage::Load(record(), "AIModeOn", 0), 1);
  EXPECT_TRUE(storage::KeyExists(record(), "LowMatPerMinute"));
  EXPECT_EQ(Held(EtcItems::하급재료상자), before);
  EXPECT_EQ(LastToast(), Localize("Data_4"));

  game.network().Clear();
  game.Restart();
  StartTheGame();
  game.WaitUntil([&] { return game.Visible("aiModeResult"); }, 10, "the result");
  // An hour is twenty windows, at half rate.
  EXPECT_EQ(Held(EtcItems::하급재료상자) - before, 4 * 20 / 2);
  EXPECT_EQ(storage::Load(record(), "AIModeOn", 1), 0);
}

TEST_F(FarmingField, TheMaterialBuffShows31DaysAndEndsOnThe31stDay) {
  // What the shop's purchase does.
  const std::string account = DataManager::instance().familySaveFile;
  // The day shown is the difference in days plus one: 30 + 1 = 31 at the purchase, 0 + 1 = 1 on
  // the end date itself, and the buff is gone the day after.
  const text::DateTime ends = ServerTimeManager::instance().GetServerTimeToday().AddDays(30);
  storage::Save(account, "material2x", 1);
  storage::Save(account, "material2xTime", ends.ToStored());
  // The running game reads these fields and the restarts below read the saved keys, so both are
  // set.
  farm().mat2xInitTime = ends;
  farm().material2x = true;
  farm().Material2XTimeCheck();
  EXPECT_TRUE(game.Visible("hud/farmingBuff/material2x"));
  EXPECT_EQ(game.Text("hud/farmingBuff/material2x/t_MatRemaningTime"), Localize("FarmingField_18", 31));

  game.SkipClock(30 * 86400);
  game.Restart();
  game.EnterMainScene();
  EXPECT_TRUE(farm().material2x);
  EXPECT_EQ(game.Text("hud/farmingBuff/material2x/t_MatRemaningTime"), Localize("FarmingField_18", 1));
  game.SkipClock(86400);
  // While the game runs, the date is looked at once a minute, so 61 seconds are enough to reach
  // the next check.
  game.Wait(61);
  EXPECT_FALSE(farm().material2x);
  EXPECT_FALSE(game.Visible("hud/farmingBuff/material2x"));
  EXPECT_EQ(storage::Load(account, "material2x", 1), 0);

  // A start on a later day ends it too, before any minute has passed.
  storage::Save(account, "material2x", 1);
  // The flag alone is put back and no minute is waited, so it is the check made during the start
  // that has to end the buff and save the 0.
  game.Restart();
  game.EnterMainScene();
  EXPECT_FALSE(farm().material2x);
  EXPECT_FALSE(game.Visible("hud/farmingBuff/material2x"));
  EXPECT_EQ(storage::Load(account, "material2x", 1), 0);
}

}  // namespace
}  // namespace game
