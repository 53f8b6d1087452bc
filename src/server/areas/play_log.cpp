/*
 * Stores log entries that players send, within a size limit for each entry and daily limits for
 * each account. An entry is first counted in the account's row for the day, and is stored only if
 * that count went through.
 */
#include "server/areas/areas.h"

namespace server {
namespace {

constexpr std::size_t kMaxEntryBytes = 64 << 10;

Reply InsertLog(Call& call) {
  const std::string values = call.args.Object("values").Dump();
  if (values.size() > kMaxEntryBytes) throw Refusal(status::kTooLarge, "the entry is too large");
  const std::int64_t bytes = static_cast<std::int64_t>(values.size());
  // Counted in a row of the account's day, which the refusal leaves as it was; the day's first entry is only
  // checked here.
  const auto refuse = [] { return Refusal(status::kTooLarge, "the account has logged too much today"); };
  if (bytes > call.options.maxLogBytesPerDay) throw refuse();
  constexpr char kCount[] =
      "INSERT INTO play_log_days VALUES (?, ?, 1, ?) ON CONFLICT (account_id, day) DO UPDATE SET "
      "entries = play_log_days.entries + 1, bytes = play_log_days.bytes + excluded.bytes "
      "WHERE play_log_days.entries < ? AND play_log_days.bytes + excluded.bytes <= ?";
  // No changed row means a limit was hit: with 90 of 100 bytes used, 10 more pass and 11 do not.
  if (call.database.Execute(kCount, {call.account, call.now / backend::kDay, bytes,
                                     call.options.maxLogEntriesPerDay, call.options.maxLogBytesPerDay}) ==
      0) {
    throw refuse();
  }
  call.database.Execute("INSERT INTO play_log (account_id, logged_at, title, content) VALUES (?, ?, ?, ?)",
                        {call.account, call.now, call.args.Text("title"), values});
  return NoContent();
}

}  // namespace

void DeleteOldLogDays(Database& database, UnixMillis now) {
  // Keeps yesterday's counts and today's: on day 500, rows up to day 498 go. The log entries
  // themselves stay.
  database.Execute("DELETE FROM play_log_days WHERE day < ?", {now / backend::kDay - 1});
}

void AddPlayLogRoutes(Routes& routes) {
  routes[backend::call::kInsertLog] = {Route::Access::SignedIn, Route::Effect::Writes, InsertLog};
}

}  // namespace server
