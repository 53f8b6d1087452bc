#pragma once

#include <optional>
#include <string>

namespace game {

// What went wrong, for a report that the game sends by itself.
struct ReportedError {
  std::string title;
  std::string text;
};

// Mails all save files of the account to support; the report button of the settings calls it without an
// error. It blocks, and throws `device::MailError` when the mail was not taken.
//
// The relay is "reportMail" in content/settings/save.json. Its password is in no file of the game: it comes
// from the environment variable HEARTHLINE_REPORT_PASSWORD.
void SendSaveReport(const std::optional<ReportedError>& error = std::nullopt);

}  // namespace game
