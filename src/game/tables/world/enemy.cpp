/*
 * Copies one enemy's data over another and reads the defence and rate columns of a sheet row.
 */
#include "game/tables/world/enemy.h"

#include "game/tables/sheet_row.h"

namespace game {

void Enemy::Copy(const Enemy& source) {
  Enemy copy = source;
  // The fields listed here keep this enemy's own values. Everything else comes from `source`,
  // including any member added later, unless it is listed too.
  copy.completeOption = completeOption;
  copy.themeCode = themeCode;
  copy.kill_Count = kill_Count;
  copy.survey_Reward = survey_Reward;
  copy.slot = slot;
  *this = std::move(copy);
}

void ReadDefenceAndRates(Enemy& enemy, const SheetRow& row) {
  enemy.def = row.Int("방어력");
  enemy.critical = row.Int("치명타 확률");
  enemy.criticalDamage = row.Int("치명타 데미지");
  enemy.penetration = row.Int("방어 관통력");
  enemy.damageDecrease = row.Int("피해 감소");
  enemy.evade = row.Int("회피율");
  enemy.bloodshed = row.Int("흡혈");
}

}  // namespace game
