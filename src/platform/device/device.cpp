#include "platform/device/device.h"

#include "platform/device/stand_ins.h"
#include "platform/engine/environment.h"
#include "platform/text/text.h"

namespace device {

std::optional<Platform> PlatformNamed(std::string_view name) {
  if (name == "android") return Platform::Android;
  if (name == "ios") return Platform::Ios;
  if (name == "desktop") return Platform::Desktop;
  if (name == "editor") return Platform::Editor;
  return std::nullopt;
}

void Display::UseFullQuality() {
  targetFrameRate = engine::kFramesPerSecond;
  engine::Graphics& graphics = engine::Use<engine::Graphics>();
  graphics.renderScale = 1;
  graphics.textureLimit = 0;
}

void Install(engine::App& app, Platform platform, const std::string& dataFolder, Host host) {
  const engine::App::Scope scope(app);
  app.Provide(std::make_shared<Device>(Device{.platform = platform, .host = std::move(host)}));
  ProvideStandIns(app, dataFolder);
}

void CopyToClipboard(const std::string& text) {
  // Recorded first, so the text is kept even if the host's function throws.
  Current().clipboard = text;
  Current().host.copyToClipboard(text);
}

void OpenBrowser(const std::string& address) {
  const std::string lower = text::ToLower(address);
  if (!lower.starts_with("https://") && !lower.starts_with("http://")) {
    throw std::invalid_argument("not a web address: " + address);
  }
  Current().browserAddress = address;
  Current().host.openBrowser(address);
}

}  // namespace device
