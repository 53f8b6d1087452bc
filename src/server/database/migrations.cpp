#include "server/database/migrations.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "server/database/database.h"
#include "server/names.h"

namespace server {

namespace {

// A migration's number is its place here, from 1. Once released it is never edited: add the next one. Times
// are Unix milliseconds, and so are the ids of accounts and rows. {serial} is a primary key that counts up by
// itself.
constexpr const char* kMigrations[] = {
    // 1: accounts
    R"(
    CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE server_groups (id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE);
    CREATE TABLE accounts (
      id BIGINT PRIMARY KEY,
      memo TEXT NOT NULL,
      nickname TEXT UNIQUE,
      group_id TEXT REFERENCES server_groups,
      blocked_reason TEXT,
      push_token TEXT);
    CREATE TABLE identities (
      provider TEXT NOT NULL,
      subject TEXT NOT NULL,
      secret_hash TEXT NOT NULL,
      account_id BIGINT NOT NULL REFERENCES accounts,
      PRIMARY KEY (provider, subject));
    CREATE INDEX identities_of_account ON identities (account_id);
    CREATE TABLE tokens (
      hash TEXT PRIMARY KEY,
      kind TEXT NOT NULL,
      account_id BIGINT NOT NULL REFERENCES accounts,
      expires_at BIGINT NOT NULL);
    CREATE INDEX tokens_of_account ON tokens (account_id);
    CREATE TABLE stored_replies (request_hash TEXT PRIMARY KEY, sealed TEXT NOT NULL, expires_at BIGINT NOT NULL);
    )",
    // 2: game data
    R"(
    CREATE TABLE game_tables (name TEXT PRIMARY KEY, is_public INTEGER NOT NULL);
    CREATE TABLE game_rows (
      id BIGINT PRIMARY KEY,
      table_name TEXT NOT NULL REFERENCES game_tables,
      owner_id BIGINT NOT NULL REFERENCES accounts,
      updated_at BIGINT NOT NULL,
      client_date TEXT NOT NULL,
      content TEXT NOT NULL);
    CREATE INDEX game_rows_of_owner ON game_rows (owner_id, table_name);
    CREATE TABLE play_log (
      id {serial},
      account_id BIGINT NOT NULL REFERENCES accounts,
      logged_at BIGINT NOT NULL,
      title TEXT NOT NULL,
      content TEXT NOT NULL);
    CREATE INDEX play_log_of_account ON play_log (account_id);
    )",
    // 3: what the operator publishes
    R"(
    CREATE TABLE charts (id TEXT PRIMARY KEY, content TEXT NOT NULL);
    CREATE TABLE coupons (code TEXT PRIMARY KEY, items TEXT NOT NULL, uses_left BIGINT, expires_at BIGINT);
    CREATE TABLE coupon_uses (
      code TEXT NOT NULL,
      account_id BIGINT NOT NULL REFERENCES accounts,
      PRIMARY KEY (code, account_id));
    CREATE TABLE assets (
      label TEXT NOT NULL,
      name TEXT NOT NULL,
      sha256 TEXT NOT NULL,
      size BIGINT NOT NULL,
      PRIMARY KEY (label, name));
    CREATE TABLE asset_chunks (
      sha256 TEXT NOT NULL,
      place INTEGER NOT NULL,
      content TEXT NOT NULL,
      PRIMARY KEY (sha256, place));
    )",
    // 4: leaderboards
    R"(
    CREATE TABLE boards (
      id TEXT PRIMARY KEY,
      table_name TEXT NOT NULL REFERENCES game_tables,
      score_column TEXT NOT NULL,
      extra_column TEXT NOT NULL,
      fractional INTEGER NOT NULL);
    CREATE TABLE board_entries (
      board_id TEXT NOT NULL REFERENCES boards,
      account_id BIGINT NOT NULL REFERENCES accounts,
      sort_key BIGINT NOT NULL,
      reached_at BIGINT NOT NULL,
      score TEXT NOT NULL,
      extra TEXT NOT NULL,
      PRIMARY KEY (board_id, account_id));
    CREATE INDEX board_order ON board_entries (board_id, sort_key, reached_at, account_id);
    )",
    // 5: how many entries of a board lie under each node of a tree over their order, for ranks and deep pages
    // in a time that does not grow with the board (see boards.cpp)
    R"(
    CREATE TABLE board_counts (
      board_id TEXT NOT NULL REFERENCES boards,
      level INTEGER NOT NULL,
      high BIGINT NOT NULL,
      low BIGINT NOT NULL,
      entries BIGINT NOT NULL,
      PRIMARY KEY (board_id, level, high, low));
    )",
    // 6: the boards that were there before it, counted into that tree
    kRecountBoards,
    // 7: mail from the operator; a mail without an account is for every account
    R"(
    CREATE TABLE mails (
      id BIGINT PRIMARY KEY,
      type INTEGER NOT NULL,
      account_id BIGINT REFERENCES accounts,
      title TEXT NOT NULL,
      korean_title TEXT,
      content TEXT NOT NULL,
      items TEXT NOT NULL,
      expires_at BIGINT NOT NULL);
    CREATE INDEX mails_by_type ON mails (type, expires_at);
    CREATE TABLE mail_receipts (
      mail_id BIGINT NOT NULL REFERENCES mails,
      account_id BIGINT NOT NULL REFERENCES accounts,
      received_at BIGINT NOT NULL,
      PRIMARY KEY (mail_id, account_id));
    )",
    // 8: the operator's announcements, such as the hot times; the dates are kept as the operator wrote them
    R"(
    CREATE TABLE announcements (
      id BIGINT PRIMARY KEY,
      title TEXT NOT NULL,
      content TEXT NOT NULL,
      start_date TEXT NOT NULL,
      end_date TEXT NOT NULL,
      is_public INTEGER NOT NULL);
    )",
    // 9: the guild an account belongs to, which others see beside its name; empty for none
    R"(
    ALTER TABLE accounts ADD COLUMN guild_name TEXT;
    )",
    // 10: chat: who is in which channel, whose chat was lately open, the lines, blocks and reports
    R"(
    CREATE TABLE chat_members (
      account_id BIGINT NOT NULL REFERENCES accounts,
      group_name TEXT NOT NULL,
      channel_name TEXT NOT NULL,
      number INTEGER NOT NULL,
      PRIMARY KEY (account_id, group_name));
    CREATE INDEX chat_members_of_channel ON chat_members (group_name, channel_name, number);
    CREATE TABLE chat_sessions (account_id BIGINT PRIMARY KEY REFERENCES accounts, seen_at BIGINT NOT NULL);
    CREATE TABLE chat_lines (
      id {serial},
      group_name TEXT NOT NULL,
      channel_name TEXT NOT NULL,
      number INTEGER NOT NULL,
      recipient_id BIGINT,
      sender_id BIGINT NOT NULL,
      sender_name TEXT NOT NULL,
      text TEXT NOT NULL,
      type INTEGER NOT NULL,
      tag TEXT NOT NULL,
      sent_at BIGINT NOT NULL);
    CREATE INDEX chat_lines_of_channel ON chat_lines (group_name, channel_name, number, id);
    CREATE INDEX chat_lines_of_sender ON chat_lines (sender_id, sent_at);
    CREATE INDEX chat_lines_by_time ON chat_lines (sent_at);
    CREATE TABLE chat_blocks (
      account_id BIGINT NOT NULL REFERENCES accounts,
      nickname TEXT NOT NULL,
      PRIMARY KEY (account_id, nickname));
    CREATE INDEX chat_blocks_of_nickname ON chat_blocks (nickname);
    CREATE TABLE chat_reports (
      id {serial},
      reporter_id BIGINT NOT NULL REFERENCES accounts,
      line_id BIGINT NOT NULL,
      sender_id BIGINT NOT NULL,
      sender_name TEXT NOT NULL,
      text TEXT NOT NULL,
      group_name TEXT NOT NULL,
      reason TEXT NOT NULL,
      details TEXT NOT NULL,
      reported_at BIGINT NOT NULL);
    CREATE INDEX chat_reports_of_reporter ON chat_reports (reporter_id, reported_at);
    )",
    // 11: guilds, their members and applicants, and their three goods with each member's share
    R"(
    CREATE TABLE guilds (
      id BIGINT PRIMARY KEY,
      name TEXT NOT NULL,
      name_key TEXT NOT NULL UNIQUE,
      master_id BIGINT NOT NULL REFERENCES accounts,
      columns TEXT NOT NULL,
      immediate INTEGER NOT NULL,
      country TEXT NOT NULL,
      created_at BIGINT NOT NULL);
    CREATE TABLE guild_members (
      account_id BIGINT PRIMARY KEY REFERENCES accounts,
      guild_id BIGINT NOT NULL REFERENCES guilds,
      position TEXT NOT NULL,
      joined_at BIGINT NOT NULL);
    CREATE INDEX guild_members_of_guild ON guild_members (guild_id, position);
    CREATE TABLE guild_applicants (
      guild_id BIGINT NOT NULL REFERENCES guilds,
      account_id BIGINT NOT NULL REFERENCES accounts,
      applied_at BIGINT NOT NULL,
      PRIMARY KEY (guild_id, account_id));
    CREATE INDEX guild_applicants_of_account ON guild_applicants (account_id);
    CREATE TABLE guild_goods (
      guild_id BIGINT NOT NULL REFERENCES guilds,
      goods INTEGER NOT NULL,
      total BIGINT NOT NULL,
      reached_at BIGINT NOT NULL,
      PRIMARY KEY (guild_id, goods));
    CREATE INDEX guild_goods_by_rank ON guild_goods (goods, total, reached_at, guild_id);
    CREATE TABLE guild_contributions (
      guild_id BIGINT NOT NULL REFERENCES guilds,
      goods INTEGER NOT NULL,
      account_id BIGINT NOT NULL REFERENCES accounts,
      amount BIGINT NOT NULL,
      updated_at BIGINT NOT NULL,
      PRIMARY KEY (guild_id, goods, account_id));
    )",
    // 12: what a leaving master has spent of each goods, which is the guild's again if the leaving fails
    R"(
    ALTER TABLE guild_goods ADD COLUMN spent BIGINT NOT NULL DEFAULT 0;
    )",
    // 13: what keeps nicknames apart, filled in by `KeyNames` with the guilds' keys of the same kind
    R"(
    ALTER TABLE accounts ADD COLUMN nickname_key TEXT;
    CREATE UNIQUE INDEX accounts_by_nickname_key ON accounts (nickname_key);
    )",
    // 14: the bytes of each account's rows, which `CountStoredBytes` counts for the rows stored before, and
    // what each account has added to the play log on each (UTC) day, from the day after it
    R"(
    ALTER TABLE accounts ADD COLUMN stored_bytes BIGINT NOT NULL DEFAULT 0;
    CREATE TABLE play_log_days (
      account_id BIGINT NOT NULL REFERENCES accounts,
      day BIGINT NOT NULL,
      entries BIGINT NOT NULL,
      bytes BIGINT NOT NULL,
      PRIMARY KEY (account_id, day));
    )",
};

}  // namespace

