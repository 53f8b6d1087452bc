/*
 * Runs the App and turns requests for input into posted touches and frames. Start builds the App
 * with its store, device and backend; a restart replaces the App but keeps the folder, the
 * settings and the Backend. Time passes only through Step, which the waits and inputs call, and
 * the wall clock is a base in `options_` plus the frames run since the start. Input goes through
 * Use, which waits for the widget, checks that a finger could reach it, posts the input and steps
 * once.
 */
#include "driver/game.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "game/scenes/scenes.h"
#include "platform/engine/scenes.h"
#include "platform/storage/store.h"
#include "platform/ui/screen.h"

namespace driver {
namespace {

constexpr const char* kEmptyScene = "Empty";
constexpr int kFramesToUncover = engine::kFramesPerSecond;

std::string NewTemporaryFolder() {
  std::string path = (std::filesystem::temp_directory_path() / "hearthline-XXXXXX").string();
  if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("cannot create " + path);
  return path;
}

// Rounds to the nearest frame, so a wait shorter than half a frame runs none.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * engine::kFramesPerSecond)); }

}  // namespace

// `ownsFolder_` must be settled before a temporary path fills `dataFolder`, after which the two
// cases look alike.
Game::Game(Options options) : options_(std::move(options)), ownsFolder_(options_.dataFolder.empty()) {
  if (ownsFolder_) options_.dataFolder = NewTemporaryFolder();
  Start();
}

Game::~Game() {
  // The App goes first, while the service it talks to still exists, and the folder last, once
  // neither is left to use it.
  app_.reset();
  backend_.reset();
  std::error_code ignored;
  if (ownsFolder_) std::filesystem::remove_all(options_.dataFolder, ignored);
}

engine::App& Game::app() {
  app_->MakeCurrent();
  return *app_;
}

void Game::Start() {
  log_.clear();
  app_ = std::make_unique<engine::App>(engine::App::Options{
      .seed = options_.seed,
      .wallClock = [this] { return utcMilliseconds(); },
      .log =
          [this](std::string_view line) {
            if (options_.printLog) fmt::print(stderr, "{}\n", line);
            log_.emplace_back(line);
          },
  });
  app_->MakeCurrent();
  // The same `settings_` object goes to every new App, which is how overrides last across
  // restarts.
  app_->Provide(settings_);
  app_->Provide(std::make_shared<storage::Store>(dataFolder()));
  device::Install(*app_, options_.platform, dataFolder());
  ConnectBackend();
  // StartGame is given this scene's name, so the scene has to be defined first.
  engine::DefineScene(kEmptyScene, [](engine::Object&) {});
  game::StartGame(kEmptyScene);
  Step();
}

void Game::SetSetting(std::string_view feature, std::string_view key, json::Value value) {
  settings_->Set(feature, key, std::move(value));
}

void Game::Restart() {
  app().Quit();
  StartAgain();
}

void Game::Crash() { StartAgain(); }

void Game::StartAgain() {
  const std::vector<std::string> faults = app_->faults;
  // Adds the frames run so far to the base while `app_` still counts them. Without this the clock
  // would fall back to the last start, because the new App counts its own frames.
  options_.utcMilliseconds = utcMilliseconds();
  app_.reset();
  Start();
  // Old faults go in front, so that `front()` in WaitUntil still names the earliest one.
  app_->faults.insert(app_->faults.begin(), faults.begin(), faults.end());
}

void Game::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    app().Step();
    // Over a real connection the service answers in real time, so the frames keep pace with it.
    if (options_.transport)
      std::this_thread::sleep_for(
          std::chrono::duration<double>(1 / (engine::kFramesPerSecond * options_.pace)));
  }
}

void Game::Wait(double seconds) { Step(FramesIn(seconds)); }

void Game::WaitUntil(const std::function<bool()>& condition, double seconds, std::string_view what) {
  app();
  // The condition is tested before the first frame and once after each: with 0 seconds it is
  // tested once and no frame runs, and with one frame's time it is tested twice. `continue` still
  // runs the Step in the loop's header.
  for (int frames = FramesIn(seconds); !condition(); Step()) {
    if (frames-- > 0) continue;
    const std::string fault = app().faults.empty() ? "" : "; first fault: " + app().faults.front();
    throw Stuck(fmt::format("waited {} s in vain for {}{}", seconds, what, fault));
  }
}

