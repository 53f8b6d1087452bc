/*
 * Checks that switching push messages on and off reaches the backend on Android but not on iOS or
 * desktop, and that a switch made before the token exists fails without a permission request.
 * Calls are counted through the game's network, and the saved level is read from the manager after
 * each stage.
 */
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/push/push_manager.h"
#include "platform/storage/storage.h"
#include "server/local/faults.h"
#include "support/game_test.h"

namespace game {
namespace {

namespace call = backend::call;
using Push = support::GameTest;
using testing::Contains;

// Adds registrations and removals, so a zero proves that neither kind was sent.
int PushCalls(driver::Game& game) {
  return game.network().Count(call::kRegisterPushToken) + game.network().Count(call::kRemovePushToken);
}

TEST_F(Push, OnlyAndroidTellsTheBackendAndAnEarlyRegistrationFailsQuietly) {
  for (const device::Platform platform : {device::Platform::Ios, device::Platform::Desktop}) {
    driver::Game phone({.platform = platform});
    phone.SignIn();
    // Stored before Init, which has to pick the level up from the save.
    storage::Save(DataManager::instance().familySaveFile, PushManager::kSettingKey, 1);
    PushManager& push = PushManager::instance();
    push.Init();
    EXPECT_EQ(push.pushLevel, 1);
    push.PushOff();
    push.PushOn();
    EXPECT_EQ(push.pushLevel, 1);
    EXPECT_EQ(PushCalls(phone), 0);
    EXPECT_FALSE(phone.Visible("permission"));
  }

  game.SignIn();
  game.Step(2);
  Debug::isDebugBuild() = true;
  PushManager& push = PushManager::instance();
  const std::string token = push.token;
  ASSERT_FALSE(token.empty());
  // Switched on before the push service has given its token.
  push.token.clear();
  // Without a token the level stays 0 and the only trace is a line in the log.
  push.PushOn();
  EXPECT_EQ(push.pushLevel, 0);
  EXPECT_THAT(game.log(), Contains(testing::StartsWith("푸시 ON 실패 : ")));
  EXPECT_FALSE(game.Visible("permission"));

  push.token = token;
  push.PushOn();
  EXPECT_EQ(push.pushLevel, 1);
  game.Tap("permission/ok");
  game.Tap("standIn/complete");
  push.PushOn();
  push.PushOff();
  push.PushOff();
  EXPECT_EQ(push.pushLevel, 0);
  // Five switches were made by now, counting the early one without a token, yet the backend got
  // only three calls.
  EXPECT_EQ(PushCalls(game), 3);

  // With the permission granted, a registration asks nothing.
  push.PushOn();
  game.Step(2);
  EXPECT_EQ(push.pushLevel, 1);
  EXPECT_FALSE(game.Visible("permission"));
}

}  // namespace
}  // namespace game