void KeyNames(Database& database) {
  std::unordered_set<std::string> taken;
  for (const Database::Row& row : database.Query("SELECT id, nickname FROM accounts WHERE nickname IS NOT "
                                                 "NULL ORDER BY nickname_key IS NULL, id")) {
    const std::string key = NameKey(row[1].AsText());
    if (taken.insert(key).second) {
      database.Execute("UPDATE accounts SET nickname_key = ? WHERE id = ?", {key, row[0]});
    }
  }

  const std::vector<Database::Row> guilds =
      database.Query("SELECT id, name, name_key FROM guilds ORDER BY id");
  std::unordered_map<std::string, json::Value> holders;
  for (const Database::Row& guild : guilds) {
    const std::string key = NameKey(guild[1].AsText());
    if (guild[2].AsText() == key) holders[key] = guild[0];
  }
  for (const Database::Row& guild : guilds) holders.emplace(NameKey(guild[1].AsText()), guild[0]);
  // Out of the way first, since a key that one guild is to take may be another's old key.
  const auto unclaimable = [](const json::Value& id) { return "\x01" + std::to_string(id.AsLong()); };
  for (const Database::Row& guild : guilds) {
    if (guild[2].AsText() != NameKey(guild[1].AsText()))
      database.Execute("UPDATE guilds SET name_key = ? WHERE id = ?", {unclaimable(guild[0]), guild[0]});
  }
  for (const auto& [key, id] : holders) {
    database.Execute("UPDATE guilds SET name_key = ? WHERE id = ?", {key, id});
  }
}

