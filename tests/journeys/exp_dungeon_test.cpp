#include <fmt/core.h>

#include "game/characters/level/level_system.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/world/floor_dbs.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_floor.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_info.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_manager.h"
#include "platform/backend/client.h"
#include "platform/storage/storage.h"
#include "platform/ui/controls.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/mode_test.h"

namespace game {
namespace {

constexpr const char* kUsedKey = "ExpDungeonToday";
constexpr const char* kDayKey = "ExpDungeonInitTime";
constexpr const char* kEnter = "expDungeon/detail/enter";
constexpr const char* kClear = "expDungeonClear";

class ExpDungeon : public support::ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    Reach(ExpDungeonManager::kOpeningQuest + 1);
  }

  static ExpDungeonManager& lobby() { return ExpDungeonManager::instance(); }
  static ExpDungeon_Info& run() { return dynamic_cast<ExpDungeon_Info&>(*modes().run); }
  static const std::string& Record() { return DataManager::instance().playrecordSaveFile; }
  static int Used() { return lobby().EntriesUsed(); }
  static void SetUsed(int used) { storage::Save(Record(), kUsedKey, used); }

  void Reach(int quest, QuestStatus status = QuestStatus::퀘스트) {
    driver::JumpToQuest(game, quest, status);
    game.Wait(4);
    while (BackStack::Count() > 0) game.Back();
  }
  void Enter() { driver::EnterMode(game, "expDungeon", kEnter); }
  void KillFor(double seconds) {
    const double until = engine::GameTime() + seconds;
    driver::KillUntil(
        game, [until] { return engine::GameTime() >= until; }, seconds + 1);
  }
  // The dummies fall too fast to strike by themselves.
  void Fall() {
    player().ability.currentHp = 1;
    const auto struck = [] {
      for (const auto& enemy : Spawner::instance().UseList) {
        if (enemy && !enemy->death) player().ability.TakeDamage(*enemy);
      }
      return player().deathOn;
    };
    game.WaitUntil(struck, 10, "the character's death");
  }
  // The stages of the play-log entries of that title, in order.
  std::vector<int> Logged(std::string title) {
    game.WaitForReplies();
    std::vector<int> stages;
    for (const auto& entry : game.server().Operate().PlayLog({.title = std::move(title)}))
      stages.push_back(entry.values["단계"].AsInt());
    return stages;
  }
  void WaitForClear() {
    game.WaitUntil([&] { return !game.Visible(kClear); }, 10, "the last clear to close");
    game.WaitUntil([&] { return game.Visible(kClear); }, 75, "the clear popup");
  }
};

TEST_F(ExpDungeon, OpensAtTheQuestAndHandsTheHintFromTheMenuToTheEnterButton) {
  Reach(ExpDungeonManager::kOpeningQuest - 1);
  OpenFromMenu("expDungeon");
  EXPECT_EQ(LastToast(), Localize("ExpDungeon_QuestLock"));
  EXPECT_FALSE(game.Visible("expDungeon"));
  lobby().EnterDungeon();
  EXPECT_FALSE(maps().isDungeon);

  Reach(ExpDungeonManager::kOpeningQuest);
  Accept(MainQuest(), {Quest_Type::레벨달성, 0, 99});
  game.Tap("hud/top/menu/open");
  EXPECT_TRUE(game.Visible("mainMenu/entries/expDungeon/tutorial"));
  EXPECT_TRUE(game.Visible("mainMenu/entries/expDungeon/alert"));
  game.Tap("mainMenu/entries/expDungeon");
  EXPECT_FALSE(lobby().menuIconTutorial->active());
  EXPECT_TRUE(game.Visible("expDungeon/detail/enter/pointer"));

  game.Tap(kEnter);
  EXPECT_FALSE(lobby().enterTutorial->active());
  // A second tap while the map loads is already inside the mode.
  lobby().EnterDungeon();
  game.WaitUntil([] { return modes().run && !player().allStop; }, 10, "the mode");
  EXPECT_EQ(Used(), 1);
}

