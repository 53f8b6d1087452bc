#pragma once

#include <cstdint>
#include <vector>

#include "game/tables/world/enemy.h"

// The numbers of the farming field, as free functions.
namespace game {

// Entry `entry` (1 to N) of the line-up of `stage`: enemy row entry + stage - 1, six times as healthy and
// four times as strong and tough. Past the end of `rows` the last row grows with the distance beyond it.
Enemy StageEnemy(const std::vector<Enemy>& rows, int stage, int entry);
// The guardian is the strongest entry of the stage, made far tougher.
void MakeGuardian(Enemy& entry);
// A tenth of the strongest entry's power, the tenth as a float widened.
double RecommendedPower(const Enemy& strongest);

// What one recorded three-minute window brought.
struct FarmingYield {
  std::int64_t exp = 0;
  int lowMat = 0, middleMat = 0;
  int lowItem = 0, middleItem = 0, highItem = 0;
  int leaf = 0;
};

// What the time away pays.
struct OfflinePayout {
  // After the cap.
  std::int64_t minutes = 0;
  bool paid = false;
  std::int64_t exp = 0, lowMat = 0, middleMat = 0, leaf = 0;
  std::int64_t lowItem = 0, middleItem = 0, highItem = 0;
};

// `minutes` whole minutes away; the upgrade raises the cap from 5 to 10 hours, the booster pays the full
// window instead of half. Equipment boxes are held to twice the equipment capacity.
OfflinePayout PayoutFor(std::int64_t minutes, const FarmingYield& window, bool upgrade, bool booster,
                        int equipmentCapacity);

}  // namespace game
