/*
 * Builds a mail and hands it to an SMTP relay with libcurl. SendMail passes the mail to whatever
 * function the current device holds; SendOverSmtp is the one that really connects, and reads
 * nothing from the App. It checks relay and addresses before it creates the transfer, so bad input
 * fails without a connection. The lists, the transfer and the MIME tree sit in owning pointers,
 * which free them on a throw as well.
 */
#include "platform/device/mail.h"

#include <fmt/core.h>
#include <sodium.h>

#include "platform/backend/crypto.h"
#include "platform/device/curl.h"
#include "platform/device/device.h"
#include "platform/text/text.h"

namespace device {
namespace {

using Lines = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;
using Mime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

// curl_slist_append copies the text, so the strings may go once this returns. The result owns the
// whole list.
Lines LinesOf(std::initializer_list<std::string> lines) {
  curl_slist* list = nullptr;
  for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
  return {list, curl_slist_free_all};
}

// As encoded words, in which no character of the subject can end the header line.
std::string EncodedSubject(std::string_view subject) {
  // 39 bytes become 52 base64 characters, and the marks around them add 12, which makes 64. With
  // "Subject: " before it, the first line has 73.
  constexpr int kUnitsPerWord = 13;  // At most 39 bytes, which keeps each line within 76 characters.
  const std::string valid = text::ValidUtf8(subject);
  std::vector<std::string> words;
  for (std::string_view rest = valid; !rest.empty();) {
    const std::string piece = text::Utf16Prefix(rest, kUnitsPerWord);
    char encoded[sodium_base64_ENCODED_LEN(3 * kUnitsPerWord, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(encoded, sizeof encoded, backend::Bytes(piece), piece.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    words.push_back(fmt::format("=?UTF-8?B?{}?=", static_cast<const char*>(encoded)));
    // Counted in bytes, unlike the limit above, which is in UTF-16 units.
    rest.remove_prefix(piece.size());
  }
  // A line break followed by a space continues the header. Readers drop the space between
  // neighbouring encoded words, so the pieces join up again. An empty subject gives no words and
  // an empty string.
  return text::Join(words, "\r\n ");
}

std::string Bracketed(const std::string& address) {
  if (address.empty() || address.find_first_of("<> \r\n") != address.npos) {
    throw MailError(fmt::format("\"{}\" is not a mail address", address));
  }
  return "<" + address + ">";
}

// The size is passed along, so content may hold zero bytes, and curl copies it. The returned part
// belongs to `mime` and must not be freed by itself.
curl_mimepart* AddPart(const Mime& mime, const std::string& content, const char* type) {
  curl_mimepart* part = curl_mime_addpart(mime.get());
  curl_mime_data(part, content.data(), content.size());
  curl_mime_type(part, type);
  curl_mime_encoder(part, "base64");
  return part;
}

}  // namespace

void SendMail(const SmtpRelay& relay, const Mail& mail) {
  // The host's sendMail has no default, and calling an empty std::function would throw a different
  // error.
  if (!Current().host.sendMail) throw MailError("this device cannot send mail");
  Current().host.sendMail(relay, mail);
}

void SendOverSmtp(const SmtpRelay& relay, const Mail& mail) {
  if (relay.host.empty()) throw MailError("no mail relay is configured");
  const std::string sender = Bracketed(mail.sender);
  // Both lists must live until the transfer is done: libcurl keeps the pointer to a list, whereas
  // it copies string options.
  const Lines recipients = LinesOf({Bracketed(mail.recipient)});
  const Lines headers = LinesOf(
      {"From: " + sender, "To: " + Bracketed(mail.recipient), "Subject: " + EncodedSubject(mail.subject)});

  const Curl curl = NewTransfer(fmt::format("smtp://{}:{}", relay.host, relay.port), "smtp");
  // Tied to the transfer, and declared after it so that it is freed first.
  const Mime mime(curl_mime_init(curl.get()), curl_mime_free);
  AddPart(mime, mail.body, "text/plain; charset=utf-8");
  for (const Mail::Attachment& attachment : mail.attachments) {
    // The file name is what makes mail programs list the part as an attachment.
    curl_mime_filename(AddPart(mime, attachment.content, "application/octet-stream"),
                       attachment.name.c_str());
  }

  // Makes the transfer fail when the relay offers no TLS, where a weaker setting would go on in
  // plain text.
  curl_easy_setopt(curl.get(), CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  if (!relay.authorities.empty()) {
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO, relay.authorities.c_str());
    // The default folder of authorities would otherwise still count beside the file.
    curl_easy_setopt(curl.get(), CURLOPT_CAPATH, nullptr);
  }
  curl_easy_setopt(curl.get(), CURLOPT_USERNAME, relay.account.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, relay.password.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, sender.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, mime.get());
  if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK) {
    throw MailError(fmt::format("cannot send mail through {}: {}", relay.host, curl_easy_strerror(result)));
  }
}

}  // namespace device
