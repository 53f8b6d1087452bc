/*
 * Runs the arena's lobby and books the results of its matches. `Open` checks the conditions and
 * asks for the ranking, and `OnOwnEntry` then shows the lobby. `EnterMatch` swaps it for the fight
 * screen, `Result` books points, goods and counters, and `LeaveDungeon` ends the match.
 * `AfterMatch` brings the lobby back and may start the countdown to the next match. The season's
 * counts and the day's allowance live in the account's file, the chosen fighter and the automatic
 * setting in the preferences. Popups that the back key can close are pushed on `BackStack` once
 * and popped when they close.
 */
#include "game/social/arena/pvp_manager.h"

#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "game/social/arena/fighter_choice.h"
#include "game/social/arena/pvp_controller.h"
#include "game/social/arena/pvp_map.h"
#include "game/social/arena/pvp_screens.h"
#include "game/world/maps/map_manager.h"
#include "platform/backend/boards.h"
#include "platform/content/content.h"
#include "platform/device/device.h"
#include "platform/storage/storage.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr DungeonRankingType kBoard = DungeonRankingType::PVP;
// The countdown text in `AutoMatching` writes its own 5, so the two have to change together.
constexpr double kAutoSeconds = 5;
constexpr int kLeaveSeconds = 5;
constexpr const char* kSlotPreference = "PVP_CharacterSlot";
constexpr const char* kAutoPreference = "PVPAuto";
// The arena day begins at 05:00: the first hours of a date still belong to the one before.
constexpr int kDayTurnsAtHour = 5;
constexpr int kHoursOfThePreviousDay = 3;

const std::string& AccountFile() { return DataManager::instance().familySaveFile; }

int LoadCount(std::string_view key) { return storage::Load(AccountFile(), key, 0); }

text::DateTime DayStart(const text::DateTime& moment) {
  const text::DateTime date = moment.Date();
  return moment.Hour() < kHoursOfThePreviousDay ? date.AddDays(-1) : date;
}

PVPMap* RunningMatch() { return DungeonManager::instance().pvpMap.get(); }

}  // namespace

PVPManager::PVPManager() : screens_(std::make_unique<Screens>(*this)) {
  DungeonManager::DefineMode<PVPMap>(DungeonType::PVP);
}

void PVPManager::OnCreated() {
  // Filled here and not in the constructor, because `PVPReward::Set` reads the tiers through
  // `PVPManager::instance()`, which needs a finished manager.
  for (PVPReward& row : screens_->tierRewards) row.Set(row.row);
}

// Defined here, where `Screens` is a complete type, as `unique_ptr` needs that to delete it.
PVPManager::~PVPManager() = default;

PVPActionBar& PVPManager::actionBar() { return screens_->actionBar; }
ui::Text& PVPManager::t_CountDown() { return screens_->t_CountDown; }
ui::Panel& PVPManager::countDownPanel() { return screens_->countDownPanel; }

void PVPManager::EnterMatch() {
  Screens& s = *screens_;
  // Noted before the popup closes, since `BackToLobby` reopens the lobby only if it was open when
  // the match began.
  lobbyWaits_ = s.popup.on;
  if (s.popup.on) s.popup.DirectClose();
  ShowFightScreen(true);
}

void PVPManager::ShowFightScreen(bool shown) {
  Screens& s = *screens_;
  s.actionBar.SetActive(shown);
  s.exitButton.SetActive(shown);
  // Hiding the fight screen takes the countdown down too, but showing it does not bring the
  // countdown up.
  if (!shown) s.countDownPanel.Hide();
}

void PVPManager::AfterMatch() {
  ShowFightScreen(false);
  Start(BackToLobby());
}

engine::Routine PVPManager::BackToLobby() {
  co_await DungeonManager::UntilBackOnField();
  DungeonRankingManager::instance().GetRanking(kBoard);
  // Reading the flag also clears it, so it serves one return. The ranking above is asked for
  // whether the lobby reopens or not.
  if (!std::exchange(lobbyWaits_, false)) co_return;
  Screens& s = *screens_;
  s.popup.Open(false);
  Refresh();
  DungeonRankingManager::instance().OnlyGetMyRank(kBoard, false);
  // Must follow the opening of the popup, as `AutoMatching` does nothing while the lobby is
  // closed.
  if (autoOn_) AutoMatching();
}

