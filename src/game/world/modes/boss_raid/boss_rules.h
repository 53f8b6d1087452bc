#pragma once

#include <optional>
#include <string_view>

#include "game/tables/world/boss_monster_db.h"
#include "platform/text/date_time.h"

// The rules of the boss raid that are plain arithmetic on a row, a difficulty and a date.
namespace game::boss_raid {

// A boss that may be fought only so often a server day. Refusals are slugs.
struct DailyLimit {
  std::string_view name;
  int cap;
  std::string_view countKey, resetKey;
  std::string_view entryRefusal, reentryRefusal;
};

inline constexpr int kLimitedBosses = 4;
inline constexpr DailyLimit kDailyLimits[kLimitedBosses]{
    {"루시퍼", 5, "LuciferCount", "LuciferInitTime", "Boss_31", "Boss_41"},
    {"타락한 그랜드 마스터", 3, "RagnarokCount", "RagnarokInitTime", "Additional_396", "Additional_397"},
    {"디스페리온", 3, "DisperionCount", "DisperionInitTime", "Additional_412", "Additional_413"},
    {"벨그로스", 5, "RabbitCount", "RabbitInitTime", "Boss_BelgrossSpent", "Boss_BelgrossSpentLeaving"},
};
// The one boss with chances of its own.
inline constexpr int kLucifer = 0;
// The one boss whose recommended power is not shown as a number.
inline constexpr int kBelgross = 3;

// The Korean text of the row's name key, so that the limits hold whatever the language.
std::string KoreanName(const BossMonsterDB::BossMonster& row);
// The position in `kDailyLimits`, or nothing for an ordinary boss.
std::optional<int> DailyLimitOf(const BossMonsterDB::BossMonster& row);

// The fights of one limited boss used today, and the date on which they are next forgotten.
struct DailyCount {
  int count = 0;
  text::DateTime initTime;
  // Whether a reset date has been saved at all.
  bool dated = false;
};
// The reset at the opening of the lobby, on `today` (a date at 00:00). Returns whether it changed anything.
bool DailyReset(DailyCount& counter, text::DateTime today);

// The boss of the row, made stronger by `difficulty` steps.
void Scale(Enemy& boss, const BossMonsterDB::BossMonster& row, int difficulty);
// What the certain reward pays for `rounds` fights at `difficulty`.
int FirstRewardCount(const BossMonsterDB::BossMonster& row, int difficulty, int rounds = 1);
// The chance in percent of reward `k` (2 to 5) after a fight against the boss of `bossCode`.
int RewardChance(bool lucifer, int bossCode, int k);
// The achievement of a boss's clear; nothing for the codes that have none.
std::optional<AchivementCategorie> ClearAchievement(int bossCode);

}  // namespace game::boss_raid
