#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "kills.h"

// Kills the game and the server with SIGKILL, again and again, and checks that each start loads and what it
// lost. The last line is the outcome, as JSON; the exit code is 1 when a fault was found.
int main(int argc, char** argv) {
  kills::Options options;
  options.programs = std::filesystem::canonical("/proc/self/exe").parent_path();
  CLI::App program("Kills the game and the server, and checks what each start loads.");
  program.add_option("--game", options.gameKills, "Kills of the playing game")->check(CLI::NonNegativeNumber);
  program.add_option("--server", options.serverKills, "Kills of the server, on each database")
      ->check(CLI::NonNegativeNumber);
  program.add_option("--seed", options.seed, "One seed gives one order of kills");
  program.add_option("--pace", options.pace, "How many times as fast as real time the killed game plays")
      ->check(CLI::PositiveNumber);
  program.add_flag("--postgres,!--no-postgres", options.postgres,
                   "Kill a server on a throwaway PostgreSQL too, as well as one on SQLite (the default)");
  program.add_flag("--verbose", options.verbose, "Tell each kill");
  CLI11_PARSE(program, argc, argv);

  try {
    kills::Outcome outcome;
    if (options.gameKills > 0) {
      outcome.Merge(kills::KillTheGame(options, false));
      outcome.Merge(kills::KillTheGame(options, true));
    }
    if (options.serverKills > 0) {
      outcome.Merge(kills::KillTheServer(options, false));
      if (options.postgres) outcome.Merge(kills::KillTheServer(options, true));
    }
    std::string counts;
    for (const auto& [name, count] : outcome.counts) counts += fmt::format(", \"{}\": {}", name, count);
    fmt::print(R"({{"faults": {}, "most_cache_loss_s": {:.1f}, "most_direct_loss_s": {:.1f}{}}})"
               "\n",
               outcome.faults.size(), outcome.mostCacheLoss, outcome.mostDirectLoss, counts);
    return outcome.faults.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