TEST_F(ExpDungeon, EachKillPaysAtOnceAndTheFloorRepeatsWhileEntriesLast) {
  const engine::Camera& camera = GameSystem::instance().mainCamera;
  const engine::Camera::Clear fieldClear = camera.clear;
  Enter();
  EXPECT_EQ(Used(), 1);
  EXPECT_EQ(camera.clear, engine::Camera::Clear::Color);
  EXPECT_EQ(camera.clearColor, engine::kBlack);
  EXPECT_EQ(player().findEnemyDistance, 300);
  EXPECT_EQ(maps().t_ThemeName.text, Localize("ExpDungeon_6"));
  EXPECT_EQ(game.Text("hud/map/t_MapName"), Localize("WeekDungeon_5", 1));
  EXPECT_EQ(game.Text("hud/expRecord/t_AddExp"), "0");
  const std::int64_t before = LevelSystem::instance().exp;
  KillFor(5);
  const std::int64_t paid = run().addExp;
  EXPECT_GT(paid, 0);
  EXPECT_EQ(LevelSystem::instance().exp - before, paid);
  EXPECT_EQ(game.Text("hud/expRecord/t_AddExp"), GameSystem::Comma_Set(static_cast<double>(paid)));
  // The dead come back, so the floor never runs out of dummies.
  EXPECT_EQ(std::ssize(Spawner::instance().EnemyList), run().maxSpawnCount);

  WaitForClear();
  EXPECT_EQ(game.Text("expDungeonClear/c_Exp"), GameSystem::Comma_Set(static_cast<double>(run().addExp)));
  EXPECT_EQ(LevelSystem::instance().exp - before, run().addExp);
  EXPECT_EQ(game.Text("expDungeonClear/C_RemainingCount"), "2 / 3");
  EXPECT_FALSE(modes().exitButton.active());
  modes().DungeonExit();
  EXPECT_FALSE(game.Visible("confirm"));

  // A second press, by the finger or by the countdown, is not a second repeat.
  game.Tap("expDungeonClear/next");
  lobby().NextFloorStart();
  EXPECT_EQ(Used(), 2);
  game.WaitUntil([] { return !player().allStop; }, 5, "the repeat");
  EXPECT_EQ(game.Text("hud/expRecord/t_AddExp"), "0");
  EXPECT_TRUE(game.Visible("hud/mode/exit"));
  EXPECT_EQ(std::ssize(Spawner::instance().EnemyList), run().maxSpawnCount);

  // The countdown starts the third run by itself, and the end of the third leaves.
  WaitForClear();
  game.WaitUntil([] { return Used() == 3; }, 10, "the third run");
  WaitForClear();
  EXPECT_EQ(game.Text("expDungeonClear/C_RemainingCount"), "0 / 3");
  game.WaitUntil([] { return !maps().isDungeon; }, 10, "the end of the entries");
  EXPECT_EQ(LastToast(), Localize("ExpDungeon_NoEntries"));
  ExpectBackOnTheField();
  EXPECT_EQ(camera.clear, fieldClear);
  // One entry, three clears of floor 0 and one end.
  EXPECT_EQ(Logged("경험치 던전 입장"), std::vector{0});
  EXPECT_EQ(Logged("경험치 던전 클리어"), std::vector(3, 0));
  EXPECT_EQ(Logged("경험치 던전 종료"), std::vector{0});

  CrashAndReturn();
  EXPECT_EQ(Used(), 3);
  OpenFromMenu("expDungeon");
  EXPECT_EQ(game.Text("expDungeon/detail/t_RemainingCount"), Localize("ExpDungeon_Entries", 0, 3));
  EXPECT_FALSE(game.Visible("mainMenu/entries/expDungeon/alert"));
  game.Tap(kEnter);
  EXPECT_EQ(LastToast(), Localize("ExpDungeon_NoEntries"));
  game.Wait(1);
  EXPECT_FALSE(maps().isDungeon || modes().run);
  EXPECT_EQ(Used(), 3);
}

