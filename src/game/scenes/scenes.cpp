/*
 * Registers the builders of the four scenes by name, then sets up the run-wide managers, and asks
 * for the first scene last, because its builder may use them.
 */
#include "game/scenes/scenes.h"

#include "platform/engine/scenes.h"

namespace game {

void StartGame(const std::string& firstScene) {
  engine::DefineScene(kLoginScene, BuildLoginScene);
  engine::DefineScene(kCharacterSelectScene, BuildCharacterSelectScene);
  engine::DefineScene(kMainScene, BuildMainScene);
  engine::DefineScene(kTutorialScene, BuildTutorialScene);

  engine::PersistentRoot().Instantiate("Run", BuildRunWideObjects);
  engine::LoadScene(firstScene);
}

}  // namespace game
