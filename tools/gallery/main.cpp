/*
 * Chooses the runs, shares them among worker processes and reports the faults of each.
 * WorkInProcesses prepares the list and a shared counter, then either works itself or forks; each
 * worker opens one window in Work and draws runs from the counter, and Perform plays one of them
 * on a new game. The results come back as exit codes, so the program ends with 0 only when no run
 * had a fault.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <QDir>
#include <QGuiApplication>
#include <atomic>
#include <thread>

#include "desktop/window/game_window.h"
#include "desktop/window/window_size.h"
#include "gallery/gallery.h"
#include "gallery/warnings.h"
#include "platform/storage/storage.h"

namespace {

struct Options {
  std::string folder = "build/gallery";
  std::vector<std::string> names;
  std::string size = "1280x720";
  std::string language;
  // Half the hardware threads, kept between 1 and 6: 8 threads give 4 jobs, and an unknown count,
  // reported as 0, gives 1.
  int jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 6u));
};

struct Run {
  const gallery::Entry* entry;
  bool chinese;
};

// A worker takes a second or so to start, which a few runs would not win back.
constexpr int kRunsPerWorker = 6;

// Names match as substrings, so "skill" picks skill_book and skills_hunter alike. With no name
// each entry is taken, and with no language each gives two runs, Korean first.
std::vector<Run> ChooseRuns(const Options& options) {
  std::vector<Run> runs;
  for (const gallery::Entry* entry : gallery::Entry::All()) {
    const auto matches = [entry](const std::string& name) {
      return entry->name.find(name) != std::string::npos;
    };
    if (!options.names.empty() && std::ranges::none_of(options.names, matches)) continue;
    if (options.language != "zh") runs.push_back({entry, false});
    if (options.language != "kr") runs.push_back({entry, true});
  }
  if (runs.empty()) throw std::runtime_error("no entry has such a name");
  return runs;
}

std::vector<std::string> Perform(const Run& run, desktop::GameWindow& window, const std::string& folder) {
  driver::Game game;
  gallery::Stage stage(window, game, run.entry->name, run.chinese, folder);
  std::vector<std::string> faults;
  try {
    // The language is saved before Restart, so the game that then starts can read it.
    storage::Save(storage::kPreferences, "LanguageSetting", run.chinese ? 1 : 0);
    game.Restart();
    run.entry->script(stage, game);
  } catch (const std::exception& error) {
    // An exception ends only this run. It becomes a fault beside those the stage and the app had
    // already gathered, and the worker goes on.
    faults.push_back(error.what());
  }
  faults.insert(faults.end(), stage.faults().begin(), stage.faults().end());
  faults.insert(faults.end(), game.app().faults.begin(), game.app().faults.end());
  return faults;
}

// Performs runs in one window until none is left. Returns whether all of them were clean.
bool Work(const Options& options, const std::vector<Run>& runs, std::atomic<int>& next, char* program) {
  // Qt needs the argument count and the argument itself for as long as the application lives, so
  // both are declared outside it.
  int argumentCount = 1;
  const QGuiApplication application(argumentCount, &program);
  gallery::Warnings warnings;
  desktop::GameWindow window(desktop::ParseWindowSize(options.size));
  window.ShowAndWait();
  bool clean = true;
  // The increment is atomic across processes, so no two workers get the same run. Each worker
  // stops at its first index past the end, which leaves the counter above the number of runs.
  for (int index = next++; index < std::ssize(runs); index = next++) {
    const Run& run = runs[index];
    std::vector<std::string> faults = Perform(run, window, options.folder);
    std::ranges::move(warnings.Take(), std::back_inserter(faults));
    std::string report = fmt::format("{} {} ({})\n", faults.empty() ? "ok  " : "FAIL", run.entry->name,
                                     run.chinese ? "zh" : "kr");
    for (const std::string& fault : faults) report += "       " + fault + "\n";
    // The report is put together first and flushed at once, to keep the lines of one run together
    // while other workers print.
    fmt::print("{}", report);
    std::fflush(stdout);
    clean = clean && faults.empty();
  }
  return clean;
}

bool WorkInProcesses(const Options& options, char* program) {
  const std::vector<Run> runs = ChooseRuns(options);
  // Called before a worker starts, so that an exception over the size reaches main once rather
  // than ending each worker.
  desktop::ParseWindowSize(options.size);
  desktop::GameWindow::PrepareProcess();
  QDir().mkpath(QString::fromStdString(options.folder));

  // An ordinary variable would be copied by fork and each worker would perform the whole list; a
  // shared mapping gives them one counter.
  void* shared =
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error("out of memory");
  auto& next = *new (shared) std::atomic<int>(0);
  // 50 runs with 4 jobs give 50 / 6 = 8, cut to 4; 5 runs give 0, raised to 1. The clamp needs at
  // least one job, which the option's check ensures.
  const int workers = std::clamp(static_cast<int>(runs.size()) / kRunsPerWorker, 1, options.jobs);
  if (workers == 1) return Work(options, runs, next, program);
  for (int i = 0; i < workers; ++i) {
    // The child leaves through exit, or it would go on with the loop and fork workers of its own.
    // The Qt application is created inside Work, after the fork, so no process inherits one.
    if (fork() == 0) std::exit(Work(options, runs, next, program) ? 0 : 1);
  }
  bool clean = true;
  // wait returns -1 once no child is left, which ends the loop. A status other than 0 means a
  // fault or a death by signal.
  for (int status = 0; wait(&status) > 0; clean = clean && status == 0) {
    if (WIFSIGNALED(status)) fmt::print("FAIL a worker died of signal {}\n", WTERMSIG(status));
  }
  // The counter tells whether the list was used up, so runs that no worker took also count as a
  // failure.
  return clean && next >= std::ssize(runs);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App commandLine("Saves a picture of each window and scene, and checks what they show.");
  commandLine.add_option("DIR", options.folder, "Where the pictures go");
  commandLine.add_option("NAME", options.names, "Only the entries whose names contain one of these");
  commandLine.add_option("--size", options.size, "The pictures' size (default 1280x720)")->type_name("WxH");
  commandLine.add_option("--language", options.language, "Only this language")
      ->check(CLI::IsMember({"kr", "zh"}));
  commandLine.add_option("--jobs", options.jobs, "The most windows at work at once")
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(commandLine, argc, argv);

  try {
    return WorkInProcesses(options, argv[0]) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "hearthline-gallery: {}\n", error.what());
    return 1;
  }
}