TEST_F(ExpDungeon, EveryWayOutLeavesOnceAndClosesTheExitQuestion) {
  const std::function<void()> ways[] = {
      [&] { game.Tap("confirm/ok"); },
      [&] { Fall(); },
      [&] {
        Fall();
        GameSystem::instance().alertManager.OK();
      },
      // The last entry's run ends, and its countdown finds none left.
      [&] {
        SetUsed(ExpDungeonManager::kDailyEntries);
        Spawner::instance().StopAll(true);
        WaitForClear();
        EXPECT_FALSE(game.Visible("confirm"));
      },
      // The clear popup's own way out keeps the entries that are left.
      [&] {
        Spawner::instance().StopAll(true);
        WaitForClear();
        game.Tap("expDungeonClear/leave");
      },
  };
  for (const auto& leave : ways) {
    SetUsed(0);
    Enter();
    EXPECT_EQ(game.Text("hud/expRecord/t_AddExp"), "0");
    KillFor(1);
    const std::int64_t gained = LevelSystem::instance().exp;
    game.Tap("hud/mode/exit");
    EXPECT_TRUE(game.Visible("confirm"));
    leave();
    ExpectBackOnTheField();
    EXPECT_FALSE(game.Visible("confirm") || game.Visible("death") || game.Visible(kClear));
    EXPECT_FALSE(game.Visible("hud/expRecord"));
    EXPECT_GE(LevelSystem::instance().exp, gained);
    EXPECT_EQ(Used(), &leave == &ways[3] ? ExpDungeonManager::kDailyEntries : 1);
  }
}

TEST_F(ExpDungeon, WithoutTheServersDateTheRepeatDoesNotStart) {
  Enter();
  WaitForClear();
  game.SkipClock(24 * 3600);
  game.network().On(backend::call::kServerTime).Fail(500);
  game.Tap("expDungeonClear/next");
  EXPECT_EQ(LastToast(), Localize("Data_4"));
  ExpectBackOnTheField();
  EXPECT_EQ(Used(), 1);
}

TEST_F(ExpDungeon, TheCountBelongsToTheServersDay) {
  EXPECT_FALSE(storage::KeyExists(Record(), kDayKey));
  SetUsed(2);
  OpenFromMenu("expDungeon");
  EXPECT_TRUE(storage::KeyExists(Record(), kDayKey));
  EXPECT_EQ(Used(), 2);
  game.Back();

  const text::DateTime today = ServerTimeManager::instance().GetServerTimeToday();
  for (const int days : {-1, 1}) {
    SetUsed(3);
    storage::Save(Record(), kDayKey, today.AddDays(days));
    OpenFromMenu("expDungeon");
    EXPECT_EQ(Used(), 0) << days;
    EXPECT_EQ(game.Text("expDungeon/detail/t_RemainingCount"), Localize("ExpDungeon_Entries", 3, 3));
    game.Back();
  }

  // Across midnight with the lobby open, the entry is counted for the day before, and the new day starts
  // at 0.
  SetUsed(2);
  OpenFromMenu("expDungeon");
  game.SkipClock(24 * 3600);
  game.Tap(kEnter);
  EXPECT_EQ(Used(), 0);
  game.WaitUntil([] { return modes().run && !player().allStop; }, 10, "the mode");
}

// The menu's dot tells of the entries of the server's day, also before the lobby has counted them afresh; and
// without the day the lobby does not open.
TEST_F(ExpDungeon, TheDotAndTheLobbyFollowTheServersDay) {
  const auto lit = [&] { return game.Get("mainMenu/entries/expDungeon/alert").active(); };
  SetUsed(3);
  OpenFromMenu("expDungeon");
  game.Back();
  EXPECT_FALSE(lit());

  // The game starts again on the next day: the count is yesterday's until the lobby opens.
  game.SkipClock(24 * 3600);
  CrashAndReturn();
  EXPECT_EQ(Used(), 3);
  EXPECT_TRUE(lit());
  OpenFromMenu("expDungeon");
  EXPECT_EQ(Used(), 0);
  EXPECT_EQ(game.Text("expDungeon/detail/t_RemainingCount"), Localize("ExpDungeon_Entries", 3, 3));
  game.Back();
  game.Wait(1);

  game.SkipClock(24 * 3600);
  game.network().On(backend::call::kServerTime).Fail(500);
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/expDungeon");
  EXPECT_EQ(LastToast(), Localize("Data_4"));
  EXPECT_FALSE(game.Visible("expDungeon"));
}

