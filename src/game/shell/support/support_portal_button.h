#pragma once

#include "platform/device/web.h"
#include "platform/ui/controls.h"

namespace game {

// The game's account with the help desk.
struct PortalSettings {
  // From content/settings/support_portal.json and the link "supportPortalHost". The signing key is in no file
  // of the game: it comes from the environment variable HEARTHLINE_PORTAL_SECRET.
  static PortalSettings Load();

  std::string host;
  std::string subDomain;
  std::string channel = "mobile_sdk";
  std::string access_key, secret_key;
  std::string brand_key1, brand_key2, brand_key3;
  // Whether the entries travel as a signed token in the browser, or with the key in a web view.
  bool isSeurity = true;
  // The token's life, in minutes.
  int tokenTime = 0;
  // The names of the optional entries that are sent, such as "deviceModel".
  std::vector<std::string> shown;
  std::string userEmail;
};

// Opens the support portal, telling it who asks. It is hidden until a host and a signing key are set.
class SupportPortalButton : public ui::Button {
 public:
  SupportPortalButton(ui::Widget& parent, std::string name, PortalSettings settings);

  static std::string GenerateJWT(const device::Entries& data, std::string_view key);

 private:
  void OpenPortal() const;
  device::Entries CollectEntries() const;

  const PortalSettings settings_;
};

}  // namespace game
