#pragma once

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/content/content.h"
#include "platform/device/device.h"
#include "platform/engine/app.h"
#include "platform/ui/controls.h"

namespace backend {
class Transport;
}  // namespace backend

namespace server {
class Faults;
class LocalService;
}  // namespace server

namespace driver {

// The player could not do what was asked: a missing or covered widget, or something that never happened.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The real game without a screen, played through its widgets. Tests, the gallery and the simulated player all
// use it. Its App is the current one from construction on, and again after any call, so the caller may also
// reach into managers between frames.
class Game {
 public:
  struct Options {
    // Empty: a temporary folder that goes with this object.
    std::string dataFolder;
    std::uint64_t seed = 1;
    // The wall clock starts here, Wednesday 2027-01-13 at noon in Korea, and moves with the frames.
    std::int64_t utcMilliseconds = 1799809200000;
    bool printLog = false;
    device::Platform platform = device::Platform::Android;
    // Makes this a second device on that game's backend service, which must outlive it. By default a game has
    // a service of its own, in its data folder.
    Game* sameServerAs = nullptr;
    // Makes the game talk to another service, such as a real server, over what this returns. Such a game has
    // no `server()` or `network()` of its own.
    std::function<std::unique_ptr<backend::Transport>()> transport;
    // Over such a line, how many times as fast as real time the frames may run.
    double pace = 1;
  };

  Game() : Game(Options{}) {}
  explicit Game(Options options);
  ~Game();

  engine::App& app();
  const std::string& dataFolder() const { return options_.dataFolder; }
  // The console lines since the last start.
  const std::vector<std::string>& log() const { return log_; }

  // A game starts, and restarts, in an empty scene. From there it takes either the player's road, through the
  // widgets, or the shortcuts below.

  // The login scene, as the program opens it.
  void OpenTitle();
  // From the title until it waits for a touch. Whatever is asked on the way is accepted: the download, a
  // guest account, the server's copy, the terms without push notices, this family name and the first group.
  void PassTitle(const std::string& familyName = "화롯가");
  // Touches the title, and waits until the next scene is uncovered.
  void LeaveTitle();
  // On the creation screen: names the character as it stands.
  void NameCharacter(const std::string& nickname);
  // On the select screen: enters the main scene with the selected character.
  void StartAdventure();
  // All of these, with a new character of that class unless the account has one.
  void PlayFromTitle(int playerClass = 0, const std::string& familyName = "화롯가");

  // Signs in as this device's guest and gives the account a family name, without the login screen. It keeps a
  // sign-in that was already made.
  void SignIn();
  // Downloads the sheets and texts, unless that has been done.
  void LoadCharts();
  // Writes the save files of a new character.
  void CreateCharacter(int slot, int playerClass = 0);
  void EnterCharacterSelect();
  // The shortest road into the main scene, for whatever is not about signing in: with a new character of that
  // class in that slot, or with the one that is there. It returns with the character standing on its map.
  void EnterMainScene(int playerClass = 0, int slot = 0);
  // The same, but as a player meets it: it returns as the scene starts, a new character sets off for the
  // first NPC, and time away is offered its reward.
  void LoadMainScene(int playerClass = 0, int slot = 0);
  // Steps until no map is being loaded.
  void WaitForMap();
  // Puts `value` in place of a key of content/settings/<feature>.json, from now on and across restarts. Most
  // windows read their settings when they are made: set it before the scene that has them starts.
  void SetSetting(std::string_view feature, std::string_view key, json::Value value);
  // Quits and starts again on the same folder; `Crash` does so without any warning to the game. Faults carry
  // over.
  void Restart();
  void Crash();

  void Step(int frames = 1);
  void Wait(double seconds);
  // Throws `Stuck` when the condition does not come true within `seconds`.
  void WaitUntil(const std::function<bool()>& condition, double seconds = 30,
                 std::string_view what = "a condition");
  void WaitForScene(std::string_view name);
  // Moves the wall clock without running any frame.
  void SkipClock(double seconds);
  std::int64_t utcMilliseconds() const;

  // The backend service (server/local/local_service.h): `server().Operate()` does what an operator can. Its
  // clock is the latest wall clock of its games, until `server().SetTime` moves it away from theirs.
  server::LocalService& server();
  // This device's line to it (server/local/faults.h): fails, delays, drops and records calls, also across
  // restarts.
  server::Faults& network();
  // Steps until no call is under way and every callback has run.
  void WaitForReplies(double seconds = 30);

  // Input. Each first gives animations a second to uncover the widget, throws `Stuck` if a finger still could
  // not use it, and runs the frame that applies the input.
  void Tap(std::string_view path);
  void Hold(std::string_view path, double seconds);
  void Press(std::string_view path);
  void Release(std::string_view path);
  void Type(std::string_view path, std::string text);
  void Slide(std::string_view path, float value);
  void Choose(std::string_view path, int index);
  // A zero axis lets the joystick go.
  void Steer(std::string_view path, ui::Vec2 axis);
  // Anywhere, on no widget.
  void Touch();
  void Back();

  bool Visible(std::string_view path);
  bool Reachable(std::string_view path);
  const std::string& Text(std::string_view path) { return Get<ui::Text>(path).text; }
  template <class T = ui::Widget>
  T& Get(std::string_view path) {
    if (auto* widget = dynamic_cast<T*>(&Find(path))) return *widget;
    throw Stuck(fmt::format("{} is a widget of another kind", path));
  }

 private:
  struct Backend;

  void Start();
  void ConnectBackend();
  void StartAgain();
  void WaitForLoadingScreen();
  ui::Widget& Find(std::string_view path);
  template <class T, class Input>
  void Use(std::string_view path, Input input);

  Options options_;
  bool ownsFolder_;
  std::vector<std::string> log_;
  std::shared_ptr<Backend> backend_;
  std::shared_ptr<content::SettingOverrides> settings_ = std::make_shared<content::SettingOverrides>();
  std::unique_ptr<engine::App> app_;
};

}  // namespace driver
