#include "driver/game.h"
#include "game/scenes/scenes.h"
#include "platform/engine/scenes.h"

namespace driver {

void Game::EnterMainScene([[maybe_unused]] int playerClass) {
  app();
  const auto load = engine::LoadScene(game::kMainScene);
  WaitUntil([&load] { return load->done; }, 30, "the main scene");
  Step(2);
}

}  // namespace driver
