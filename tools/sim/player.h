#pragma once

#include <string_view>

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
  // Whether a red dot, or any other mark, is switched on. Its window may be closed.
  bool Lit(std::string_view path) { return game.Get(path).active(); }

  // Answers what the game puts up by itself: talks, rewards, death, the power-save screen.
  void AnswerPrompts();
  // Closes every window. Throws `driver::Stuck` when the main screen does not come back.
  void ReturnToField();

  driver::Game& game;
  int deaths = 0;
  // Counts the talks, deaths and the like, which may close a window in the middle of a habit.
  int interruptions = 0;

 private:
  bool AnswerOnePrompt();
};

}  // namespace sim
