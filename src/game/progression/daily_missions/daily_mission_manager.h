#pragma once

#include <memory>

#include "game/tables/enums.h"
#include "platform/engine/object.h"
#include "platform/text/date_time.h"

namespace game {

struct DailyMissionData;

// Ten small counters that begin again at midnight in Korea.
class DailyMissionManager : public engine::Manager<DailyMissionManager> {
 public:
  DailyMissionManager();
  ~DailyMissionManager() override;

  void DailyMissionCount(DailyMissionType type, int count = 1);
  void DailyMissionDirectValue(DailyMissionType type, int value);
  // Shows the missions that the character's level has opened.
  void LimitLevelCheck();

  void Open();
  void Close();
  void AllReward();
  void Hyperlink(DailyMissionType type);
  void AlertRefresh();
  void AllRefresh();

 private:
  struct Window;

  void OnCreated() override;
  void OnFirstFrame() override;
  void DailyMissionInit();
  // Null below its level. A new day resets all missions first.
  DailyMissionData* TodaysMission(DailyMissionType type);
  void SetValue(DailyMissionData& mission, int value);

  // The day to which the counters belong.
  text::DateTime initDateTime;
  const std::unique_ptr<Window> window_;
};

}  // namespace game
