#pragma once

#include "game/save/data_manager.h"
#include "platform/engine/object.h"
#include "platform/storage/storage.h"

namespace game {

// The lobby of the Sky Tower.
// UNBUILT: only what others call.
class LimitTowerManager : public engine::Manager<LimitTowerManager> {
 public:
  void Open() {}
  void AlertRefresh() {}
  void TicketRefresh() {}

  // The character's next floor. Each floor below it has paid one sky stone.
  int currentFloor = 1;

 private:
  void OnCreated() override {
    currentFloor = storage::Load(DataManager::instance().playrecordSaveFile, "LimitTowerFloor", 1);
  }
};

}  // namespace game
