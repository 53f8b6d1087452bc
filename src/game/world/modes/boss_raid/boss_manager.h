#pragma once

#include <array>
#include <memory>

#include "game/tables/world/enemy.h"
#include "game/world/modes/boss_raid/boss_rules.h"
#include "platform/engine/object.h"

namespace ui {
class Text;
}

namespace game {

class BossListBase;
class BossMap_Info;

// The lobby of the boss raid: the bosses, a difficulty, the entry and its daily limits, the rewards of a
// clear, and the sweep of a boss that has been cleared. It also answers the run's clear popup and its exit.
class BossManager : public engine::Manager<BossManager> {
 public:
  BossManager();
  ~BossManager() override;

  // ---- The lobby

  void Open();
  void Close();
  void DirectClose();
  bool IsOpen() const;
  void AlertRefresh();
  void TicketRefresh();
  void IntroSkip();
  void Select(BossListBase& entry);
  // The entry at that position of the list, as a quest's walk asks for it.
  void SelectBoss(int position);
  void DifficultyChange(int difficulty);

  // ---- The raid

  void EnterDungeon();
  // Once a clear: the clear flag, the rewards and the clear popup.
  void RewardProvide();
  // The exit button; the OK of its question.
  void Exit();
  void ExitOK();
  void LeaveDungeon(bool death);
  void CloseClearPopup();
  // The boss's name over the close-up of its entrance.
  void ShowIntro(bool shown);
  // Fights the same boss again, once a clear, or leaves when that cannot be.
  void Restart();

  // ---- The sweep

  void SweepButton();
  void SweepKeypadOpen();
  void KeyPadButtons(int code);
  // After every key and every move of the slider: what the sweep will use.
  void countSliderChange();
  void SweepKeypadOK();
  void Sweep(int count);
  void SweepKeypadClose();
  void SweepKeypadDirectClose();
  void CloseSweepResult();

  // ---- State

  // The selected row, and the difficulty of the fight.
  int currentBossCode = 0;
  int currentDifficulty = 0;
  // The selected row's boss at that difficulty; the run fights this one.
  Enemy currentBoss;
  bool introSkip = false;
  // By the order of `boss_raid::kDailyLimits`.
  std::array<boss_raid::DailyCount, boss_raid::kLimitedBosses> dailyCounts;

  const BossMonsterDB::BossMonster& currentRow() const;
  std::optional<int> currentLimit() const { return boss_raid::DailyLimitOf(currentRow()); }
  ui::Text& t_AutoStart() const;
  // The number of entries in the list.
  int bossCount() const;

 private:
  struct Screens;

  void OnCreated() override;
  void OnFirstFrame() override { AlertRefresh(); }

  void DailyReset();
  // Counts one more fight against a limited boss, and shows what is left.
  void CountFight(int limit);
  void ShowDailyLines();
  bool MaySweep(int code, int count) const;
  void PaySweep(int code, int difficulty, int count);
  BossMap_Info* Run() const;

  const std::unique_ptr<Screens> screens_;
};

}  // namespace game
