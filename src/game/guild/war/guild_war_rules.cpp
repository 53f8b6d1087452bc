#include "game/guild/war/guild_war_rules.h"

#include <algorithm>

#include "game/world/modes/farming_field/farming_rules.h"

namespace game {
namespace {

constexpr int kDayTurnsAt = 5;
// The hours 0 to 2 belong to the day before; 3 and 4 are closed.
constexpr int kLastHourOfTheDayBefore = 2;

}  // namespace

Enemy WarEnemy(const std::vector<Enemy>& rows, int stage, int kind) {
  // The farming field's entry e of a stage is row stage + e - 1, with the same growth.
  return StageEnemy(rows, stage, kind + 1);
}

double WarRecommendedPower(const std::vector<Enemy>& rows, int stage, int kinds) {
  return RecommendedPower(WarEnemy(rows, stage, std::max(kinds, 1) - 1));
}

std::int32_t WarScoreAfterKill(std::int32_t score, int stage) {
  const std::int64_t sum = static_cast<std::int64_t>(score) + std::max(stage, 0);
  return static_cast<std::int32_t>(std::min<std::int64_t>(sum, kWarTopScore));
}

text::DateTime NextWarEntry(text::DateTime end) {
  const text::DateTime day = end.Hour() <= kLastHourOfTheDayBefore ? end.Date() : end.Date().AddDays(1);
  return day.AddHours(kDayTurnsAt);
}

}  // namespace game
