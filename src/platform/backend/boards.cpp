/*
 * Builds the leaderboard requests and turns the rows of a reply into entries. Nothing is sent
 * here.
 */
#include "platform/backend/boards.h"

#include "platform/text/number.h"

namespace backend {

// Takes the arguments of an ordinary row update, then swaps the call and adds the board, so a
// change to UpdateRow's fields reaches this request too.
Request UpdateBoard(std::string_view board, std::string_view table, std::string_view rowId,
                    std::string_view ownerId, const Params& columns) {
  Request request = UpdateRow(table, rowId, ownerId, columns);
  request.call = call::kUpdateBoard;
  request.args.Set("board", board);
  return request;
}

Request GetOwnBoardEntry(std::string_view board) {
  return {call::kOwnBoardEntry, json::Object({{"board", board}})};
}

// Uses the same call as GetOwnBoardEntry; only the extra "around" argument tells them apart.
Request GetOwnBoardEntryAround(std::string_view board, int around) {
  return {call::kOwnBoardEntry, json::Object({{"board", board}, {"around", around}})};
}

Request GetBoardPage(std::string_view board, int limit, int offset) {
  return {call::kBoardPage, json::Object({{"board", board}, {"limit", limit}, {"offset", offset}})};
}

std::vector<BoardEntry> BoardEntries(const Reply& reply) {
  std::vector<BoardEntry> entries;
  for (const json::Value& row : reply.body["rows"].items()) {
    // The score stays text because it may be fractional, while the rank is parsed to an int.
    entries.push_back({row["gamerInDate"].AsText(), row["nickname"].AsText(), row["score"].AsText(),
                       text::ParseInt(row["rank"].AsText()), row["extraData"].AsText()});
  }
  return entries;
}

}  // namespace backend
