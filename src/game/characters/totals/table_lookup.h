#pragma once

#include <cstdint>
#include <iterator>

namespace game {

// The row at a saved code, or null when the table has none.
template <class Table>
const typename Table::value_type* RowAt(const Table& table, std::int64_t code) {
  return code >= 0 && code < std::ssize(table) ? &table[code] : nullptr;
}

}  // namespace game
