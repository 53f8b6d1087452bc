/*
 * Turns sheet text into rows of cleaned cells that share one header. Read and ReadResource fetch
 * the text and hand it to Parse, which takes the first line as column names and the later ones as
 * records. TakeLine eats the text from the front, so the loop ends once nothing is left. Until
 * Cleaned copies a cell, the pieces are views into the caller's text.
 */
#include "game/tables/csv_reader.h"

#include <algorithm>

#include "game/tables/chart_store.h"
#include "platform/content/content.h"

namespace game {
namespace {

constexpr char kQuote = '"';

// Takes the next line off `text`. Each CR and LF ends a line: the empty line inside a pair yields no row.
std::string_view TakeLine(std::string_view& text) {
  std::string_view line = text.substr(0, text.find('\n'));
  line = line.substr(0, line.find('\r'));
  // Drops the line and the one character that ended it. The last line may have no terminator, so
  // the count is capped at what is left.
  text.remove_prefix(std::min(text.size(), line.size() + 1));
  return line;
}

// A comma separates when an even number of quotes follows it on the line.
std::vector<std::string_view> SplitCells(std::string_view line) {
  if (line.find(kQuote) == line.npos) return SplitAt(line, ',');
  std::vector<std::string_view> pieces;
  // Quotes are counted up front and worked off on the way. In 1,"a,b",2 the commas have 2, 1 and 0
  // quotes ahead, so only the middle one stays inside its cell.
  auto quotesAhead = std::count(line.begin(), line.end(), kQuote);
  std::size_t start = 0;
  for (std::size_t position = 0; position < line.size(); ++position) {
    if (line[position] == kQuote) --quotesAhead;
    if (line[position] != ',' || quotesAhead % 2 != 0) continue;
    pieces.push_back(line.substr(start, position - start));
    start = position + 1;
  }
  pieces.push_back(line.substr(start));
  return pieces;
}

std::string Cleaned(std::string_view piece) {
  while (piece.starts_with(kQuote)) piece.remove_prefix(1);
  while (piece.ends_with(kQuote)) piece.remove_suffix(1);
  std::string text(piece);
  if (piece.find('\\') != piece.npos) std::erase(text, '\\');
  return text;
}

}  // namespace

Sheet CSVReader::Read(std::string_view file) { return Parse(file, ChartStore::instance().Text(file)); }

Sheet CSVReader::ReadResource(std::string_view file) { return Parse(file, content::Read(file)); }

Sheet CSVReader::Parse(std::string_view file, std::string_view text) {
  auto header = std::make_shared<SheetRow::Header>();
  header->file = file;
  for (std::string_view column : SplitCells(TakeLine(text))) header->columns.emplace_back(column);

  Sheet rows;
  while (!text.empty()) {
    std::vector<std::string_view> pieces = SplitCells(TakeLine(text));
    // Drops blank lines, and also a line whose first cell is empty. The test comes before
    // cleaning, so a first cell holding just a pair of quotes still makes a row.
    if (pieces.front().empty()) continue;
    pieces.resize(std::min(pieces.size(), header->columns.size()));
    std::vector<Cell> cells;
    cells.reserve(pieces.size());
    for (std::string_view piece : pieces) cells.emplace_back(Cleaned(piece));
    // The index counts kept rows only, so skipped lines leave no gap, and LoadTable can use it as
    // the record's place.
    rows.emplace_back(header, static_cast<int>(rows.size()), std::move(cells));
  }
  return rows;
}

}  // namespace game
