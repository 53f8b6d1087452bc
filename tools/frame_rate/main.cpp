/*
 * Runs a crowded fight in a real window without pausing between frames, times each pass of
 * stepping, syncing, drawing and event handling, and prints the rate, median and slowest frame.
 * `main` prepares the process and creates the Qt application before `Measure` opens the window.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <numeric>

#include "desktop/window/game_window.h"
#include "desktop/window/window_size.h"
#include "driver/crowd.h"
#include "platform/engine/app.h"

namespace {

constexpr int kWarmUpFrames = 30;

// Steps and draws as fast as it can, and returns the seconds that each picture took.
std::vector<double> Measure(const std::string& map, QSize size, double seconds) {
  engine::App app;
  app.MakeCurrent();
  driver::LoadCrowd(map);
  desktop::GameWindow window(size);
  window.Watch(&app);
  window.ShowAndWait();

  std::vector<double> times;
  // The first frame has no measured predecessor, so it advances by one engine step.
  double last = engine::kStep, total = 0;
  QElapsedTimer clock;
  for (int frame = 0; total < seconds; ++frame) {
    clock.start();
    // The game moves on by the time the previous frame took, so it keeps pace with the clock
    // however slow drawing is.
    app.Advance(last);
    window.Sync();
    window.Draw();
    QCoreApplication::processEvents();
    last = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    // Warm-up frames count towards neither the list nor the limit, so the loop can't end before
    // one frame is kept.
    if (frame >= kWarmUpFrames) total += times.emplace_back(last);
  }
  if (!app.faults.empty()) throw std::runtime_error(app.faults.front());
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  std::string map = "Field_1", size = "1280x720";
  double seconds = 10;
  CLI::App commandLine("Measures how fast a fight of 33 figures is drawn.");
  commandLine.add_option("--map", map, "Where they fight")->capture_default_str();
  commandLine.add_option("--size", size, "The window's size")->capture_default_str();
  commandLine.add_option("--seconds", seconds, "How long to measure")->check(CLI::PositiveNumber);
  CLI11_PARSE(commandLine, argc, argv);

  try {
    desktop::GameWindow::PrepareProcess();
    const QGuiApplication application(argc, argv);
    std::vector<double> times = Measure(map, desktop::ParseWindowSize(size), seconds);
    // Sorted for the median and the slowest. With 600 frames in 10 seconds the rate is 60, and the
    // median is index 300.
    std::ranges::sort(times);
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("{} at {}: {:.1f} frames/s; median frame {:.1f} ms, slowest {:.1f} ms; machine load {:.1f}\n",
               map, size, times.size() / std::accumulate(times.begin(), times.end(), 0.0),
               times[times.size() / 2] * 1000, times.back() * 1000, load);
  } catch (const std::exception& error) {
    fmt::print(stderr, "hearthline-frame-rate: {}\n", error.what());
    return 1;
  }
}
