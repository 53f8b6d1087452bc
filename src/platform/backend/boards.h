#pragma once

#include "platform/backend/calls.h"

// The calls of the leaderboards. An unknown board is refused with 400.
namespace backend {

struct BoardEntry {
  std::string gamerInDate;
  std::string nickname;
  // As the service wrote it: a whole number, or on a fractional board any number.
  std::string score;
  int rank = 0;
  std::string extraData;
};

// Writes the columns into the account's row, and makes the board's column its score. 204.
Request UpdateBoard(std::string_view board, std::string_view table, std::string_view rowId,
                    std::string_view ownerId, const Params& columns);
// One entry. 404 when the account has none, as at the start of a season.
Request GetOwnBoardEntry(std::string_view board);
// The own entry with up to `around` entries ahead of it and behind it, in the board's order. 404 as above.
Request GetOwnBoardEntryAround(std::string_view board, int around);
// Best first; none beyond the end.
Request GetBoardPage(std::string_view board, int limit, int offset = 0);
// Of a successful reply to either of those two. Throws for any other.
std::vector<BoardEntry> BoardEntries(const Reply& reply);

}  // namespace backend
