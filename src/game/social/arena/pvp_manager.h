#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/social/arena/pvp_character.h"
#include "game/social/arena/pvp_team.h"
#include "platform/engine/object.h"
#include "platform/text/date_time.h"

namespace backend {
struct Reply;
}
namespace ui {
class Panel;
class Text;
}  // namespace ui

namespace game {

class PVPActionBar;

// The arena: one of the player's characters against the copy of another account's, both fought by the
// game. The lobby keeps the day's allowance of matches (five free, five for diamonds), the fighter, the
// league points that the arena's board holds, the tier they reach and its reward; it finds the opponent,
// starts the match through the dungeon modes and takes its result.
class PVPManager : public engine::Manager<PVPManager> {
 public:
  using PVPCharacter = game::PVPCharacter;

  static constexpr int kMatchesPerDay = 10, kFreeMatches = 5;
  static constexpr std::int64_t kMatchPrice = 100;
  static constexpr int kStartingPoints = 1000, kVictoryPoints = 20, kDefeatPoints = -10;
  static constexpr std::int64_t kVictoryArenaPoints = 100, kDefeatArenaPoints = 30;
  static constexpr int kFighterLevel = 50;
  // From this tier on the opponent is a neighbour on the board, below it one of a level band.
  static constexpr int kRankMatchingTier = 3;

  PVPManager();
  ~PVPManager() override;

  void Open();
  void Close();
  void Refresh();
  // The day rule: the allowance comes back at 05:00. It reads the server's clock, or takes the time that the
  // caller read.
  void TimeCheck();
  void TimeCheck(text::DateTime now);

  // The index of the highest tier whose threshold `points` reach, and its name.
  int GetTier(int points) const;
  std::string GetTierName(int points) const;
  int tierCount() const;
  int TierThreshold(int tier) const;
  const std::string& TierIcon(int tier) const;

  void MatchingButton();
  void CharacterSettingOpen();
  void CharacterSettingSave();
  void AutoProgress();
  void AutoMatching();
  void AutoMatchingCancel();
  bool autoOn() const { return autoOn_; }

  // The opponent search.
  void _Matching();
  void LevelMatching();
  void RankMatching();

  // The framework's exit button during a match, and its confirmation.
  void Exit();
  void ExitOK();
  // Ends a match. `remote` settles one that the game left unfinished: it shows nothing and leaves nothing.
  void Result(bool victory, bool remote);
  void RewardRefresh();
  void Reward(int tier);
  void LeaveDungeon();
  void OpenRewards();
  void CloseRewards();
  bool LobbyShown() const;

  // Saved with the account, but for the league points, which live on the board only.
  int reaguePoint = kStartingPoints;
  int victory_Season = 0, defeat_Season = 0;
  int tierRewardCount = 0;
  int matchingCount = 0;
  text::DateTime initTime;
  int characterSlot = 0;

  bool isProgress = false;
  // It is looking for one opponent after another by itself.
  bool autoMatching = false;
  int searchCondition = 0, searchRange = 0, serchCount = 0;
  PVPCharacter currentEnemy;
  engine::RoutineHandle autoLeave;

  // The fighters of the running match, by side.
  PVPTeamList redTeamPlayers, blueTeamPlayers;
  PVPActionBar& actionBar();
  // The text of the start countdown, and its panel.
  ui::Text& t_CountDown();
  ui::Panel& countDownPanel();
  // The fight's screen that the guild league shares: the HUD and the way out; hiding also hides the
  // countdown.
  void ShowFightScreen(bool shown);
  // The match has loaded: the lobby makes way, and comes back after it.
  void EnterMatch();
  // The match has gone; the field is being restored.
  void AfterMatch();

 private:
  // The lobby's texts and buttons, as the counts stand.
  void Draw();
  struct Screens;

  void OnCreated() override;
  void OnFirstFrame() override;
  void ShowPoints();
  void FailSearch(std::string_view slug);
  void OnLevelRows(const backend::Reply& reply);
  void OnRankEntries(const backend::Reply& reply);
  void OnOpponentRows(const backend::Reply& reply);
  void AskSkills();
  // Whether the snapshot is complete.
  bool OnSkillRows(const backend::Reply& reply);
  void StartMatch();
  void OnOwnEntry(bool adopt);
  engine::Routine AutoLeave();

  engine::Routine BackToLobby();
  void CloseAutoPopup();

  bool autoOn_ = false;
  bool lobbyWaits_ = false;
  const std::unique_ptr<Screens> screens_;
};

}  // namespace game
