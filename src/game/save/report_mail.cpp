/*
 * Gathers the account's save files and some facts about the player and device into one mail, and
 * sends it through the relay named in the settings. `DataSend` is the way in for errors and wraps
 * its texts for `SendSaveReport`, which does the work for both kinds of report.
 */
#include "game/save/report_mail.h"

#include <cstdlib>

#include "game/save/data_manager.h"
#include "game/save/frequent_data_manager.h"
#include "platform/backend/client.h"
#include "platform/content/content.h"
#include "platform/device/device.h"
#include "platform/device/mail.h"

namespace game {
namespace {

device::SmtpRelay ConfiguredRelay() {
  const json::Value settings = content::Settings("save")["reportMail"];
  // `getenv` returns null when the variable is not set, and a string must not be built from null,
  // hence the fallback to an empty text below.
  const char* password = std::getenv("HEARTHLINE_REPORT_PASSWORD");
  return {.host = settings["host"].AsText(),
          .port = settings["port"].AsInt(),
          .account = settings["mailbox"].AsText(),
          .password = password ? password : "",
          .authorities = settings["authorities"].AsText()};
}

// The guest id is added only on Android, and the error text only elsewhere. On Android an error
// still shows through its title in the subject.
std::string Body(const std::optional<ReportedError>& error) {
  const backend::Client& client = backend::Client::instance();
  std::string body = "________\n\nUserIndate : " + client.accountId();
  if (device::IsAndroid() && !client.guestId().empty()) body += "\n\nUserGuestID : " + client.guestId();
  body += "\n\nUserNickname : " + client.nickname();
  body += "\n\nDevice Model : " + device::facts().model;
  body += "\n\nDevice OS : " + device::facts().operatingSystem;
  if (error && !device::IsAndroid()) body += "\n\nException : " + error->text;
  return body + "\n\n________";
}

// Damaged files go too, as they are: they are what support most wants to see.
std::vector<device::Mail::Attachment> SaveFiles() {
  std::vector<device::Mail::Attachment> attachments;
  const auto attach = [&attachments](const std::string& path) {
    // Files that do not exist are skipped, as for an empty slot. The attachment is named by the
    // last part of the path; without a slash the whole path is used, since `npos` + 1 is 0.
    if (storage::FileExists(path))
      attachments.push_back({path.substr(path.rfind('/') + 1), storage::LoadRaw(path)});
  };
  const DataManager& data = DataManager::instance();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    for (const std::string_view name : kSlotFileNames)
      attach(data.SlotFolder(slot) + "/" + std::string(name));
  }
  attach(data.familySaveFile);
  attach(data.rankingSaveFile);
  return attachments;
}

}  // namespace

void SendSaveReport(const std::optional<ReportedError>& error) {
  // Must come before the files are read, or the mail would lack the writes still waiting in the
  // cache. A failed flush does not throw, so the report is sent even then.
  FrequentDataManager::SyncAll();
  const device::SmtpRelay relay = ConfiguredRelay();
  const std::string title = error ? "(" + error->title + ")" : "";
  // The mailbox writes to itself. For the nickname "Mina" and the title "Load" the subject is
  // "Mina 세이브 파일(Load)".
  device::SendMail(relay, {.sender = relay.account,
                           .recipient = relay.account,
                           .subject = backend::Client::instance().nickname() + " 세이브 파일" + title,
                           .body = Body(error),
                           .attachments = SaveFiles()});
}

// The text comes first here, but the title comes first in `ReportedError`.
void DataManager::DataSend(const std::string& exeption, const std::string& title) {
  SendSaveReport(ReportedError{title, exeption});
}

}  // namespace game
