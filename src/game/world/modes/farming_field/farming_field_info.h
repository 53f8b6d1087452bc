#pragma once

#include "game/world/modes/dungeon_run.h"
#include "game/world/modes/farming_field/farming_rules.h"

namespace game {

// What the kills of a farming run bring, window by window. Every value is the amount of one three-minute
// window: the counters fill the current one, and `RecordCheck` keeps it as the run's record.
class FarmingYields {
 public:
  virtual ~FarmingYields() = default;

  // Takes the window that has just ended as the record, the leaves only when they beat it, and starts a new
  // window.
  void RecordCheck();

  std::int64_t maxExpPerMinute = 0;
  int maxLowMatPerMinute = 0, maxMiddleMatPerMinute = 0;
  int maxLowItemPerMinute = 0, maxMiddleItemPerMinute = 0, maxHighItemPerMinute = 0;
  int maxLeafPerMinute = 0;

  std::int64_t expPerMinute = 0;
  int lowMatPerMinute = 0, middleMatPerMinute = 0;
  int lowItemPerMinute = 0, middleItemPerMinute = 0, highItemPerMinute = 0;
  int leafPerMinute = 0;
};

class EnemyController;

// A run in the farming field: enemies without end, from the guardian's stage on a guardian now and then, and
// no way out but the exit and death.
class FarmingField_Info : public DungeonRun, public FarmingYields {
 public:
  FarmingField_Info();

  // The run of the farming field that goes on now: none once its leave has begun.
  static FarmingField_Info* Running();

  void Set() override;
  void Spawn();
  void GuardianSpawn();
  void PlayerDied() override { LeaveDungeon(true); }
  void ShadowSetting() const;

  // The run's guardian template, and the one that lives now.
  std::string guardian;
  engine::Handle<EnemyController> currentGuardian;
  int maxSpawnCount = 0;

 private:
  void OnLeave() override;
  void ApplyLook();
  engine::Routine Progress();
  engine::Routine GuardianCountdown();

  bool fog = false;
  engine::Color fogColor;
  float stratValue = 0, endValue = 0;
  engine::Color keyLightColor;
  float keyLightIntensity = 1;
  bool shadowProjector = false;
};

}  // namespace game
