#include <bit>
#include <limits>

#include "server/areas/areas.h"

// Leaderboards. A board ranks accounts by one column of a table; of equal scores, the one reached first is
// ahead.
namespace server {
namespace {

constexpr int kMaxEntriesPerPage = 100;

struct Board {
  std::string id;
  std::string table;
  std::string scoreColumn;
  // Empty for none.
  std::string extraColumn;
  bool fractional;
};

Board BoardOf(Call& call) {
  const std::string& id = call.args.Text("board");
  const auto row = call.database.QueryRow(
      "SELECT table_name, score_column, extra_column, fractional FROM boards WHERE id = ?", {id});
  // Not 404, which the game takes for the start of a season.
  if (!row) throw Refusal(status::kBadRequest, "no such board");
  return {id, row->at(0).AsText(), row->at(1).AsText(), row->at(2).AsText(), row->at(3).AsInt() != 0};
}

// A whole number that falls as the score rises. The bits of a double that is not negative order as it does.
std::int64_t SortKey(const Board& board, const json::Value* score) {
  if (score && !board.fractional && score->IsInteger()) return ~score->AsLong();
  if (score && board.fractional && score->IsNumber() && score->AsDouble() >= 0) {
    return ~std::bit_cast<std::int64_t>(std::abs(score->AsDouble()));
  }
  throw Refusal(status::kBadRequest, "bad score");
}

Reply UpdateBoard(Call& call) {
  const Board board = BoardOf(call);
  if (call.args.Text("table") != board.table) throw Refusal(status::kBadRequest, "bad table");
  const json::Value& columns = call.args.Object("columns");
  const json::Value* score = columns.Find(board.scoreColumn);
  const std::int64_t sortKey = SortKey(board, score);
  const std::string extra =
      board.extraColumn.empty() ? "" : Arguments(columns).TextOrEmpty(board.extraColumn);

  UpdateOwnRow(call);
  call.database.Execute(
      "INSERT INTO board_entries VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (board_id, account_id) DO UPDATE SET "
      "reached_at = CASE WHEN board_entries.sort_key = excluded.sort_key THEN board_entries.reached_at "
      "ELSE excluded.reached_at END, sort_key = excluded.sort_key, score = excluded.score, extra = "
      "excluded.extra",
      {board.id, call.account, sortKey, call.now, score->Dump(), extra});
  return NoContent();
}

json::Value Entry(Call& call, const Board& board, AccountId account, std::int64_t rank) {
  const Database::Row entry = *call.database.QueryRow(
      "SELECT score, extra FROM board_entries WHERE board_id = ? AND account_id = ?", {board.id, account});
  return json::Object({{"gamerInDate", backend::ToIsoTime(account)},
                       {"nickname", NicknameOf(call.database, account)},
                       {"score", entry[0]},
                       {"rank", std::to_string(rank)},
                       {"extraData", entry[1]}});
}

Reply OwnEntry(Call& call) {
  const Board board = BoardOf(call);
  const auto own = call.database.QueryRow(
      "SELECT sort_key, reached_at FROM board_entries WHERE board_id = ? AND account_id = ?",
      {board.id, call.account});
  if (!own) throw Refusal(status::kNotFound, "no entry");

  // Three plain ranges of the index, each of which is counted without reading a row.
  const json::Value &key = own->at(0), &reachedAt = own->at(1);
  const json::Value ahead = call.database.QueryValue(
      "SELECT (SELECT COUNT(*) FROM board_entries WHERE board_id = ? AND sort_key < ?) + "
      "(SELECT COUNT(*) FROM board_entries WHERE board_id = ? AND sort_key = ? AND reached_at < ?) + "
      "(SELECT COUNT(*) FROM board_entries WHERE board_id = ? AND sort_key = ? AND reached_at = ? "
      "AND account_id < ?)",
      {board.id, key, board.id, key, reachedAt, board.id, key, reachedAt, call.account});
  return Ok(json::Object({{"rows", json::Array({Entry(call, board, call.account, ahead.AsLong() + 1)})}}));
}

Reply Page(Call& call) {
  const Board board = BoardOf(call);
  std::int64_t rank = call.args.Int("offset", 0, std::numeric_limits<int>::max());
  const std::vector<Database::Row> accounts = call.database.Query(
      "SELECT account_id FROM board_entries WHERE board_id = ? ORDER BY sort_key, reached_at, account_id "
      "LIMIT ? OFFSET ?",
      {board.id, call.args.Int("limit", 1, kMaxEntriesPerPage), rank});
  json::Value rows = json::Array();
  for (const Database::Row& account : accounts) rows.Append(Entry(call, board, account[0].AsLong(), ++rank));
  return Ok(json::Object({{"rows", std::move(rows)}}));
}

}  // namespace

void AddBoardRoutes(Routes& routes) {
  using enum Route::Access;
  using enum Route::Effect;
  routes[backend::call::kUpdateBoard] = {SignedIn, Writes, UpdateBoard};
  routes[backend::call::kOwnBoardEntry] = {SignedIn, Reads, OwnEntry};
  routes[backend::call::kBoardPage] = {SignedIn, Reads, Page};
}

void DefineBoard(Database& database, const std::string& id, const json::Value& definition) {
  database.Execute("INSERT INTO boards VALUES (?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
                   {id, definition["table"], definition["score"], definition.Get("extra", ""),
                    definition.Get("fractional", false).AsBool() ? 1 : 0});
}

int EmptyBoard(Database& database, const std::string& id) {
  if (!database.QueryRow("SELECT 1 FROM boards WHERE id = ?", {id}))
    throw std::runtime_error("no board " + id);
  return database.Execute("DELETE FROM board_entries WHERE board_id = ?", {id});
}

}  // namespace server