void PVPManager::OnFirstFrame() {
  victory_Season = LoadCount("Victory_Season");
  defeat_Season = LoadCount("Defeat_Season");
  tierRewardCount = LoadCount("TierRewardCount");
  matchingCount = LoadCount("MatchingCount");
  if (storage::KeyExists(AccountFile(), "MatchingInitTime"))
    initTime = storage::Load<text::DateTime>(AccountFile(), "MatchingInitTime");

  if (storage::KeyExists(storage::kPreferences, kSlotPreference)) {
    const int slot = storage::Load(storage::kPreferences, kSlotPreference, -1);
    const auto& characters = DataManager::instance().characters;
    // The stored slot may have gone stale. It counts only if it still holds a named character of
    // at least `kFighterLevel`; otherwise the preference is deleted and `characterSlot` stays as
    // it was.
    if (slot >= 0 && slot < std::ssize(characters) && !characters[slot].name.empty() &&
        characters[slot].level >= kFighterLevel) {
      characterSlot = slot;
      screens_->characterSettings[slot].toggle.SetSilently(true);
    } else {
      storage::DeleteKey(storage::kPreferences, kSlotPreference);
    }
  }
  // Waits for the counts above, because the rows compare their tier with `tierRewardCount`.
  RewardRefresh();
  autoOn_ = storage::Load(storage::kPreferences, kAutoPreference, false);
  screens_->autoCheckMark.SetActive(autoOn_);
}

bool PVPManager::LobbyShown() const { return screens_->popup.on; }

void PVPManager::Open() {
  if (!device::InternetReachable()) return Toast("Artifact_1");
  if (QuestManager::instance().fullAutoQuest) return Toast("PVP_0");
  if (!screens_->popup.levelLimit.Admits()) return;
  // One read of the server's clock serves the opening hours and the day's allowance.
  text::DateTime now;
  if (!WithServerTime([&] { now = ServerTimeManager::instance().GetServerTimeNow(); })) return;
  if (ServerTimeManager::IsRankingCheckTime(now)) return Toast("PVP_1");
  if (!Lobby::OutsideAnyMode()) return Toast("Boss_29");

  DungeonRankingManager& ranking = DungeonRankingManager::instance();
  // The lobby is not opened here: `OnOwnEntry` does that once the player's own entry is to be
  // adopted.
  ranking.GetMyRank(kBoard, false);
  ranking.GetRanking(kBoard);
  CloseMainMenu();
  Draw();
  TimeCheck(now);
}

void PVPManager::Close() {
  // The countdown goes first, so that it cannot run on towards a match behind a closed lobby.
  AutoMatchingCancel();
  screens_->popup.Close();
}

int PVPManager::tierCount() const { return std::ssize(screens_->tierConditions); }

int PVPManager::TierThreshold(int tier) const { return screens_->tierConditions.at(tier); }

const std::string& PVPManager::TierIcon(int tier) const { return screens_->tierSprites.at(tier); }

// Gives the last tier whose threshold is reached, so the thresholds must rise. If they were 0, 100
// and 200, then 150 points would give tier 1. Points below the first threshold still count as tier
// 0.
int PVPManager::GetTier(int points) const {
  int tier = 0;
  for (int i = 0; i < tierCount(); ++i)
    if (points >= screens_->tierConditions[i]) tier = i;
  return tier;
}

std::string PVPManager::GetTierName(int points) const {
  return Localize(screens_->tierName.at(GetTier(points)));
}

void PVPManager::ShowPoints() {
  Screens& s = *screens_;
  s.t_SeasonRecord.text = Localize("PVP_13", victory_Season, defeat_Season);
  s.t_Points.text = GameSystem::Comma_Set(reaguePoint);
  s.t_TierName.text = GetTierName(reaguePoint);
  s.tierIcon.picture = s.tierSprites.at(GetTier(reaguePoint));
}

void PVPManager::Refresh() {
  // The lobby is drawn at once with the known counts. If `TimeCheck` finds that the day has
  // turned, it draws again.
  Draw();
  TimeCheck();
}

void PVPManager::Draw() {
  Screens& s = *screens_;
  ShowPoints();
  s.t_RemainingCount.text =
      std::to_string(kMatchesPerDay - matchingCount) + " / " + std::to_string(kMatchesPerDay);
  const bool open = matchingCount < kMatchesPerDay;
  if (open) {
    // The price appears once the free matches are used up. When the day's last match is played,
    // the whole row gives way to the lock.
    const bool free = matchingCount < kFreeMatches;
    s.t_ConsomeAmount.text = free ? Localize("PVP_2") : std::to_string(kMatchPrice);
    s.priceIcon.SetActive(!free);
  }
  s.priceRow.SetActive(open);
  s.matchingButton.SetActive(open);
  s.lockButton.SetActive(!open);
  // Looked up even when no fighter is chosen, and `at` throws outside the list, so `characterSlot`
  // has to be a valid index at all times.
  const auto& fighter = DataManager::instance().characters.at(characterSlot);
  const bool chosen = s.fighters.selected() >= 0;
  s.t_Fighter.text =
      chosen ? "Lv." + std::to_string(fighter.level) + " " + fighter.name : Localize("PVP_FighterNone");
}

