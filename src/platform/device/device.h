#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/app.h"

// The machine that the game runs on. The services of other companies (sign-in, payment, ads, push) are in the
// other headers of this folder.
namespace device {

struct Mail;
struct SmtpRelay;

// Which of the game's platform roads runs. It need not be the system that the program really runs on.
enum class Platform { Android, Ios, Desktop, Editor };

// "android", "ios", "desktop" or "editor".
std::optional<Platform> PlatformNamed(std::string_view name);

struct Battery {
  enum class Status { Unknown, Charging, Discharging, NotCharging, Full };

  // 0 to 1. A machine without a battery reads as full.
  float level = 1;
  Status status = Status::Full;
};

// What support is told about the machine. Memory is in megabytes, and 0 is unknown.
struct Facts {
  std::string uniqueId = "unknown";
  std::string model = "unknown";
  std::string operatingSystem = "unknown";
  std::string systemLanguage = "Unknown";
  std::string graphicsDeviceName = "unknown";
  int systemMemorySize = 0;
  int graphicsShaderLevel = 0;
  int graphicsMemorySize = 0;
};

// What the game asks of the window. Resolution and texture size are in `engine::Graphics`.
struct Display {
  // Pictures a second; 0 is as many as the screen shows. The game's own step does not depend on it.
  int targetFrameRate = 0;
  bool neverSleep = false;
  // Nothing of the world is shown, such as behind the power-save screen: a few pictures a second will do.
  bool drowsy = false;
  static constexpr int kDrowsyFrameRate = 2;

  // 60 frames a second at the full size, with full-size pictures.
  void UseFullQuality();
};

struct WebResponse {
  // No connection, or an error status.
  bool failed = true;
  std::string body;
};

// The ways out of the program. As they start, they lead nowhere: a machine that is online and fully charged,
// and on which every mail and web request fails. The desktop program fills in the real ones, and a test those
// it needs.
struct Host {
  Facts facts;
  std::function<bool()> internetReachable = [] { return true; };
  std::function<Battery()> battery = [] { return Battery(); };
  std::function<void(const std::string&)> copyToClipboard = [](const std::string&) {};
  std::function<void(const std::string&)> openBrowser = [](const std::string&) {};
  // Both block. The second is called on another thread.
  std::function<void(const SmtpRelay&, const Mail&)> sendMail;
  std::function<WebResponse(const std::string&)> webGet = [](const std::string&) { return WebResponse(); };
  // The first IPv4 address of the machine's own name; empty for none. It may block.
  std::function<std::string()> ownAddress = [] { return std::string(); };
};

// All the real forms but clipboard and browser, which need the window system.
Host LinuxHost();

struct Device {
  Platform platform = Platform::Android;
  Host host;
  Display display;
  // What was last handed to the clipboard, and to the browser.
  std::string clipboard;
  std::string browserAddress;
};

// Gives the App its device, and stand-ins for the services of other companies.
void Install(engine::App& app, Platform platform, const std::string& dataFolder, Host host = {});

inline Device& Current() { return engine::Use<Device>(); }
inline Platform platform() { return Current().platform; }
inline bool IsAndroid() { return platform() == Platform::Android; }
inline bool IsIos() { return platform() == Platform::Ios; }
inline bool IsEditor() { return platform() == Platform::Editor; }
inline Display& display() { return Current().display; }
inline const Facts& facts() { return Current().host.facts; }
inline Battery battery() { return Current().host.battery(); }
inline bool InternetReachable() { return Current().host.internetReachable(); }

void CopyToClipboard(const std::string& text);
// Throws for an address that is not http or https, which the system might hand to any program.
void OpenBrowser(const std::string& address);

}  // namespace device
