/*
 * Loads the raid bosses from their sheet and keeps their clear flags in the character's play
 * record. The constructor fetches the sheet key and the directories, which the load on creation
 * then uses. Each row is read before its flag, because the row supplies the save key.
 */
#include "game/tables/world/boss_monster_db.h"

#include <cmath>

#include "game/save/data_manager.h"
#include "game/tables/csv_reader.h"
#include "game/tables/reward_cell.h"
#include "game/tables/table_setting.h"
#include "platform/storage/storage.h"

namespace game {

BossMonsterDB::BossMonsterDB() {
  bossMonsterDB = TableSetting("BossMonsterDB", "bossMonsterDB");
  Image_Directory = TableSetting("BossMonsterDB", "Image_Directory");
  prefab_Directory = TableSetting("BossMonsterDB", "prefab_Directory");
}

void BossMonsterDB::OnCreated() {
  LoadTable(bossMonsterDB, bossMonsters, [this](BossMonster& boss, const SheetRow& row) {
    ReadRow(boss, row);
    // A boss with nothing stored counts as not cleared.
    boss.clear = storage::Load(DataManager::instance().playrecordSaveFile, boss.clearSaveKey, false);
  });
}

// Writes the flag as it stands in `bossMonsters`, so the caller sets `clear` there first. A code
// outside the list throws `std::out_of_range`.
void BossMonsterDB::ClearSave(int bossCode) {
  const BossMonster& boss = bossMonsters.at(bossCode);
  storage::Save(DataManager::instance().playrecordSaveFile, boss.clearSaveKey, boss.clear);
}

void BossMonsterDB::ReadRow(BossMonster& boss, const SheetRow& row) const {
  boss.bossCode = row.index();
  boss.name = row.Localized("보스 이름");
  boss.localizeKey = row.Text("보스 이름");
  boss.sub_Name = row.Localized("보스 별명");
  boss.descript = row.Localized("설명");
  boss.levelLimit = row.Int("레벨 제한");

  Enemy& fighter = boss.boss_info;
  fighter.name = boss.name;
  fighter.image = row.Resource(Image_Directory, "이미지 경로");
  fighter.enemyPrefab = row.Resource(prefab_Directory, "프리팹 경로");
  fighter.maxHealth = row.Number("최대 체력");
  // Drops the fraction: 12.7 becomes 12. Number accepts both whole and decimal cells, so either
  // way of writing the value works.
  fighter.damage = std::trunc(row.Number("공격력"));
  // Fills the fighter's remaining combat values, from defence to bloodshed, through the reader in
  // enemy.cpp.
  ReadDefenceAndRates(fighter, row);

  boss.healthMultiple = row.Int("단계 별 체력 배 수");
  boss.atkfMultiple = row.Int("단계 별 공격력 배 수");
  boss.defMultiple = row.Int("단계 별 방어력 배 수");
  boss.reward_1 = ReadRewardCell(row, "보상_1");
  boss.reward_2 = ReadRewardCell(row, "보상_2");
  boss.reward_3 = ReadRewardCell(row, "보상_3");
  boss.reward_4 = ReadRewardCell(row, "보상_4");
  boss.reward_5 = ReadRewardCell(row, "보상_5");
  // Needs a decimal cell: 2.0 is read, while a plain 2 raises a SheetError.
  boss.camera_y = row.Float("카메라 연출 y값");
  boss.clearSaveKey = row.Text("저장 키");
}

}  // namespace game
