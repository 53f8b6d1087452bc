/*
 * Builds the opponents, rewards and limits of the four dungeon modes from their sheets. In three
 * of them the enemy is a copy of an enemy-table row multiplied by the floor's factors, and the
 * boss is that result multiplied again by the boss factors. The modes differ in whether a factor
 * may have a fraction. The experience dungeon scales nothing: it names its enemy by code and gives
 * the copy another name, image and model.
 */
#include "game/tables/world/floor_dbs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/shell/localization/localize.h"
#include "game/tables/csv_reader.h"
#include "game/tables/reward_cell.h"
#include "game/tables/table_setting.h"
#include "game/tables/world/enemy_db.h"

namespace game {
namespace {

struct FactorColumns {
  std::string_view health, attack, defence;
};
constexpr FactorColumns kEnemyFactors{"체력 배 수", "공격력 배 수", "방어력 배 수"};
constexpr FactorColumns kBossFactors{"보스 체력 배 수", "보스 공격력 배 수", "보스 방어력 배 수"};

using Scaling = void (*)(Enemy&, const SheetRow&, const FactorColumns&);

void ScaleByAnyNumber(Enemy& enemy, const SheetRow& row, const FactorColumns& columns) {
  enemy.maxHealth *= row.Number(columns.health);
  // Attack loses its fraction at each scaling, while health keeps it. Attack 15 with a floor
  // factor and a boss factor of 1.5 becomes 22, then 33, not 33.75.
  enemy.damage = std::trunc(enemy.damage * row.Number(columns.attack));
  enemy.def = engine::Saturate<std::int64_t>(static_cast<double>(enemy.def) * row.Number(columns.defence));
}

// The exact product, held at the limits of 64 bits. Defence is multiplied twice, by the stage and by its
// boss, and a factor written wrong must not wrap it round to a weak or negative value.
std::int64_t TimesWhole(std::int64_t value, int factor) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(value, factor, &product)) return product;
  // Only an overflow comes here, so neither operand is zero and the signs tell which way the true
  // product went: equal signs give the maximum, different signs the minimum.
  return (value < 0) == (factor < 0) ? std::numeric_limits<std::int64_t>::max()
                                     : std::numeric_limits<std::int64_t>::min();
}

// Whole factors keep a whole attack whole, so nothing is cut here, and defence stays in integers
// instead of passing through a double.
void ScaleByWholeNumber(Enemy& enemy, const SheetRow& row, const FactorColumns& columns) {
  enemy.maxHealth *= row.Int(columns.health);
  enemy.damage *= row.Int(columns.attack);
  enemy.def = TimesWhole(enemy.def, row.Int(columns.defence));
}

// Floor i is held by enemy i. The last enemy is never used: from there on it is the one before it.
const Enemy& EnemyOfFloor(const SheetRow& row) {
  const std::vector<Enemy>& enemies = EnemyDB::instance().enemys;
  // With 50 rows this is 48: floor 48 and each floor above it get enemy 48. The size is made
  // signed before the subtraction, or a table of one row would wrap to a huge index and pass the
  // check below.
  const int lastUsed = static_cast<int>(enemies.size()) - 2;
  if (lastUsed < 0) row.Fail(kEnemyFactors.health, "the enemy table needs at least two rows");
  return enemies[std::min(row.index(), lastUsed)];
}

template <class Floor>
void ReadOpponents(Floor& floor, const SheetRow& row, Scaling scale) {
  floor.enemy_info.Copy(EnemyOfFloor(row));
  scale(floor.enemy_info, row, kEnemyFactors);
  // The boss must be copied after the enemy is scaled, because the factors build on each other:
  // health 100 with a floor factor of 3 and a boss factor of 5 gives an enemy of 300 and a boss of
  // 1500.
  floor.boss_info.Copy(floor.enemy_info);
  scale(floor.boss_info, row, kBossFactors);
}

std::string FloorName(const SheetRow& row) { return std::to_string(row.index()) + "층"; }

}  // namespace

LimitTowerDB::LimitTowerDB() : limitTowerDB(TableSetting("LimitTowerDB", "limitTowerDB")) {}

void LimitTowerDB::initialize() {
  LoadTable(limitTowerDB, limitTowers, [](LimitTower& floor, const SheetRow& row) {
    floor.floorCode = row.index();
    floor.name = FloorName(row);
    ReadOpponents(floor, row, ScaleByAnyNumber);
    floor.reward_1 = ReadRewardCell(row, "보상_1");
    floor.reward_2 = ReadRewardCell(row, "보상_2");
    floor.gold = row.Int("골드");
    floor.skill_point = row.Int("스킬포인트");
  });
}

DungeonDB::DungeonDB() : dungeonDB(TableSetting("DungeonDB", "dungeonDB")) {}

void DungeonDB::initialize() {
  LoadTable(dungeonDB, dungeons, [](Dungeon& stage, const SheetRow& row) {
    stage.stageCode = row.index();
    stage.name = std::to_string(row.index()) + "단계";
    ReadOpponents(stage, row, ScaleByWholeNumber);
    stage.reward_1 = ReadRewardCell(row, "보상_1");
    stage.reward_2 = ReadRewardCell(row, "보상_2");
    stage.gold = row.Int("골드");
    // Ties go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    stage.exp = engine::Saturate<std::int64_t>(engine::RoundHalfToEven(row.Number("경험치")));
  });
}

ChoiceTowerDB::ChoiceTowerDB() : choiceTowerDB(TableSetting("ChoiceTowerDB", "choiceTowerDB")) {}

void ChoiceTowerDB::initialize() {
  LoadTable(choiceTowerDB, choiceTowers, [](ChoiceTower& floor, const SheetRow& row) {
    floor.floorCode = row.index();
    floor.name = FloorName(row);
    ReadOpponents(floor, row, ScaleByAnyNumber);
    floor.reward = ReadRewardCell(row, "보상_1");
  });
}

ExpDungeonDB::ExpDungeonDB() : expDungeonDB(TableSetting("ExpDungeonDB", "expDungeonDB")) {}

void ExpDungeonDB::OnCreated() {
  const std::vector<Enemy>& enemies = EnemyDB::instance().enemys;
  LoadTable(expDungeonDB, expDungeons, [&enemies](ExpDungeon& floor, const SheetRow& row) {
    floor.floorCode = row.index();
    floor.name = FloorName(row);
    const int enemyCode = row.Int("적 코드");
    // A code past the table is an error here, not held at the last used enemy as in the other
    // modes.
    if (enemyCode < 0 || enemyCode >= std::ssize(enemies)) row.Fail("적 코드", "there is no such enemy");
    floor.enemy_info.Copy(enemies[enemyCode]);
    // These three must follow `Copy`, which would overwrite them with the name and look of the
    // source.
    floor.enemy_info.name = Localize("ExpDungeon_Dummy");
    floor.enemy_info.image = row.Text("이미지 경로");
    floor.enemy_info.enemyPrefab = row.Text("프리팹 경로");
    floor.exp = row.Int("마리 당 획득 경험치");
    floor.levelLimit = row.Int("레벨 제한");
  });
}

}  // namespace game
