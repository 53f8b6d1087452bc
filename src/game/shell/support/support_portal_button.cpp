#include "game/shell/support/support_portal_button.h"

#include <cstdlib>

#include "game/shell/localization/localize.h"
#include "game/shell/localization/localizing_manager.h"
#include "platform/backend/client.h"
#include "platform/content/content.h"
#include "platform/device/services.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr const char* kServerName = "rez";
constexpr ui::Color kHeaderColor{127 / 255.f, 115 / 255.f, 231 / 255.f};

// The portal reads times as the number of 100-nanosecond intervals since 1601.
std::int64_t FileTimeIn(std::int64_t minutes) {
  constexpr std::int64_t kMillisecondsBefore1970 = 11'644'473'600'000;
  constexpr std::int64_t kMillisecondsPerMinute = 60'000;
  constexpr std::int64_t kIntervalsPerMillisecond = 10'000;
  return (kMillisecondsBefore1970 + engine::UtcMilliseconds() + minutes * kMillisecondsPerMinute) *
         kIntervalsPerMillisecond;
}

device::Entries OptionalEntries(const std::string& userEmail) {
  const device::Facts& facts = device::facts();
  const backend::Client& client = backend::Client::instance();
  const bool korean = LocalizingManager::instance().languageCode == LanguageCode::KR;
  return {{"deviceId", facts.uniqueId},
          {"deviceModel", facts.model},
          {"batteryLevel", text::ToText(device::battery().level)},
          {"systemMemorySize", text::ToText(facts.systemMemorySize)},
          {"systemLanguage", facts.systemLanguage},
          {"operatingSystem", facts.operatingSystem},
          {"graphicsDeviceName", facts.graphicsDeviceName},
          {"graphicsShaderLevel", text::ToText(facts.graphicsShaderLevel)},
          {"graphicsMemorySize", text::ToText(facts.graphicsMemorySize)},
          // The portal expects these unbalanced brackets.
          {"userId", client.accountId() + "(" + client.nickname() + "){" + kServerName + ")"},
          {"userName", client.nickname()},
          {"userEmail", userEmail},
          {"applicationLanguage", korean ? "KR" : "ZH"}};
}

}  // namespace

PortalSettings PortalSettings::Load() {
  const json::Value portal = content::Settings("support_portal");
  const char* secret = std::getenv("HEARTHLINE_PORTAL_SECRET");
  return {.host = content::Settings("links")["supportPortalHost"].AsText(),
          .subDomain = portal["subDomain"].AsText(),
          .channel = portal["channel"].AsText(),
          .access_key = portal["access_key"].AsText(),
          .secret_key = secret ? secret : "",
          .brand_key1 = portal["brand_key1"].AsText(),
          .brand_key2 = portal["brand_key2"].AsText(),
          .brand_key3 = portal["brand_key3"].AsText(),
          .isSeurity = portal["isSeurity"].AsBool(),
          .tokenTime = portal["tokenTime"].AsInt(),
          .shown = portal["shown"].AsTexts(),
          .userEmail = portal["userEmail"].AsText()};
}

SupportPortalButton::SupportPortalButton(ui::Widget& parent, std::string name, PortalSettings settings)
    : Button(parent, std::move(name), [this] { OpenPortal(); }), settings_(std::move(settings)) {
  SetActive(!settings_.host.empty() && !settings_.secret_key.empty());
}

std::string SupportPortalButton::GenerateJWT(const device::Entries& data, std::string_view key) {
  return device::SignHs256Token(data, key);
}

device::Entries SupportPortalButton::CollectEntries() const {
  device::Entries entries{{"channel", settings_.channel}, {"access_key", settings_.access_key}};
  if (!settings_.isSeurity) entries.emplace_back("secret_key", settings_.secret_key);
  entries.emplace_back("brand_key1", settings_.brand_key1);
  if (!settings_.brand_key2.empty()) entries.emplace_back("brand_key2", settings_.brand_key2);
  if (!settings_.brand_key3.empty()) entries.emplace_back("brand_key3", settings_.brand_key3);
  for (auto& entry : OptionalEntries(settings_.userEmail)) {
    if (std::ranges::count(settings_.shown, entry.first) > 0) entries.push_back(std::move(entry));
  }
  return entries;
}

void SupportPortalButton::OpenPortal() const {
  const std::string address = "https://" + settings_.subDomain + "." + settings_.host + "/portals/finder";
  device::Entries entries = CollectEntries();
  if (!settings_.isSeurity) {
    return device::SupportViews::instance().OpenPortal(
        {.address = address, .entries = entries, .title = Localize("고객센터"), .headerColor = kHeaderColor});
  }
  entries.emplace_back("exp", std::to_string(FileTimeIn(settings_.tokenTime)));
  device::OpenBrowser(address + "?jwt=" + GenerateJWT(entries, settings_.secret_key));
}

}  // namespace game
