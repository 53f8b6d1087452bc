#pragma once

#include <memory>

#include "game/save/delayed_save.h"
#include "platform/engine/object.h"
#include "platform/text/date_time.h"

namespace game {

class SummonWindow;

// Sells random equipment for tickets or diamonds, and gives some for an ad once a day.
class ItemSpawnManager : public engine::Manager<ItemSpawnManager> {
 public:
  static constexpr int kDiamondsPerTicket = 100;

  ItemSpawnManager();
  ~ItemSpawnManager() override;

  void Open();
  void Close();
  // The price is in tickets, also when diamonds pay it.
  void ItemSpawn(int decreaseCount, int spawnCount, bool isTicket);
  // The red dot, after diamonds or tickets have changed.
  void AlertRefresh();

  // Asks for the ad; and its reward, which the ad front calls.
  void ADSpawn();
  void ADSpawnReward();
  // Notices a new day, and redraws the ad summon.
  void ADSpawnRefresh();

 private:
  void OnFirstFrame() override;
  void DataSave() { saveDelay_.Request(); }
  void ADSpawnInit();
  void NotifyCheck();
  void ADSpawnTimeStart();
  engine::Routine TimeCount(text::TimeSpan remaining);

  const std::unique_ptr<SummonWindow> window_;
  DelayedSave saveDelay_;
  engine::RoutineHandle countdown_;
};

}  // namespace game
