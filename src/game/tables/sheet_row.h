#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/named_enum.h"

namespace game {

// What a cell holds in place of an empty list, reward or picture.
inline constexpr std::string_view kNone = "없음";

// A fault of a sheet. Its text names the sheet, the row and the column.
struct SheetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The pieces of `text` between the separators; an empty text is one empty piece.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);
// A decimal whole number with an optional sign, and white space around it.
std::optional<std::int64_t> ReadWholeNumber(std::string_view text);

// A cell is typed by its look: a 32-bit whole number, else a 32-bit decimal, else a text.
struct Cell {
  enum class Kind { Integer, Float, Text };

  explicit Cell(std::string written);

  Kind kind = Kind::Text;
  int integer = 0;
  float decimal = 0;
  std::string text;
};

class Entry;

// A cell of a sheet, named in a fault that shows only after its row was read: a code of another table that
// is not there, or a scene or model that is missing. Without a column it is the whole row.
struct SheetPlace {
  std::string_view file;
  int row = 0;
  std::string_view column;

  // The text of every fault of a sheet: the sheet, the row, the column and what is wrong with the cell.
  std::string Describe(std::string_view reason) const;
  [[noreturn]] void Fail(std::string_view reason) const;
  // For a caller that refuses and goes on: the same error as a fault of the game, without throwing.
  void Report(std::string_view reason) const;
  // Where the one entry is left out and the rest plays on: a line on the console.
  void LeaveOut(std::string_view reason) const;
};

// Whether `code` is one of the `count` records of a table that the cell at `place` refers to; when it is
// not, a console line says that the `kind` of that code is left out.
bool KnownCode(int code, int count, const SheetPlace& place, std::string_view kind);
// `codes` without those that `KnownCode` leaves out.
std::vector<int> KnownCodes(const std::vector<int>& codes, int count, const SheetPlace& place,
                            std::string_view kind);

// One row of a sheet. Every getter throws a `SheetError` for a missing column or a cell of another kind.
class SheetRow {
 public:
  struct Header {
    std::string file;
    std::vector<std::string> columns;
  };

  SheetRow(std::shared_ptr<const Header> header, int index, std::vector<Cell> cells);

  // The row's position among the sheet's rows, which is its id.
  int index() const { return index_; }
  bool Has(std::string_view column) const { return Find(column) != nullptr; }
  const Cell& operator[](std::string_view column) const;

  int Int(std::string_view column) const;
  // A decimal cell only: 2 is refused where 2.0 is not.
  float Float(std::string_view column) const;
  // A whole or decimal cell, as it was written (to seven significant digits).
  double Number(std::string_view column) const;
  const std::string& Text(std::string_view column) const;
  // The text that the cell is the key of, in the current language.
  std::string Localized(std::string_view column) const;
  // The name of a picture or a model: the cell behind the table's directory.
  std::string Resource(std::string_view directory, std::string_view column) const;
  bool Flag(std::string_view column) const { return Text(column) == "O"; }
  bool IsNone(std::string_view column) const { return Text(column) == kNone; }
  // The member that the cell names.
  template <NamedEnum E>
  E Enum(std::string_view column) const {
    if (const auto member = MemberNamed<E>(Text(column))) return *member;
    Fail(column, Text(column) + " is no member of its enumeration");
  }

  // Entries separated by "/", each of parts separated by "_"; none for "없음".
  std::vector<Entry> List(std::string_view column) const;
  // The whole cell as one entry.
  Entry Parts(std::string_view column, char separator) const;

  SheetPlace Place(std::string_view column) const { return {header_->file, index_, column}; }
  [[noreturn]] void Fail(std::string_view column, std::string_view reason) const {
    Place(column).Fail(reason);
  }

 private:
  const Cell* Find(std::string_view column) const;
  const Cell& Expect(std::string_view column, Cell::Kind kind, std::string_view wanted) const;

  std::shared_ptr<const Header> header_;
  int index_;
  std::vector<Cell> cells_;
};

// The parts of one entry of a text cell, such as 다이아_100. It is valid while its row is.
class Entry {
 public:
  Entry(const SheetRow& row, std::string_view column, std::vector<std::string_view> parts);

  int size() const { return static_cast<int>(parts_.size()); }
  std::string_view Text(int part) const;
  int Int(int part) const;
  std::int64_t Long(int part) const;
  // The member that the part gives by name or by number.
  template <NamedEnum E>
  E Enum(int part) const {
    if (const auto member = MemberNamed<E>(Text(part))) return *member;
    return static_cast<E>(MemberNumber(part, kMemberCount<E>));
  }

 private:
  int MemberNumber(int part, int memberCount) const;
  [[noreturn]] void Fail(int part, std::string_view wanted) const;

  const SheetRow* row_;
  std::string column_;
  std::vector<std::string_view> parts_;
};

}  // namespace game
