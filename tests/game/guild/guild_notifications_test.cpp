/*
 * Drives the guild notification handlers and checks what the player then sees: alert dots, toasts,
 * the loaded guild and its chat channel. Three of the four tests on the plain fixture call a
 * handler directly and one posts it from a second thread, so none of them needs a notification
 * connection. The slow test at the end sends real requests between two games on one server.
 * Singletons belong to whichever game is current, so the order of switching between the games
 * matters there.
 */
#include <thread>

#include "game/guild/my_guild_manager.h"
#include "game/guild/notifications/notification_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/localization/localize.h"
#include "game/social/chat/chat_manager.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/notifications.h"
#include "platform/backend/wire.h"
#include "platform/engine/dispatcher.h"
#include "platform/storage/storage.h"
#include "server/local/faults.h"
#include "support/game_test.h"

// What the guild notifications do to the game, once they are in the frame.
namespace game {
namespace {

class GuildNotifications : public support::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    game.Wait(1);
  }
  MyGuildManager& guild() { return MyGuildManager::instance(); }
};

TEST_F(GuildNotifications, AnApplicationLightsTheGuildMenuDotWithTheWindowClosed) {
  const backend::Params columns{{"symbol", 0},           {"notice", ""},          {"introduce", ""},
                                {"guildLog", ""},        {"rewardBreakdown", ""}, {"levelLimt", 0},
                                {"combatPowerLimit", 0}, {"joinMethod", 1}};
  ASSERT_TRUE(backend::Client::instance().Call(backend::CreateGuild("종소리", 3, columns, "KR")).IsSuccess());
  guild().GetMyGuild(false);
  game.WaitForReplies();
  // Attended today: only the application can light it.
  storage::Save(DataManager::instance().familySaveFile, "AttendToday", 1);
  // Sets the baseline: after the attendance is saved as done, the check must leave the dot dark,
  // or the later expectation would prove nothing.
  guild().NotifyCheck();
  ASSERT_FALSE(guild().entry.alert.active());

  // Posted from another thread, as the notification client's handlers do.
  std::thread([&dispatcher = engine::MainThreadDispatcher::instance()] {
    // Post queues the handler for the main thread. The join below ends the thread first, so the
    // call is already queued when the next check finds the alert still dark; the frame run by the
    // wait is what lights it.
    dispatcher.Post(&NotificationManager::OnApplied);
  }).join();
  EXPECT_FALSE(guild().requsetAlert.active()) << "nothing happens before the frame";
  game.Wait(0.1);
  EXPECT_TRUE(guild().requsetAlert.active());
  EXPECT_TRUE(guild().entry.alert.active());
  EXPECT_TRUE(game.Visible("hud/top/menu/open/alert"));
}

TEST_F(GuildNotifications, AnApprovalLoadsTheNewGuildJoinsItsChatAndNamesIt) {
  const backend::Params columns{{"symbol", 0},           {"notice", ""},          {"introduce", ""},
                                {"guildLog", ""},        {"rewardBreakdown", ""}, {"levelLimt", 0},
                                {"combatPowerLimit", 0}, {"joinMethod", 0}};
  ASSERT_TRUE(backend::Client::instance().Call(backend::CreateGuild("새싹", 3, columns, "KR")).IsSuccess());
  // The guild was created straight through the client, so the manager still knows nothing of it.
  // The approval itself has to trigger the read.
  ASSERT_FALSE(guild().userGuildExist);
  NotificationManager::OnApproved();
  game.WaitForReplies();
  game.Wait(0.1);
  EXPECT_TRUE(guild().userGuildExist);
  EXPECT_EQ(LastToast(), Localize("GuildMine_Approved", "새싹"));
  game.Wait(0.5);
  EXPECT_TRUE(ChatManager::instance().curGuildChannel.has_value());

  // Twice: read again, the same guild.
  NotificationManager::OnApproved();
  game.WaitForReplies();
  EXPECT_EQ(guild().myGuildName, "새싹");
}

TEST_F(GuildNotifications, AnApprovalIsToldEvenWhenTheGuildCannotBeRead) {
  // With the read of the own guild failing, the approval toast must still appear, with an empty
  // name in place of the guild's.
  game.network().On(backend::call::kOwnGuild).Fail(500);
  NotificationManager::OnApproved();
  game.WaitForReplies();
  game.Wait(0.5);
  EXPECT_EQ(LastToast(), Localize("GuildMine_Approved", ""));
  EXPECT_FALSE(ChatManager::instance().curGuildChannel.has_value()) << "no guild was read, so no chat";
}

TEST_F(GuildNotifications, ARejectionIsToldWithoutAGuild) {
  NotificationManager::OnRejected();
  // No wait comes before this check: the rejection toast is up as soon as the handler returns.
  EXPECT_EQ(LastToast(), Localize("GuildMine_Rejected", ""));
  EXPECT_FALSE(guild().userGuildExist);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Through the service: the master hears of an application, the applicant of its approval.
class GuildNotificationsSlow : public GuildNotifications {
 protected:
  // Makes the player current before anything else, because the notification client is reached
  // through its singleton. Draining can run a handler that sends a new request, whose reply is
  // collected in the next round; hence several rounds rather than one.
  static void Pump(driver::Game& player) {
    player.app().MakeCurrent();
    for (int round = 0; round < 3; ++round) {
      player.WaitForReplies();
      backend::NotificationClient::instance().Drain();
      player.Wait(0.1);
    }
  }
};

TEST_F(GuildNotificationsSlow, TheMasterHearsOfAnApplicationAndTheApplicantOfItsApproval) {
  const backend::Params columns{{"symbol", 0},           {"notice", ""},          {"introduce", ""},
                                {"guildLog", ""},        {"rewardBreakdown", ""}, {"levelLimt", 0},
                                {"combatPowerLimit", 0}, {"joinMethod", 1}};
  ASSERT_TRUE(backend::Client::instance().Call(backend::CreateGuild("별무리", 3, columns, "KR")).IsSuccess());
  guild().GetMyGuild(false);
  Pump(game);
  ASSERT_TRUE(backend::NotificationClient::instance().connected());
  ASSERT_FALSE(guild().requsetAlert.active());
  // Copied while the master's game is current; once the applicant's game starts, the same
  // singleton call would give the applicant's manager.
  const std::string guildId = guild().myGuildIndate;

  driver::Game applicant({.sameServerAs = &game});
  applicant.EnterMainScene(2);
  applicant.Wait(1);
  Pump(applicant);
  const std::string applicantId = backend::Client::instance().accountId();
  ASSERT_TRUE(backend::Client::instance().Call(backend::ApplyToGuild(guildId)).IsSuccess());

  // Besides delivering the application, this makes the master current again, so the approval below
  // is sent from the master's account.
  Pump(game);
  EXPECT_TRUE(guild().requsetAlert.active());
  EXPECT_TRUE(guild().entry.alert.active());

  ASSERT_TRUE(backend::Client::instance().Call(backend::ApproveApplicant(applicantId)).IsSuccess());
  Pump(applicant);
  EXPECT_TRUE(MyGuildManager::instance().userGuildExist);
  EXPECT_EQ(MyGuildManager::instance().myGuildName, "별무리");
  EXPECT_EQ(applicant.Text("toast/t_Content"), Localize("GuildMine_Approved", "별무리"));
}

}  // namespace
}  // namespace game
