#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

#include "server/areas/areas.h"

// Leaderboards. A board ranks accounts by one column of a table; of equal scores, the one reached first is
// ahead, and of those reached in the same millisecond the older account.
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

// Counting the entries ahead of one, or walking to the hundred-thousandth, takes as long as there are
// entries. So `board_counts` keeps a tree over the order: the byte digits of the sort key and then of the
// time it was reached, each node with the number of entries under it. A rank sums the elder siblings on the
// way down, at most 255 nodes a level; a page walks down to its first entry. Only the account id, among
// entries equal in both, is counted in `board_entries` itself.
constexpr int kSortKeyLevels = 8, kLevels = kSortKeyLevels + 6;

struct OrderKey {
  std::int64_t sortKey, reachedAt;
};

// `value` rounded down to a multiple of 2^bits, which keeps the order of signed numbers.
std::int64_t Floor(std::int64_t value, int bits) {
  if (bits >= 64) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(value) & ~((std::uint64_t{1} << bits) - 1));
}

// The low bits that a node of this level leaves open, in the part of the key it divides.
int OpenBits(int level) {
  return level < kSortKeyLevels ? 8 * (kSortKeyLevels - 1 - level) : 8 * (kLevels - 1 - level);
}

// A node is (high, low): the rounded sort key in the upper levels, the exact one and the rounded time below.
struct Node {
  std::int64_t high, low;
  bool operator==(const Node&) const = default;
};

Node NodeOf(const OrderKey& key, int level) {
  if (level < kSortKeyLevels) return {Floor(key.sortKey, OpenBits(level)), 0};
  return {key.sortKey, Floor(key.reachedAt, OpenBits(level))};
}

// The first and last values, in the divided part, of the nodes that share `key`'s parent at this level. Times
// take 48 bits, which last until the year 10889.
std::pair<std::int64_t, std::int64_t> Siblings(const OrderKey& key, int level) {
  const std::int64_t value = level < kSortKeyLevels ? key.sortKey : key.reachedAt;
  const int parentBits = OpenBits(level) + 8;
  const std::int64_t first = level == kSortKeyLevels ? 0 : Floor(value, parentBits);
  const std::int64_t span =
      parentBits >= 64 ? -1 : static_cast<std::int64_t>((std::uint64_t{1} << parentBits) - 1);
  const std::int64_t last = span < 0 || first > std::numeric_limits<std::int64_t>::max() - span
                                ? std::numeric_limits<std::int64_t>::max()
                                : first + span;
  return {first, last};
}

void AddToCount(Database& database, const std::string& board, int level, const Node& node, int entries) {
  database.Execute(
      "INSERT INTO board_counts VALUES (?, ?, ?, ?, ?) ON CONFLICT (board_id, level, high, low) "
      "DO UPDATE SET entries = board_counts.entries + excluded.entries",
      {board, level, node.high, node.low, entries});
  if (entries < 0) {
    database.Execute(
        "DELETE FROM board_counts WHERE board_id = ? AND level = ? AND high = ? AND low = ? AND entries = 0",
        {board, level, node.high, node.low});
  }
}

// An entry has moved from `before` (none for a new one) to `after`.
void Recount(Database& database, const std::string& board, const std::optional<OrderKey>& before,
             const OrderKey& after) {
  for (int level = 0; level < kLevels; ++level) {
    const Node node = NodeOf(after, level);
    if (before && NodeOf(*before, level) == node) continue;
    AddToCount(database, board, level, node, 1);
    if (before) AddToCount(database, board, level, NodeOf(*before, level), -1);
  }
}

