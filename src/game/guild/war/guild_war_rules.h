#pragma once

#include <cstdint>
#include <vector>

#include "game/tables/world/enemy.h"
#include "platform/text/date_time.h"

// The numbers of the guild war, as free functions.
namespace game {

// Stages run from 1 to this.
inline constexpr int kWarTopStage = 1'000'000;
// A run's score stops here.
inline constexpr std::int32_t kWarTopScore = 2'000'000'000;

// Kind `kind` (0 to N - 1) of the war's enemies at `stage`: enemy row stage + kind, grown as the farming
// field grows its line-up. Its name is left to the caller.
Enemy WarEnemy(const std::vector<Enemy>& rows, int stage, int kind);
// A tenth of the power of the strongest kind, the last of `kinds`, at `stage`.
double WarRecommendedPower(const std::vector<Enemy>& rows, int stage, int kinds);
// Each kill adds the stage's number to the score, which stops at `kWarTopScore`.
std::int32_t WarScoreAfterKill(std::int32_t score, int stage);
// The earliest server time of the next counted run, after one that ended at `end`: 05:00, of the same date in
// the hours before that belong to the day before, else of the next.
text::DateTime NextWarEntry(text::DateTime end);

}  // namespace game
