#pragma once

#include "platform/engine/object.h"

namespace game {

// The lobby of the farming field.
// UNBUILT: only what others call.
class FarmingFieldManager : public engine::Manager<FarmingFieldManager> {
 public:
  void Open() {}
  void ProgressRefresh() {}
  void AIModeReward() {}
  void AlertRefresh() {}
  void TicketRefresh() {}
  void TutorialOpen() {}

  int currentStage = 1;
  bool material2x = false;
  // What the kills of this run have paid.
  int lowMatCount = 0, middleMatCount = 0, leafCount = 0, opalCount = 0;
};

}  // namespace game
