/*
 * Climbs the sky tower with a counted number of invitations and checks what each floor costs, pays
 * and uploads. Entering takes one invitation and going on to the next floor takes another, while
 * clearing a floor raises currentFloor and pays a stone. The tests follow currentFloor, the held
 * items and the last toast through normal clears, early exits, a failing server clock and the top
 * of the table. The last test uploads a score by saving, at two different hours.
 */
#include "game/combat/enemies/enemy_controller.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/world/floor_dbs.h"
#include "game/world/modes/sky_tower/limit_tower_manager.h"
#include "platform/backend/boards.h"
#include "platform/backend/client.h"
#include "server/local/faults.h"
#include "support/mode_test.h"

namespace game {
namespace {

constexpr EtcItems kInvitation = EtcItems::비상의탑초대장;

class SkyTower : public support::ModeTest {
 protected:
  static LimitTowerManager& tower() { return LimitTowerManager::instance(); }

  // Brings the invitations to exactly the given number before entering; the difference is negative
  // if more are held. Entering then uses one, so Enter(5) leaves 4.
  void Enter(int invitations) {
    bag().EtcItem_Incerease(kInvitation, invitations - Held(kInvitation), true);
    driver::EnterMode(game, "skyTower", "skyTower/detail/enter");
  }
  // The floor is read first and kept, because the tower raises it when the last enemy falls.
  // Called after that moment, it would wait for the next floor instead.
  void ClearFloor() {
    const int floor = tower().currentFloor;
    driver::KillUntil(game, [&] { return tower().currentFloor > floor; });
  }
};

TEST_F(SkyTower, TwoInvitationsClimbTwoFloorsAndReachTheBoard) {
  Enter(2);
  EXPECT_EQ(player().findEnemyDistance, 300);
  // Stops at the slow motion of the last kill. The floor has not been counted yet, so ClearFloor
  // below still finishes floor 1.
  driver::KillUntil(game, [] { return engine::TimeScale() < 1; });
  ClearFloor();
  EXPECT_TRUE(game.Visible("skyTowerClear"));
  EXPECT_EQ(game.Text("skyTowerClear/t_AutoStart"), Localize("SkyTower_4", 5));
  // One stone for the first floor; after the second, the crash check below finds 2.
  EXPECT_EQ(Held(EtcItems::비상의돌), 1);
  // The countdown goes on under the details of what the floor paid.
  ExpectTileShowsItsItem("skyTowerClear/rewards/reward_1");
  ExpectTileShowsItsItem("skyTowerClear/rewards/reward_2");
  game.WaitUntil([&] { return !game.Visible("skyTowerClear"); }, 7, "the countdown");
  game.WaitUntil([] { return !player().allStop; }, 1, "floor 2");
  EXPECT_EQ(game.Text("hud/map/t_MapName"), Localize("LimitTower_2", 2));
  ClearFloor();
  // Both invitations are used up, so the second clear leads out of the tower instead of to floor
  // 3.
  game.WaitUntil([] { return !maps().isDungeon; });
  EXPECT_EQ(LastToast(), Localize("SkyTower_9"));
  ExpectBackOnTheField();

  CrashAndReturn();
  EXPECT_EQ(tower().currentFloor, 3);
  EXPECT_EQ(Held(EtcItems::비상의돌), 2);
  EXPECT_EQ(Held(kInvitation), 0);
  driver::OpenLobby(game, "skyTower");
  game.WaitForReplies();
  // The board shows the floor to be played next, 3, as does currentFloor.
  EXPECT_EQ(game.Text("skyTower/board/t_Score"), "3");
  EXPECT_EQ(game.Text("skyTower/board/rankingList/0/t_rank"), Localize("Illusion_23", 1));
  // Two uploads have to renew one ranking row, not add a second.
  EXPECT_EQ(backend::Client::instance().Call(backend::GetOwnRows("Ranking", 10)).Rows().size(), 1);
}

TEST_F(SkyTower, EveryWayOutLeavesOnceAlsoWithTheExitQuestionOpen) {
  struct Way {
    std::function<void()> leave;
    // The toast that the way out ends with, if any.
    std::string toast;
  };
  // Each way starts while the question of the exit button is open. The last one also answers that
  // question after the fall, so two reasons to leave meet and only one may act.
  const Way ways[] = {
      {[&] { game.Tap("confirm/ok"); }},
      {[&] { Fall(); }},
      {[&] { Spawner::instance().StopAll(true); }, Localize("SkyTower_6") + " " + Localize("SkyTower_7", 1)},
      {[&] {
        Fall();
        GameSystem::instance().alertManager.OK();
      }},
  };
  for (const Way& way : ways) {
    Enter(1);
    game.Tap("hud/mode/exit");
    // Keeps the character from clearing the floor by itself before the way out is tried.
    tracker().questAutoFighting = false;
    for (const auto& enemy : Spawner::instance().UseList)
      enemy->TakeDamage(player().ability, nullptr, 0.001f, 0);
    way.leave();
    if (!way.toast.empty()) {
      // With the enemies stopped nothing ends the floor but its time limit, hence the long wait.
      game.WaitUntil([] { return !maps().isDungeon; }, 61, "the end of the time");
      EXPECT_EQ(LastToast(), way.toast);
    }
    ExpectBackOnTheField();
    EXPECT_FALSE(game.Visible("death"));
    EXPECT_EQ(tower().currentFloor, 1);
    EXPECT_EQ(Held(EtcItems::비상의돌), 0);
  }
}

TEST_F(SkyTower, AClearIsContinuedOnceAndNotWithoutTheServersClock) {
  Enter(5);
  ClearFloor();
  game.Tap("skyTowerClear/next");
  // A second start right after the button must not charge again: of 5 invitations one went for
  // entering and one for floor 2, which leaves 3.
  tower().NextFloorStart();
  EXPECT_EQ(Held(kInvitation), 3);

  ClearFloor();
  game.WaitForReplies();
  // The next floor can't start without the server's time. The tower is left with the invitation
  // unspent, and the cleared floor still counts.
  game.network().On(backend::call::kServerTime).Fail(500);
  game.Tap("skyTowerClear/next");
  EXPECT_EQ(LastToast(), Localize("Data_4"));
  ExpectBackOnTheField();
  EXPECT_EQ(Held(kInvitation), 3);
  EXPECT_EQ(tower().currentFloor, 3);
}

TEST_F(SkyTower, TheTopFloorCanBePlayedAndNothingAboveIt) {
  // The last index of the table is the highest floor that can be played. Clearing it moves
  // currentFloor past the table, where entering is refused without taking an invitation.
  tower().currentFloor = static_cast<int>(LimitTowerDB::instance().limitTowers.size()) - 1;
  Enter(3);
  ClearFloor();
  ExpectBackOnTheField();
  tower().EnterDungeon();
  EXPECT_EQ(LastToast(), Localize("SkyTower_1"));
  EXPECT_EQ(Held(kInvitation), 2);
}

TEST_F(SkyTower, ASaveUploadsTheAccountsScoresExceptInTheMaintenanceHour) {
  const auto ownEntry = [] {
    return backend::Client::instance().Call(backend::GetOwnBoardEntry("character-level"));
  };
  const auto saveAfter = [&](int hours) {
    // The clock moves on from wherever the previous call left it, so the second save comes 17
    // hours after the start, an hour after the first.
    game.SkipClock(hours * 3600);
    DataManager::instance().CurrentCharacterSave(true);
    game.WaitForReplies();
  };
  saveAfter(16);
  EXPECT_EQ(ownEntry().status, 404);
  // The save an hour earlier went through without an entry on the board; this one creates it.
  saveAfter(1);
  const backend::BoardEntry entry = backend::BoardEntries(ownEntry()).at(0);
  EXPECT_EQ(entry.score, "60");
  EXPECT_EQ(entry.extraData, DataManager::instance().nickname);
}

}  // namespace
}  // namespace game
