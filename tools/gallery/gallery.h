#pragma once

#include <string>
#include <vector>

#include "driver/game.h"

namespace desktop {
class GameWindow;
}

// A feature adds its pictures in a file of its own under entries/:
//
//   GALLERY(bag) {
//     game.EnterMainScene();
//     game.Tap("hud/top/bag/open");
//     stage.Shoot("empty");
//   }
//
// An entry runs once for each language, each time on a fresh game.
namespace gallery {

class Stage {
 public:
  Stage(desktop::GameWindow& window, driver::Game& game, std::string entry, bool chinese, std::string folder);

  // Lets the game run for `settleSeconds`, saves <entry>[-<name>].<kr|zh>.png and checks what it shows.
  void Shoot(const std::string& name = {}, double settleSeconds = 0.5);

  bool chinese() const { return chinese_; }
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  void WatchGame();

  desktop::GameWindow& window_;
  driver::Game& game_;
  std::string entry_;
  bool chinese_;
  std::string folder_;
  std::vector<std::string> faults_;
};

// Entries link themselves into a list as the program starts, so adding one edits no shared file.
struct Entry {
  using Script = void (*)(Stage& stage, driver::Game& game);
  Entry(const char* name, Script script);
  static std::vector<const Entry*>& All();

  std::string name;
  Script script;
};

}  // namespace gallery

#define GALLERY(name)                                               \
  static void Script_##name(gallery::Stage&, driver::Game&);        \
  static const gallery::Entry kEntry_##name(#name, &Script_##name); \
  static void Script_##name(gallery::Stage& stage, [[maybe_unused]] driver::Game& game)
