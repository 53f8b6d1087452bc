#pragma once

#include <functional>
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
}

namespace game {

class GuildPVPMap;
class PVPActionBar;

// The guild league: a member fights, one against one, the copy of a character of another guild's member.
// Every fight adds league points to the own guild on the league's guild board and pays guild tokens. The
// lobby keeps the season's record and the day's ten matches (five free, five for diamonds), the fighter, the
// opponent search among the neighbouring guilds, and the result; the fight itself is the arena's.
class GuildPVPManager : public engine::Manager<GuildPVPManager> {
 public:
  using PVPCharacter = game::PVPCharacter;

  static constexpr int kMatchesPerDay = 10, kFreeMatches = 5;
  static constexpr std::int64_t kMatchPrice = 100;
  static constexpr int kVictoryPoints = 20, kDefeatPoints = 5;
  static constexpr std::int64_t kVictoryTokens = 2, kDefeatTokens = 1;
  static constexpr int kFighterLevel = 50;
  // The notice of the match button while the match control is switched off in the scene.
  static constexpr const char* kUnfinishedNotice = "PVP 개발을 진행중입니다. 조금만 기다려주세요!";

  GuildPVPManager();
  ~GuildPVPManager() override;

  // The guild window on its league tab: the my-guild page's league button.
  void Open();
  bool LobbyShown() const;
  // The lobby is not for a player whose quests run by themselves, nor inside another mode; the refusal is
  // toasted.
  static bool Admits();
  // The league tab's ranking panel, a panel of `Page` made by the league board's manager, and what it loads
  // when chosen; the lobby's ranking button chooses it, and the lobby's own tab again.
  ui::Panel& Page();
  void AttachRanking(ui::Widget& panel, std::function<void()> shown);
  void RankingOpen();
  void LobbyTabOpen();
  void Refresh();
  // The day rule: the day's matches come back at 05:00.
  void TimeCheck();

  // The highest tier whose threshold the guild's points reach, and its name.
  int GetTier(std::int64_t points) const;
  std::string GetTierName(std::int64_t points) const;

  // What the lobby's match control does: the fixed notice, or with the scene's match control the checks of
  // the arena and then the search.
  void MatchingButton();
  void CharacterSettingOpen();
  void CharacterSettingClose();
  void CharacterSettingSave();
  void AutoProgress();
  void AutoMatching();
  void AutoMatchingCancel();
  bool autoOn() const { return auto_; }

  // The opponent search: a guild next to the own one on the league's board, or on the fame board.
  void _Matching();
  void RankMatching();
  void RandomMatching();
  // Ends a search that found no fight: the notice of `slug`, if any, and the overlay off.
  void FailSearch(std::string_view slug);

  // The framework's exit button during a fight, and its confirmation.
  void Exit();
  void ExitOK();
  // Ends a fight. `remote` settles one that the game left unfinished: it shows nothing and leaves nothing.
  void Result(bool victory, bool remote);
  void LeaveDungeon();

  // The live value of "GuildPVPRecord".
  std::string RecordText() const;
  // A new season: no victories and no defeats; the day's matches stay. Saves the record.
  void ResetSeasonRecord();
  // Hides the guilds' names on the fight screen that the arena shares.
  void HideGuildNames();

  // The fight has been set up; it is gone, and the field is being restored.
  void EnterFight();
  void AfterFight();

  // The scene's match control: without it the match button only tells that the league is not open yet.
  bool matchControl = true;
  int characterSlot = 0;
  bool isProgress = false;
  text::DateTime initTime;
  int matchingCount = 0;
  int victory_Season = 0, defeat_Season = 0;
  PVPCharacter currentEnemy;
  // It counts down to the next match by itself.
  bool autoMatching = false;
  engine::RoutineHandle autoLeave;

  // The fighters of the running fight, by side.
  PVPTeamList redTeamPlayers, blueTeamPlayers;
  PVPActionBar& actionBar();

 private:
  struct Screens;

  void OnFirstFrame() override;
  // The league tab has been chosen: the lobby's own tab, the guild's place and the lobby's lines.
  void ShowLobby();
  void SaveRecord();
  void OnGuildsAround(const backend::Reply& reply, bool random);
  void OnMembers(const backend::Reply& reply);
  void OnCharacters(const backend::Reply& reply);
  void OnSkills(const backend::Reply& reply);
  void CountMatch();
  engine::Routine AutoLeave();
  engine::Routine BackToLobby();
  void CloseAutoPopup();

  bool auto_ = false;
  // The lobby was open when the fight began, and comes back after it.
  bool lobbyWaits_ = false;
  // The guild's place is read with the busy overlay, but for the way back from a fight.
  bool rankingOverlay_ = true;
  const std::unique_ptr<Screens> screens_;
};

}  // namespace game
