#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/value.h"

namespace backend {

struct Column;

// A typed value of a table row. In a reply it is an object with one member that names the type:
// {"S": "text"}, {"N": "12"}, {"BOOL": "True"}, {"L": [cells]}, {"M": {name: cell}}. A row reads as a map
// cell:
//
//   for (const backend::Cell& row : reply.Rows()) {
//     const int slot = row["SlotNumber"].AsInt();
//     for (const auto& [name, cell] : row.columns()) ...
//   }
class Cell {
 public:
  enum class Kind { Null, Text, Number, Bool, List, Map };

  // The typed form of a plain value, and of each member of a plain object.
  static json::Value Write(const json::Value& plain);
  static json::Value WriteRow(const json::Value& plain);
  static Cell Read(const json::Value& typed);
  static Cell ReadRow(const json::Value& typed);

  Kind kind() const { return kind_; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsMap() const { return kind_ == Kind::Map; }

  // Each throws `json::Error` for a cell of another kind, or a number that is not whole or does not fit.
  const std::string& AsText() const;
  const std::string& NumberText() const;
  int AsInt() const;
  std::int64_t AsLong() const;
  double AsDouble() const;
  bool AsBool() const;
  const std::vector<Cell>& items() const;
  // In the order in which they were first written.
  const std::vector<Column>& columns() const;

  const Cell* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // Throws `json::Error` when the column is missing.
  const Cell& operator[](std::string_view name) const;

 private:
  void Expect(Kind kind) const;

  Kind kind_ = Kind::Null;
  std::string text_;
  std::vector<Cell> items_;
  std::vector<Column> columns_;
};

struct Column {
  std::string name;
  Cell cell;
};

}  // namespace backend
