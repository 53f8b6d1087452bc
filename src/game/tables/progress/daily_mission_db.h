#pragma once

#include <string>
#include <vector>

#include "game/tables/item_count.h"
#include "platform/engine/object.h"

namespace game {

struct DailyMissionData {
  std::string name;
  // As written in the sheet; not necessarily the row.
  int id = 0;
  int limitLevel = 0;
  DailyMissionType type = DailyMissionType::일일접속;
  int condition = 0;
  Etcitem_Info reward;
  std::string valueSaveKey;
  std::string rewardSaveKey;
  // Today's count, and whether today's reward was taken.
  int value = 0;
  bool provideReward = false;
};

class DailyMissionDB : public engine::Manager<DailyMissionDB> {
 public:
  DailyMissionDB();

  std::string dailyMissionDB;
  std::vector<DailyMissionData> dailymissions;

 private:
  void OnCreated() override;
};

}  // namespace game
