#pragma once

#include <algorithm>
#include <vector>

#include "game/inventory/materials.h"

namespace game {

// Counts one more of `code`. The entries keep the order in which their codes first came.
inline void Tally(std::vector<Materials>& results, int code) {
  const auto entry = std::ranges::find(results, code, &Materials::code);
  if (entry == results.end()) {
    results.push_back({code, 1});
  } else {
    ++entry->count;
  }
}

}  // namespace game