void PVPManager::TimeCheck() {
  text::DateTime now;
  // Without the server's clock the day stays as it is; the next redraw asks again.
  if (IfServerTime([&] { now = ServerTimeManager::instance().GetServerTimeNow(); })) TimeCheck(now);
}

void PVPManager::TimeCheck(text::DateTime now) {
  const bool stored = storage::KeyExists(AccountFile(), "MatchingInitTime");
  // `initTime` is a bare date when it comes from `DayStart`: an allowance begun on the 7th runs
  // until 05:00 on the 8th.
  const text::DateTime dayEnd = initTime.AddDays(1).AddHours(kDayTurnsAtHour);
  // With no match played there is no count to reset and nothing on the screen changes, so only the
  // date moves on. It is written when none is stored yet or when the old day is over.
  if (matchingCount <= 0) {
    if (stored && now < dayEnd) return;
    initTime = DayStart(now);
    storage::Save(AccountFile(), "MatchingInitTime", initTime);
    return;
  }
  if (now < dayEnd) return;
  // The count and the new date are saved together. With the old date left in place, the next check
  // would reset the count again.
  matchingCount = 0;
  storage::Save(AccountFile(), "MatchingCount", matchingCount);
  initTime = DayStart(now);
  storage::Save(AccountFile(), "MatchingInitTime", initTime);
  Draw();
}

void PVPManager::MatchingButton() {
  const duel::MatchState state{.searching = isProgress,
                               .played = matchingCount,
                               .perDay = kMatchesPerDay,
                               .freeMatches = kFreeMatches,
                               .price = kMatchPrice,
                               .fighterChosen = screens_->fighters.selected() >= 0};
  // The button and the end of the automatic countdown both come through here, so an automatic
  // match passes the same checks as one asked for by hand.
  if (duel::RefuseMatch(state, [this] { CharacterSettingOpen(); })) return;
  _Matching();
}

void PVPManager::CharacterSettingOpen() {
  Screens& s = *screens_;
  duel::FillFighterRows(s.characterSettings, kFighterLevel);
  // Pushed only when the popup is not open yet, so that the single pop in `CharacterSettingSave`
  // matches it. The back key runs that same method and therefore saves the choice as well.
  if (!s.charSettingPopup.on) BackStack::PushBackStack(this, &PVPManager::CharacterSettingSave);
  s.charSettingPopup.Open();
}

void PVPManager::CharacterSettingSave() {
  Screens& s = *screens_;
  characterSlot = duel::SaveFighterSlot(s.fighters, kSlotPreference, characterSlot);
  s.charSettingPopup.Close();
  BackStack::NormalPopBackStack(this, &PVPManager::CharacterSettingSave);
  Refresh();
}

// Changes the setting for later returns to the lobby; a countdown already running is not stopped
// by it.
void PVPManager::AutoProgress() {
  autoOn_ = !autoOn_;
  screens_->autoCheckMark.SetActive(autoOn_);
  storage::Save(storage::kPreferences, kAutoPreference, autoOn_);
}

void PVPManager::AutoMatching() {
  Screens& s = *screens_;
  if (!s.popup.on) return;
  autoMatching = true;
  if (!s.autoPopup.on) BackStack::PushBackStack(this, &PVPManager::AutoMatchingCancel);
  s.autoPopup.Open();
  s.autoSlider.fill = 0;
  s.t_AutoSlider.text = Localize("PVP_9", 5);
  s.autoTween = s.autoPopup
                    .Animate(kAutoSeconds,
                             [this](float progress) {
                               Screens& s = *screens_;
                               s.autoSlider.fill = progress;
                               // The cast cuts off the fraction: at half time 0.5 * 5 is 2.5,
                               // which becomes 2 and shows 3. Zero appears only when progress
                               // reaches 1.
                               s.t_AutoSlider.text = Localize("PVP_9", 5 - static_cast<int>(progress * 5));
                             })
                    .OnComplete([this] {
                      // Closed before the match is asked for, so that its back stack entry is gone
                      // when `MatchingButton` opens something of its own.
                      CloseAutoPopup();
                      if (screens_->popup.on) MatchingButton();
                    });
}

