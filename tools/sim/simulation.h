#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace backend {
class Transport;
}  // namespace backend

namespace sim {

class Player;

struct Options {
  int playerClass = 0;
  double hours = 1;
  std::uint64_t seed = 1;
  // Empty: a temporary folder. One that has been played is played on.
  std::string dataFolder;
  bool monkey = false;
  // Family names are the server's to hand out, so players who share one need one each.
  std::string familyName = "화롯가";
  // For the monkey: stop after so many inputs instead of at `hours`. Zero: play by the hours.
  std::int64_t taps = 0;
  // Fails, delays or drops one request in so many, and checks that nothing is paid twice or lost. Zero: none.
  int flaky = 0;
  // Prints levels, quests and deaths as they come, and all that the monkey does.
  bool trace = false;
  // A run of this length or more must have used every feature that has been open for an hour.
  double hoursToUseAll = 20;
  // Ends the play when the main quest chain does.
  bool stopAtChainEnd = false;
  // Told as each hour of play ends, by its number.
  std::function<void(int hour)> everyHour;
  // Told after each habit and about once a second of play besides, with the hands that play: to watch the
  // game, or to do more with it. And told just before the game ends its App, to start again or at the end.
  std::function<void(Player&)> meanwhile;
  std::function<void()> beforeAppEnds;
  // Prints how far the game has come as it goes (sim/report.h), and each fault as it comes.
  bool report = false;
  // At most this many times as fast as real time; 0 is as fast as it goes.
  double pace = 0;
  // Plays on another service, such as a real server, over what this returns. Such a game keeps real time, or
  // the pace, and cannot be flaky.
  std::function<std::unique_ptr<backend::Transport>()> transport;
};

struct Outcome {
  // One line.
  std::string ToJson() const;

  int level = 0;
  // The index of the current one, which is also how many have been cleared.
  int mainQuest = 0;
  int kills = 0;
  int deaths = 0;
  // How often each feature was used.
  std::map<std::string, int, std::less<>> uses;
  // The monkey's inputs.
  std::int64_t taps = 0;
  // Caught exceptions, windows left stuck, stock below zero, quests that do not move. Each is listed once.
  std::vector<std::string> faults;
  // Times real time.
  double speed = 0;
  // Of the save files.
  std::string digest;
  // With `flaky`: what struck, and the paid calls that took effect.
  std::string flakiness;
  // The pace, in seconds from the start of the game.
  std::optional<double> firstLevelAt, quest20At, level50At;
  // When the last main quest was cleared.
  std::optional<double> chainEndAt;
  // At the end of each whole hour of play.
  std::vector<int> levelByHour;
};

// Plays the real game from its title on. The same options give the same outcome, but for `speed`.
Outcome Simulate(const Options& options);

}  // namespace sim
