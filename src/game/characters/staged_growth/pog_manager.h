#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/enums.h"
#include "platform/engine/object.h"

namespace game {

class POGWindow;

// A line of the staged growth track.
struct POG {
  // What it adds to its ability's base: every finished stage in full, and its level in this one.
  std::int64_t Bonus(int stage) const;

  // Within the current stage.
  int level = 0;
  // The price of the next purchase.
  std::int64_t consomeGold = 0;
  Item_Ability_Type ability_Type{};
  std::vector<int> stageGrowValues, stageMaxLevel;
  std::string saveKey;
};

// The staged growth track: lines bought with gold. Once all are full they start again, a stage higher.
class POGManager : public engine::Manager<POGManager> {
 public:
  POGManager();
  ~POGManager() override;

  void Open();
  void Close();
  void LevelUp(POG& line);
  void MultipleTap(int multiple);
  void MaxLevelCheck();

  // The wallet calls both when gold changes.
  void AllRefresh();
  void AlertRefresh();

  // The levels of all lines, those of finished stages included.
  int TotalLevel() const;
  bool IsFull(const POG& line) const { return line.level >= line.stageMaxLevel.at(stage); }

  int stage = 0;
  int maxStage = 0;
  int levelUpMultiple = 1;
  std::vector<POG> pogs;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void Save(const POG& line) const;
  int LevelsToBuy(const POG& line) const;

  std::unique_ptr<POGWindow> window_;
};

}  // namespace game