void PVPManager::CloseAutoPopup() {
  // Both the cancel and the end of the countdown come here; returning early keeps the pop paired
  // with the one push.
  if (!screens_->autoPopup.on) return;
  screens_->autoPopup.Close();
  BackStack::NormalPopBackStack(this, &PVPManager::AutoMatchingCancel);
}

void PVPManager::AutoMatchingCancel() {
  // Stopped before the popup closes, since completing it would start a match.
  screens_->autoTween.Kill();
  CloseAutoPopup();
}

void PVPManager::OnOwnEntry(bool adopt) {
  if (!adopt) return;
  Screens& s = *screens_;
  ShowPoints();
  if (!s.popup.on) s.popup.Open();
  // The game ended during a match: that match is lost.
  if (storage::Load(AccountFile(), "pvpStatus", 0) == 1) Result(false, true);
  RewardRefresh();
  Refresh();
}

// ---- The end of a match

void PVPManager::Exit() {
  duel::AskToLeave(RunningMatch(), [this] { ExitOK(); });
}

void PVPManager::ExitOK() {
  // The fighters and the timer are stopped before the result is booked. Leaving counts as an
  // ordinary defeat, with the closing screen and its countdown.
  duel::StopFight(RunningMatch(), redTeamPlayers, blueTeamPlayers);
  Result(false, false);
}

void PVPManager::Result(bool victory, bool remote) {
  Screens& s = *screens_;
  PVPMap* match = remote ? nullptr : RunningMatch();
  // Everything that changes points, goods or counters lies behind this call, so a result that is
  // not settled here leaves no trace.
  if (!duel::Settle(match)) return;

  const int before = reaguePoint;
  if (victory) {
    ++victory_Season;
  } else {
    ++defeat_Season;
  }
  const std::int64_t paid = victory ? kVictoryArenaPoints : kDefeatArenaPoints;
  if (!remote) {
    s.clearBackground.picture = victory ? "skin/rays/gold" : "skin/rays/slate";
    s.t_ClearTitle.text = Localize(victory ? "PVP_12" : "PVP_14");
    // The gains are written out in the text and have to be kept in step with `kVictoryPoints` and
    // `kDefeatPoints`. The number before them is the score from before this match.
    s.t_ReaguePoint.text = GameSystem::Comma_Set(before) +
                           (victory ? "(<color=#35DB21>+20</color>)" : "(<color=#D72A2A>-10</color>)");
    s.t_SeasonRecordResult.text = Localize("PVP_13", victory_Season, defeat_Season);
    // Adds the payment by hand because `Goods_Increase` comes further down. If that call moved
    // above this line, the payment would be shown twice.
    s.t_ArenaPoint.text = GameSystem::Comma_Set(
        static_cast<double>(GoodsManager::instance().GetGoods(Goods::ArenaPoint) + paid));
    s.arenaPoint.Show();
    s.guildToken.Hide();
  }
  reaguePoint += victory ? kVictoryPoints : kDefeatPoints;
  GoodsManager::instance().Goods_Increase(Goods::ArenaPoint, paid, true);
  if (victory) {
    storage::Save(AccountFile(), "Victory_Season", victory_Season);
  } else {
    storage::Save(AccountFile(), "Defeat_Season", defeat_Season);
  }
  // The own place is read again once the new points are on the board, or the upload has given up.
  DataManager::instance().DungeonRankingUpdate(static_cast<int>(kBoard), true, [remote] {
    if (!remote) DungeonRankingManager::instance().OnlyGetMyRank(kBoard, false);
  });
  if (!remote) {
    // A remote result skips this popup and the countdown, as there is no match on the screen to
    // leave.
    if (!s.ClearPopup.on) BackStack::PushBackStack(this, &PVPManager::LeaveDungeon);
    s.ClearPopup.Open();
  }
  LogManager::InsertLog("PVP 종료", {{"적 정보", currentEnemy.familyName + " " + currentEnemy.name},
                                     {"결과", victory ? "승리" : "패배"},
                                     {"점수", reaguePoint}});
  // Cleared after the result is booked; left at 1, it would make `OnOwnEntry` book a further
  // defeat.
  storage::Save(AccountFile(), "pvpStatus", 0);
  DataManager::instance().PVPSave_End();
  // The new score may have reached a tier or fallen below one, so the rows and the alerts are
  // worked out anew.
  RewardRefresh();
  ShowPoints();
  if (!remote) {
    // Any earlier countdown is stopped first, so that two of them cannot both call `LeaveDungeon`.
    autoLeave.Stop();
    autoLeave = Start(AutoLeave());
  }
}

