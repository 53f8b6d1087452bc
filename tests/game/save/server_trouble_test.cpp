/*
 * Provokes expired tokens, refused tokens, maintenance and failed requests, and checks how the
 * game answers: silently, with a toast, with a notice, or frozen at time scale 0 behind one.
 * Errors come either from the service's own state or from prepared replies, and some go straight
 * into ErrorCodeCheck. The marks show whether the cache was flushed, since the item mark stays at
 * 1 until then.
 */
#include "game/scenes/scenes.h"
#include "platform/engine/scenes.h"
#include "save_test.h"

namespace game {
namespace {

using backend::Reply;

class ServerTrouble : public SaveTest {
 protected:
  void ExpectFrozenWith(const std::string& notice) {
    EXPECT_EQ(Notice(), notice);
    EXPECT_EQ(engine::TimeScale(), 0);
  }
};

TEST_F(ServerTrouble, AnExpiredTokenIsRefreshedSilentlyDespiteATimeOut) {
  game.server().Operate().RevokeAccessTokens(accountId());
  // Fails one refresh only. The save still has to reach the server, so the refresh must be tried
  // again.
  game.network().On(call::kRefreshToken).Fail(408);
  SaveToServer();
  EXPECT_THAT(Rows("Character"), testing::SizeIs(1));
  EXPECT_EQ(Notice(), "");
}

// An alive check that failed on the line says nothing of the token: it is not refreshed.
TEST_F(ServerTrouble, OnlyATokenFoundDeadIsRefreshed) {
  for (const int status : {503, 408}) {
    // Covers two alive checks in each round: the one in TokenCheck and the one that the 401 given
    // to ErrorCodeCheck leads to.
    game.network().On(call::kTokenAlive).Fail(status).Times(2);
    EXPECT_TRUE(data().TokenCheck()) << status;
    data().ErrorCodeCheck(Reply::Failure(401, "bad accessToken"));
  }
  EXPECT_EQ(game.network().Count(call::kRefreshToken), 0);
  EXPECT_EQ(Notice(), "");
}

// The service turned the tokens over, and its reply came after the time-out: the session goes on.
TEST_F(ServerTrouble, ARefreshAnsweredTooLateLeavesTheSessionGoing) {
  game.server().Operate().RevokeAccessTokens(accountId());
  game.network().On(call::kRefreshToken).Delay(130);
  EXPECT_TRUE(data().TokenCheck());
  SaveToServer();
  EXPECT_THAT(Rows("Character"), testing::SizeIs(1));
  EXPECT_EQ(Notice(), "");
  EXPECT_EQ(engine::TimeScale(), 1);
}

TEST_F(ServerTrouble, ARefusedTokenFreezesTheGameAndTheButtonFlushesAndQuits) {
  game.server().Operate().SignOut(accountId());
  SaveToServer();
  ExpectFrozenWith(Localize("Data_12"));

  Play(5);
  // More than the minute after which the cache is normally flushed. With the game frozen the item
  // mark stays at 1, and the quit button has to write it.
  game.Wait(61);
  EXPECT_EQ(SavedMarks(), std::pair(5, 1));
  game.Tap("serverNotification/quit");
  EXPECT_EQ(SavedMarks(), std::pair(5, 5));
  EXPECT_TRUE(game.app().quitRequested());
}

TEST_F(ServerTrouble, MaintenanceStopsASave) {
  game.server().Operate().SetStatus(server::ServerStatus::Maintenance);
  SaveToServer();
  ExpectFrozenWith(Localize("Data_2"));
  EXPECT_EQ(Transactions(), 0);
}

TEST_F(ServerTrouble, ATokenRefusedDuringMaintenanceReadsAsMaintenance) {
  game.server().Operate().SetStatus(server::ServerStatus::Maintenance);
  game.network().On(call::kTokenAlive).Fail(401);
  // Refuses each retry too, so the count below is the full number of attempts, four. The cache is
  // flushed on this path.
  game.network().On(call::kRefreshToken).Fail(401, backend::kBadRefreshToken).Always();
  Play(5);
  EXPECT_FALSE(data().TokenCheck());
  EXPECT_EQ(game.network().Count(call::kRefreshToken), 4);
  ExpectFrozenWith(Localize("Data_2"));
  EXPECT_EQ(SavedMarks(), std::pair(5, 5));
}

TEST_F(ServerTrouble, OtherFailuresOnlyEndTheOverlay) {
  for (const int status : {401, 403, 500, 408}) {
    LoadingManager::instance().Loading_On();
    data().ErrorCodeCheck(Reply::Failure(status, "no"));
    EXPECT_FALSE(Busy()) << status;
    EXPECT_EQ(Notice(), "") << status;
  }
  // The toast of the last status in the list, 408.
  EXPECT_EQ(ToastText(), "ErrorCode : 408");

  // A refused transaction does show a notice, but the game keeps running, unlike in the frozen
  // cases.
  game.network().On(call::kTransaction).Fail(403);
  SaveToServer();
  EXPECT_EQ(Notice(), Localize("Data_6"));
  EXPECT_EQ(engine::TimeScale(), 1);
}

TEST_F(ServerTrouble, ABlockedAccountIsToldSoOutsideTheMainSceneToo) {
  engine::LoadScene(kCharacterSelectScene);
  game.WaitForScene(kCharacterSelectScene);
  // The time-out comes first and must pass harmlessly in a scene other than the main one.
  data().ErrorCodeCheck(Reply::Failure(408, "late"));
  data().ErrorCodeCheck(Reply::Failure(403, backend::kBlockedUser));
  ExpectFrozenWith(Localize("Login_38") + "\n" + Localize("Login_40"));
}

TEST_F(ServerTrouble, ThePeriodicRefreshPrintsNoTokenAndFreezesWithoutFlushing) {
  const std::size_t linesBefore = game.log().size();
  data().TokenRefresh();
  // The list is exact, so an extra line, such as one with the token, would fail it.
  EXPECT_THAT(std::span(game.log()).subspan(linesBefore),
              testing::ElementsAre("200 Success", "토큰 리프레시 성공"));

  game.server().Operate().SignOut(accountId());
  Play(5);
  data().TokenRefresh();
  ExpectFrozenWith(Localize("Data_12"));
  // The item mark is still 1: this refusal freezes the game without writing the cache, unlike the
  // one found by TokenCheck.
  EXPECT_EQ(SavedMarks(), std::pair(5, 1));
}

}  // namespace
}  // namespace game
