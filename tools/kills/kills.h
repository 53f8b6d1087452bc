#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kills {

// What the game may lose to a kill: the write-behind cache's minute, and the store writer's moment (its rest
// between commits and a commit), which is real time.
inline constexpr double kCacheSeconds = 60;
inline constexpr double kWriterSeconds = 0.25;

struct Options {
  int gameKills = 200;
  int serverKills = 50;
  std::uint64_t seed = 1;
  // How many times as fast as real time the killed game plays.
  double pace = 20;
  // Also kill a server on a throwaway PostgreSQL.
  bool postgres = true;
  // Where the programs are; by default beside this one.
  std::string programs;
  bool verbose = false;
};

struct Outcome {
  std::vector<std::string> faults;
  // Named counts: how many kills hit what.
  std::map<std::string, int> counts;
  // The most game time that a restart was found to have lost, in seconds.
  double mostCacheLoss = 0;
  double mostDirectLoss = 0;

  void Fault(std::string what);
  void Merge(const Outcome& other);
};

// With its service inside, or on a real server: each takes half of the kills.
Outcome KillTheGame(const Options& options, bool onServer);
// On SQLite, or on a throwaway PostgreSQL.
Outcome KillTheServer(const Options& options, bool postgres);

}  // namespace kills
