#pragma once

#include <cstdint>

namespace game {

// One entry of a reward or a cost. By context, `code` is a misc item, a pet, an egg or an artifact.
struct Materials {
  int code = 0;
  std::int64_t count = 0;

  bool operator==(const Materials&) const = default;
};

}  // namespace game
