#pragma once

#include "platform/engine/object.h"

namespace game {

// The eggs, and their hatching.
// UNBUILT: only what others call.
class EggManager : public engine::Manager<EggManager> {
 public:
  void AlertRefresh() {}
  void EggAddWithCode(int /*eggCode*/, int /*count*/) {}
};

}  // namespace game
