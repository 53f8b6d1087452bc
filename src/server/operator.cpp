/*
 * Carries out an operator's commands on the database of a running service. Input that can be
 * judged by itself is checked first; what depends on stored rows is checked inside the transaction
 * that changes them. Commands that also have to reach connected clients go through the service's
 * `CommitAndPush`, and the others through `Write` or `Read`. Failures are thrown as errors with a
 * message for the operator.
 */
#include "server/operator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <regex>

#include "platform/content/content.h"
#include "server/areas/areas.h"
#include "server/areas/tokens.h"
#include "server/first_start.h"
#include "server/seed/population.h"
#include "server/service.h"

namespace server {
namespace {

// Nothing is stored but the count of characters read, which stays 0 unless all three numbers are
// found. "1.2.0" gives 5, its full length; "1.2" gives 0, and "1.2.0b" gives 5 against a length of
// 6, so both are refused. Each number has at most four digits.
bool IsVersion(const std::string& text) {
  int length = 0;
  std::sscanf(text.c_str(), "%*4[0-9].%*4[0-9].%*4[0-9]%n", &length);
  return length > 0 && length == std::ssize(text);
}

// ISO 8601 with its offset, such as "2027-01-13T20:00:00+09:00", as universal time.
std::optional<UnixMillis> ZonedTime(const std::string& text) {
  // Seconds may be left out, and a fraction of a second is accepted but dropped. The offset is
  // required.
  static const std::regex form(
      R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2})(?:\.\d{1,3})?)?(Z|([+-])(\d{2}):(\d{2})))");
  std::smatch parts;
  if (!std::regex_match(text, parts, form)) return std::nullopt;
  // A group that took no part in the match counts as 0, which serves for absent seconds and for
  // the offset of "Z".
  const auto number = [&parts](int part) { return parts[part].matched ? std::stoi(parts[part].str()) : 0; };
  using namespace std::chrono;
  const year_month_day date{year(number(1)), month(static_cast<unsigned>(number(2))),
                            day(static_cast<unsigned>(number(3)))};
  // The pattern checks only the digits, so the ranges are checked here; `ok` refuses days such as
  // February 30.
  if (!date.ok() || number(4) > 23 || number(5) > 59 || number(6) > 59 || number(9) > 23 || number(10) > 59)
    return std::nullopt;
  // Local time is ahead of universal time by the offset, so the offset is taken away below. For
  // 20:00+09:00 it is 540 minutes, which gives 11:00; the sum may cross into another day.
  const int offsetMinutes = (parts[8].str() == "-" ? -1 : 1) * (number(9) * 60 + number(10));
  const auto time =
      sys_days(date) + hours(number(4)) + minutes(number(5) - offsetMinutes) + seconds(number(6));
  return duration_cast<milliseconds>(time.time_since_epoch()).count();
}

}  // namespace

Operator::Operator(Service& service) : database_(service.database()), service_(service) {}

void Operator::Read(const std::function<void()>& work) { database_.Transaction(Database::Mode::Read, work); }
void Operator::Write(const std::function<void()>& work) {
  database_.Transaction(Database::Mode::Write, work);
}

// Takes an account's id, written as an ISO time, or else its nickname. A text that reads as a time
// but names no account is still tried as a nickname. The callers here run it inside their
// transaction, so that the account they find is the one they change.
AccountId Operator::Resolve(const std::string& account) {
  const std::optional<AccountId> id = backend::FromIsoTime(account);
  if (id && database_.QueryRow("SELECT 1 FROM accounts WHERE id = ?", {*id})) return *id;
  if (const std::optional<AccountId> named = FindByNickname(database_, account)) return *named;
  throw std::runtime_error("there is no account " + account);
}

ServerStatus Operator::Status() {
  // The setting holds the number as text. `std::stoi` throws if it isn't one, and the cast doesn't
  // check that the number is a known status.
  return static_cast<ServerStatus>(std::stoi(ReadSetting(database_, setting::kStatus)));
}

