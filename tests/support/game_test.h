#pragma once

#include <gmock/gmock.h>

#include "driver/game.h"
#include "platform/backend/wire.h"

namespace support {

// The real game, just started on an empty temporary folder. A fault that the test has not taken fails it.
class GameTest : public testing::Test {
 protected:
  void TearDown() override;
  // The faults so far, which thereby count as expected.
  std::vector<std::string> TakeFaults();
  // What the main scene's toast said last.
  const std::string& LastToast() { return game.Text("toast/t_Content"); }
  // The transactions sent so far, but for the one that gives the account its leaderboard row.
  std::vector<backend::Request> Saves();

  driver::Game game;
};

// The same, with a new warrior standing in the main scene.
class MainSceneTest : public GameTest {
 protected:
  void SetUp() override;
};

}  // namespace support
