/*
 * Measures the game's speed and memory and holds the figures against fixed bounds. Started
 * plainly, the program launches itself once for each probe, gathers the JSON lines that the child
 * prints, shows a table of figures and targets, and writes all figures to a file. Started with
 * `--probe`, it is that child: it runs one measurement and exits. A process for each probe keeps
 * the memory used by one out of the figures of the next.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "bench/measures.h"

namespace {

// The name is both the word given after `--probe` and the ending of the `failed_` key.
struct Probe {
  const char* name;
  void (*run)();
};

// They run in this order, one after another, so they do not compete with each other for the
// processor.
constexpr Probe kProbes[] = {
    {"sim_speed", bench::SimulationSpeed},   {"field_fps", bench::FieldFrameRate},
    {"start_to_title", bench::StartToTitle}, {"enter_field", bench::EnterField},
    {"peak_rss", bench::PeakMemory},         {"hour_rss", bench::HourMemory},
    {"power_save_cpu", bench::PowerSaveCpu}, {"bag", bench::Bag},
    {"set_all", bench::TotalsCost},          {"soak", bench::Soak},
    {"server", bench::ServerSqlite},         {"server_pg", bench::ServerPostgres},
};

// The key is that of a figure, not of a probe: the probe `start_to_title` leads to the figure
// `start_to_title_ms`, and one probe may print several figures.
struct Target {
  const char* key;
  double bound;
  // Whether the figure must reach the bound, rather than stay below it.
  bool atLeast;
  const char* what;
};

// A figure without a row here still goes into the JSON file, but not into the table. A row whose
// key no probe reported shows as missed.
constexpr Target kTargets[] = {
    {"sim_speed", 200, true, "times real time, fighting without a screen on one core"},
    {"field_fps", 30, true, "frames a second of that fight at 1280x720"},
    {"start_to_title_ms", 2000, false, "from the start of the process to the title's first picture"},
    {"enter_field_ms", 1500, false, "from choosing a character to its first picture in the field"},
    {"peak_rss_mb", 500, false, "memory after opening every window of the main menu"},
    {"hour_rss_mb", 500, false,
     "memory after an hour of play, each window of the main menu opened six times"},
    {"power_save_cpu_percent", 10, false, "of one core, on the power-save screen while fighting"},
    {"bag_first_open_ms", 100, false, "opening a bag of 3,000 pieces for the first time"},
    {"bag_open_ms", 100, false, "opening it again"},
    {"inventory_save_ms", 3, false, "saving them"},
    {"soak_growth_percent", 5, false, "memory growth from the first hour of play to the eighth"},
    {"set_all_ms", 0.2, false, "recomputing the totals with the best of everything worn"},
    {"server_saves_per_s", 500, true, "durable saves of a level-100 slot, ten tables, 64 clients"},
    {"server_signins_per_s", 2000, true, "guest sign-ins, 64 clients"},
    {"server_connections", 10000, true, "held while a chat line reaches its channel in 100 ms"},
    {"board_rank_ms", 10, false, "own rank among 100,000 entries, over the wire"},
    {"server_saves_per_s_pg", 500, true, "the same on PostgreSQL"},
    {"server_signins_per_s_pg", 2000, true, "the same on PostgreSQL"},
    {"server_connections_pg", 10000, true, "the same on PostgreSQL"},
    {"board_rank_ms_pg", 10, false, "the same on PostgreSQL"},
};

// Runs one probe in a process of its own, and adds what it printed to `figures`.
void RunProbe(const std::string& program, const Probe& probe, nlohmann::json& figures) {
  // Taken before the launch, so that the time to start the process counts towards
  // `start_to_title_ms`.
  const auto start = std::chrono::steady_clock::now();
  // Error output joins the same pipe, so the reason for a failure is at hand if the probe ends
  // badly.
  FILE* output = popen(fmt::format("'{}' --probe {} 2>&1", program, probe.name).c_str(), "r");
  if (!output) throw std::runtime_error("cannot start a probe");
  std::string printed;
  bool first = true;
  // Each read is parsed by itself, so a JSON report has to be a single line that fits in the
  // buffer.
  for (char line[4096]; fgets(line, sizeof line, output);) {
    const std::string text = line;
    if (first && text.starts_with("{")) {
      first = false;
      // This figure is timed from outside: the first JSON line marks its end, and later lines
      // leave it alone unless they carry the same key.
      if (probe.name == std::string_view("start_to_title")) {
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        figures["start_to_title_ms"] = elapsed.count();
      }
    }
    if (text.starts_with("{")) {
      // Merges by key, so a later report replaces an earlier figure of the same name.
      figures.update(nlohmann::json::parse(text));
    } else {
      printed += text;
    }
  }
  // A failed probe does not stop the rest. Figures it printed before failing are kept, next to a
  // mark such as `failed_bag`.
  if (pclose(output) != 0) {
    figures[std::string("failed_") + probe.name] = true;
    fmt::print(stderr, "{} failed:\n{}\n", probe.name, printed);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string probe, out = "build/bench.json";
  CLI::App commandLine("Measures the game's speed, and writes the figures as JSON.");
  commandLine.add_option("--out", out, "Where to write the figures")->capture_default_str();
  // The empty group hides the option from the help text, as it is meant for the program's own
  // child processes.
  commandLine.add_option("--probe", probe, "Runs one measurement in this process")->group("");
  CLI11_PARSE(commandLine, argc, argv);

  try {
    if (!probe.empty()) {
      for (const Probe& each : kProbes) {
        // The comma expression runs the probe, flushes its figures into the pipe and returns 0. If
        // the probe throws, the handler below returns 1, which the parent sees through `pclose`.
        if (probe == each.name) return each.run(), fflush(stdout), 0;
      }
      throw std::runtime_error("no such probe: " + probe);
    }

    nlohmann::json figures = nlohmann::json::object();
    for (const Probe& each : kProbes) RunProbe(argv[0], each, figures);
    double load = 0;
    // The average of the last minute, read after the probes, so it includes the load they made
    // themselves. It stays 0 if the system gives none.
    getloadavg(&load, 1);
    figures["machine_load"] = load;

    fmt::print("{:<24} {:>10} {:>10}\n", "key", "measured", "target");
    for (const Target& target : kTargets) {
      const bool measured = figures.contains(target.key);
      const double value = measured ? figures[target.key].get<double>() : 0;
      // The bound itself counts as met, and a figure that is absent never does. The comparison
      // uses the full value while the table rounds to one decimal: 0.24 ms against a bound of 0.2
      // is printed as 0.2 and still missed.
      const bool met = measured && (target.atLeast ? value >= target.bound : value <= target.bound);
      fmt::print("{:<24} {:>10} {:>10}  {:<6} {}\n", target.key,
                 measured ? fmt::format("{:.1f}", value) : "-",
                 fmt::format("{} {}", target.atLeast ? ">=" : "<=", target.bound), met ? "met" : "MISSED",
                 target.what);
    }
    // Explains the gaps in the table: rows without a figure have already been printed with a dash.
    if (figures.contains("server_pg_skipped"))
      fmt::print("the _pg rows are skipped: no PostgreSQL is installed\n");
    fmt::print("machine load {:.1f}\n", load);
    // The stream creates the file but no folders, so the folder in `out` has to exist. Missed
    // targets and failed probes leave the exit status at 0.
    std::ofstream(out) << figures.dump(2) << '\n';
  } catch (const std::exception& error) {
    fmt::print(stderr, "hearthline-bench: {}\n", error.what());
    return 1;
  }
}
