#include "support/game_test.h"

namespace support {

void GameTest::TearDown() { EXPECT_THAT(TakeFaults(), testing::IsEmpty()); }

std::vector<std::string> GameTest::TakeFaults() { return std::exchange(game.app().faults, {}); }

void MainSceneTest::SetUp() { game.EnterMainScene(); }

}  // namespace support
