#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/object.h"

namespace game {

// The wallet of the nine currencies.
class GoodsManager : public engine::Manager<GoodsManager> {
 public:
  // The holding of the currency with this save key.
  std::int64_t GetGoods([[maybe_unused]] std::string_view saveKey) const { return 0; }  // UNBUILT
};

}  // namespace game