void Game::WaitForScene(std::string_view name) {
  WaitUntil([name] { return engine::FindScene(name) != nullptr; }, 30, name);
  Step();
}

void Game::SkipClock(double seconds) { options_.utcMilliseconds += std::llround(seconds * 1000); }

std::int64_t Game::utcMilliseconds() const {
  // `app_` is still empty while the App is being constructed and during StartAgain, and the clock
  // then reads the bare base. Multiplying before dividing loses less than a millisecond, however
  // many frames have run.
  return options_.utcMilliseconds + (app_ ? app_->frame() * 1000 / engine::kFramesPerSecond : 0);
}

ui::Widget& Game::Find(std::string_view path) {
  app();
  if (ui::Widget* widget = ui::TheScreen().Find(path)) return *widget;
  throw Stuck(fmt::format("there is no widget {}", path));
}

bool Game::Visible(std::string_view path) { return Find(path).visible(); }

bool Game::Reachable(std::string_view path) {
  app();
  const ui::Widget* widget = ui::TheScreen().Find(path);
  return widget && ui::TheScreen().Obstacle(*widget).empty();
}

template <class T, class Input>
void Game::Use(std::string_view path, Input input) {
  // Stops as soon as the widget is free, and gives up after one second of frames. A widget that is
  // still missing then makes Get throw, and a covered one is reported with what covers it.
  for (int frames = 0; frames < kFramesToUncover && !Reachable(path); ++frames) Step();
  T& widget = Get<T>(path);
  if (const std::string obstacle = ui::TheScreen().Obstacle(widget); !obstacle.empty()) {
    throw Stuck(fmt::format("cannot use {}: {}", path, obstacle));
  }
  ui::TheScreen().PostTouch({});
  ui::TheScreen().Post([handle = engine::Handle<T>(widget), input] { input(*handle); });
  Step();
}

void Game::Tap(std::string_view path) {
  Use<ui::Control>(path, [](ui::Control& control) {
    // A toggle has to be tried first, since whatever else comes here is cast to a button, and the
    // cast throws for any other control.
    if (auto* toggle = dynamic_cast<ui::Toggle*>(&control)) return toggle->Tap();
    const engine::Handle<ui::Button> button = dynamic_cast<ui::Button&>(control);
    button->Press();
    // Pressing may destroy the button, so the handle is tested again before the release.
    if (button) button->Release(true);
  });
}

void Game::Hold(std::string_view path, double seconds) {
  Press(path);
  Wait(seconds);
  Release(path);
}

void Game::Press(std::string_view path) {
  Use<ui::Button>(path, [](ui::Button& button) { button.Press(); });
}

void Game::Release(std::string_view path) {
  // Does not go through Use: a button that was pressed can be let go even if something has covered
  // it since.
  const engine::Handle<ui::Button> button = Get<ui::Button>(path);
  ui::TheScreen().Post([button] { button->Release(true); });
  Step();
}

void Game::Type(std::string_view path, std::string text) {
  Use<ui::Input>(path, [text](ui::Input& input) { input.Type(text); });
}

void Game::Slide(std::string_view path, float value) {
  Use<ui::Slider>(path, [value](ui::Slider& slider) { slider.Set(value); });
}

void Game::Choose(std::string_view path, int index) {
  Use<ui::Dropdown>(path, [index](ui::Dropdown& dropdown) { dropdown.Choose(index); });
}

void Game::Steer(std::string_view path, ui::Vec2 axis) {
  Use<ui::Joystick>(path,
                    [axis](ui::Joystick& stick) { axis == ui::Vec2{} ? stick.Release() : stick.Move(axis); });
}

void Game::Touch() {
  app();
  ui::TheScreen().PostTouch({});
  Step();
}

void Game::Back() {
  app();
  ui::TheScreen().PostBackKey();
  Step();
}

}  // namespace driver
