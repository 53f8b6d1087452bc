#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/tables/world/enemy.h"
#include "platform/engine/object.h"

namespace game {

// The longest a run of the Illusion barrier lasts, in seconds.
inline constexpr int kIllusionTimeLimit = 1800;

// The gold for surviving `seconds`, worked out in single precision as the barrier always has.
std::int64_t IllusionGold(int seconds);
// Minutes and seconds, "02:05".
std::string IllusionClock(int seconds);
// The score of all damage dealt in a run.
double IllusionScore(double totalDamage);

// The lobby of the Illusion barrier: a score attack against a boss that cannot die and grows stronger, paid
// in gold by the time survived. It keeps the best score, which the mode's leaderboard holds, and the time of
// the last paid run, which an automatic run pays again without fighting.
class IllusionManager : public engine::Manager<IllusionManager> {
 public:
  IllusionManager();
  ~IllusionManager() override;

  void Open();
  void Close();
  void DirectClose();
  void AlertRefresh();
  void TicketRefresh();

  void EnterDungeon();
  // Asks, then pays the last paid run's time again.
  void AutoDungeon();
  void AutoDungeonOK();
  // The end of a run: gold, the result, a new best.
  void RewardProvide();
  // The exit button's question; its OK leaves without any reward.
  void Exit();
  void ExitOK();
  // The result's leave control. It closes the result, and ends the run if one is on.
  void LeaveDungeon(bool death);
  // The result's one control, and the back key while it is open.
  void LeaveResult() { LeaveDungeon(false); }

  // The score board during a run.
  void ShowScoreBoard(bool shown);
  void ShowMonsterName(int level);
  void ShowTime();
  void ShowScore();

  // The boss as it starts every run.
  const Enemy& baseMonster() const { return baseMonster_; }
  bool ClearPopupOpen() const;
  void CloseClearPopup();
  // Whether an automatic run is filling its bar.
  bool AutoRunning() const;

  // The best as the leaderboard knows it, or as the last new best made it; and the character that made it.
  // The name is empty until the leaderboard has answered.
  double maxScore = 0;
  std::string maxScoreNickname;
  // Of the current run.
  double totalDamage = 0;
  double totalScore = 0;
  int timeCount = 0;

 private:
  struct Screens;

  void OnFirstFrame() override { AlertRefresh(); }
  bool MayRunAutomatically() const;
  void PayAutomaticRun(int seconds);
  void ResetTotals();
  void OpenClearPopup(const std::string& title, int seconds, std::int64_t gold, bool withScore);

  Enemy baseMonster_;
  const std::unique_ptr<Screens> screens_;
};

}  // namespace game
