/*
 * Fills the enemy table from its sheet and joins each row with the current character's
 * monster-book progress. A row goes through three steps in a fixed order: the sheet values, then
 * the saved research, whose keys are built from the id just read, and last the check that lists
 * finished enemies, which needs that research.
 */
#include "game/tables/world/enemy_db.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "game/save/data_manager.h"
#include "game/tables/csv_reader.h"
#include "game/tables/table_setting.h"
#include "platform/engine/model_outline.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

void LoadResearch(Enemy& enemy) {
  const std::string& file = DataManager::instance().monsterbookSaveFile;
  const std::string id = std::to_string(enemy.id);
  enemy.survey_Reward = storage::Load(file, "Survey_Reward" + id, false);
  // A claimed reward counts as finished research, so the saved count is not read: with the reward
  // taken, `kill_Count` is 20000 whatever the save holds.
  enemy.kill_Count = enemy.survey_Reward ? Enemy::kResearchKills : storage::Load(file, "kill_count" + id, 0);
}

}  // namespace

EnemyDB::EnemyDB() {
  enemyDB = TableSetting("EnemyDB", "enemyDB");
  Image_Directory = TableSetting("EnemyDB", "Image_Directory");
  prefab_Directory = TableSetting("EnemyDB", "prefab_Directory");
}

void EnemyDB::BookCompleteCheck(int monsterCode) {
  Enemy& enemy = enemys.at(monsterCode);
  // The list keeps addresses of elements of `enemys`, so that vector must not reallocate
  // afterwards. The count stops a repeated call from listing an enemy twice.
  if (enemy.survey_Reward && std::ranges::count(bookCompleteList, &enemy) == 0) {
    bookCompleteList.push_back(&enemy);
  }
}

void EnemyDB::OnCreated() {
  LoadTable(enemyDB, enemys, [this](Enemy& enemy, const SheetRow& row) {
    ReadRow(enemy, row);
    LoadResearch(enemy);
    // The check looks the enemy up again by its id, so the row must already stand in `enemys` at
    // that index.
    BookCompleteCheck(enemy.id);
  });
}

void EnemyDB::ReadRow(Enemy& enemy, const SheetRow& row) const {
  enemy.id = row.index();
  enemy.name = row.Localized("이름");
  enemy.type = row.Enum<EnemyType>("타입");
  enemy.dropItemGrade = row.Enum<ItemGrade>("드랍 장비 등급");
  enemy.autoMoveMapCode = row.Int("자동이동 맵 코드");
  enemy.image = row.Resource(Image_Directory, "이미지 경로");
  enemy.enemyPrefab = row.Resource(prefab_Directory, "프리팹 경로");
  // A model that is not there keeps the enemy off the maps.
  if (!enemy.enemyPrefab.empty() && !engine::ModelOutline::Exists(enemy.enemyPrefab)) {
    row.Place("프리팹 경로").LeaveOut(fmt::format("there is no model {}", enemy.enemyPrefab));
    enemy.enemyPrefab.clear();
  }
  enemy.getGold = row.Int("골드");
  enemy.getExp = row.Int("경험치");
  enemy.attackRange = static_cast<float>(row.Number("사거리"));
  // Drops the fraction, so 150.7 becomes 150.
  enemy.maxHealth = std::trunc(row.Number("최대 체력"));
  enemy.damage = row.Int("공격력");
  ReadDefenceAndRates(enemy, row);
  enemy.themeCode = row.Int("테마");
  enemy.completeOption = row.Int("조사 완료 능력치");
}

}  // namespace game
