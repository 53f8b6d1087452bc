/*
 * Plays the way from the login scene into the main scene through widgets alone. PlayFromTitle runs
 * the steps in order, and each waits for the screen that the next one needs.
 */
#include "driver/game.h"
#include "game/scenes/scenes.h"
#include "platform/engine/scenes.h"

namespace driver {

void Game::OpenTitle() {
  app();
  engine::LoadScene(game::kLoginScene);
  WaitForScene(game::kLoginScene);
}

void Game::PassTitle(const std::string& familyName) {
  const auto answerWhateverAsks = [&] {
    if (Reachable("familyName/input")) Type("familyName/input", familyName);
    for (const char* box : {"terms/agreeTerms", "terms/personInfo"}) {
      // A tap flips the box, so one that is already ticked is left alone.
      if (Reachable(box) && !Get<ui::Toggle>(box).on()) Tap(box);
    }
    for (const char* button : {"download/downloadCheck/ok", "signIn/guest", "guestLogin/ok",
                               "standIn/complete", "restoreOffer/ok", "newerCopy/ok", "terms/acceptTicked",
                               "familyName/ok", "groupChoice/ok", "groupChoiceCheck/ok", "permission/ok"}) {
      // At most one button is tapped per round, because the tap runs a frame that may change what
      // can be reached.
      if (Reachable(button)) return Tap(button);
    }
  };
  // The condition itself does the answering, once before each frame, until the prompt shows with
  // neither window over it. Visible throws for a widget that does not exist, whereas Reachable
  // just gives false.
  WaitUntil(
      [&] {
        answerWhateverAsks();
        return Visible("title/t_PressAnyKey") && !Visible("permission") && !Visible("standIn");
      },
      30, "the title's prompt");
  Wait(0.1);
}

void Game::WaitForLoadingScreen() {
  WaitUntil([this] { return !Visible("loading"); }, 30, "the loading screen to end");
}

void Game::LeaveTitle() {
  Touch();
  WaitForLoadingScreen();
}

void Game::NameCharacter(const std::string& nickname) {
  Tap("create/create");
  Type("nickname/input", nickname);
  Tap("nickname/ok");
  WaitForReplies();
}

void Game::StartAdventure() {
  WaitForLoadingScreen();
  Tap("select/start");
  WaitForLoadingScreen();
  WaitForMap();
}

void Game::PlayFromTitle(int playerClass, const std::string& familyName) {
  OpenTitle();
  PassTitle(familyName);
  LeaveTitle();
  // Leaving the title may lead straight into the main scene; otherwise it ends at the creation or
  // the select screen.
  if (engine::FindScene(game::kMainScene)) return WaitForMap();
  if (Visible("create")) {
    Tap(fmt::format("create/classes/{}", playerClass));
    NameCharacter("모험가1");
  }
  StartAdventure();
}

}  // namespace driver
