/*
 * Holds the part of `EnemyDB` that counts kills and pays for finished research. A kill raises the
 * count, updates the open window, saves the number and reports a reward that has become due.
 * Claiming marks the enemy as surveyed, writes that to disk, and only then lowers the tab's alert
 * and hands out the diamonds.
 */
#include "game/inventory/goods_manager.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub.h"
#include "game/tables/world/enemy_db.h"
#include "game/world/monster_book/monster_book_manager.h"

namespace game {
namespace {

constexpr int kResearchDiamonds = 100;

// The id follows the prefix directly: "kill_count" and enemy 7 give "kill_count7". Changing this
// would orphan saved progress.
std::string KeyOf(const char* prefix, const Enemy& enemy) { return prefix + std::to_string(enemy.id); }

}  // namespace

void EnemyDB::KillCount_Incerease(int monsterCode) {
  Enemy& enemy = enemys.at(monsterCode);
  // Stopping at the cap also keeps later kills from reaching `AlertPlus` and counting the same
  // reward again.
  if (enemy.kill_Count >= Enemy::kResearchKills) return;

  ++enemy.kill_Count;
  MonsterBookManager& book = MonsterBookManager::instance();
  if (book.monsterBookPanel.on && enemy.slot) {
    enemy.slot->Refresh();
    book.RefreshThemeBar();
  }
  FrequentDataManager::Save(KeyOf("kill_count", enemy), enemy.kill_Count,
                            FrequentDataManager::monsterBookSaveFile());
  AlertPlus(monsterCode);
}

void EnemyDB::AlertPlus(int monsterCode) {
  const Enemy& enemy = enemys.at(monsterCode);
  if (enemy.RewardWaits()) MonsterBookManager::instance().menuList[enemy.themeCode].ChangeAlertCount(1);
}

void EnemyDB::Reward(MonsterBookSlot& slot, int monsterCode) {
  Enemy& enemy = enemys.at(monsterCode);
  if (!enemy.RewardWaits()) return;

  enemy.survey_Reward = true;
  storage::CachedFile& file = FrequentDataManager::monsterBookSaveFile();
  FrequentDataManager::Save(KeyOf("Survey_Reward", enemy), true, file);
  FrequentDataManager::DeleteKey(KeyOf("kill_count", enemy), file);
  FrequentDataManager::DeleteKey(KeyOf("trace_survey", enemy), file);
  // The diamonds reach the disk in this frame, and a crash must not let them be claimed again.
  FrequentDataManager::Sync();
  BookCompleteCheck(monsterCode);

  MonsterBookManager& book = MonsterBookManager::instance();
  book.menuList[enemy.themeCode].ChangeAlertCount(-1);
  // The theme on view is an offset from the first research category: theme 2 counts toward the
  // category two places on.
  const int research = Code(AchivementCategorie::데메테르마물조사) + book.currentThemeView;
  AchivementManager::instance().AchivementCount(static_cast<AchivementCategorie>(research), 1);
  GoodsManager::instance().Goods_Increase(Goods::Diamond, kResearchDiamonds, true);
  Toast("Collect_28");
  slot.rewardEffect.Play();
}

}  // namespace game