void Operator::SetStatus(ServerStatus status) {
  Write([&] { WriteSetting(database_, setting::kStatus, std::to_string(static_cast<int>(status))); });
}

void Operator::SetLatestVersion(const std::string& version, bool forced) {
  if (!IsVersion(version)) throw std::runtime_error("a version is three whole numbers, such as 1.2.0");
  // Both settings change in one transaction, so that the new version is never paired with the old
  // type.
  Write([&] {
    WriteSetting(database_, setting::kVersion, version);
    WriteSetting(database_, setting::kVersionType, forced ? "2" : "1");
  });
}

json::Value Operator::Chart(const std::string& id) {
  std::optional<json::Value> rows = ReadChart(database_, id);
  if (!rows) throw std::runtime_error("there is no chart " + id);
  // Moved out of the optional, which saves a copy of the whole chart.
  return std::move(*rows);
}

void Operator::SetChart(const std::string& id, const json::Value& rows) {
  Write([&] { WriteChart(database_, id, rows); });
}

void Operator::AddGroup(const std::string& name) {
  // The qualifier is needed: inside the class, the plain name would find this method instead of
  // the free function.
  Write([&] { server::AddGroup(database_, name); });
}

void Operator::SetOperator(const std::string& account, bool isOperator) {
  const std::string chartId = content::Settings("backend")["operatorChart"].AsText();
  Write([&] {
    const AccountId id = Resolve(account);
    const std::string nickname = NicknameOf(database_, id);
    // Rows are matched by nickname, and one without a nickname reads as "". An empty name would
    // thus remove such rows.
    if (nickname.empty()) throw std::runtime_error("the account has no nickname yet");

    // Read inside the write transaction, so that no other change to the chart can fall between
    // reading and writing it back.
    const json::Value before = Chart(chartId);
    json::Value rows = json::Array();
    for (const json::Value& row : before.items()) {
      // The account's row is left out whether it is to be an operator or not. Granting twice
      // therefore leaves one row, and revoking is the same step without the append.
      if (row.Get("Nickname", "").AsText() != nickname) rows.Append(row);
    }
    if (isOperator) rows.Append(json::Object({{"Nickname", nickname}, {"inDate", backend::ToIsoTime(id)}}));
    WriteChart(database_, chartId, rows);
  });
}

void Operator::AddCoupon(const Coupon& coupon) {
  if (coupon.code.empty() || coupon.items.empty())
    throw std::runtime_error("a coupon needs a code and an item");
  json::Value items = json::Array();
  for (const Coupon::Item& item : coupon.items) {
    if (item.code < 0 || item.count <= 0)
      throw std::runtime_error("an item needs a code and a count above 0");
    items.Append(
        json::Object({{"item", json::Object({{"ItemCode", item.code}})}, {"itemCount", item.count}}));
  }
  // A limit that isn't given is stored as null, not as 0.
  const auto orNull = [](const auto& number) { return number ? json::Value(*number) : json::Value(); };
  Write([&] {
    // A conflict adds no row, and the count of 0 is how an existing code is noticed. Both here and
    // on removal the code is put in its canonical form, so that spellings which share that form
    // are one coupon.
    if (database_.Execute("INSERT INTO coupons VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING",
                          {CanonicalCouponCode(coupon.code), items.Dump(), orNull(coupon.uses),
                           orNull(coupon.expiresAt)}) == 0) {
      throw std::runtime_error("that coupon exists already");
    }
  });
}

void Operator::RemoveCoupon(const std::string& code) {
  Write([&] {
    if (database_.Execute("DELETE FROM coupons WHERE code = ?", {CanonicalCouponCode(code)}) == 0) {
      throw std::runtime_error("there is no such coupon");
    }
  });
}