// How many entries come before `key`, of all those with another sort key or time.
std::int64_t EntriesAhead(Database& database, const std::string& board, const OrderKey& key) {
  std::int64_t ahead = 0;
  for (int level = 0; level < kLevels; ++level) {
    const Node own = NodeOf(key, level);
    const std::int64_t first = Siblings(key, level).first;
    const bool upper = level < kSortKeyLevels;
    if ((upper ? own.high : own.low) == first) continue;
    const std::int64_t before = (upper ? own.high : own.low) - 1;
    ahead +=
        database
            .QueryValue(
                "SELECT COALESCE(SUM(entries), 0) FROM board_counts WHERE board_id = ? AND level = ? AND "
                "high BETWEEN ? AND ? AND low BETWEEN ? AND ?",
                {board, level, upper ? first : own.high, upper ? before : own.high, upper ? 0 : first,
                 upper ? 0 : before})
            .AsLong();
  }
  return ahead;
}

// The key of the entry at `place` (from 0), with how many entries of that very key come before it; none
// beyond the end.
std::optional<std::pair<OrderKey, std::int64_t>> KeyAt(Database& database, const std::string& board,
                                                       std::int64_t place) {
  OrderKey key{std::numeric_limits<std::int64_t>::min(), 0};
  for (int level = 0; level < kLevels; ++level) {
    const bool upper = level < kSortKeyLevels;
    const auto [first, last] = Siblings(key, level);
    const std::vector<Database::Row> children = database.Query(
        "SELECT high, low, entries FROM board_counts WHERE board_id = ? AND level = ? "
        "AND high BETWEEN ? AND ? AND low BETWEEN ? AND ? ORDER BY high, low",
        {board, level, upper ? first : key.sortKey, upper ? last : key.sortKey, upper ? 0 : first,
         upper ? 0 : last});
    const auto child = std::ranges::find_if(children, [&](const Database::Row& row) {
      if (place < row[2].AsLong()) return true;
      place -= row[2].AsLong();
      return false;
    });
    if (child == children.end()) return std::nullopt;
    key = {child->at(0).AsLong(), upper ? 0 : child->at(1).AsLong()};
  }
  return std::pair{key, place};
}

// Enters the account with that score, or moves its entry there. An equal score keeps its place.
void PutEntry(Database& database, const std::string& board, AccountId account, OrderKey key,
              const json::Value& score, const std::string& extra) {
  const auto before = database.QueryRow(
      "SELECT sort_key, reached_at FROM board_entries WHERE board_id = ? AND account_id = ?",
      {board, account});
  std::optional<OrderKey> old;
  if (before) old = OrderKey{before->at(0).AsLong(), before->at(1).AsLong()};
  if (old && old->sortKey == key.sortKey) key.reachedAt = old->reachedAt;
  database.Execute(
      "INSERT INTO board_entries VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (board_id, account_id) DO UPDATE SET "
      "reached_at = excluded.reached_at, sort_key = excluded.sort_key, score = excluded.score, extra = "
      "excluded.extra",
      {board, account, key.sortKey, key.reachedAt, score.Dump(), extra});
  Recount(database, board, old, key);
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
  PutEntry(call.database, board.id, call.account, {sortKey, call.now}, *score, extra);
  return NoContent();
}

json::Value Entry(const Database::Row& entry, std::int64_t rank) {
  return json::Object({{"gamerInDate", backend::ToIsoTime(entry.at(0).AsLong())},
                       {"nickname", entry.at(1).IsNull() ? json::Value("") : entry.at(1)},
                       {"score", entry.at(2)},
                       {"rank", std::to_string(rank)},
                       {"extraData", entry.at(3)}});
}

// The place of the caller's entry, from 1.
std::optional<std::pair<Database::Row, std::int64_t>> OwnPlace(Call& call, const Board& board) {
  const auto own = call.database.QueryRow(
      "SELECT e.account_id, a.nickname, e.score, e.extra, e.sort_key, e.reached_at FROM board_entries e "
      "JOIN accounts a ON a.id = e.account_id WHERE e.board_id = ? AND e.account_id = ?",
      {board.id, call.account});
  if (!own) return std::nullopt;

  const OrderKey key{own->at(4).AsLong(), own->at(5).AsLong()};
  const std::int64_t ahead =
      EntriesAhead(call.database, board.id, key) +
      call.database
          .QueryValue(
              "SELECT COUNT(*) FROM board_entries WHERE board_id = ? AND sort_key = ? AND reached_at = ? AND "
              "account_id < ?",
              {board.id, key.sortKey, key.reachedAt, call.account})
          .AsLong();
  return std::pair{*own, ahead + 1};
}

