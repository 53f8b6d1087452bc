/*
 * Works out the strength of a stage's enemies and the payout for time spent away, from the
 * arguments alone and without shared state. `StageEnemy` takes a table row and raises its values,
 * or extends the last row when the stage lies beyond the table. `MakeGuardian` and
 * `RecommendedPower` build on such an enemy. `PayoutFor` turns minutes into whole windows, scales
 * one window's yield by them and then limits the equipment boxes.
 */
#include "game/world/modes/farming_field/farming_rules.h"

#include <algorithm>
#include <cmath>

#include "game/combat/enemies/enemy_details.h"
#include "platform/engine/maths.h"

namespace game {
namespace {

// Within the table: health + 5 x health, attack and defence + 3 x themselves.
constexpr int kHealthShare = 5;
constexpr int kStrengthShare = 3;
// Beyond the table the growth starts at 5 and rises with each row missing.
constexpr float kGrowthBase = 5;
constexpr float kAttackGrowth = 0.1f;
constexpr float kHealthGrowth = 0.2f;
// Far stages have their health raised once more.
constexpr int kFarStage = 100000;
constexpr int kFarStageBase = 90000;
constexpr float kFarStageStep = 0.0001f;

constexpr double kGuardianHealth = 50;
constexpr double kGuardianDamage = 50;
constexpr std::int64_t kGuardianDefence = 10;
constexpr float kRecommendedShare = 0.1f;

// `FarmingField_Info::Progress` closes its windows after the same three minutes; a new length
// there calls for the same one here.
constexpr std::int64_t kMinutesPerWindow = 3;
constexpr std::int64_t kLeastMinutes = 4;
constexpr std::int64_t kCapMinutes = 300;
constexpr std::int64_t kUpgradedCapMinutes = 600;
constexpr float kHalfRate = 0.5f;
constexpr float kFullRate = 1.0f;
constexpr std::int64_t kBoxesPerCapacity = 2;

// Rounds down after the factor: a rate of 5 over one window at half rate gives 2.
std::int64_t Amount(std::int64_t rate, std::int64_t windows, float factor) {
  return engine::Saturate<std::int64_t>(std::trunc(static_cast<float>(rate * windows) * factor));
}

std::int64_t Share(float share, std::int64_t value) {
  return engine::Saturate<std::int64_t>(std::trunc(share * static_cast<float>(value)));
}

}  // namespace

Enemy StageEnemy(const std::vector<Enemy>& rows, int stage, int entry) {
  const int count = static_cast<int>(rows.size());
  Enemy enemy;
  // Entry 1 of stage 1 is row 1, so row 0 is not used by a line-up that counts from 1.
  if (entry + stage - 1 < count) {
    enemy.Copy(rows.at(entry + stage - 1));
    enemy.maxHealth = enemy.maxHealth + enemy.maxHealth * kHealthShare;
    enemy.damage = enemy.damage + enemy.damage * kStrengthShare;
    enemy.def = enemy.def + enemy.def * kStrengthShare;
    return enemy;
  }
  // The table needs at least one row, as `at` throws on an empty one.
  enemy.Copy(rows.at(count - 1));
  // The first place past the table gives 1. With 300 rows, stage 305 and entry 5 give 10: attack
  // growth is 6 and health growth 7, so 100 damage becomes 700 and 100 health becomes 800.
  const int beyond = entry + stage - count;
  const float attack = kAttackGrowth * static_cast<float>(beyond) + kGrowthBase;
  const float health = kHealthGrowth * static_cast<float>(beyond) + kGrowthBase;
  enemy.damage = enemy.damage + std::trunc(enemy.damage * attack);
  enemy.def = enemy.def + engine::Saturate<std::int64_t>(std::trunc(static_cast<float>(enemy.def) * attack));
  if (stage <= kFarStage) {
    enemy.maxHealth = enemy.maxHealth + enemy.maxHealth * health;
  } else {
    // The factor starts just above 1 at stage 100001, so health doesn't jump there, and reaches 2
    // at stage 110000. It scales the added health, not the row's own.
    const float far = static_cast<float>(stage - kFarStageBase) * kFarStageStep;
    enemy.maxHealth = enemy.maxHealth + enemy.maxHealth * health * far;
  }
  return enemy;
}

// Multiplies in place, so a second call on the same enemy would make its health 2500 times the
// first value.
void MakeGuardian(Enemy& entry) {
  entry.maxHealth *= kGuardianHealth;
  entry.damage *= kGuardianDamage;
  entry.def *= kGuardianDefence;
}

double RecommendedPower(const Enemy& strongest) {
  return EnemyDetails::GetCombatPower(strongest) * static_cast<double>(kRecommendedShare);
}

OfflinePayout PayoutFor(std::int64_t minutes, const FarmingYield& window, bool upgrade, bool booster,
                        int equipmentCapacity) {
  OfflinePayout payout;
  payout.minutes = std::min(minutes, upgrade ? kUpgradedCapMinutes : kCapMinutes);
  // Too short a time returns with `minutes` set and the amounts untouched.
  if (payout.minutes < kLeastMinutes) return payout;

  payout.paid = true;
  const float factor = booster ? kFullRate : kHalfRate;
  // Minutes over a whole window are dropped: 5 minutes are one window, and 301 without the upgrade
  // are cut to 300, or 100 windows.
  const std::int64_t windows = payout.minutes / kMinutesPerWindow;
  payout.exp = Amount(window.exp, windows, factor);
  payout.lowMat = Amount(window.lowMat, windows, factor);
  payout.middleMat = Amount(window.middleMat, windows, factor);
  payout.leaf = Amount(window.leaf, windows, factor);
  payout.lowItem = Amount(window.lowItem, windows, factor);
  payout.middleItem = Amount(window.middleItem, windows, factor);
  payout.highItem = Amount(window.highItem, windows, factor);

  const std::int64_t most = kBoxesPerCapacity * equipmentCapacity;
  const std::int64_t boxes = payout.lowItem + payout.middleItem + payout.highItem;
  // All three kinds shrink by the same share. With a capacity of 100 the limit is 200, so 200, 150
  // and 50 boxes become 100, 75 and 25. Exp, materials and leaves have no such limit.
  if (boxes > most) {
    const float share = static_cast<float>(most) / static_cast<float>(boxes);
    payout.lowItem = Share(share, payout.lowItem);
    payout.middleItem = Share(share, payout.middleItem);
    payout.highItem = Share(share, payout.highItem);
  }
  return payout;
}

}  // namespace game