int Operator::SendMail(const Mail& mail) {
  if (mail.title.empty()) throw std::runtime_error("a mail needs a title");
  if (mail.items.empty()) throw std::runtime_error("a mail needs an item");
  // Without this check, an empty list would become a mail without a recipient, as it does for the
  // other types below.
  if (mail.type == Mail::Type::Rank && mail.accounts.empty())
    throw std::runtime_error("rank mail goes to the accounts that it names");
  json::Value items = json::Array();
  for (const Coupon::Item& item : mail.items) {
    if (item.code < 0 || item.count <= 0)
      throw std::runtime_error("an item needs a code and a count above 0");
    items.Append(
        json::Object({{"item", json::Object({{"ItemCode", item.code}})}, {"itemCount", item.count}}));
  }
  const UnixMillis now = service_.Now();
  if (mail.expiresAt <= now) throw std::runtime_error("the mail would expire before it is sent");

  int sent = 0;
  Write([&] {
    std::vector<json::Value> recipients;
    for (const std::string& account : mail.accounts) recipients.emplace_back(Resolve(account));
    // No accounts means one mail whose recipient is null, not one mail for each account.
    if (recipients.empty()) recipients.emplace_back();
    const json::Value newest = database_.QueryValue("SELECT MAX(id) FROM mails");
    // Ids are times in milliseconds and must not repeat, so they start at the present or just past
    // the newest, whichever is later. With the time at 1000 and the newest id at 1004, two
    // recipients get 1005 and 1006.
    UnixMillis id = newest.IsNull() ? now : std::max(now, newest.AsLong() + 1);
    const json::Value koreanTitle = mail.koreanTitle ? json::Value(*mail.koreanTitle) : json::Value();
    // The mailbox shows an admin mail by its content alone.
    const std::string& content =
        mail.type == Mail::Type::Admin && mail.content.empty() ? mail.title : mail.content;
    // Set inside the work, so that the count starts from nothing whenever the work runs.
    sent = 0;
    for (const json::Value& recipient : recipients) {
      database_.Execute("INSERT INTO mails VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                        {id++, static_cast<int>(mail.type), recipient, mail.title, koreanTitle, content,
                         items.Dump(), mail.expiresAt});
      ++sent;
    }
  });
  return sent;
}

std::string Operator::PublishAnnouncement(const Announcement& announcement) {
  if (announcement.title.empty()) throw std::runtime_error("an announcement needs a title");
  // The dates are parsed only to check them; the row keeps the operator's own text, offset
  // included.
  const std::optional<UnixMillis> start = ZonedTime(announcement.startDate);
  const std::optional<UnixMillis> end = ZonedTime(announcement.endDate);
  if (!start || !end)
    throw std::runtime_error("the dates are ISO 8601 with their offset, such as 2027-01-13T20:00:00+09:00");
  // Compared as universal times, so the two dates may have different offsets: a start at
  // 20:00+09:00 comes before an end at 12:00Z on the same day.
  if (*end <= *start) throw std::runtime_error("an announcement ends after it starts");

  UnixMillis id = 0;
  Write([&] {
    const json::Value newest = database_.QueryValue("SELECT MAX(id) FROM announcements");
    // Chosen like the ids of mails, so two announcements in the same millisecond still differ. The
    // id goes back to the caller as an ISO time, the form that `WithdrawAnnouncement` takes.
    id = newest.IsNull() ? service_.Now() : std::max(service_.Now(), newest.AsLong() + 1);
    database_.Execute("INSERT INTO announcements VALUES (?, ?, ?, ?, ?, ?)",
                      {id, announcement.title, announcement.content, announcement.startDate,
                       announcement.endDate, announcement.isPublic ? 1 : 0});
  });
  return backend::ToIsoTime(id);
}

void Operator::WithdrawAnnouncement(const std::string& id) {
  const std::optional<UnixMillis> row = backend::FromIsoTime(id);
  Write([&] {
    // The row stays in the table and is only hidden. A text that isn't a time is refused before
    // the statement runs, as there would be no id to pass.
    if (!row || database_.Execute("UPDATE announcements SET is_public = 0 WHERE id = ?", {*row}) == 0)
      throw std::runtime_error("no such announcement");
  });
}

int Operator::EndSeason(const std::string& board) {
  int entries = 0;
  Write([&] { entries = EmptyBoard(database_, board); });
  return entries;
}