// `limit` entries from the one after `rank` entries on.
json::Value PageFrom(Call& call, const Board& board, std::int64_t rank, int limit) {
  json::Value rows = json::Array();
  // The first page, which the lobbies ask for, needs no walk.
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  OrderKey key{kLeast, kLeast};
  json::Value firstAccount = kLeast;
  if (rank > 0) {
    const auto start = KeyAt(call.database, board.id, rank);
    if (!start) return rows;
    key = start->first;
    firstAccount = call.database.QueryValue(
        "SELECT account_id FROM board_entries WHERE board_id = ? AND sort_key = ? AND reached_at = ? "
        "ORDER BY account_id LIMIT 1 OFFSET ?",
        {board.id, key.sortKey, key.reachedAt, start->second});
  }
  const std::vector<Database::Row> entries = call.database.Query(
      "SELECT e.account_id, a.nickname, e.score, e.extra FROM board_entries e JOIN accounts a ON a.id = "
      "e.account_id WHERE e.board_id = ? AND (e.sort_key, e.reached_at, e.account_id) >= (?, ?, ?) "
      "ORDER BY e.sort_key, e.reached_at, e.account_id LIMIT ?",
      {board.id, key.sortKey, key.reachedAt, firstAccount, limit});
  for (const Database::Row& entry : entries) rows.Append(Entry(entry, ++rank));
  return rows;
}

// With "around", also that many entries ahead of the caller's and behind it, in the board's order.
Reply OwnEntry(Call& call) {
  constexpr int kMaxAround = 25;
  const Board board = BoardOf(call);
  const auto own = OwnPlace(call, board);
  if (!own) throw Refusal(status::kNotFound, "no entry");
  const auto& [entry, rank] = *own;
  if (!call.args.Has("around")) return Ok(json::Object({{"rows", json::Array({Entry(entry, rank)})}}));

  const int around = call.args.Int("around", 0, kMaxAround);
  const std::int64_t first = std::max<std::int64_t>(rank - 1 - around, 0);
  const int limit = static_cast<int>(rank - 1 - first) + 1 + around;
  return Ok(json::Object({{"rows", PageFrom(call, board, first, limit)}}));
}

Reply Page(Call& call) {
  const Board board = BoardOf(call);
  const std::int64_t rank = call.args.Int("offset", 0, std::numeric_limits<int>::max());
  const int limit = call.args.Int("limit", 1, kMaxEntriesPerPage);
  return Ok(json::Object({{"rows", PageFrom(call, board, rank, limit)}}));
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

bool EnterOnBoards(Database& database, AccountId account, const std::string& table,
                   const json::Value& columns, UnixMillis reachedAt) {
  bool entered = false;
  for (const Database::Row& row : database.Query(
           "SELECT id, score_column, extra_column, fractional FROM boards WHERE table_name = ?", {table})) {
    const Board board{row[0].AsText(), table, row[1].AsText(), row[2].AsText(), row[3].AsInt() != 0};
    const json::Value* score = columns.Find(board.scoreColumn);
    if (score == nullptr) continue;
    const json::Value* extra = board.extraColumn.empty() ? nullptr : columns.Find(board.extraColumn);
    PutEntry(database, board.id, account, {SortKey(board, score), reachedAt}, *score,
             extra && extra->IsText() ? extra->AsText() : "");
    entered = true;
  }
  return entered;
}

int EmptyBoard(Database& database, const std::string& id) {
  if (!database.QueryRow("SELECT 1 FROM boards WHERE id = ?", {id}))
    throw std::runtime_error("no board " + id);
  database.Execute("DELETE FROM board_counts WHERE board_id = ?", {id});
  return database.Execute("DELETE FROM board_entries WHERE board_id = ?", {id});
}

}  // namespace server
