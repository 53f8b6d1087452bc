/*
 * Reads the command line, sets up the process and runs the game loop. main fills an Options value,
 * and Play builds everything from it: Qt first, then the App with its store, device, backend and
 * speaker, and last the window and the first scene. A standard exception thrown in Play ends in
 * main as one line on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <random>

#include "desktop/audio/speaker.h"
#include "desktop/network/install_backend.h"
#include "desktop/window/game_loop.h"
#include "desktop/window/game_window.h"
#include "desktop/window/window_size.h"
#include "game/scenes/scenes.h"
#include "platform/device/device.h"
#include "platform/storage/store.h"

namespace {

// The defaults hold for options that are not given. An empty `server.url` picks the built-in
// server, and an empty `dataFolder` the default folder.
struct Options {
  std::string dataFolder;
  std::string size = "1280x720";
  std::string platform = "android";
  std::string scene = "login";
  desktop::ServerAddress server;
};

device::Host DesktopHost(const Options& options) {
  device::Host host = device::LinuxHost();
  // The built-in server needs no network, so a machine without one must not be refused anything.
  if (options.server.url.empty()) host.internetReachable = [] { return true; };
  host.copyToClipboard = [](const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  };
  host.openBrowser = [](const std::string& address) {
    QDesktopServices::openUrl(QString::fromStdString(address));
  };
  return host;
}

void Play(const Options& options, char* program) {
  const QSize size = desktop::ParseWindowSize(options.size);
  desktop::GameWindow::PrepareProcess();
  // QGuiApplication keeps a reference to this count, so it is a local that outlives the
  // application. A count of 1 shows Qt the program's name alone and keeps the game's own options
  // away from it.
  int argumentCount = 1;
  const QGuiApplication application(argumentCount, &program);

  // The base folder is settled first and then narrowed by server, so --data and --server work
  // together. The store, the device and the backend must all get this same folder.
  const std::string dataFolder = desktop::DataFolderForServer(
      options.dataFolder.empty() ? storage::DefaultDataFolder() : options.dataFolder, options.server.url);
  engine::App app({.seed = std::random_device()()});
  app.MakeCurrent();
  app.Provide(std::make_shared<storage::Store>(dataFolder));
  // value() throws when there is no such platform; the IsMember check in main lets four names
  // through.
  device::Install(app, device::PlatformNamed(options.platform).value(), dataFolder, DesktopHost(options));
  desktop::InstallBackend(app, dataFolder, options.server);
  app.Provide(std::make_shared<desktop::Speaker>());

  // Locals are destroyed in reverse order, so the window goes before the App, and the App before
  // the QGuiApplication.
  desktop::GameWindow window(size);
  game::StartGame(options.scene == "tutorial" ? game::kTutorialScene : game::kLoginScene);
  desktop::GameLoop(app, window).Run();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App commandLine("Hearthline, an online idle action RPG.", "hearthline");
  commandLine.set_version_flag("--version", "Hearthline " HEARTHLINE_VERSION);
  commandLine
      .add_option("--data", options.dataFolder, "Where saves are kept (default $XDG_DATA_HOME/hearthline)")
      ->type_name("DIR");
  commandLine.add_option("--size", options.size, "The window's size (default 1280x720)")->type_name("WxH");
  commandLine.add_option("--server", options.server.url, "A server to play on, instead of the built-in one")
      ->type_name("URL");
  commandLine.add_option("--ca-file", options.server.authorityFile, "A certificate to trust for that server")
      ->type_name("FILE");
  commandLine.add_option("--platform", options.platform, "Whose sign-in, store and ads to stand in for")
      ->check(CLI::IsMember({"android", "ios", "desktop", "editor"}));
  commandLine.add_option("--scene", options.scene, "Where to start; the tutorial is a practice ground")
      ->check(CLI::IsMember({"login", "tutorial"}));
  // The macro returns from main by itself on a bad option and after --help or --version, so Play
  // is not reached then.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    Play(options, argv[0]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "hearthline: {}\n", error.what());
    return 1;
  }
}
