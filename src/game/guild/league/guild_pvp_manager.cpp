/*
 * Runs the guild league's lobby: the season and daily match counts, the choice of fighter, the
 * automatic search, and the way into and out of a fight. The counts live in one record in the
 * account file, read on the first frame and written whole after each change made here. A lobby
 * redraw ends with the day check, which may reset the count and redraw once more. A fight passes
 * through EnterFight, Result and AfterFight, which reopens the lobby if the fight began there.
 * Popups push a back stack entry on opening and must pop the same handler on closing.
 */
#include "game/guild/league/guild_pvp_manager.h"

#include "game/guild/directory/guild_manager.h"
#include "game/guild/league/guild_pvp_map.h"
#include "game/guild/league/guild_pvp_ranking_manager.h"
#include "game/guild/league/guild_pvp_rules.h"
#include "game/guild/league/guild_pvp_screens.h"
#include "game/guild/my_guild_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/whole_screen.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "game/social/arena/fighter_choice.h"
#include "game/social/arena/pvp_controller.h"
#include "game/social/arena/pvp_manager.h"
#include "game/social/ranking/dungeon_ranking_manager.h"
#include "game/world/maps/map_manager.h"
#include "game/world/modes/lobby.h"
#include "platform/content/content.h"
#include "platform/storage/storage.h"
#include "platform/text/number.h"

