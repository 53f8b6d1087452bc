#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <unordered_map>

#include "platform/backend/cell.h"
#include "server/areas/areas.h"

namespace server {
namespace {

using backend::ToIsoTime;

// Together these bound the memory that one read can take.
constexpr int kMaxRowsPerRead = 10;
constexpr std::size_t kMaxRowBytes = 1 << 20;
constexpr int kMaxValuesPerRow = 50'000;
constexpr std::array<std::string_view, 5> kServiceColumns = {"inDate", "owner_inDate", "updatedAt",
                                                             "client_date", "nickname"};

struct Table {
  std::string name;
  bool isPublic;
};

Table TableOf(Call& call, const Arguments& args) {
  const std::string& name = args.Text("table");
  const json::Value isPublic =
      call.database.QueryValue("SELECT is_public FROM game_tables WHERE name = ?", {name});
  if (isPublic.IsNull()) throw Refusal(status::kNotFound, "no such table");
  return {name, isPublic.AsInt() != 0};
}

void RequireOwner(const Call& call, AccountId owner) {
  if (owner != call.account) throw Refusal(status::kForbidden, "the row belongs to another account");
}

// The row that an update or a delete names, once it is certain to be the caller's.
UnixMillis OwnRow(Call& call, const Arguments& args) {
  RequireOwner(call, args.Id("owner"));
  const UnixMillis row = args.Id("row");
  const json::Value owner = call.database.QueryValue(
      "SELECT owner_id FROM game_rows WHERE id = ? AND table_name = ?", {row, TableOf(call, args).name});
  if (owner.IsNull()) throw Refusal(status::kNotFound, "no such row");
  RequireOwner(call, owner.AsLong());
  return row;
}

int CountValues(const json::Value& value) {
  int count = 1;
  if (value.IsArray()) {
    for (const json::Value& item : value.items()) count += CountValues(item);
  } else if (value.IsObject()) {
    for (const json::Member& member : value.members()) count += CountValues(member.value);
  }
  return count;
}

// The text to store: `stored` with `changes` laid over it. Columns keep their places, and new ones go to the
// end.
std::string Merge(const json::Value& stored, const json::Value& changes) {
  std::unordered_map<std::string_view, const json::Value*> pending;
  for (const auto& [name, value] : changes.members()) pending[name] = &value;
  for (const std::string_view name : kServiceColumns) pending.erase(name);

  json::Value merged = json::Object();
  for (const auto& [name, value] : stored.members()) {
    const auto change = pending.extract(name);
    merged.AddNew(name, change ? *change.mapped() : value);
  }
  for (const auto& [name, value] : changes.members()) {
    if (pending.contains(name)) merged.AddNew(name, value);
  }
  std::string text = merged.Dump();
  if (text.size() > kMaxRowBytes || CountValues(merged) > kMaxValuesPerRow) {
    throw Refusal(status::kTooLarge, "the row is too large");
  }
  return text;
}

// Returns the reply's entry for the new row.
json::Value Insert(Call& call, const Arguments& args) {
  const std::string table = TableOf(call, args).name;
  const UnixMillis row = NewId(call, "SELECT MAX(id) FROM game_rows WHERE id BETWEEN ? AND ?");
  call.database.Execute(
      "INSERT INTO game_rows VALUES (?, ?, ?, ?, ?, ?)",
      {row, table, call.account, call.now, call.clientDate, Merge(json::Object(), args.Object("columns"))});
  return json::Object({{"table", table}, {"inDate", ToIsoTime(row)}});
}

void Update(Call& call, UnixMillis row, const Arguments& args) {
  const json::Value stored = call.database.QueryValue("SELECT content FROM game_rows WHERE id = ?", {row});
  call.database.Execute(
      "UPDATE game_rows SET content = ?, updated_at = ?, client_date = ? WHERE id = ?",
      {Merge(json::Parse(stored.AsText()), args.Object("columns")), call.now, call.clientDate, row});
}

void UpdateOwned(Call& call, const Arguments& args) {
  RequireOwner(call, args.Id("owner"));
  const auto rows = call.database.Query(
      "SELECT id FROM game_rows WHERE owner_id = ? AND table_name = ? ORDER BY updated_at DESC, id DESC "
      "LIMIT ?",
      {call.account, TableOf(call, args).name, kMaxRowsPerRead});
  if (rows.empty()) throw Refusal(status::kNotFound, "no such row");
  for (const Database::Row& row : rows) Update(call, row[0].AsLong(), args);
}

Reply UpdateRow(Call& call) {
  UpdateOwnRow(call);
  return NoContent();
}

Reply Transaction(Call& call) {
  json::Value inserted = json::Array();
  for (const json::Value& operation : call.args.List("operations", backend::kMaxTransactionOperations)) {
    const Arguments args(operation);
    const std::string& kind = args.Text("op");
    if (kind == "insert") {
      inserted.Append(Insert(call, args));
    } else if (kind == "update") {
      Update(call, OwnRow(call, args), args);
    } else if (kind == "updateOwned") {
      UpdateOwned(call, args);
    } else if (kind == "delete") {
      call.database.Execute("DELETE FROM game_rows WHERE id = ?", {OwnRow(call, args)});
    } else {
      throw Refusal(status::kBadRequest, "bad op");
    }
  }
  return inserted.size() == 0 ? NoContent() : Ok(json::Object({{"inserted", inserted}}));
}

json::Value RowOf(AccountId owner, const std::string& nickname, const Database::Row& row) {
  json::Value columns = json::Parse(row[3].AsText());
  columns.AddNew("inDate", ToIsoTime(row[0].AsLong()));
  columns.AddNew("owner_inDate", ToIsoTime(owner));
  columns.AddNew("updatedAt", ToIsoTime(row[1].AsLong()));
  columns.AddNew("client_date", row[2]);
  columns.AddNew("nickname", nickname);
  return backend::Cell::WriteRow(columns);
}

// A column that a filter names goes into a JSON path, so it may hold nothing but letters, digits and '_'.
std::string PathOfColumn(const std::string& column) {
  constexpr std::size_t kMaxColumnBytes = 64;
  const bool plain = !column.empty() && column.size() <= kMaxColumnBytes &&
                     std::ranges::all_of(column, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
  if (!plain) throw Refusal(status::kBadRequest, "bad column");
  return "$.\"" + column + "\"";
}

// The rows of all accounts whose number in one column lies within the bounds, those written last. Only a
// public table can be read so.
Reply RowsBetween(Call& call, const Table& table) {
  if (!table.isPublic) throw Refusal(status::kForbidden, "the table is private");
  const Arguments between(call.args.Object("between"));
  const std::string& column = between.Text("column");
  const std::string path = PathOfColumn(column);
  const int low = between.Int("low", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  const int high = between.Int("high", low, std::numeric_limits<int>::max());
  const int limit = call.args.Int("limit", 1, kMaxRowsPerRead);
  // Each database has its own way into a JSON text; a cell that is no number never matches.
  const std::string filter =
      call.database.IsPostgres()
          ? "jsonb_typeof(content::jsonb -> ?) = 'number' AND (content::jsonb ->> ?)::double precision "
            "BETWEEN ? AND ?"
          : "json_type(content, ?) IN ('integer', 'real') AND json_extract(content, ?) BETWEEN ? AND ?";
  const json::Value key = call.database.IsPostgres() ? json::Value(column) : json::Value(path);
  const std::string sql =
      "SELECT id, updated_at, client_date, content, owner_id FROM game_rows WHERE table_name = ? AND " +
      filter + " ORDER BY updated_at DESC, id DESC LIMIT ?";
  const std::vector<Database::Row> found =
      call.database.Query(sql.c_str(), {table.name, key, key, low, high, limit});
  json::Value rows = json::Array();
  for (const Database::Row& row : found) {
    const AccountId owner = row[4].AsLong();
    rows.Append(RowOf(owner, NicknameOf(call.database, owner), row));
  }
  return Ok(json::Object({{"rows", std::move(rows)}}));
}

// Should an account hold more rows than are asked for, the stale ones are left out, and a reader that applies
// the rows in order ends with the latest.
Reply Rows(Call& call) {
  const Table table = TableOf(call, call.args);
  if (call.args.Has("between")) return RowsBetween(call, table);
  const AccountId owner = call.args.Has("owner") ? call.args.Id("owner") : call.account;
  if (!table.isPublic && owner != call.account) throw Refusal(status::kForbidden, "the table is private");

  std::vector<Database::Row> found = call.database.Query(
      "SELECT id, updated_at, client_date, content FROM game_rows WHERE owner_id = ? AND table_name = ? "
      "ORDER BY updated_at DESC, id DESC LIMIT ?",
      {owner, table.name, call.args.Int("limit", 1, kMaxRowsPerRead)});
  std::ranges::reverse(found);

  const std::string nickname = NicknameOf(call.database, owner);
  json::Value rows = json::Array();
  for (const Database::Row& row : found) rows.Append(RowOf(owner, nickname, row));
  return Ok(json::Object({{"rows", std::move(rows)}}));
}

// Rows by id, such as the honoured characters of the hall of fame, each read as `Rows` reads it.
Reply ReadByIds(Call& call) {
  json::Value responses = json::Array();
  for (const json::Value& read : call.args.List("reads", kMaxRowsPerRead)) {
    const Arguments args(read);
    const Table table = TableOf(call, args);
    const AccountId owner = args.Id("owner");
    if (!table.isPublic && owner != call.account) throw Refusal(status::kForbidden, "the table is private");
    const auto row = call.database.QueryRow(
        "SELECT id, updated_at, client_date, content FROM game_rows WHERE id = ? AND owner_id = ? AND "
        "table_name = ?",
        {args.Id("row"), owner, table.name});
    if (!row) {
      responses.Append(backend::Cell::WriteRow(json::Object()));
      continue;
    }
    json::Value columns = json::Parse(row->at(3).AsText());
    columns.AddNew("inDate", ToIsoTime(row->at(0).AsLong()));
    columns.AddNew("owner_inDate", ToIsoTime(owner));
    columns.AddNew("updatedAt", ToIsoTime(row->at(1).AsLong()));
    columns.AddNew("client_date", row->at(2));
    columns.AddNew("nickname", NicknameOf(call.database, owner));
    responses.Append(backend::Cell::WriteRow(columns));
  }
  return Ok(json::Object({{"Responses", std::move(responses)}}));
}

}  // namespace

void UpdateOwnRow(Call& call) { Update(call, OwnRow(call, call.args), call.args); }

void AddTableRoutes(Routes& routes) {
  using enum Route::Access;
  using enum Route::Effect;
  routes[backend::call::kRows] = {SignedIn, Reads, Rows};
  routes[backend::call::kUpdateRow] = {SignedIn, Writes, UpdateRow};
  routes[backend::call::kTransaction] = {SignedIn, Writes, Transaction};
  routes[backend::call::kReadRows] = {SignedIn, Reads, ReadByIds};
}

}  // namespace server
