/*
 * Works out the limits, strengths and rewards of the boss raid from a table row and a few numbers,
 * keeping no state of its own. A limited boss is recognised by its Korean name, and its position
 * in kDailyLimits also picks its counter in the lobby. DailyReset and Scale write to the object
 * they are given; the others only return a result.
 */
#include "game/world/modes/boss_raid/boss_rules.h"

#include <array>

#include "game/shell/localization/localizing_manager.h"

namespace game::boss_raid {
namespace {

constexpr int kFirstRaidAchievement = Code(AchivementCategorie::도스토벌);
constexpr int kRaidAchievements = 7;

}  // namespace

// Falls back to the key itself when no entry has that slug.
std::string KoreanName(const BossMonsterDB::BossMonster& row) {
  for (const auto& entry : LocalizingManager::instance().localizeStrings()) {
    if (entry.slug == row.localizeKey) return entry.strings[static_cast<int>(LanguageCode::KR)];
  }
  return row.localizeKey;
}

std::optional<int> DailyLimitOf(const BossMonsterDB::BossMonster& row) {
  const std::string name = KoreanName(row);
  for (int limit = 0; limit < kLimitedBosses; ++limit) {
    if (kDailyLimits[limit].name == name) return limit;
  }
  return std::nullopt;
}

// The counter starts afresh on the day initTime names. With count 2 and initTime 11 May, a call on
// 10 May changes nothing, while one on 11 May leaves count 0 and initTime 12 May. An unused
// counter without a saved date is given one.
bool DailyReset(DailyCount& counter, text::DateTime today) {
  if (counter.count < 1 && counter.dated && today < counter.initTime) return false;
  if (counter.count >= 1 && today < counter.initTime) return false;
  counter.count = 0;
  counter.initTime = today.AddDays(1);
  counter.dated = true;
  return true;
}

void Scale(Enemy& boss, const BossMonsterDB::BossMonster& row, int difficulty) {
  const Enemy& base = row.boss_info;
  // The sums below read base and not boss, so scaling the same boss again does not compound.
  // Health 1000 with healthMultiple 0.5 at difficulty 2 becomes 2000.
  boss.Copy(base);
  boss.maxHealth = base.maxHealth + base.maxHealth * (difficulty * row.healthMultiple);
  boss.damage = base.damage + base.damage * (difficulty * row.atkfMultiple);
  boss.def = base.def + base.def * static_cast<std::int64_t>(difficulty * row.defMultiple);
}

// A count of 10 at difficulty 2 for 3 rounds pays 10 * 3 * 3 = 90; difficulty 0 pays the plain
// count.
int FirstRewardCount(const BossMonsterDB::BossMonster& row, int difficulty, int rounds) {
  return row.reward_1.count * rounds * (difficulty + 1);
}

int RewardChance(bool lucifer, int bossCode, int k) {
  static constexpr std::array<std::array<int, 2>, 4> kLuciferChances{{{5, 50}, {4, 30}, {3, 15}, {2, 5}}};
  if (!lucifer) return 2 * bossCode + 20;
  // The table starts at reward 2, hence k - 2. Boss code 4 with k 3 gives 4 * 4 + 30 = 46.
  const auto [step, base] = kLuciferChances.at(k - 2);
  return step * bossCode + base;
}

// Codes 0 to 6 rely on seven consecutive enumerators from kFirstRaidAchievement on; code 7 has its
// own.
std::optional<AchivementCategorie> ClearAchievement(int bossCode) {
  if (bossCode >= 0 && bossCode < kRaidAchievements)
    return static_cast<AchivementCategorie>(kFirstRaidAchievement + bossCode);
  if (bossCode == kRaidAchievements) return AchivementCategorie::rez토벌;
  return std::nullopt;
}

}  // namespace game::boss_raid
