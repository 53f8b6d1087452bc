#pragma once

#include <string>
#include <string_view>

#include "game/tables/csv_reader.h"
#include "support/game_test.h"

namespace game {

// The content tests load the real sheets through the real loaders, whose faults fail a test by themselves.
using ContentTest = support::MainSceneTest;

// Fails the test, naming the sheet, the row and the column, unless the rule holds.
void Require(bool holds, const SheetRow& row, std::string_view column, std::string_view rule);

template <class Table>
bool IsRowOf(const Table& table, int code) {
  return code >= 0 && code < std::ssize(table);
}

}  // namespace game
