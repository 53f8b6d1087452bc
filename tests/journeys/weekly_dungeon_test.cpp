/*
 * Plays the weekly dungeon through the game's own screens and checks what entering, clearing,
 * leaving and refusing do to invitations, rewards, stage numbers, saves and the server's log. The
 * lobby holds the stage to play next, and a run takes it through waves and a boss. The fixture's
 * helpers set the number of invitations, enter, and fight until the clear window shows. Tests
 * write the lobby's stage before entering, since the run starts from it. The last test moves the
 * clock to follow the weekly reset.
 */
#include "game/characters/level/level_system.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/enemy_health_bar.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/progression/quests/quest_boards.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/world/floor_dbs.h"
#include "game/world/modes/weekly_dungeon/sub_dungeon_info.h"
#include "game/world/modes/weekly_dungeon/sub_dungeon_manager.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/mode_test.h"

namespace game {
namespace {

constexpr EtcItems kInvitation = EtcItems::던전초대장;
constexpr EtcItems kFragment = EtcItems::블랙큐브조각;

class WeeklyDungeon : public support::ModeTest {
 protected:
  static SubDungeonManager& lobby() { return SubDungeonManager::instance(); }
  // Needs a run in progress: the pointer is dereferenced unchecked, and the cast to a reference
  // throws std::bad_cast if the run is of another mode.
  static SubDungeon_Info& run() { return dynamic_cast<SubDungeon_Info&>(*modes().run); }
  static std::vector<DungeonDB::Dungeon>& stages() { return DungeonDB::instance().dungeons; }
  // The stage number is the row's index, and play starts at row 1, so a table of 10 rows ends at
  // stage 9.
  static int lastStage() { return static_cast<int>(stages().size()) - 1; }
  // Goes back out of the menu after reading the dot, so a test can call it between steps on the
  // field.
  bool DotLit() {
    game.Tap("hud/top/menu/open");
    const bool lit = game.Visible("mainMenu/entries/weeklyDungeon/alert");
    game.Back();
    return lit;
  }

