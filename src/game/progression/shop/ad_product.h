#pragma once

#include "platform/engine/object.h"

namespace game {

// A product of the shop that is paid for by watching a video.
class AdProduct : public engine::Component {
 public:
  void RewardProvide() {}  // UNBUILT
};

}  // namespace game
