#pragma once

#include <memory>
#include <vector>

#include "game/tables/enums.h"
#include "platform/engine/object.h"
#include "platform/text/date_time.h"

namespace game {

class DailyMission;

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
  // Pays those of the rows that are achieved, in one reveal.
  void Claim(const std::vector<DailyMission*>& rows);
  void AllReward();
  void Hyperlink(DailyMissionType type);
  void AlertRefresh();
  void AllRefresh();

 private:
  struct Window;

  void OnCreated() override;
  void OnFirstFrame() override;
  // The day's reset, on the server's date: read once here, or read by the caller.
  void DailyMissionInit();
  void DailyMissionInit(text::DateTime today);
  // Null below its level, or when the sheets have no mission of the type. A new day resets all missions
  // first.
  DailyMission* TodaysMission(DailyMissionType type);
  // The mission of the type, or null when the sheets have none.
  DailyMission* MissionOf(DailyMissionType type) const;
  void SetValue(DailyMission& mission, int value);

  // By type.
  std::vector<DailyMission*> missions;
  // The day to which the counters belong.
  text::DateTime initDateTime;
  const std::unique_ptr<Window> window_;
};

}  // namespace game