  // Waits for outstanding replies first, because an entry still on its way to the server would be
  // absent from the log.
  std::vector<server::PlayLogEntry> Logged(std::string title) {
    game.WaitForReplies();
    return game.server().Operate().PlayLog({.title = std::move(title)});
  }
  // Sets the number held rather than adding to it: holding 1 and asked for 0, it passes a change
  // of -1.
  void GiveInvitations(int count) { bag().EtcItem_Incerease(kInvitation, count - Held(kInvitation), true); }
  // The count is what is held before the entry, which spends one: Enter(2) leaves 1 for a second
  // stage.
  void Enter(int invitations) {
    GiveInvitations(invitations);
    driver::EnterMode(game, "weeklyDungeon", "weeklyDungeon/detail/enter");
  }
  void ClearStage() {
    driver::KillUntil(game, [this] { return game.Visible("weeklyDungeonClear"); });
  }
  // The living enemies of the wave, as the rows they were made from.
  static std::set<const Enemy*> Fighting() {
    // A set of row addresses, so any number of enemies made from one row count as one element.
    // Empty slots and the dead are skipped, which makes the set empty between waves.
    std::set<const Enemy*> rows;
    for (const auto& enemy : Spawner::List(Spawner::instance().UseList))
      if (enemy && !enemy->death) rows.insert(enemy->info);
    return rows;
  }
  // Health is cut to 1 before the blow, so ending a wave depends neither on the character's
  // strength nor on its reach.
  void Strike() {
    for (const auto& enemy : Spawner::List(Spawner::instance().UseList)) {
      if (!enemy || enemy->death) continue;
      enemy->currentHp = 1;
      enemy->TakeDamage(player().ability, nullptr, 0, 0);
    }
  }
};

TEST_F(WeeklyDungeon, TwoInvitationsClearTwoStagesAndTheBestOutlastsTheRun) {
  EXPECT_FALSE(DotLit());
  GiveInvitations(2);
  EXPECT_TRUE(DotLit());
  maps().AutoMove(9, false);
  const std::int64_t fragments = Held(kFragment), gold = wallet().GetGoods(Goods::Gold);
  const std::int64_t exp = LevelSystem::instance().exp;
  const engine::Camera& camera = GameSystem::instance().mainCamera;
  // The camera is held by reference but its clear mode by value: the entry changes the camera, and
  // the copy still has the field's setting to compare with at the end.
  const engine::Camera::Clear fieldClear = camera.clear;

  Enter(2);
  EXPECT_EQ(camera.clear, engine::Camera::Clear::Color);
  EXPECT_EQ(camera.clearColor, engine::kBlack);
  EXPECT_FALSE(maps().autoMove || tracker().autoMove || tracker().fullAutoQuest);
  EXPECT_FALSE(game.Visible("hud/teleport/button"));
  EXPECT_TRUE(tracker().questAutoFighting);
  EXPECT_EQ(player().findEnemyDistance, 300);
  EXPECT_EQ(Held(kInvitation), 1);
  EXPECT_EQ(QuestManager::instance().boards->dungeonBoardItem.board.t_QuestName.text,
            Localize("SkyTower_17") + " " + Localize("WeekDungeon_20", 1));
  // One row feeds the whole wave, while the list of spawned enemies is as long as the run's spawn
  // limit.
  EXPECT_EQ(std::ssize(Fighting()), 1);
  EXPECT_EQ(std::ssize(Spawner::instance().UseList), run().maxSpawnCount);

  driver::KillUntil(game, [] { return run().currentBoss.get() != nullptr; });
  EXPECT_EQ(run().currentBoss->object().localScale.x, 2);
  ClearStage();
  EXPECT_FALSE(player().bossHealthBar.GetEnable());
  EXPECT_FALSE(modes().exitButton.active());
  EXPECT_EQ(game.Text("weeklyDungeonClear/t_ClearTitle"), Localize("WeekDungeon_11", 1));
  EXPECT_EQ(game.Text("weeklyDungeonClear/t_TicketCount"), "1");
  // Neither the kills nor the clear pay more than the stage's row.
  const DungeonDB::Dungeon first = stages().at(1), second = stages().at(2);
  EXPECT_EQ(Held(kFragment), fragments + first.reward_1.count);
  EXPECT_EQ(wallet().GetGoods(Goods::Gold), gold + first.gold);
  EXPECT_EQ(LevelSystem::instance().exp, exp + first.exp);

  // The countdown goes on by itself, and pays the second invitation.
  game.WaitUntil([this] { return !game.Visible("weeklyDungeonClear") && !player().allStop; }, 10);
  EXPECT_EQ(Held(kInvitation), 0);
  EXPECT_EQ(lobby().currentStage, 2);
  // The run's currentStage is the wave and starts again from 0, whereas the lobby's is the stage
  // and has just gone from 1 to 2.
  EXPECT_EQ(run().currentStage, 0);
  EXPECT_EQ(QuestManager::instance().boards->dungeonBoardItem.board.t_QuestName.text,
            "[" + Localize("WeekDungeon_4") + "] " + Localize("WeekDungeon_5", 2));
  // No invitation is left for a third stage, so this time the countdown ends on the field with a
  // toast.
  ClearStage();
  game.WaitUntil([] { return !maps().isDungeon; }, 10);
  EXPECT_EQ(LastToast(), Localize("WeekDungeon_12"));
  ExpectBackOnTheField();
  EXPECT_EQ(camera.clear, fieldClear);
  EXPECT_FALSE(DotLit());
  // The entry is logged once, and each clear with what it paid.
  const auto entries = Logged("주간 던전 입장");
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(entries[0].values["단계"].AsInt(), 1);
  const auto clears = Logged("주간 던전 클리어");
  ASSERT_EQ(clears.size(), 2);
  for (int stage : {1, 2}) {
    // Relies on the log listing the earlier clear first: stage 1 is entry 0, stage 2 is entry 1.
    const json::Value& values = clears.at(stage - 1).values;
    const DungeonDB::Dungeon& row = stage == 1 ? first : second;
    EXPECT_EQ(values["단계"].AsInt(), stage);
    EXPECT_EQ(values[NameOf(row.reward_1.type)].AsInt(), row.reward_1.count);
    EXPECT_EQ(values[NameOf(row.reward_2.type)].AsInt(), row.reward_2.count);
    EXPECT_EQ(values["골드"].AsInt(), row.gold);
    EXPECT_EQ(values["경험치"].AsLong(), row.exp);
  }

  CrashAndReturn();
  // Clearing stage 2 makes 3 the next stage, and both the best and the achievement hold that same
  // 3, not the 2 that was cleared.
  EXPECT_EQ(lobby().currentStage, 3);
  EXPECT_EQ(lobby().maxStage, 3);
  EXPECT_EQ(AchivementDB::instance().Achivements.at(Code(AchivementCategorie::던전클리어)).value, 3);
  EXPECT_EQ(Held(kFragment), fragments + first.reward_1.count + second.reward_1.count);
  EXPECT_EQ(Held(kInvitation), 0);
  driver::OpenLobby(game, "weeklyDungeon");
  EXPECT_EQ(game.Text("weeklyDungeon/detail/t_Title"),
            Localize("WeekDungeon_4") + " " + Localize("WeekDungeon_5", 3));
  EXPECT_EQ(game.Text("weeklyDungeon/blackToken/value"), std::to_string(Held(kFragment)));
}

TEST_F(WeeklyDungeon, EveryWayOutLeavesOnceAlsoWithTheExitQuestionOpen) {
  // Agreeing to the question, dying with it open, and dying and then agreeing as well. The last
  // would leave twice if the question still acted after the fall.
  const std::function<void()> ways[] = {
      [&] { game.Tap("confirm/ok"); },
      [&] { Fall(); },
      [&] {
        Fall();
        GameSystem::instance().alertManager.OK();
      },
  };
  for (const auto& leave : ways) {
    Enter(1);
    game.Tap("hud/mode/exit");
    EXPECT_EQ(game.Text("confirm/t_ButtonContent"), Localize("WeekDungeon_10"));
    // The enemies come for the character, which stands still.
    tracker().questAutoFighting = false;
    for (const auto& enemy : Spawner::instance().UseList)
      enemy->TakeDamage(player().ability, nullptr, 0.001f, 0);
    leave();
    ExpectBackOnTheField();
    EXPECT_FALSE(game.Visible("death") || game.Visible("confirm"));
    // Leaving before the clear keeps the stage at 1, but the invitation spent on the entry does
    // not come back.
    EXPECT_EQ(lobby().currentStage, 1);
    EXPECT_EQ(Held(kInvitation), 0);
  }

  // A clear's own way out; the exit does nothing from the boss's death on.
  Enter(1);
  game.Tap("hud/mode/exit");
  ClearStage();
  EXPECT_FALSE(game.Visible("confirm"));
  // Called directly because the exit button is hidden after a clear, so a tap could not show that
  // the exit itself refuses.
  modes().DungeonExit();
  EXPECT_FALSE(game.Visible("confirm"));
  game.Tap("weeklyDungeonClear/leave");
  ExpectBackOnTheField();
  EXPECT_FALSE(game.Visible("weeklyDungeonClear"));
  EXPECT_EQ(lobby().currentStage, 2);
}

TEST_F(WeeklyDungeon, AClearIsContinuedOnce) {
  Enter(5);
  ClearStage();
  game.Tap("weeklyDungeonClear/next");
  // A second request after the tap must change nothing. Of 5 invitations the entry took one and
  // the tap another, which leaves 3; a second continuation would pay again.
  lobby().NextFloorStart();
  game.Wait(1);
  EXPECT_EQ(Held(kInvitation), 3);
  EXPECT_EQ(lobby().currentStage, 2);
  EXPECT_TRUE(maps().isDungeon);
  EXPECT_FALSE(game.Visible("weeklyDungeonClear"));
}

// The clear's reward tiles show what they paid, while the countdown to the next stage goes on.
TEST_F(WeeklyDungeon, TheClearsRewardTilesShowTheirItems) {
  // The second invitation is what lets the countdown go on to stage 2 at the end.
  Enter(2);
  ClearStage();
  const DungeonDB::Dungeon& row = stages().at(1);
  ExpectTileShowsItsItem("weeklyDungeonClear/rewards/reward_1", row.reward_1.type);
  ExpectTileShowsItsItem("weeklyDungeonClear/rewards/reward_2", row.reward_2.type);
  game.WaitUntil([this] { return !game.Visible("weeklyDungeonClear") && !player().allStop; }, 10);
  EXPECT_EQ(lobby().currentStage, 2);
}

TEST_F(WeeklyDungeon, WavesAndTheBossComeFromTheRowsAboveAsFarAsThereAreAny) {
  // The first stage has rows above it to draw on; the one before the last runs out of them after a
  // single step.
  for (const int stage : {1, lastStage() - 1}) {
    lobby().currentStage = stage;
    Enter(1);
    const int waves = run().maxStage;
    for (int wave = 0; wave < waves; ++wave) {
      // Waits for living enemies as well as the wave's number, since an empty set would fail the
      // comparison below.
      game.WaitUntil([&] { return run().currentStage == wave && !Fighting().empty(); });
      // Wave 0 uses the stage's own row and each later wave the next one, held at the last. From
      // stage 1, waves 0, 1 and 2 use rows 1, 2 and 3; from the stage before the last, wave 1 and
      // those after it share the last row. It must stay a reference, because the check compares
      // addresses and a copy would have its own.
      const DungeonDB::Dungeon& row = stages().at(std::min(stage + wave, lastStage()));
      EXPECT_EQ(Fighting(), std::set<const Enemy*>{&row.enemy_info}) << stage << ", wave " << wave;
      Strike();
    }
    game.WaitUntil([] { return run().currentBoss.get() != nullptr; });
    // The boss comes from the row of the final wave: with 3 waves from stage 1, that is row 1 + 3
    // - 1 = 3.
    EXPECT_EQ(run().currentBoss->info, &stages().at(std::min(stage + waves - 1, lastStage())).boss_info);
    Fall();
    ExpectBackOnTheField();
  }
}

TEST_F(WeeklyDungeon, TheLastStageIsPlayedAndNothingBeyondItIsPaidFor) {
  lobby().currentStage = lastStage();
  Enter(3);
  ClearStage();
  game.WaitUntil([] { return !maps().isDungeon; }, 10);
  EXPECT_EQ(LastToast(), Localize("WeekDungeon_0"));
  ExpectBackOnTheField();
  // Two of the three invitations remain, so it is the end of the table that stops the run here,
  // not a lack of them.
  EXPECT_EQ(Held(kInvitation), 2);
  // The stage now stands one past the last row, so whatever indexes the table with it has to check
  // first. The lobby then opens without its detail panel.
  EXPECT_EQ(lobby().currentStage, lastStage() + 1);

  driver::OpenLobby(game, "weeklyDungeon");
  EXPECT_TRUE(game.Visible("weeklyDungeon/top"));
  EXPECT_FALSE(game.Visible("weeklyDungeon/detail"));
  // Called directly, as the enter button belongs to the panel that is not shown.
  lobby().EnterDungeon();
  EXPECT_EQ(LastToast(), Localize("WeekDungeon_0"));
  EXPECT_EQ(Held(kInvitation), 2);
  EXPECT_FALSE(maps().isDungeon);
}

TEST_F(WeeklyDungeon, RefusalsSpendNothing) {
  // Each case brings about one obstacle, tries to open or enter, and removes the obstacle again,
  // so that the next case is refused for its own reason alone.
  const struct {
    std::function<void()> make, undo;
    std::function<void()> act;
    std::string toast;
  } cases[] = {
      {[] { tracker().fullAutoQuest = true; }, [] { tracker().fullAutoQuest = false; },
       [] { lobby().Open(); }, Localize("Boss_28")},
      {[] { LevelSystem::instance().level = 29; }, [] { LevelSystem::instance().level = 60; },
       [] { lobby().Open(); }, Localize("Boss_27", 30)},
      {[] { maps().isDungeon = true; }, [] { maps().isDungeon = false; }, [] { lobby().Open(); },
       Localize("Boss_29")},
      {[] { player().fighting = true; }, [] { player().fighting = false; }, [] { lobby().EnterDungeon(); },
       Localize("GuildWar_11")},
      {[this] { GiveInvitations(0); }, [this] { GiveInvitations(1); }, [] { lobby().EnterDungeon(); },
       Localize("WeekDungeon_9")},
  };
  // One invitation is enough to enter, so only the last case, which takes it away, is refused for
  // want of one.
  GiveInvitations(1);
  for (const auto& [make, undo, act, toast] : cases) {
    make();
    act();
    EXPECT_EQ(LastToast(), toast);
    EXPECT_FALSE(modes().run);
    EXPECT_EQ(modes().currentDungeonType, DungeonType::없음);
    undo();
  }
  EXPECT_EQ(Held(kInvitation), 1);
}

TEST_F(WeeklyDungeon, WithoutTheServersDayTheLobbyStaysShut) {
  lobby().currentStage = 4;
  // Six days from the Wednesday start is Tuesday 19 January, so the Monday to be set later is the
  // 25th and not the 18th.
  game.SkipClock(6 * 24 * 3600);
  game.network().On(backend::call::kServerTime).Fail(500);
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/weeklyDungeon");
  EXPECT_EQ(LastToast(), Localize("Data_4"));
  EXPECT_FALSE(game.Visible("weeklyDungeon"));
  // No date may be saved from a failed reply: the key's absence is what marks the next opening as
  // the first.
  EXPECT_FALSE(storage::KeyExists(data().playrecordSaveFile, "DungeonTime"));

  game.network().Clear();
  game.Tap("mainMenu/entries/weeklyDungeon");
  EXPECT_TRUE(game.Visible("weeklyDungeon"));
  // With no earlier Monday on record there is nothing to reset, so stage 4 stays although a Monday
  // has passed.
  EXPECT_EQ(lobby().currentStage, 4);
  EXPECT_EQ(lobby().initTime, text::DateTime(2027, 1, 25));
}

TEST_F(WeeklyDungeon, TheInvitationsDetailsLeadToTheLobbyWhichCountsThem) {
  GiveInvitations(1);
  EtcItemDetails::instance().Open_Detail(*EtcItemDB::instance().Row(kInvitation).slot);
  game.Tap("miscDetails/card/buttons/link");
  EXPECT_TRUE(game.Visible("weeklyDungeon/detail/enter"));
  // Added while the lobby is open, so its counter has to follow the bag: 1 + 2 = 3.
  bag().EtcItem_Incerease(kInvitation, 2, true);
  EXPECT_EQ(game.Text("weeklyDungeon/tickets/value"), "3");
  game.Back();
  game.Wait(1);
  EXPECT_FALSE(game.Visible("weeklyDungeon"));
  // A single step back empties the stack, so the item's details are not left waiting beneath the
  // lobby.
  EXPECT_EQ(BackStack::Count(), 0);
}

TEST_F(WeeklyDungeon, TheStagesGoBackToTheFirstOnMondayWhenTheLobbyOpens) {
  const std::string record = data().playrecordSaveFile;
  // Opens the lobby as a player does, which is the way that checks the week, then closes it and
  // gives it a second to go.
  const auto open = [&] {
    driver::OpenLobby(game, "weeklyDungeon");
    game.Back();
    game.Wait(1);
  };
  lobby().currentStage = 5;
  lobby().maxStage = 6;

  // The game starts on a Wednesday: the first opening sets the coming Monday, and resets nothing.
  open();
  EXPECT_EQ(storage::Load<std::string>(record, "DungeonTime"), text::DateTime(2027, 1, 18).ToStored());
  EXPECT_EQ(lobby().currentStage, 5);

  // Monday at noon. An opening without motion checks nothing.
  game.SkipClock(5 * 24 * 3600);
  lobby().DirectOpen();
  lobby().Close();
  EXPECT_EQ(lobby().currentStage, 5);
  open();
  // The reset is due on the Monday itself. It takes the stage back to 1 and saves it, leaves the
  // best at 6, and sets the next date seven days on.
  EXPECT_EQ(lobby().currentStage, 1);
  EXPECT_EQ(lobby().maxStage, 6);
  EXPECT_EQ(storage::Load(record, "DungeonStage", 0), 1);
  EXPECT_EQ(storage::Load<std::string>(record, "DungeonTime"), text::DateTime(2027, 1, 25).ToStored());

  // A stage below the best raises neither it nor the achievement.
  const auto achievement = [] {
    return AchivementDB::instance().Achivements.at(Code(AchivementCategorie::던전클리어)).value;
  };
  const std::int64_t before = achievement();
  Enter(1);
  ClearStage();
  game.Tap("weeklyDungeonClear/leave");
  ExpectBackOnTheField();
  EXPECT_EQ(lobby().maxStage, 6);
  // The best of 6 was set in memory only, so the key's absence shows that this clear saved no
  // best.
  EXPECT_FALSE(storage::KeyExists(record, "DungeonMaxStage"));
  EXPECT_EQ(achievement(), before);
  // The clear moved the stage on to 2; it is put back so that the coming reset finds nothing to
  // change.
  lobby().currentStage = 1;

  // On the first stage only the day moves on; a Sunday long after is in the week that ends then.
  storage::DeleteKey(record, "DungeonStage");
  // Twenty days after Monday 18 January is Sunday 7 February, so the next date is the following
  // day, the 8th, however many Mondays were missed.
  game.SkipClock(20 * 24 * 3600);
  open();
  // The key was deleted beforehand, so its absence shows that a reset already on stage 1 writes no
  // stage.
  EXPECT_FALSE(storage::KeyExists(record, "DungeonStage"));
  EXPECT_EQ(storage::Load<std::string>(record, "DungeonTime"), text::DateTime(2027, 2, 8).ToStored());

  CrashAndReturn();
  EXPECT_EQ(lobby().initTime, text::DateTime(2027, 2, 8));
}

}  // namespace
}  // namespace game