engine::Routine PVPManager::AutoLeave() {
  co_await duel::LeaveCountDown(&screens_->t_AutoStartAlert, kLeaveSeconds);
  LeaveDungeon();
}

void PVPManager::LeaveDungeon() {
  Screens& s = *screens_;
  // The countdown and the back key both lead here, so the popup is popped only while it is open.
  if (s.ClearPopup.on) {
    s.ClearPopup.Close();
    BackStack::NormalPopBackStack(this, &PVPManager::LeaveDungeon);
  }
  // This may be the countdown itself, which ends here.
  if (PVPMap* match = RunningMatch()) match->LeaveDungeon();
  autoLeave.Stop();
}

// ---- Tier rewards

void PVPManager::RewardRefresh() {
  bool waiting = false;
  // Goes through all rows even after one is found waiting, because each has to refresh its own
  // buttons.
  for (PVPReward& row : screens_->tierRewards) {
    row.Refresh();
    waiting = waiting || row.reward;
  }
  screens_->popup.entry.SetAlert(waiting);
  screens_->tierRewardAlert.SetActive(waiting);
}

void PVPManager::Reward(int tier) {
  // Rewards are claimed one tier at a time, and `tierRewardCount` is the last one claimed. With 2
  // claimed only tier 3 can follow, and only if the points reach it. Tier 0 therefore has no
  // reward to claim.
  if (GetTier(reaguePoint) < tier || tierRewardCount + 1 != tier) return;
  const PVPReward* found = nullptr;
  for (const PVPReward& row : screens_->tierRewards)
    if (row.row.tier == tier) found = &row;
  if (!found) return;
  for (const auto& [code, count] : found->row.giveItems)
    InventoryManager::instance().EtcItem_Incerease(static_cast<EtcItems>(code), count, false);
  FrequentDataManager::ItemSync();
  // Raising the count is what closes this tier to a second claim. It has to happen before
  // `RewardRefresh`, which would otherwise offer the button again.
  tierRewardCount = tier;
  storage::Save(AccountFile(), "TierRewardCount", tierRewardCount);
  RewardRefresh();
  Toast("PVP_17");
  LogManager::InsertLog("PVP 티어 달성 보상 지급", {{"현재 티어", Localize(screens_->tierName.at(tier))}});
}

void PVPManager::OpenRewards() {
  RewardRefresh();
  if (!screens_->rewardsPopup.on) BackStack::PushBackStack(this, &PVPManager::CloseRewards);
  screens_->rewardsPopup.Open();
}

void PVPManager::CloseRewards() {
  screens_->rewardsPopup.Close();
  BackStack::NormalPopBackStack(this, &PVPManager::CloseRewards);
}

PVPReward::PVPReward(ui::Widget& parent, std::string name) : Panel(parent, std::move(name)) {}

void PVPReward::Set(const TierReward& tierRow) {
  row = tierRow;
  const PVPManager& arena = PVPManager::instance();
  t_LeaguePoint.text = GameSystem::Comma_Set(arena.TierThreshold(row.tier));
  // `GetTierName` expects points, so the tier's own threshold is handed in to get its name.
  t_TierName.text = arena.GetTierName(arena.TierThreshold(row.tier));
  tierIcon.picture = arena.TierIcon(row.tier);
  for (int i = 0; i < giveItemSlots.size(); ++i) {
    // Slots beyond the row's items are hidden, and items beyond the number of slots are not shown.
    const bool used = i < std::ssize(row.giveItems);
    giveItemSlots[i].SetActive(used);
    if (used) giveItemSlots[i].Set(row.giveItems[i].first, row.giveItems[i].second);
  }
}

void PVPReward::Refresh() {
  const PVPManager& arena = PVPManager::instance();
  const int t = row.tier, c = arena.tierRewardCount;
  // Exactly one of the three states below is shown. With 2 claimed and points for tier 4, row 2 is
  // locked as claimed, row 3 has the button, and row 4 still waits although its points are
  // reached.
  reward = c < t && arena.GetTier(arena.reaguePoint) >= t && c + 1 == t;
  rewardButton.SetActive(reward);
  notyet.SetActive(c < t && !reward);
  lockButton.SetActive(c >= t);
}

}  // namespace game
