#pragma once

#include "platform/engine/object.h"

namespace game {

class PassPackageGroup {
 public:
  // Redraws the pass and its dots.
  void Refresh() {}  // UNBUILT
};

// The growth passes.
// UNBUILT: only what others call.
class PassPackageManager : public engine::Manager<PassPackageManager> {
 public:
  PassPackageGroup growPackage, growPackage_2, growPackage_3, scenarioPass;
};

}  // namespace game
