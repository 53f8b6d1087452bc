/*
 * Gives typed access to sheet cells by column name. A cell's kind is settled once, when it is
 * built, and the row's getters then refuse a cell of another kind rather than convert it. Compound
 * cells are split into entries, whose parts are converted only when asked for. Errors pass from an
 * entry to its row and end in a SheetPlace, which adds file, row and column; it can throw, report
 * and go on, or just log a warning.
 */
#include "game/tables/sheet_row.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "game/save/debug.h"
#include "game/shell/localization/localize.h"
#include "platform/engine/app.h"

namespace game {
namespace {

// `text` without the white space around it and without a plus sign; empty unless it begins like a number.
std::string_view Numeral(std::string_view text) {
  const auto isSpace = [](char letter) { return letter == ' ' || (letter >= '\t' && letter <= '\r'); };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus, so only the plus is cut off: " +12 " becomes
  // "12" and "-5" stays.
  const bool plus = text.starts_with('+');
  const std::size_t first = plus || text.starts_with('-') ? 1 : 0;
  // Requiring a digit or point keeps out words such as "inf" and "nan", which std::from_chars
  // would accept as floating-point numbers.
  if (first >= text.size() || !((text[first] >= '0' && text[first] <= '9') || text[first] == '.')) return {};
  return text.substr(plus ? 1 : 0);
}

// Converts only if the entire numeral is used up and fits the type; "12a" and a number out of
// range both give nullopt.
template <class Number>
std::optional<Number> Convert(std::string_view numeral) {
  Number number{};
  const char* end = numeral.data() + numeral.size();
  const auto [stop, error] = std::from_chars(numeral.data(), end, number);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

}  // namespace

// Returns one piece more than there are separators: "a//b" split at '/' gives "a", an empty piece
// and "b". The pieces are views, so the text must outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::optional<std::int64_t> ReadWholeNumber(std::string_view text) {
  return Convert<std::int64_t>(Numeral(text));
}

// Tries int, then float, and otherwise leaves the kind as initialized. "7" is an integer; "7.0" is
// a float, because the int conversion stops at the point; 3000000000 is too large for int and
// becomes a float as well. The written text is kept in all cases.
Cell::Cell(std::string written) : text(std::move(written)) {
  const std::string_view numeral = Numeral(text);
  if (numeral.empty()) return;
  if (const auto whole = Convert<int>(numeral)) {
    kind = Kind::Integer;
    integer = *whole;
  } else if (const auto real = Convert<float>(numeral)) {
    kind = Kind::Float;
    decimal = *real;
  }
}

SheetRow::SheetRow(std::shared_ptr<const Header> header, int index, std::vector<Cell> cells)
    : header_(std::move(header)), index_(index), cells_(std::move(cells)) {}

// Searches from the right: of two columns with one header, the later counts.
const Cell* SheetRow::Find(std::string_view column) const {
  const std::string* columns = header_->columns.data();
  // A row may be shorter than its header; columns beyond its last cell then count as missing.
  for (auto position = std::min(cells_.size(), header_->columns.size()); position-- > 0;) {
    if (columns[position].size() == column.size() && columns[position] == column) return &cells_[position];
  }
  return nullptr;
}

const Cell& SheetRow::operator[](std::string_view column) const {
  if (const Cell* cell = Find(column)) return *cell;
  Fail(column, "the cell is missing");
}

// Gives the cell only if its kind is exactly the one asked for. A cell written as 100 therefore
// fails as a text, and 5.0 fails as a whole number.
const Cell& SheetRow::Expect(std::string_view column, Cell::Kind kind, std::string_view wanted) const {
  const Cell& cell = (*this)[column];
  if (cell.kind != kind) Fail(column, fmt::format("\"{}\" is not {}", cell.text, wanted));
  return cell;
}

int SheetRow::Int(std::string_view column) const {
  return Expect(column, Cell::Kind::Integer, "a 32-bit whole number").integer;
}

// A cell written as 1 is an integer and fails here; Number takes both forms.
float SheetRow::Float(std::string_view column) const {
  return Expect(column, Cell::Kind::Float, "a number with a decimal point").decimal;
}

double SheetRow::Number(std::string_view column) const {
  // Integer cells are exact. Others keep seven significant digits, so 12345678901 comes back as
  // 12345680000.
  if (const Cell& cell = (*this)[column]; cell.kind == Cell::Kind::Integer) return cell.integer;
  // Going through the text gives 1.1 for 1.1, where widening the float would give 1.10000002.
  return Convert<double>(fmt::format("{:.7g}", Expect(column, Cell::Kind::Float, "a number").decimal))
      .value();
}

const std::string& SheetRow::Text(std::string_view column) const {
  return Expect(column, Cell::Kind::Text, "a text").text;
}

std::string SheetRow::Localized(std::string_view column) const { return Localize(Text(column)); }

// Directory and name are joined as they are, so the directory must end with its own separator. An
// empty cell or "없음" gives an empty path.
std::string SheetRow::Resource(std::string_view directory, std::string_view column) const {
  const std::string& name = Text(column);
  return name.empty() || name == kNone ? std::string() : std::string(directory) + name;
}

std::vector<Entry> SheetRow::List(std::string_view column) const {
  std::vector<Entry> entries;
  // A cell that is just one number, such as 5, is an integer rather than a text and fails here.
  const std::string& text = Text(column);
  if (text == kNone) return entries;
  // "3_1/4_2" becomes two entries of two parts each.
  for (std::string_view entry : SplitAt(text, '/')) entries.emplace_back(*this, column, SplitAt(entry, '_'));
  return entries;
}

Entry SheetRow::Parts(std::string_view column, char separator) const {
  return Entry(*this, column, SplitAt(Text(column), separator));
}

// Without a column the message names only the file and row, for faults that concern a whole row.
std::string SheetPlace::Describe(std::string_view reason) const {
  if (column.empty()) return fmt::format("{}, row {}: {}", file, row, reason);
  return fmt::format("{}, row {}, column \"{}\": {}", file, row, column, reason);
}

void SheetPlace::Fail(std::string_view reason) const { throw SheetError(Describe(reason)); }

// Lets the caller carry on. The error is thrown and caught at once so that it is the current
// exception while ReportFault, which gets no argument, runs.
void SheetPlace::Report(std::string_view reason) const {
  try {
    Fail(reason);
  } catch (const SheetError&) {
    engine::App::Current().ReportFault();
  }
}

void SheetPlace::LeaveOut(std::string_view reason) const { Debug::LogWarning(Describe(reason)); }

// Accepts codes from 0 to count - 1: with 10 rows, 9 passes, while 10 logs a warning and gives
// false. The caller must then do the leaving out.
bool KnownCode(int code, int count, const SheetPlace& place, std::string_view kind) {
  if (code >= 0 && code < count) return true;
  place.LeaveOut(fmt::format("there is no {0} {1}; that {0} is left out", kind, code));
  return false;
}

// Keeps the order and any duplicates of the valid codes, with one warning for each dropped one.
std::vector<int> KnownCodes(const std::vector<int>& codes, int count, const SheetPlace& place,
                            std::string_view kind) {
  std::vector<int> known;
  for (const int code : codes) {
    if (KnownCode(code, count, place, kind)) known.push_back(code);
  }
  return known;
}

// Holds the row's address and views of its text, so an entry must not outlive its row.
Entry::Entry(const SheetRow& row, std::string_view column, std::vector<std::string_view> parts)
    : row_(&row), column_(column), parts_(std::move(parts)) {}

// Parts count from 0 in code but from 1 in the message: asking "3_1" for part 2 reports that there
// is no part 3.
std::string_view Entry::Text(int part) const {
  if (part < 0 || part >= size()) {
    row_->Fail(column_, fmt::format("the entry \"{}\" has no part {}", parts_.front(), part + 1));
  }
  return parts_[part];
}

int Entry::Int(int part) const {
  if (const auto number = Convert<int>(Numeral(Text(part)))) return *number;
  Fail(part, "a 32-bit whole number");
}

std::int64_t Entry::Long(int part) const {
  if (const auto number = ReadWholeNumber(Text(part))) return *number;
  Fail(part, "a whole number");
}

// The range is checked in 64 bits before narrowing; otherwise 4294967296 would turn into member 0.
int Entry::MemberNumber(int part, int memberCount) const {
  const auto number = ReadWholeNumber(Text(part));
  if (!number || *number < 0 || *number >= memberCount) Fail(part, "a member of its enumeration");
  return static_cast<int>(*number);
}

void Entry::Fail(int part, std::string_view wanted) const {
  row_->Fail(column_, fmt::format("\"{}\" is not {}", Text(part), wanted));
}

}  // namespace game
