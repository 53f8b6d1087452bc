/*
 * Starts one copy of the running program for each class through popen, all of them before any
 * output is read, so that the plays overlap. The pipes are then drained one after another in class
 * order, which fills each Run with its fault lines, its outcome and the way its process ended. The
 * printing works from those Runs alone: first a summary for each class, then a table by hour. A
 * class without an outcome makes the result non-zero but keeps its column in the table.
 */
#include "sim/finish.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/value.h"

namespace sim {
namespace {

// The position of a name is the number passed as --class. The table's separator row is written out
// for the hour and four classes, so it must change along with this list.
constexpr std::array kClasses{"warrior", "assassin", "magician", "hunter"};
constexpr std::string_view kFaultLine = "fault: ";

struct Run {
  std::unique_ptr<FILE, int (*)(FILE*)> output{nullptr, pclose};
  std::vector<std::string> faults;
  json::Value outcome;
  bool exited = false;
};

// Fractions are cut off, so 3725.9 gives 1:02:05.
std::string Clock(double seconds) {
  const auto whole = static_cast<long>(seconds);
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

// Reads the faults and the outcome, the last line, of a finished play.
void Collect(Run& run) {
  std::string line;
  for (int character; (character = std::fgetc(run.output.get())) != EOF;) {
    if (character != '\n') {
      line += static_cast<char>(character);
      continue;
    }
    if (line.starts_with(kFaultLine)) run.faults.push_back(line.substr(kFaultLine.size()));
    // Each line that parses as JSON replaces the one before, so the last one stands.
    if (std::optional<json::Value> outcome = json::TryParse(line)) run.outcome = std::move(*outcome);
    line.clear();
  }
  // Released first, because pclose is called here for its status and the deleter must not close
  // the stream a second time.
  const int status = pclose(run.output.release());
  run.exited = WIFEXITED(status);
}

bool Finished(const Run& run) {
  return run.outcome.Has("chain_end_s") && !run.outcome["chain_end_s"].IsNull();
}

}  // namespace

int PlayEveryClassToTheEnd(double hours, std::uint64_t seed) {
  // Resolved here, since inside the shell that popen starts the link would name the shell.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  std::array<Run, kClasses.size()> runs;
  for (std::size_t index = 0; index < runs.size(); ++index) {
    const std::string command =
        fmt::format("'{}' --class {} --hours {} --seed {} --to-the-end", self, index, hours, seed);
    runs[index].output.reset(popen(command.c_str(), "r"));
    if (!runs[index].output) throw std::runtime_error("cannot start " + command);
  }
  for (Run& run : runs) Collect(run);

  fmt::print("{} hours at most, seed {}\n\n", hours, seed);
  bool allWell = true;
  std::size_t longest = 0;
  for (std::size_t index = 0; index < runs.size(); ++index) {
    const Run& run = runs[index];
    if (!run.outcome.IsObject()) {
      fmt::print("{}: gave no outcome\n", kClasses[index]);
      allWell = false;
      continue;
    }
    const json::Value& outcome = run.outcome;
    const bool finished = Finished(run);
    allWell &= finished && run.faults.empty() && run.exited;
    fmt::print("{}: {}, level {}, {} deaths, {}\n", kClasses[index],
               finished ? "the chain ended at " + Clock(outcome["chain_end_s"].AsDouble())
                        : fmt::format("main quest {} when the time was up", outcome["main_quest"].AsInt()),
               outcome["level"].AsInt(), outcome["deaths"].AsInt(),
               run.faults.empty() ? "no fault" : fmt::format("{} faults", run.faults.size()));
    const auto at = [&outcome](std::string_view key) {
      const json::Value& seconds = outcome[key];
      return seconds.IsNull() ? std::string("never") : Clock(seconds.AsDouble());
    };
    fmt::print("  first level at {}, main quest 20 at {}, level 50 at {}\n", at("first_level_s"),
               at("quest_20_s"), at("level_50_s"));
    for (const std::string& fault : run.faults) fmt::print("  fault: {}\n", fault);
    longest = std::max<std::size_t>(longest, outcome["level_by_hour"].size());
  }

  fmt::print("\nThe level at the end of each hour:\n\n| hour | {} |\n|---|---|---|---|---|\n",
             fmt::join(kClasses, " | "));
  for (std::size_t hour = 0; hour < longest; ++hour) {
    std::vector<std::string> levels;
    // A class whose list is shorter than the longest gets an empty cell, so the columns keep their
    // places.
    for (const Run& run : runs) {
      const json::Value& reached = run.outcome.IsObject() ? run.outcome["level_by_hour"] : json::Value();
      levels.push_back(static_cast<int>(hour) < reached.size() ? std::to_string(reached[hour].AsInt()) : "");
    }
    fmt::print("| {} | {} |\n", hour + 1, fmt::join(levels, " | "));
  }
  return allWell ? 0 : 1;
}

}  // namespace sim
