#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "driver/game.h"

namespace sim {

// The hands of a simulated player. Its eyes are the managers, which it may read; it changes nothing but
// through a widget or the back key.
class Player {
 public:
  explicit Player(driver::Game& game) : game(game) {}

  // Deals with whatever has come up in front of the widget, then taps it at a person's pace. Throws
  // `driver::Stuck` when it cannot be reached.
  void Tap(std::string_view path);
  void Tap(const ui::Widget& widget) { Tap(widget.Path()); }
  // Says whether it could be reached at once.
  bool TryTap(std::string_view path);
  void OpenFromMenu(std::string_view entry);
  // Waits a little for the widget to come up and be reachable, as after a call or an animation.
  bool Awaits(std::string_view path, double seconds = 3);
  // Whether a red dot, or any other mark, is switched on. Its window may be closed.
  bool Lit(std::string_view path) { return game.Get(path).active(); }
  // Whether the widget is there and shown, with all that holds it: for lists of any length.
  bool Shown(std::string_view path);
  // The paths of the shown widgets of that name under `under`, in the order of the screen.
  std::vector<std::string> ShownUnder(std::string_view under, std::string_view name);

  // Answers what the game puts up by itself: talks, rewards, death, the power-save screen.
  void AnswerPrompts();
  // Closes every window. Throws `driver::Stuck` when the main screen does not come back.
  void ReturnToField();

  driver::Game& game;
  int deaths = 0;
  // Every tap it has made.
  std::int64_t taps = 0;
  // Counts the talks, deaths and the like, which may close a window in the middle of a habit.
  int interruptions = 0;
  // How often each feature was used, as the habits tell it once the game has done what they asked.
  std::map<std::string, int, std::less<>> uses;
  void Used(std::string_view feature) { ++uses[std::string(feature)]; }

 private:
  bool AnswerOnePrompt();
};

}  // namespace sim
