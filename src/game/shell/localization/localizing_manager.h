#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/object.h"

namespace ui {
class Image;
}

namespace game {

class LocalizingText;
class SheetRow;

enum class LanguageCode { KR, ZH };
inline constexpr int kLanguageCount = 2;

// The text table and the current language, for the whole run. Most callers only need `Localize`.
class LocalizingManager : public engine::Manager<LocalizingManager> {
 public:
  struct LocalizeString {
    std::string slug;
    // By `LanguageCode`.
    std::array<std::string, kLanguageCount> strings;
  };
  // Dotted IPv4 addresses.
  struct IpBandwidth {
    std::string start;
    std::string end;
  };
  enum class CountryCode { KR, TW };

  // The device preference that holds the language chosen in the settings.
  static constexpr std::string_view kLanguagePreference = "LanguageSetting";

  LocalizingManager();

  // A slug that the table lacks comes back unchanged.
  std::string GetLocalizeString(std::string_view slug) const;
  // The slug's text in the current language, or null.
  const std::string* Find(std::string_view slug) const;
  // Replaces the downloaded texts with those of the chart store. Throws for a slug that is there twice.
  void ReadServerString();
  void SetLogo();
  // Looks the device's public address up in the address ranges. It blocks while it asks for that address.
  CountryCode GetCountryCode();

  LanguageCode languageCode = LanguageCode::KR;
  std::string localStringDirectory;
  std::string serverStringDirectory;
  std::string ipListDirectory;
  // The server whose page GetIP.php answers with the caller's address; empty for none.
  std::string addressEchoServer;
  // The labels that a change of language redraws at once.
  std::vector<engine::Handle<LocalizingText>> forceLocalizingTexts;
  // The loading screen and the login scene each enter their logo here.
  engine::Handle<ui::Image> loadingLogo, loginLogo;
  // Pictures, by `LanguageCode`.
  std::vector<std::string> localizeLogos;

  const std::vector<LocalizeString>& loginLocalizeStrings() const { return loginLocalizeStrings_; }
  const std::vector<LocalizeString>& localizeStrings() const { return localizeStrings_; }

 private:
  void OnFrame() override;
  void ReadEntries(const std::vector<SheetRow>& sheet, std::vector<LocalizeString>& entries);

  std::vector<LocalizeString> loginLocalizeStrings_;
  std::vector<LocalizeString> localizeStrings_;
  // Keys and values point into the two lists.
  std::unordered_map<std::string_view, const LocalizeString*> reference_;
  LanguageCode shownLanguage_ = LanguageCode::KR;
};

}  // namespace game
