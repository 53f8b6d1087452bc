#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <span>
#include <unordered_map>
#include <unordered_set>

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

// The row that an update or a delete names, once it is certain to be the caller's, with its stored columns.
struct OwnedRow {
  UnixMillis id;
  std::string content;
};

OwnedRow OwnRow(Call& call, const Arguments& args) {
  RequireOwner(call, args.Id("owner"));
  const UnixMillis row = args.Id("row");
  const std::string& table = args.Text("table");
  // A row of the table shows that the table exists, so only a miss asks which of the two is missing.
  std::optional<Database::Row> found = call.database.QueryRow(
      "SELECT owner_id, content FROM game_rows WHERE id = ? AND table_name = ?", {row, table});
  if (!found) {
    TableOf(call, args);
    throw Refusal(status::kNotFound, "no such row");
  }
  RequireOwner(call, found->at(0).AsLong());
  return {row, found->at(1).AsText()};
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

// The names of an object's members in their order, read from the object's text without parsing the values;
// nothing when the text is not that of an object or a name holds an escape.
std::optional<std::vector<std::string_view>> NamesOfMembers(std::string_view text) {
  std::vector<std::string_view> names;
  std::size_t at = 0;
  const auto skipString = [&]() -> bool {  // From the opening quote to past the closing one.
    for (++at; at < text.size(); ++at) {
      if (text[at] == '\\') {
        ++at;
      } else if (text[at] == '"') {
        ++at;
        return true;
      }
    }
    return false;
  };
  if (text.empty() || text[at++] != '{') return std::nullopt;
  if (at < text.size() && text[at] == '}') return at + 1 == text.size() ? std::optional(names) : std::nullopt;
  while (at < text.size() && text[at] == '"') {
    const std::size_t start = at + 1;
    if (!skipString()) return std::nullopt;
    const std::string_view name = text.substr(start, at - 1 - start);
    if (name.find('\\') != std::string_view::npos) return std::nullopt;
    names.push_back(name);
    if (at >= text.size() || text[at++] != ':') return std::nullopt;
    // The value: up to the comma or brace that closes it at this level.
    int depth = 0;
    for (; at < text.size(); ++at) {
      const char c = text[at];
      if (c == '"') {
        if (!skipString()) return std::nullopt;
        --at;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        if (depth == 0) break;
        --depth;
      } else if (c == ',' && depth == 0) {
        break;
      }
    }
    if (at >= text.size()) return std::nullopt;
    if (text[at] == '}') return at + 1 == text.size() ? std::optional(names) : std::nullopt;
    ++at;  // The comma.
  }
  return std::nullopt;
}

// The text of the row: `storedText` with `changes` laid over it. Columns keep their places, and new ones go
// to the end.
std::string Merge(std::string_view storedText, const json::Value& changes) {
  std::unordered_map<std::string_view, const json::Value*> pending;
  for (const auto& [name, value] : changes.members()) pending[name] = &value;
  for (const std::string_view name : kServiceColumns) pending.erase(name);

  // The game sends every column of a row with each save, so what is stored is mostly all replaced: then only
  // the names of the stored columns matter, and their values are not parsed.
  std::vector<std::pair<std::string_view, const json::Value*>> merged;
  std::optional<json::Value> stored;
  const std::optional<std::vector<std::string_view>> storedNames = NamesOfMembers(storedText);
  std::unordered_set<std::string_view> seen;
  const bool replacedWhole = storedNames && std::ranges::all_of(*storedNames, [&](std::string_view name) {
                               return pending.contains(name) && seen.insert(name).second;
                             });
  if (replacedWhole) {
    for (const std::string_view name : *storedNames)
      merged.emplace_back(name, pending.extract(name).mapped());
  } else {
    stored = json::Parse(storedText);
    for (const auto& [name, value] : stored->members()) {
      const auto change = pending.extract(name);
      merged.emplace_back(name, change ? change.mapped() : &value);
    }
  }
  for (const auto& [name, value] : changes.members()) {
    if (pending.contains(name)) merged.emplace_back(name, &value);
  }

  std::string text = "{";
  text.reserve(storedText.size() + 64);
  int values = 1;
  for (const auto& [name, value] : merged) {
    if (text.size() > 1) text += ',';
    json::Value(name).DumpTo(text);
    text += ':';
    value->DumpTo(text);
    values += CountValues(*value);
  }
  text += '}';
  if (text.size() > kMaxRowBytes || values > kMaxValuesPerRow) {
    throw Refusal(status::kTooLarge, "the row is too large");
  }
  return text;
}

// Counts what the caller's rows grow or shrink by, and refuses a growth past the account's bound. A save that
// does not grow passes, also over the bound.
void Grow(Call& call, std::int64_t bytes) {
  if (bytes == 0) return;
  if (call.database.Execute("UPDATE accounts SET stored_bytes = stored_bytes + ? WHERE id = ? AND "
                            "(? < 0 OR stored_bytes + ? <= ?)",
                            {bytes, call.account, bytes, bytes, call.options.maxStoredBytes}) == 0) {
    throw Refusal(status::kTooLarge, "the account stores too much");
  }
}

std::int64_t SizeOf(std::string_view text) { return static_cast<std::int64_t>(text.size()); }

// Returns the reply's entry for the new row.
json::Value Insert(Call& call, const Arguments& args) {
  const std::string table = TableOf(call, args).name;
  if (call.database
          .QueryValue("SELECT COUNT(*) FROM game_rows WHERE owner_id = ? AND table_name = ?",
                      {call.account, table})
          .AsLong() >= call.options.maxRowsPerTable) {
    throw Refusal(status::kTooLarge, "the account has too many rows in the table");
  }
  const std::string content = Merge("{}", args.Object("columns"));
  Grow(call, SizeOf(content));
  const UnixMillis row = NewId(call, "SELECT MAX(id) FROM game_rows WHERE id BETWEEN ? AND ?");
  call.database.Execute("INSERT INTO game_rows VALUES (?, ?, ?, ?, ?, ?)",
                        {row, table, call.account, call.now, call.clientDate, content});
  return json::Object({{"table", table}, {"inDate", ToIsoTime(row)}});
}

void Update(Call& call, const OwnedRow& row, const Arguments& args) {
  const std::string content = Merge(row.content, args.Object("columns"));
  Grow(call, SizeOf(content) - SizeOf(row.content));
  call.database.Execute("UPDATE game_rows SET content = ?, updated_at = ?, client_date = ? WHERE id = ?",
                        {content, call.now, call.clientDate, row.id});
}

void UpdateOwned(Call& call, const Arguments& args) {
  RequireOwner(call, args.Id("owner"));
  const auto rows = call.database.Query(
      "SELECT id, content FROM game_rows WHERE owner_id = ? AND table_name = ? ORDER BY updated_at DESC, id "
      "DESC "
      "LIMIT ?",
      {call.account, TableOf(call, args).name, kMaxRowsPerRead});
  if (rows.empty()) throw Refusal(status::kNotFound, "no such row");
  for (const Database::Row& row : rows) Update(call, {row[0].AsLong(), row[1].AsText()}, args);
}

Reply UpdateRow(Call& call) {
  UpdateOwnRow(call);
  return NoContent();
}

// How far from `from` the operations are updates of rows that no other of them names.
std::size_t EndOfUpdates(const std::vector<json::Value>& operations, std::size_t from) {
  std::unordered_set<UnixMillis> rows;
  std::size_t end = from;
  for (; end < operations.size(); ++end) {
    const json::Value& operation = operations[end];
    if (!operation.IsObject()) break;
    const json::Value* kind = operation.Find("op");
    const json::Value* row = operation.Find("row");
    if (kind == nullptr || !kind->IsText() || kind->AsText() != "update" || row == nullptr ||
        !row->IsText()) {
      break;
    }
    // One that names no row is refused where it stands.
    const std::optional<UnixMillis> id = backend::FromIsoTime(row->AsText());
    if (id && !rows.insert(*id).second) break;
  }
  return end;
}

// Updates of distinct rows, as one after another would make them, in a statement to read the rows and another
// to write them.
void UpdateAll(Call& call, std::span<const json::Value> operations) {
  Database::ParameterList ids;
  std::string marks;
  for (const json::Value& operation : operations) {
    if (const std::optional<UnixMillis> id = backend::FromIsoTime(operation["row"].AsText())) {
      ids.emplace_back(*id);
      marks += marks.empty() ? "?" : ", ?";
    }
  }
  std::unordered_map<UnixMillis, Database::Row> stored;
  if (!ids.empty()) {
    const std::string read =
        "SELECT id, table_name, owner_id, content FROM game_rows WHERE id IN (" + marks + ")";
    for (Database::Row& row : call.database.Query(read.c_str(), ids))
      stored.emplace(row[0].AsLong(), std::move(row));
  }

  // Checked in their order, so that the refusal is the one that the first bad operation gets.
  Database::ParameterList changes;
  std::string cases;
  std::int64_t growth = 0;
  for (const json::Value& operation : operations) {
    const Arguments args(operation);
    RequireOwner(call, args.Id("owner"));
    const UnixMillis row = args.Id("row");
    const std::string& table = args.Text("table");
    const auto found = stored.find(row);
    if (found == stored.end() || found->second[1].AsText() != table) {
      TableOf(call, args);
      throw Refusal(status::kNotFound, "no such row");
    }
    RequireOwner(call, found->second[2].AsLong());
    const std::string& storedText = found->second[3].AsText();
    std::string content = Merge(storedText, args.Object("columns"));
    growth += SizeOf(content) - SizeOf(storedText);
    changes.emplace_back(row);
    changes.emplace_back(std::move(content));
    cases += " WHEN ? THEN ?";
  }
  Grow(call, growth);
  changes.emplace_back(call.now);
  changes.emplace_back(call.clientDate);
  changes.insert(changes.end(), ids.begin(), ids.end());
  const std::string write = "UPDATE game_rows SET content = CASE id" + cases +
                            " END, updated_at = ?, client_date = ? WHERE id IN (" + marks + ")";
  call.database.Execute(write.c_str(), changes);
}

Reply Transaction(Call& call) {
  json::Value inserted = json::Array();
  const std::vector<json::Value>& operations =
      call.args.List("operations", backend::kMaxTransactionOperations);
  for (std::size_t at = 0; at < operations.size();) {
    if (const std::size_t end = EndOfUpdates(operations, at); end > at) {
      UpdateAll(call, std::span(operations).subspan(at, end - at));
      at = end;
      continue;
    }
    const Arguments args(operations[at++]);
    const std::string& kind = args.Text("op");
    if (kind == "insert") {
      inserted.Append(Insert(call, args));
    } else if (kind == "update") {
      Update(call, OwnRow(call, args), args);
    } else if (kind == "updateOwned") {
      UpdateOwned(call, args);
    } else if (kind == "delete") {
      const OwnedRow row = OwnRow(call, args);
      call.database.Execute("DELETE FROM game_rows WHERE id = ?", {row.id});
      Grow(call, -SizeOf(row.content));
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