namespace game {
namespace {

// The popup's text counts from a literal 5, so another duration here needs the same change in
// AutoMatching.
constexpr double kAutoSeconds = 5;
constexpr int kLeaveSeconds = 5;
constexpr const char* kRecordKey = "GuildPVPRecord";
constexpr const char* kStatusKey = "guildPVPStatus";
// The fighter and the automatic switch are kept in the preferences, apart from the record and
// status in the account file.
constexpr const char* kSlotPreference = "Guild_PVP_CharacterSlot";
constexpr const char* kAutoPreference = "GuildPVPAuto";

const std::string& AccountFile() { return DataManager::instance().familySaveFile; }

// Null while no league fight exists; LeaveDungeon tests for that before using it.
GuildPVPMap* RunningFight() { return DungeonManager::instance().guildPVPMap.get(); }

// The guild's league points, as the league board's own place shows them.
std::int64_t GuildPoints() {
  // Works on a copy of the label's text, so the label keeps its commas: "1,250" becomes "1250" and
  // gives 1250. Text that is not a number counts as 0 points.
  std::string score = GuildPVPRankingManager::instance().t_Score.text;
  std::erase(score, ',');
  return text::TryParseLong(score).value_or(0);
}

}  // namespace

GuildPVPManager::GuildPVPManager() : screens_(std::make_unique<Screens>(*this)) {
  // Decides whether a search can start at all: when false, Refresh shows the other button and
  // MatchingButton answers with a notice.
  matchControl = screens_->settings["matchControl"].AsBool();
  DungeonManager::DefineMode<GuildPVPMap>(DungeonType::길드PVP);
}

// Defined here because the unique_ptr needs the complete Screens type to delete it.
GuildPVPManager::~GuildPVPManager() = default;

GuildPVPManager::Screens::Screens(GuildPVPManager& league)
    : league(league),
      settings(content::Settings("guild_league")),
      popup(GuildManager::instance().pages, "league", "guild/GuildLeague.qml", ui::kHidden),
      charSettingPopup(Windows(), "guildLeagueFighters", "social/arena/ArenaFighters.qml"),
      characterSettings(charSettingPopup, "rows", kSlotCount),
      autoPopup(Windows(), "guildLeagueAuto", "social/arena/ArenaAuto.qml"),
      guildNames(GameSystem::instance().pvpCanvas, "guildLeagueNames", "guild/GuildLeagueNames.qml",
                 ui::kHidden),
      ClearPopup(Windows(), "guildLeagueResult", "social/arena/ArenaResult.qml") {
  // The three lists share one index per tier, so each entry must add to all of them.
  for (const json::Value& tier : settings["tiers"].items()) {
    tierConditions.push_back(tier["points"].AsLong());
    tierName.push_back(tier["name"].AsText());
    tierSprites.push_back(tier["icon"].AsText());
  }
  // Opening the tab runs ShowLobby, and Admits can refuse it. The member is named through this
  // because the constructor's parameter of the same name is not captured.
  GuildManager::instance().AttachTab(
      GuildManager::kLeagueTab, popup, [this] { this->league.ShowLobby(); },
      [] { return GuildPVPManager::Admits(); });
  for (CharacterSetting& row : characterSettings) fighters.Add(row.toggle);
  // No fighter may be chosen, so selected() can be negative; Refresh and MatchingButton test for
  // it.
  fighters.allowNone = true;
  // Guild names are the players' own words.
  for (ui::Text* name : {&t_GuildName, &t_RedGuildName, &t_BlueGuildName}) name->markup = false;
}

PVPActionBar& GuildPVPManager::actionBar() { return PVPManager::instance().actionBar(); }

void GuildPVPManager::OnFirstFrame() {
  if (storage::KeyExists(AccountFile(), kRecordKey)) {
    try {
      // Parsing ends before any field is assigned, so a record that throws leaves all four fields
      // as they were.
      const GuildPVPRecord record =
          GuildPVPRecord::Parse(storage::Load<std::string>(AccountFile(), kRecordKey));
      victory_Season = record.victories;
      defeat_Season = record.defeats;
      matchingCount = record.matches;
      initTime = record.dayStart;
    } catch (const std::exception& error) {
      // Only this lobby writes the record; one that does not read starts the season again.
      Debug::Log(error.what());
    }
  }
  if (storage::KeyExists(storage::kPreferences, kSlotPreference)) {
    const int slot = storage::Load(storage::kPreferences, kSlotPreference, -1);
    const auto& characters = DataManager::instance().characters;
    // The stored slot is used only if it still points to a named character of sufficient level;
    // the list may differ from when it was saved. The default of -1 fails the first test.
    if (slot >= 0 && slot < std::ssize(characters) && !characters[slot].name.empty() &&
        characters[slot].level >= kFighterLevel) {
      characterSlot = slot;
      screens_->characterSettings[slot].toggle.SetSilently(true);
    } else {
      // The key's presence is what CharacterSettingClose takes as a saved choice, so a slot that
      // no longer fits must not keep its key.
      storage::DeleteKey(storage::kPreferences, kSlotPreference);
    }
  }
  auto_ = storage::Load(storage::kPreferences, kAutoPreference, false);
  screens_->autoCheckMark.SetActive(auto_);
}

// Must carry the same four values that OnFirstFrame reads back.
std::string GuildPVPManager::RecordText() const {
  return GuildPVPRecord{victory_Season, defeat_Season, matchingCount, initTime}.ToText();
}

// Only the season's results are cleared. The day's match count and its start stay, so a new season
// does not renew the matches already used today.
void GuildPVPManager::ResetSeasonRecord() {
  victory_Season = 0;
  defeat_Season = 0;
  SaveRecord();
}

void GuildPVPManager::SaveRecord() { storage::Save(AccountFile(), kRecordKey, RecordText()); }

bool GuildPVPManager::LobbyShown() const {
  return GuildManager::instance().TabShown(GuildManager::kLeagueTab);
}

// Shows the reason itself when it refuses, so callers only need to return.
bool GuildPVPManager::Admits() {
  // As every lobby: not while the quests run by themselves, and not from inside another mode.
  if (QuestManager::instance().fullAutoQuest) {
    Toast("Boss_28");
    return false;
  }
  if (!Lobby::OutsideAnyMode()) {
    Toast("Boss_29");
    return false;
  }
  return true;
}

void GuildPVPManager::Open() {
  if (!Admits()) return;
  GuildManager::instance().OpenTab(GuildManager::kLeagueTab);
}

ui::Panel& GuildPVPManager::Page() { return screens_->popup; }

// Takes a panel owned elsewhere as the content of the ranking tab; it stays hidden until that tab
// is selected.
void GuildPVPManager::AttachRanking(ui::Widget& panel, std::function<void()> shown) {
  TapMenu& tab = screens_->rankingTab;
  tab.panel = &panel;
  tab.function = std::move(shown);
  panel.Hide();
}

void GuildPVPManager::RankingOpen() {
  if (!GuildManager::instance().OpenTab(GuildManager::kLeagueTab)) return;
  // Selected after OpenTab, because opening the league tab runs ShowLobby, which selects the
  // default tab.
  screens_->rankingTab.Select(TapMenu::kAtOnce);
}

void GuildPVPManager::LobbyTabOpen() { screens_->defaultTap.Select(TapMenu::kAtOnce); }

void GuildPVPManager::ShowLobby() {
  screens_->defaultTap.Select(TapMenu::kAtOnce);
  // The guild's place on the league board redraws the lobby with its points.
  GuildPVPRankingManager::instance().GetMyRanking(rankingOverlay_);
  Refresh();
}

// The last threshold reached wins, so the thresholds must be in ascending order. With 0, 100 and
// 300, for example, 150 points give tier 1. Points below the first threshold also give tier 0.
int GuildPVPManager::GetTier(std::int64_t points) const {
  int tier = 0;
  for (int i = 0; i < std::ssize(screens_->tierConditions); ++i)
    if (points >= screens_->tierConditions[i]) tier = i;
  return tier;
}

std::string GuildPVPManager::GetTierName(std::int64_t points) const {
  return Localize(screens_->tierName.at(GetTier(points)));
}

void GuildPVPManager::Refresh() {
  Screens& s = *screens_;
  s.t_MySeasonRecord.text = Localize("PVP_13", victory_Season, defeat_Season);
  const std::int64_t points = GuildPoints();
  s.t_TierName.text = GetTierName(points);
  s.tierIcon.picture = s.tierSprites.at(GetTier(points));
  s.t_GuildName.text = MyGuildManager::instance().myGuildName;
  const GuildPVPRankingManager& standings = GuildPVPRankingManager::instance();
  s.t_Rank.text = standings.t_Rank.text;
  s.t_Points.text = standings.t_Score.text;
  s.t_RemainingCount.text =
      std::to_string(kMatchesPerDay - matchingCount) + " / " + std::to_string(kMatchesPerDay);
  // Of the three buttons below exactly one is shown: the lock once the day's matches are used up,
  // otherwise one of the two others by matchControl. The price is left untouched when locked,
  // since neither match button is visible.
  const bool open = matchingCount < kMatchesPerDay;
  if (open) {
    const bool free = matchingCount < kFreeMatches;
    s.t_ConsomeAmount.text = free ? Localize("PVP_2") : std::to_string(kMatchPrice);
    s.priceIcon.SetActive(!free);
  }
  s.matchingButton.SetActive(open && !matchControl);
  s.matchButton.SetActive(open && matchControl);
  s.lockButton.SetActive(!open);
  // Read even when no fighter is chosen, so characterSlot must always be a valid index: at()
  // throws on any other.
  const auto& fighter = DataManager::instance().characters.at(characterSlot);
  s.t_Fighter.text = s.fighters.selected() >= 0 ? "Lv." + std::to_string(fighter.level) + " " + fighter.name
                                                : Localize("PVP_FighterNone");
  // Comes last because it may call Refresh again. That second pass finds a count of 0 and a stored
  // record of the current day, so it stops there.
  TimeCheck();
}

// Moves the record to the current day when the old one has ended. With no matches played only the
// start is rewritten, as nothing on screen changes; otherwise the count drops to 0 and the lobby
// is redrawn.
void GuildPVPManager::TimeCheck() {
  text::DateTime now;
  // Without the server's clock the day stays as it is; the next redraw asks again.
  if (!IfServerTime([&] { now = ServerTimeManager::instance().GetServerTimeNow(); })) return;
  // An account with no record yet gets one here even if initTime already falls in the current day.
  const bool stored = storage::KeyExists(AccountFile(), kRecordKey);
  // Only the day's end is compared, so a server time earlier than initTime still counts as the
  // same day.
  const bool sameDay = now < GuildPVPDayEnd(initTime);
  if (matchingCount <= 0) {
    if (stored && sameDay) return;
    initTime = GuildPVPDayStart(now);
    return SaveRecord();
  }
  if (sameDay) return;
  matchingCount = 0;
  initTime = GuildPVPDayStart(now);
  SaveRecord();
  Refresh();
}

void GuildPVPManager::MatchingButton() {
  if (!matchControl) return Toast(kUnfinishedNotice);
  // The arena's checks, which the search itself does not make.
  const duel::MatchState state{.searching = isProgress,
                               .played = matchingCount,
                               .perDay = kMatchesPerDay,
                               .freeMatches = kFreeMatches,
                               .price = kMatchPrice,
                               .fighterChosen = screens_->fighters.selected() >= 0};
  // A true result means the match was refused and nothing starts. The callback lets the check open
  // the fighter choice.
  if (duel::RefuseMatch(state, [this] { CharacterSettingOpen(); })) return;
  _Matching();
}

// ---- The fighter

void GuildPVPManager::CharacterSettingOpen() {
  Screens& s = *screens_;
  duel::FillFighterRows(s.characterSettings, kFighterLevel);
  // Pushed only when the popup was closed, so opening it twice leaves one entry. Going back saves
  // the choice instead of dropping it.
  if (!s.charSettingPopup.on) BackStack::PushBackStack(this, &GuildPVPManager::CharacterSettingSave);
  s.charSettingPopup.Open();
}

void GuildPVPManager::CharacterSettingSave() {
  // Saving must come before closing, because the close sets the rows again from the stored
  // preference.
  characterSlot = duel::SaveFighterSlot(screens_->fighters, kSlotPreference, characterSlot);
  CharacterSettingClose();
  Refresh();
}

void GuildPVPManager::CharacterSettingClose() {
  Screens& s = *screens_;
  // What was not saved is not chosen: the rows show the saved fighter again, or none.
  const bool saved = storage::KeyExists(storage::kPreferences, kSlotPreference);
  for (int i = 0; i < s.characterSettings.size(); ++i)
    s.characterSettings[i].toggle.SetSilently(saved && i == characterSlot);
  s.charSettingPopup.Close();
  BackStack::NormalPopBackStack(this, &GuildPVPManager::CharacterSettingSave);
}

// ---- Automatic matching

void GuildPVPManager::AutoProgress() {
  // Only flips and stores the switch; BackToLobby reads it after a fight to start the next
  // countdown.
  auto_ = !auto_;
  screens_->autoCheckMark.SetActive(auto_);
  storage::Save(storage::kPreferences, kAutoPreference, auto_);
}

void GuildPVPManager::AutoMatching() {
  Screens& s = *screens_;
  if (!LobbyShown()) return;
  autoMatching = true;
  if (!s.autoPopup.on) BackStack::PushBackStack(this, &GuildPVPManager::AutoMatchingCancel);
  s.autoPopup.Open();
  s.autoSlider.fill = 0;
  s.t_AutoSlider.text = Localize("PVP_9", 5);
  // The number shown is 5 less the whole seconds passed: at progress 0.5 it is 5 - 2 = 3, and at 1
  // it is 0. On completion the popup closes first, and the search starts only if the lobby is
  // still on screen.
  s.autoProgress = s.autoPopup
                       .Animate(kAutoSeconds,
                                [this](float progress) {
                                  Screens& s = *screens_;
                                  s.autoSlider.fill = progress;
                                  s.t_AutoSlider.text = Localize("PVP_9", 5 - static_cast<int>(progress * 5));
                                })
                       .OnComplete([this] {
                         CloseAutoPopup();
                         if (LobbyShown()) MatchingButton();
                       });
}

void GuildPVPManager::CloseAutoPopup() {
  // Keeps the back stack balanced: a popup that is already closed has no entry left to pop.
  if (!screens_->autoPopup.on) return;
  screens_->autoPopup.Close();
  BackStack::NormalPopBackStack(this, &GuildPVPManager::AutoMatchingCancel);
}

void GuildPVPManager::AutoMatchingCancel() {
  // Stopped before the popup closes, so the countdown does not run on towards a search the player
  // has cancelled.
  screens_->autoProgress.Kill();
  CloseAutoPopup();
}

// ---- The fight

void GuildPVPManager::HideGuildNames() {
  screens_->t_RedGuildName.Hide();
  screens_->t_BlueGuildName.Hide();
}

void GuildPVPManager::EnterFight() {
  Screens& s = *screens_;
  // Noted before the guild window closes, since LobbyShown would be false afterwards and the lobby
  // would not be reopened.
  lobbyWaits_ = LobbyShown();
  // The field's camera and screens come back first: the fight's screen takes their place.
  if (lobbyWaits_) GuildManager::instance().DirectClose();
  PVPManager::instance().ShowFightScreen(true);
  s.guildNames.Show();
}

void GuildPVPManager::AfterFight() {
  PVPManager::instance().ShowFightScreen(false);
  screens_->guildNames.Hide();
  Start(BackToLobby());
}

engine::Routine GuildPVPManager::BackToLobby() {
  co_await DungeonManager::UntilBackOnField();
  // Reads and clears the flag in one step, so one fight reopens the lobby at most once.
  if (!std::exchange(lobbyWaits_, false)) co_return;
  // The fight's points are on the board by now, or their upload has given up; the place redraws the lobby,
  // on its own tab again.
  rankingOverlay_ = false;
  // Opening the tab runs ShowLobby, which passes rankingOverlay_ to the ranking request; it is
  // therefore false just for this call and true again after it.
  const bool shown = GuildManager::instance().OpenTab(GuildManager::kLeagueTab);
  rankingOverlay_ = true;
  if (shown && auto_) AutoMatching();
}

void GuildPVPManager::Exit() {
  duel::AskToLeave(RunningFight(), [this] { ExitOK(); });
}

// Leaving early counts as a defeat, with the defeat's points and tokens.
void GuildPVPManager::ExitOK() {
  duel::StopFight(RunningFight(), redTeamPlayers, blueTeamPlayers);
  Result(false, false);
}

// Settles a fight once: counts it, pays the tokens, saves the record and sends the points. A
// remote result does all this without a running fight, result screen or leave countdown.
void GuildPVPManager::Result(bool victory, bool remote) {
  Screens& s = *screens_;
  GuildPVPMap* fight = remote ? nullptr : RunningFight();
  // Everything below changes counts or goods, so nothing may run before this check; a false answer
  // leaves them all untouched.
  if (!duel::Settle(fight)) return;

  const int points = victory ? kVictoryPoints : kDefeatPoints;
  const std::int64_t tokens = victory ? kVictoryTokens : kDefeatTokens;
  // Counted before the screen is filled, so the season record shown there includes this fight.
  if (victory) {
    ++victory_Season;
  } else {
    ++defeat_Season;
  }
  if (!remote) {
    s.clearBackground.picture = victory ? "skin/rays/gold" : "skin/rays/slate";
    s.t_ClearTitle.text = Localize(victory ? "PVP_12" : "PVP_14");
    s.t_ReaguePoint.text = GuildPVPRankingManager::instance().t_Score.text +
                           (victory ? "(<color=#35DB21>+20</color>)" : "(<color=#35DB21>+5</color>)");
    s.t_SeasonRecord.text = Localize("PVP_13", victory_Season, defeat_Season);
    // Adds the reward to the amount held because the tokens are paid further down; moving the
    // payment above this line would show them twice.
    s.t_GuildToken.text = GameSystem::Comma_Set(
        static_cast<double>(GoodsManager::instance().GetGoods(Goods::GuildToken) + tokens));
    s.arenaPoint.Hide();
    s.guildToken.Show();
  }
  GoodsManager::instance().Goods_Increase(Goods::GuildToken, tokens, true);
  SaveRecord();
  GuildPVPRankingManager::instance().RankingUpdate(points);
  if (!remote) {
    if (!s.ClearPopup.on) BackStack::PushBackStack(this, &GuildPVPManager::LeaveDungeon);
    s.ClearPopup.Open();
  }
  LogManager::InsertLog("길드 PVP 종료", {{"적 정보", currentEnemy.familyName + " " + currentEnemy.name},
                                          {"결과", victory ? "승리" : "패배"}});
  storage::Save(AccountFile(), kStatusKey, 0);
  DataManager::instance().GuildPVPSave_End();
  if (remote) return;
  DungeonRankingManager::instance().OnlyGetMyRank(DungeonRankingType::PVP, false);
  // An earlier countdown is stopped first, so only one can end in LeaveDungeon.
  autoLeave.Stop();
  autoLeave = Start(AutoLeave());
}

engine::Routine GuildPVPManager::AutoLeave() {
  co_await duel::LeaveCountDown(&screens_->t_AutoStartAlert, kLeaveSeconds);
  LeaveDungeon();
}

// Reached from the countdown or, while the result popup is open, from the back stack. The popup
// and the fight are each tested, so either may already be gone.
void GuildPVPManager::LeaveDungeon() {
  Screens& s = *screens_;
  if (s.ClearPopup.on) {
    s.ClearPopup.Close();
    BackStack::NormalPopBackStack(this, &GuildPVPManager::LeaveDungeon);
  }
  // This may be the countdown itself, which ends here.
  if (GuildPVPMap* fight = RunningFight()) fight->LeaveDungeon();
  autoLeave.Stop();
}

}  // namespace game
