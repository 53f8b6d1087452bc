#pragma once

#include <fmt/core.h>

#include <string_view>
#include <vector>

#include "game/tables/sheet_row.h"

namespace game {

using Sheet = std::vector<SheetRow>;

// Turns a sheet into typed rows. The format has no escapes: quotes only protect commas, and backslashes
// vanish.
class CSVReader {
 public:
  // The downloaded sheet under the store key `file` ("DB/" and its name). A missing one is a `SheetError`.
  static Sheet Read(std::string_view file);
  // The sheet at the path `file` of the content that is built into the game.
  static Sheet ReadResource(std::string_view file);
  // `file` only names the sheet in errors.
  static Sheet Parse(std::string_view file, std::string_view text);
};

// Fills a table from its sheet with `fill(record, row)`. Every record exists before the first is filled, so
// records never move, and a fault leaves the table at its full length.
template <class Record, class Fill>
void LoadTable(std::string_view file, std::vector<Record>& records, Fill fill) {
  const Sheet sheet = CSVReader::Read(file);
  records = std::vector<Record>(sheet.size());
  for (const SheetRow& row : sheet) fill(records[row.index()], row);
}

// The same for a table whose records are found by the members of an enumeration, of which there are `rows`:
// it always holds that many. A sheet with fewer rows fails after the last, and one with more at the first
// of no member.
template <class Record, class Fill>
void LoadTable(std::string_view file, std::vector<Record>& records, int rows, Fill fill) {
  const Sheet sheet = CSVReader::Read(file);
  records = std::vector<Record>(rows);
  for (const SheetRow& row : sheet) {
    if (row.index() >= rows)
      SheetPlace{file, row.index()}.Fail(fmt::format("the table has only {} rows", rows));
    fill(records[row.index()], row);
  }
  if (std::ssize(sheet) < rows) SheetPlace{file, static_cast<int>(sheet.size())}.Fail("the row is missing");
}

}  // namespace game