void CountStoredBytes(Database& database) {
  const std::string bytes = database.IsPostgres() ? "OCTET_LENGTH(content)" : "LENGTH(CAST(content AS BLOB))";
  database.ExecuteScript("UPDATE accounts SET stored_bytes = (SELECT COALESCE(SUM(" + bytes +
                         "), 0) FROM game_rows WHERE owner_id = accounts.id)");
}

namespace {

// What SQL alone cannot do, run just after the migration of that number.
struct Step {
  int number;
  void (*run)(Database&);
};
constexpr Step kSteps[] = {{13, KeyNames}, {14, CountStoredBytes}};

std::string InDialect(std::string script, const Database& database) {
  constexpr std::string_view kSerial = "{serial}";
  for (std::size_t at; (at = script.find(kSerial)) != std::string::npos;) {
    script.replace(at, kSerial.size(),
                   database.IsPostgres() ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY");
  }
  return script;
}

}  // namespace

void Migrate(Database& database) {
  database.ExecuteScript("CREATE TABLE IF NOT EXISTS migrations (number INTEGER PRIMARY KEY)");
  const int applied = database.QueryValue("SELECT COUNT(*) FROM migrations").AsInt();
  if (applied > std::ssize(kMigrations)) throw DatabaseError("the database belongs to a newer server");
  for (int number = applied + 1; number <= std::ssize(kMigrations); ++number) {
    database.ExecuteScript(InDialect(kMigrations[number - 1], database));
    for (const Step& step : kSteps) {
      if (step.number == number) step.run(database);
    }
    database.Execute("INSERT INTO migrations VALUES (?)", {number});
  }
}

}  // namespace server
