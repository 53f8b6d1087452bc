/*
 * Checks that a restart goes back to the login scene and that entering the main scene again
 * removes it.
 */
#include "game/scenes/scenes.h"
#include "platform/engine/scenes.h"
#include "support/game_test.h"

namespace game {
namespace {

using Start = support::MainSceneTest;

TEST_F(Start, TheMainSceneComesUpAgainAfterARestart) {
  game.Wait(2);
  game.Restart();
  EXPECT_NE(engine::FindScene(kLoginScene), nullptr);
  game.EnterMainScene();
  EXPECT_EQ(engine::FindScene(kLoginScene), nullptr);
}

}  // namespace
}  // namespace game
