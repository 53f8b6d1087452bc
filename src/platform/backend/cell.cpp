/*
 * Turns plain JSON into typed cells for writing, and typed cells back into `Cell` trees for
 * reading. Both directions recurse through lists and maps, and a row is handled as the content of
 * a map cell. A number stays text inside the cell and is parsed only when `AsInt`, `AsLong` or
 * `AsDouble` asks for it, so the caller's choice decides whether it fits.
 */
#include "platform/backend/cell.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace backend {
namespace {

// By `Cell::Kind`.
constexpr std::array<std::string_view, 6> kTypeNames = {"NULL", "S", "N", "BOOL", "L", "M"};

// The enumerator's value is the index, so `kTypeNames` must keep the order of `Cell::Kind`; `Read`
// relies on the same order in reverse.
std::string_view NameOf(Cell::Kind kind) { return kTypeNames[static_cast<int>(kind)]; }

json::Value Typed(Cell::Kind kind, json::Value content) {
  json::Value cell;
  cell.AddNew(NameOf(kind), std::move(content));
  return cell;
}

template <class Number>
Number ParseNumber(const std::string& text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // Both tests are needed. For an int, "12.5" parses as 12 without an error but stops at the
  // point, and "99999999999" is consumed whole but is out of range. Empty text fails as well.
  if (result.ec != std::errc() || result.ptr != end) {
    throw json::Error(fmt::format("the number {} does not fit its type", text));
  }
  return number;
}

}  // namespace

// Whatever passes none of the tests is taken for a list. For example {"a": [1]} becomes {"M":
// {"a": {"L": [{"N": "1"}]}}}.
json::Value Cell::Write(const json::Value& plain) {
  if (plain.IsText()) return Typed(Kind::Text, plain);
  if (plain.IsNumber()) return Typed(Kind::Number, plain.Dump());
  if (plain.IsBool()) return Typed(Kind::Bool, plain.AsBool() ? "True" : "False");
  if (plain.IsObject()) return Typed(Kind::Map, WriteRow(plain));
  if (plain.IsNull()) return Typed(Kind::Null, "True");
  json::Value cells = json::Array();
  for (const json::Value& item : plain.items()) cells.Append(Write(item));
  return Typed(Kind::List, std::move(cells));
}

json::Value Cell::WriteRow(const json::Value& plain) {
  json::Value row = json::Object();
  for (const auto& [name, value] : plain.members()) row.AddNew(name, Write(value));
  return row;
}

Cell Cell::Read(const json::Value& typed) {
  // This also makes sure that `front()` below has a member to return.
  if (typed.size() != 1) throw json::Error("a cell has one member");
  const auto& [typeName, content] = typed.members().front();
  const auto type = std::ranges::find(kTypeNames, typeName);
  if (type == kTypeNames.end()) throw json::Error("unknown cell type " + typeName);

  Cell cell;
  cell.kind_ = static_cast<Kind>(type - kTypeNames.begin());
  // `ReadRow` builds a whole map cell itself, so the one begun here is dropped.
  if (cell.kind_ == Kind::Map) return ReadRow(content);
  if (cell.kind_ == Kind::List) {
    for (const json::Value& item : content.items()) cell.items_.push_back(Read(item));
  } else {
    cell.text_ = content.AsText();
  }
  return cell;
}

Cell Cell::ReadRow(const json::Value& typed) {
  Cell row;
  row.kind_ = Kind::Map;
  for (const auto& [name, value] : typed.members()) row.columns_.push_back({name, Read(value)});
  return row;
}

void Cell::Expect(Kind kind) const {
  if (kind_ != kind)
    throw json::Error(fmt::format("expected a cell \"{}\", found \"{}\"", NameOf(kind), NameOf(kind_)));
}

const std::string& Cell::AsText() const {
  Expect(Kind::Text);
  return text_;
}

const std::string& Cell::NumberText() const {
  Expect(Kind::Number);
  return text_;
}

int Cell::AsInt() const { return ParseNumber<int>(NumberText()); }
std::int64_t Cell::AsLong() const { return ParseNumber<std::int64_t>(NumberText()); }
double Cell::AsDouble() const { return ParseNumber<double>(NumberText()); }

bool Cell::AsBool() const {
  Expect(Kind::Bool);
  // Any other text, "true" in lower case included, reads as false.
  return text_ == "True";
}

const std::vector<Cell>& Cell::items() const {
  Expect(Kind::List);
  return items_;
}

const std::vector<Column>& Cell::columns() const {
  Expect(Kind::Map);
  return columns_;
}

const Cell* Cell::Find(std::string_view name) const {
  // The kind is not checked here: a cell that is no map has no columns, so the result is null, and
  // `operator[]` reports a missing column instead of a wrong kind.
  const auto found = std::ranges::find(columns_, name, &Column::name);
  return found == columns_.end() ? nullptr : &found->cell;
}

const Cell& Cell::operator[](std::string_view name) const {
  if (const Cell* cell = Find(name)) return *cell;
  throw json::Error(fmt::format("no column \"{}\"", name));
}

}  // namespace backend
