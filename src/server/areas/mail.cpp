/*
 * Lists an account's open mail and hands out the items attached to it. Mail is open while it is
 * unexpired, addressed to the account or to everyone, and has no receipt from that account.
 * Receiving adds a receipt and leaves the mail row alone, so mail to everyone stays open for the
 * others. The listing and the bulk receipt share one query, while a single receipt looks its mail
 * up by id.
 */
#include <limits>

#include "server/areas/areas.h"

namespace server {
namespace {

// Admin 0, user 1, rank 2, coupon 3; the operator sends admin and rank mail.
constexpr int kHighestMailType = 3;
constexpr int kMaxListed = 100;

// The mail of a type that the caller may still receive, newest first.
constexpr const char* kOpenMail = R"(
  SELECT id, title, korean_title, content, items, expires_at FROM mails
  WHERE type = ? AND (account_id = ? OR account_id IS NULL) AND expires_at > ?
    AND NOT EXISTS (SELECT 1 FROM mail_receipts WHERE mail_id = mails.id AND mail_receipts.account_id = ?)
  ORDER BY id DESC LIMIT ?)";

// Values bind by position, so the account goes in twice: once for the addressee, once for the
// receipt.
std::vector<Database::Row> OpenMail(Call& call, int type, int limit) {
  return call.database.Query(kOpenMail, {type, call.account, call.now, call.account, limit});
}

// Columns are read by their position in kOpenMail, so a change to its SELECT list must be matched
// here and in ReceiveAllMail.
json::Value Entry(const Database::Row& mail) {
  json::Value entry = json::Object({{"inDate", backend::ToIsoTime(mail.at(0).AsLong())},
                                    {"title", mail.at(1).AsText()},
                                    {"content", mail.at(3).AsText()},
                                    {"expirationDate", backend::ToIsoTime(mail.at(5).AsLong())},
                                    {"items", json::Parse(mail.at(4).AsText())}});
  if (!mail.at(2).IsNull()) entry.Set("postTitle", json::Object({{"ko", mail.at(2).AsText()}}));
  return entry;
}

// Refused when it was received before, also by a request that raced this one.
void Receive(Call& call, UnixMillis mail) {
  if (call.database.Execute("INSERT INTO mail_receipts VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
                            {mail, call.account, call.now}) == 0) {
    throw Refusal(status::kNotFound, "the mail has been received");
  }
}

Reply ListMail(Call& call) {
  const int type = call.args.Int("type", 0, kHighestMailType);
  json::Value list = json::Array();
  for (const Database::Row& mail : OpenMail(call, type, call.args.Int("limit", 1, kMaxListed))) {
    list.Append(Entry(mail));
  }
  return Ok(json::Object({{"postList", std::move(list)}}));
}

Reply ReceiveMail(Call& call) {
  const int type = call.args.Int("type", 0, kHighestMailType);
  const UnixMillis id = call.args.Id("inDate");
  // Receipts are not looked at here: mail received before is still found, and Receive refuses it.
  // Mail whose expires_at equals now is already expired.
  const auto mail = call.database.QueryRow(
      "SELECT items FROM mails WHERE id = ? AND type = ? AND (account_id = ? OR account_id IS NULL) "
      "AND expires_at > ?",
      {id, type, call.account, call.now});
  if (!mail) throw Refusal(status::kNotFound, "no such mail");
  Receive(call, id);
  return Ok(json::Object({{"items", json::Parse(mail->at(0).AsText())}}));
}

Reply ReceiveAllMail(Call& call) {
  const int type = call.args.Int("type", 0, kHighestMailType);
  json::Value received = json::Array();
  // No page limit as in ListMail, since the reply has no way to say that some mail was left over.
  for (const Database::Row& mail : OpenMail(call, type, std::numeric_limits<int>::max())) {
    // The receipt comes before the items are added, so mail that another request got first ends
    // the call with a refusal.
    Receive(call, mail.at(0).AsLong());
    received.Append(json::Parse(mail.at(4).AsText()));
  }
  return Ok(json::Object({{"postItems", std::move(received)}}));
}

}  // namespace

void AddMailRoutes(Routes& routes) {
  routes[backend::call::kMailList] = {Route::Access::SignedIn, Route::Effect::Reads, ListMail};
  routes[backend::call::kReceiveMail] = {Route::Access::SignedIn, Route::Effect::Writes, ReceiveMail};
  routes[backend::call::kReceiveAllMail] = {Route::Access::SignedIn, Route::Effect::Writes, ReceiveAllMail};
}

}  // namespace server