int Operator::EndGuildSeason() {
  int guilds = 0;
  Write([&] { guilds = server::EndGuildSeason(database_, service_.Now()); });
  return guilds;
}

void Operator::Block(const std::string& account, const std::string& reason) {
  // The work returns the pushes for the service to send, here the one that closes the account's
  // connection.
  service_.CommitAndPush(Database::Mode::Write, [&] {
    const AccountId blocked = Resolve(account);
    database_.Execute("UPDATE accounts SET blocked_reason = ? WHERE id = ?", {reason, blocked});
    return std::vector{ClosingOf(blocked)};
  });
}

void Operator::Unblock(const std::string& account) {
  Write([&] {
    database_.Execute("UPDATE accounts SET blocked_reason = NULL WHERE id = ?", {Resolve(account)});
  });
}

void Operator::RevokeAccessTokens(const std::string& account) {
  service_.CommitAndPush(Database::Mode::Write, [&] {
    const AccountId revoked = Resolve(account);
    // Made before the tokens change, because `RevocationOf` is given the database and would
    // otherwise see it without them. `SignOut` keeps the same order.
    std::vector pushes{RevocationOf(database_, revoked)};
    RevokeTokens(database_, TokenKind::Access, revoked);
    return pushes;
  });
}

void Operator::SignOut(const std::string& account) {
  service_.CommitAndPush(Database::Mode::Write, [&] {
    const AccountId signedOut = Resolve(account);
    std::vector pushes{RevocationOf(database_, signedOut)};
    // Deletes the account's tokens of every kind, where `RevokeAccessTokens` names the access
    // tokens alone.
    database_.Execute("DELETE FROM tokens WHERE account_id = ?", {signedOut});
    return pushes;
  });
}

int Operator::PublishAssets(const std::string& label, const std::string& folder) {
  int count = 0;
  Write([&] { count = server::PublishAssets(database_, label, folder); });
  return count;
}

void Operator::PublishBuiltInAssetsIfNone() {
  const std::string label = BuiltInAssetLabel();
  if (content::List("sheets").empty()) return;
  Write([&] {
    // Checked in the same transaction that publishes, so assets already under the label are not
    // replaced.
    if (!HasAssets(database_, label)) server::PublishAssets(database_, label, BuiltInAssetFolder());
  });
}

std::vector<PlayLogEntry> Operator::PlayLog(const PlayLogFilter& filter) {
  std::vector<Database::Row> rows;
  Read([&] {
    // The 0 is only a filler: with an empty filter, the query's test of the filter's text against
    // '' lets every account through. That is why each filter is bound twice, and the order of the
    // values must follow the question marks.
    const AccountId account = filter.account.empty() ? 0 : Resolve(filter.account);
    rows = database_.Query(
        "SELECT logged_at, account_id, COALESCE(nickname, ''), title, content "
        "FROM play_log JOIN accounts ON accounts.id = account_id "
        "WHERE (title = ? OR ? = '') AND (account_id = ? OR ? = '') ORDER BY play_log.id DESC LIMIT ?",
        {filter.title, filter.title, account, filter.account, filter.limit});
  });
  std::vector<PlayLogEntry> entries;
  for (const Database::Row& row : rows) {
    entries.push_back({row[0].AsLong(), backend::ToIsoTime(row[1].AsLong()), row[2].AsText(), row[3].AsText(),
                       json::Parse(row[4].AsText())});
  }
  // The query takes the newest entries first so that the limit keeps the latest ones, and this
  // puts them back in order of time. With five entries and a limit of 2, it yields 5 and 4, which
  // are returned as 4 and 5.
  std::ranges::reverse(entries);
  return entries;
}

int Operator::SeedPopulation() {
  int made = 0;
  Write([&] { made = Population::Seed(database_, service_.Now()); });
  return made;
}

std::vector<json::Value> Operator::ChatReports(int limit) {
  std::vector<json::Value> reports;
  Read([&] { reports = server::ChatReports(database_, limit); });
  return reports;
}

}  // namespace server
