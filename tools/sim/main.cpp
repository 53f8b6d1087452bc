/*
 * Turns the command line into one options object and hands it to one of two runs. With `--finish`
 * the run over every class starts at once and its result becomes the exit status. Otherwise a
 * single simulation plays, over a WebSocket transport if a server was named, and its outcome is
 * printed. In both cases an exception ends as a message on stderr and status 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <QCoreApplication>

#include "desktop/network/install_backend.h"
#include "desktop/network/web_socket_transport.h"
#include "sim/finish.h"
#include "sim/simulation.h"

int main(int argc, char** argv) {
  sim::Options options;
  CLI::App program("Plays Hearthline without a screen. The last line is the outcome, as JSON.");
  program.add_option("--class", options.playerClass, "0 warrior, 1 assassin, 2 magician, 3 hunter")
      ->check(CLI::Range(0, 3));
  program.add_option("--hours", options.hours, "Hours of play")->check(CLI::PositiveNumber);
  program.add_option("--seed", options.seed, "One seed gives one game");
  program.add_option("--data", options.dataFolder,
                     "Keep the saves in this folder, and go on from those in it");
  program.add_option("--family-name", options.familyName, "The family name that a new account takes");
  program.add_flag("--monkey", options.monkey, "Tap at random instead of playing sensibly");
  program.add_option("--taps", options.taps, "With --monkey: stop after so many inputs, not at --hours")
      ->check(CLI::PositiveNumber);
  program
      .add_option("--flaky", options.flaky,
                  "Fail, delay or drop one request in so many, and check what was paid and granted")
      ->check(CLI::PositiveNumber);
  program.add_flag("--trace", options.trace, "Print what happens, with its time");
  program.add_flag("--report", options.report,
                   "Print a line whenever the level, main quest, kills or gold change, and each second");
  program.add_option("--pace", options.pace, "Play at most this many times as fast as real time")
      ->check(CLI::NonNegativeNumber);
  std::string server;
  program.add_option("--server", server,
                     "Play on the hearthline-server at this ws:// or wss:// URL, in real time or at --pace; "
                     "not with --flaky");
  program.add_flag("--to-the-end", options.stopAtChainEnd, "Stop when the main quest chain ends");
  bool finish = false;
  program.add_flag("--finish", finish,
                   "Play every class at once, each to the end of the main quest chain or for the hours "
                   "(60 unless given), and print how far each came, its faults and its level at each hour");
  // The macro returns from main on a parse error or `--help`, so `--class 4` or `--hours 0` never
  // gets beyond this line.
  CLI11_PARSE(program, argc, argv);
  constexpr double kHoursToFinish = 60;
  if (finish) {
    try {
      // Counting the flag tells a given value from the default in the options: `--finish --hours
      // 5` plays 5 hours, `--finish` alone 60. Only the hours and the seed are passed on to this
      // mode.
      return sim::PlayEveryClassToTheEnd(program.count("--hours") ? options.hours : kHoursToFinish,
                                         options.seed);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      return 1;
    }
  }

  // The connection to a server runs on Qt's threads.
  std::optional<QCoreApplication> qt;
  if (!server.empty()) {
    // Declared outside the block so that it outlives the simulation below. Qt keeps references to
    // argc and argv, which last as long as main does.
    qt.emplace(argc, argv);
    // Where the game keeps what belongs to this server, so that `hearthline --server` opens the same saves.
    if (!options.dataFolder.empty())
      options.dataFolder = desktop::DataFolderForServer(options.dataFolder, server);
    // The lambda owns its copy of the address and makes a new transport at each call.
    options.transport = [address = desktop::ServerAddress{server}] {
      return std::make_unique<desktop::WebSocketTransport>(address);
    };
  }

  try {
    const sim::Outcome outcome = sim::Simulate(options);
    if (!options.report)
      for (const std::string& fault : outcome.faults) fmt::print("fault: {}\n", fault);
    if (!outcome.flakiness.empty()) fmt::print("flaky line: {}\n", outcome.flakiness);
    // Stays after the fault and flaky lines, since a reader of the output takes the last line as
    // the JSON.
    fmt::print("{}\n", outcome.ToJson());
    // Faults also give status 1, but with the JSON printed; an exception from the simulation skips
    // it.
    return outcome.faults.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