TEST_F(ExpDungeon, TheLobbyOffersTheLastFloorEnteredWithinTheCharactersLevel) {
  // The table belongs to the game that the crash below ends.
  const std::vector<ExpDungeonDB::ExpDungeon>& table = ExpDungeonDB::instance().expDungeons;
  const int floors = static_cast<int>(table.size()), reached = 2, above = floors - 1;
  ASSERT_LE(table[reached].levelLimit, LevelSystem::instance().level);
  ASSERT_GT(table[above].levelLimit, LevelSystem::instance().level);

  OpenFromMenu("expDungeon");
  EXPECT_TRUE(game.Visible("expDungeon/floors/0/mark"));
  EXPECT_TRUE(game.Visible(fmt::format("expDungeon/floors/{}/levelLock", above)));
  game.Tap(fmt::format("expDungeon/floors/{}", above));
  EXPECT_EQ(LastToast(), Localize("ExpDungeon_LevelLock", table[above].levelLimit));
  EXPECT_TRUE(game.Visible("expDungeon/floors/0/mark"));
  game.Tap(fmt::format("expDungeon/floors/{}", reached));
  EXPECT_FALSE(game.Visible("expDungeon/floors/0/mark"));
  EXPECT_EQ(game.Text("expDungeon/detail/t_Title"), Localize("ExpDungeon_StageTitle", reached + 1));

  game.Tap(kEnter);
  game.WaitUntil([] { return modes().run && !player().allStop; }, 10, "the mode");
  EXPECT_EQ(run().FloorExp(), table[reached].exp);
  game.Tap("hud/mode/exit");
  game.Tap("confirm/ok");
  ExpectBackOnTheField();
  CrashAndReturn();
  OpenFromMenu("expDungeon");
  EXPECT_TRUE(game.Visible(fmt::format("expDungeon/floors/{}/mark", reached)));
  game.Back();

  // A floor the list has lost, or one out of reach, gives way to the first.
  for (const int stored : {-1, floors, above}) {
    lobby().lastFloor = stored;
    OpenFromMenu("expDungeon");
    EXPECT_TRUE(game.Visible("expDungeon/floors/0/mark")) << stored;
    EXPECT_EQ(game.Text("expDungeon/detail/t_Title"), Localize("ExpDungeon_StageTitle", 1));
    game.Back();
  }

  // With the first floor out of reach too, nothing is selected and entry names its level.
  ExpDungeonFloor& first = game.Get<ExpDungeonFloor>("expDungeon/floors/0");
  first.floor.levelLimit = 99;
  OpenFromMenu("expDungeon");
  EXPECT_EQ(LastToast(), Localize("ExpDungeon_LevelLock", 99));
  EXPECT_EQ(lobby().currentFloor(), nullptr);
  game.Tap(kEnter);
  EXPECT_EQ(LastToast(), Localize("ExpDungeon_LevelLock", 99));
  game.Wait(1);
  EXPECT_FALSE(maps().isDungeon);
}

// The clock adds a tenth in single precision, which after 600 ticks is still short of 60.
TEST_F(ExpDungeon, TheRunEndsOnTheTickAfterTheClockShowsZero) {
  Enter();
  const ui::Image& bar = game.Get<ui::Image>("hud/runClock/timeCountSlider");
  game.WaitUntil([&] { return bar.fill < 1e-4f; }, 65, "the 600th tick");
  EXPECT_GT(bar.fill, 0);
  EXPECT_FALSE(run().clear);
  game.WaitUntil([] { return run().clear; }, 0.15, "the 601st tick");
}

}  // namespace
}  // namespace game
