#include "sim/player.h"

#include "game/shell/hub/game_system.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "platform/ui/screen.h"

namespace sim {
namespace {

using game::BackStack;

constexpr double kSecondsPerTap = 0.3;
constexpr int kMostPromptsInARow = 200;
constexpr int kMostStepsBack = 60;
constexpr const char* kMenuButton = "hud/top/menu/open";
constexpr const char* kRevival = "death/town";
constexpr const char* kWakeHandle = "powerSave/veil/level1/handle";

// The answers to what the game asks unbidden.
// The store's stand-in is answered as a player who changes their mind; a product's contents are looked at
// and put away.
constexpr std::array kAnswers{
    kRevival,         "questComplete/confirm", "dialogue/pass",   "offline/claim",    "enjoy/no",
    "review/later",   "farmingTutorial/ok",    "standIn/cancel",  "standIn/complete", "contents/close",
    "blessing/close", "blessing2/close",       "aiModeResult/ok", "permission/ok"};

// A window's way out, by its name.
const ui::Control* ReachableExit() {
  for (const ui::Control* control : ui::TheScreen().ReachableControls()) {
    const std::string& name = control->name();
    if (name == "close" || name == "cancel") return control;
  }
  return nullptr;
}

}  // namespace

bool Player::Shown(std::string_view path) {
  game.app();
  for (const ui::Widget* widget = ui::TheScreen().Find(path); widget; widget = widget->parent()) {
    if (!widget->visible()) return false;
    if (!widget->parent()) return true;
  }
  return false;
}

std::vector<std::string> Player::ShownUnder(std::string_view under, std::string_view name) {
  std::vector<std::string> found;
  const auto walk = [&](const auto& self, const ui::Widget& widget) -> void {
    for (const ui::Widget* child : widget.children()) {
      if (!child->visible()) continue;
      if (child->name() == name) found.push_back(child->Path());
      self(self, *child);
    }
  };
  if (Shown(under)) walk(walk, *ui::TheScreen().Find(under));
  return found;
}

bool Player::TryTap(std::string_view path) {
  if (!game.Reachable(path)) return false;
  ++taps;
  game.Tap(path);
  game.Wait(kSecondsPerTap);
  return true;
}

void Player::Tap(std::string_view path) {
  if (TryTap(path)) return;
  AnswerPrompts();
  ++taps;
  game.Tap(path);
  game.Wait(kSecondsPerTap);
}

bool Player::Awaits(std::string_view path, double seconds) {
  for (double waited = 0; waited < seconds; waited += kSecondsPerTap) {
    if (game.Reachable(path)) return true;
    game.Wait(kSecondsPerTap);
  }
  return game.Reachable(path);
}

void Player::OpenFromMenu(std::string_view entry) {
  Tap(kMenuButton);
  Tap(fmt::format("mainMenu/entries/{}", entry));
}

bool Player::AnswerOnePrompt() {
  if (TryTap("reveal/close")) return true;
  const auto interrupted = [this] { return ++interruptions, true; };
  // First what lies over the power-save screen, such as a death while it was on.
  for (const std::string_view answer : kAnswers) {
    if (!TryTap(answer)) continue;
    if (answer == kRevival) ++deaths;
    return interrupted();
  }
  // A fall locks the touches until the character is lifted again, by a revival or the death window above.
  if (game::GameSystem::instance().touchLock.visible()) {
    game.Wait(kSecondsPerTap);
    return interrupted();
  }
  if (game::SaveModeManager::instance().on) {
    game.Touch();
    // A window that was open when the screen came on, such as the question whether to quit, lies over it, and
    // the screen takes the back key.
    if (game.Reachable(kWakeHandle)) {
      game.Steer(kWakeHandle, {1, 0});
    } else if (const ui::Control* exit = ReachableExit()) {
      game.Tap(exit->Path());
    }
    game.Wait(kSecondsPerTap);
    return interrupted();
  }
  return false;
}

void Player::AnswerPrompts() {
  for (int answered = 0; AnswerOnePrompt(); ++answered) {
    if (answered == kMostPromptsInARow)
      throw driver::Stuck("a prompt does not end: " + ui::TheScreen().Obstacle(game.Get(kMenuButton)));
  }
}

void Player::ReturnToField() {
  for (int steps = 0; steps < kMostStepsBack; ++steps) {
    AnswerPrompts();
    if (BackStack::Count() == 0 && game.Reachable(kMenuButton) && engine::TimeScale() > 0) return;
    if (const int open = BackStack::Count(); open > 0) {
      game.Back();
      // The back key does nothing while the hero lies dead, and an item's details may cover the revival.
      if (BackStack::Count() == open) {
        if (const ui::Control* exit = ReachableExit()) game.Tap(exit->Path());
      }
    }
    game.Wait(kSecondsPerTap);
  }
  if (BackStack::Count() > 0) throw driver::Stuck("the back key does not empty the back stack");
  if (engine::TimeScale() == 0) throw driver::Stuck("the game's time stands still");
  throw driver::Stuck("the main screen stays covered: " + ui::TheScreen().Obstacle(game.Get(kMenuButton)));
}

}  // namespace sim
