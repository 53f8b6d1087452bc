/*
 * Holds the text table and answers lookups in the current language. Built-in texts are read at
 * construction and downloaded ones by ReadServerString, and both share one index that points into
 * their lists. Raising the screen's `language` counter makes the layouts fetch their labels again,
 * so it goes up whenever the texts or the language change.
 */
#include "game/shell/localization/localizing_manager.h"

#include "game/shell/localization/localize.h"
#include "game/tables/csv_reader.h"
#include "platform/content/content.h"
#include "platform/device/device.h"
#include "platform/storage/storage.h"
#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

namespace game {
namespace {

// A stored choice wins over the device's language, unless its number lies outside the known
// languages. The result is used as an index, so it must be in range.
LanguageCode StartingLanguage() {
  // Chinese, ChineseSimplified or ChineseTraditional.
  const bool deviceIsChinese = device::facts().systemLanguage.starts_with("Chinese");
  const LanguageCode ofDevice = deviceIsChinese ? LanguageCode::ZH : LanguageCode::KR;
  const LanguageCode chosen =
      storage::Load(storage::kPreferences, LocalizingManager::kLanguagePreference, ofDevice);
  return Code(chosen) >= 0 && Code(chosen) < kLanguageCount ? chosen : ofDevice;
}

std::string WithLineBreaks(const std::string& cell) {
  constexpr std::string_view kLineBreak = "{NewLine}";
  return text::Contains(cell, kLineBreak) ? text::Replace(cell, kLineBreak, "\n") : cell;
}

}  // namespace

// The built-in texts are read here, so that whatever is constructed next can already use them.
LocalizingManager::LocalizingManager() {
  const json::Value settings = content::Settings("localization");
  localStringDirectory = settings["localStringDirectory"].AsText();
  serverStringDirectory = settings["serverStringDirectory"].AsText();
  ipListDirectory = settings["ipListDirectory"].AsText();
  addressEchoServer = settings["addressEchoServer"].AsText();
  localizeLogos = settings["localizeLogos"].AsTexts();
  engine::Guard([this] { languageCode = StartingLanguage(); });
  engine::Guard(
      [this] { ReadEntries(CSVReader::ReadResource(localStringDirectory), loginLocalizeStrings_); });
  ui::TheScreen().translate = [](std::string_view slug) { return Localize(slug); };
  ++ui::TheScreen().language;
}

// The fixed labels of layouts are asked for again when the language has changed.
void LocalizingManager::OnFrame() {
  // Stores the new language while comparing the old one, so a change raises the counter once. Code
  // may therefore simply assign languageCode.
  if (std::exchange(shownLanguage_, languageCode) != languageCode) ++ui::TheScreen().language;
}

void LocalizingManager::ReadServerString() {
  // Read before anything is cleared, so the old texts survive if reading throws.
  const Sheet sheet = CSVReader::Read(serverStringDirectory);
  // The index keys are views into these entries and have to go before the strings do. Built-in
  // texts stay.
  for (const LocalizeString& entry : localizeStrings_) reference_.erase(entry.slug);
  localizeStrings_.clear();
  ReadEntries(sheet, localizeStrings_);
  ++ui::TheScreen().language;
}

void LocalizingManager::ReadEntries(const Sheet& sheet, std::vector<LocalizeString>& entries) {
  // The table points into the entries, so they must not move.
  entries.reserve(sheet.size());
  reference_.reserve(reference_.size() + sheet.size());
  for (const SheetRow& row : sheet) {
    const std::string& slug = row.Text("slug");
    // The index covers both lists, so a downloaded text cannot replace a built-in one either.
    if (reference_.contains(slug)) row.Fail("slug", slug + " is already in the text table");
    entries.push_back({slug, {WithLineBreaks(row.Text("kr")), WithLineBreaks(row.Text("zh"))}});
    // The key must view the stored slug, not the sheet's, which is gone after reading.
    reference_.emplace(entries.back().slug, &entries.back());
  }
}

// The pointer leads into the table; one to a downloaded text is invalid after the next
// ReadServerString.
const std::string* LocalizingManager::Find(std::string_view slug) const {
  const auto found = reference_.find(slug);
  return found == reference_.end() ? nullptr : &found->second->strings.at(Code(languageCode));
}

std::string LocalizingManager::GetLocalizeString(std::string_view slug) const {
  const std::string* localized = Find(slug);
  return localized ? *localized : std::string(slug);
}

void LocalizingManager::SetLogo() {
  for (const auto& logo : {loadingLogo, loginLogo}) {
    // Either handle may be empty, for example before the login scene has entered its logo.
    if (logo) logo->picture = localizeLogos.at(Code(languageCode));
  }
}

}  // namespace game
