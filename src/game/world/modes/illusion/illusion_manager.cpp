/*
 * Keeps the mode's state between runs: it guards the entry, spends the ticket, loads the map and
 * pays gold by the seconds survived. A fought run reaches RewardProvide from its ending, an
 * automatic one reaches PayAutomaticRun through its progress popup, and both open the same result
 * window. The running fight writes its totals and clock into the public fields here, which
 * RewardProvide uses before it resets them. The time of the last paid fight goes to storage, where
 * automatic runs find their length.
 */
#include "game/world/modes/illusion/illusion_manager.h"

#include <fmt/format.h>

#include "game/combat/player/player_controller.h"
#include "game/inventory/goods_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/server/log_manager.h"
#include "game/world/modes/illusion/illusion_info.h"
#include "game/world/modes/illusion/illusion_screens.h"
#include "platform/content/content.h"
#include "platform/engine/maths.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr DungeonRankingType kBoard = DungeonRankingType::허상의결계;
constexpr const char* kLastTimeKey = "IllusionLastTimeCount_2";
// The score is a hundred-thousandth of the damage, by the single-precision factor the board's scores were
// made with.
constexpr double kScorePerDamage = static_cast<double>(0.00001f);

// The boss's starting record, from the mode's scene values.
Enemy ReadBaseMonster(const json::Value& values) {
  Enemy boss;
  boss.name = Localize("Illusion_0");
  boss.localizeKey = "Illusion_0";
  boss.type = EnemyType::보스;
  boss.enemyPrefab = values["model"].AsText();
  boss.image = "portrait/" + boss.enemyPrefab;
  boss.attackRange = values["attackRange"].AsFloat();
  boss.maxHealth = values["maxHealth"].AsDouble();
  boss.damage = values["damage"].AsDouble();
  boss.def = values["def"].AsLong();
  boss.critical = values["critical"].AsInt();
  boss.criticalDamage = values["criticalDamage"].AsInt();
  boss.penetration = values["penetration"].AsInt();
  return boss;
}

// Null outside a run and also in another mode's run, since the cast fails on a different type.
// Callers use this to tell a live barrier run from the bare lobby.
Illusion_Info* RunningIllusion() {
  return dynamic_cast<Illusion_Info*>(DungeonManager::instance().run.get());
}

std::string ElapsedForLog(int seconds) { return fmt::format("{}분 {}초", seconds / 60, seconds % 60); }

// The default of 0 stands for no paid run on record, which AutoDungeon refuses.
int SavedLastTime() { return storage::Load(DataManager::instance().playrecordSaveFile, kLastTimeKey, 0); }

}  // namespace

std::int64_t IllusionGold(int seconds) {
  const float perSecond = static_cast<float>(seconds * 10000);
  // Grows with the square of the time: 60 seconds give 4.5 * 600,000 + 600,000 = 3,300,000. The
  // full 1800 seconds give about 2,448,000,000, more than a 32-bit int holds, hence the 64-bit
  // result.
  const float gold = static_cast<float>(seconds) * 0.075f * perSecond + perSecond;
  return engine::Saturate<std::int64_t>(gold);
}

std::string IllusionClock(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

// 5,000,000 damage scores about 50.
double IllusionScore(double totalDamage) { return totalDamage * kScorePerDamage; }

IllusionManager::IllusionManager()
    : baseMonster_(ReadBaseMonster(content::Settings("illusion")["boss"])),
      screens_(std::make_unique<Screens>(*this)) {
  DungeonManager::DefineMode<Illusion_Info>(DungeonType::허상의결계);
}

// Defined here, where Screens is a complete type, because the unique_ptr needs that to delete it.
IllusionManager::~IllusionManager() = default;

void IllusionManager::AlertRefresh() { screens_->panel.entry.SetAlert(screens_->tickets.held() > 0); }

void IllusionManager::TicketRefresh() {
  screens_->tickets.Refresh();
  // Copies the text the ticket label has just written, so Refresh has to come first.
  screens_->t_TicketCount.text = screens_->tickets.value.text;
}

bool IllusionManager::ClearPopupOpen() const { return screens_->clearPopup.on; }

bool IllusionManager::AutoRunning() const { return screens_->autoPopup.running(); }

void IllusionManager::Open() {
  Lobby& panel = screens_->panel;
  if (QuestManager::instance().fullAutoQuest) return Toast("Boss_28");
  if (!panel.levelLimit.Admits() || !Lobby::OpenAtThisHour("Illusion_4")) return;
  if (!Lobby::OutsideAnyMode()) return Toast("Boss_29");

  // The answers arrive through the callbacks set up in Screens, which fill in the best score and
  // its name. EnterDungeon refuses until the name is there.
  DungeonRankingManager::instance().GetMyRank(kBoard, false);
  DungeonRankingManager::instance().GetRanking(kBoard);
  TicketRefresh();
  screens_->boss.Set(baseMonster_, true);
  panel.Open();
}

void IllusionManager::Close() { screens_->panel.Close(); }

void IllusionManager::DirectClose() { screens_->panel.DirectClose(); }

void IllusionManager::EnterDungeon() {
  Lobby& panel = screens_->panel;
  // Asked again although Open has asked already, since the hour and the mode can change while the
  // lobby stands open.
  if (!Lobby::OpenAtThisHour("Illusion_4") || !panel.levelLimit.Admits()) return;
  // Without the leaderboard's answer `maxScore` may still be 0, and a lower score would then pass
  // for a new best in RewardProvide.
  if (maxScoreNickname.empty()) return Toast("Illusion_5");
  if (!Lobby::OutsideAnyMode()) return;
  if (!screens_->tickets.Covers("Illusion_10")) return;
  if (PlayerController::instance().fighting) return Toast("GuildWar_11");

  DungeonManager::instance().DungeonMapLoad(DungeonType::허상의결계);
  screens_->tickets.Spend();
  TicketRefresh();
  // Read after Spend, so the log holds the number of tickets left.
  LogManager::InsertLog("허상의 결계 입장", {{"티겟 보유 수", screens_->tickets.held()}});
  DailyMissionManager::instance().DailyMissionCount(DailyMissionType::그림자전장입장);
}

void IllusionManager::AutoDungeon() {
  if (!screens_->panel.levelLimit.Admits()) return;
  if (maxScoreNickname.empty()) return Toast("Illusion_5");
  if (SavedLastTime() <= 0) return Toast("Illusion_8");
  Confirm(Localize("Illusion_6"), Localize("Illusion_7"), [this] { AutoDungeonOK(); });
}

// More than a plain test: with no ticket held, Covers also toasts and follows the ticket's link.
bool IllusionManager::MayRunAutomatically() const {
  return Lobby::OutsideAnyMode() && screens_->tickets.Covers("Illusion_10");
}

// The saved time is capped at the limit, so a stored 2000 pays as 1800.
void IllusionManager::AutoDungeonOK() {
  // The time is fixed now: whatever a run meanwhile saves, this one pays what was asked for.
  const int seconds = std::min(SavedLastTime(), kIllusionTimeLimit);
  screens_->autoPopup.Start(
      Localize("Illusion_AutoRunning"), [this] { return MayRunAutomatically(); },
      [this, seconds] { PayAutomaticRun(seconds); });
}

// The ticket is taken here, at the payment, and not when the question is confirmed. The best score
// and the saved time stay untouched, so the same length can be paid again.
void IllusionManager::PayAutomaticRun(int seconds) {
  screens_->tickets.Spend();
  TicketRefresh();
  const std::int64_t gold = IllusionGold(seconds);
  GoodsManager::instance().Goods_Increase(Goods::Gold, gold, true);
  OpenClearPopup(Localize("Illusion_9"), seconds, gold, false);
  LogManager::InsertLog("허상의 결계 자동 진행", {{"진행 시간", seconds}});
  DailyMissionManager::instance().DailyMissionCount(DailyMissionType::그림자전장입장);
}

void IllusionManager::RewardProvide() {
  const int seconds = timeCount;
  const std::int64_t gold = IllusionGold(seconds);
  GoodsManager::instance().Goods_Increase(Goods::Gold, gold, true);
  // The window writes out `totalScore`, so it has to open before ResetTotals.
  OpenClearPopup(Localize("Illusion_3"), seconds, gold, true);

  DataManager& data = DataManager::instance();
  // An equal score is no new best and sends nothing to the leaderboard.
  const bool best = totalScore > maxScore;
  if (best) {
    maxScoreNickname = data.currentCharacter().name;
    maxScore = totalScore;
    // Name and score are set before this call, because the board's `columns` callback reads both
    // from this manager.
    data.DungeonRankingUpdate(static_cast<int>(kBoard), true);
  }
  LogManager::InsertLog(best ? "허상의 결계 종료_최고 점수" : "허상의 결계 종료_최고 점수 X",
                        {{"경과 시간", ElapsedForLog(seconds)},
                         {"점수", GameSystem::ToLargeNumberWithDouble(totalScore)},
                         {"획득 골드", gold}});
  // Saved whether or not the run was a best, and even if it was shorter: 600 seconds after an
  // earlier 900 makes automatic runs pay for 600.
  storage::Save(data.playrecordSaveFile, kLastTimeKey, seconds);
  ResetTotals();
}

void IllusionManager::ResetTotals() {
  totalDamage = totalScore = 0;
  timeCount = 0;
}

void IllusionManager::OpenClearPopup(const std::string& title, int seconds, std::int64_t gold,
                                     bool withScore) {
  screens_->t_ClearTitle.text = title;
  screens_->t_ClearTime.text = IllusionClock(seconds);
  // An automatic run deals no damage and has no score to show.
  screens_->t_ClearScore.SetActive(withScore);
  if (withScore)
    screens_->t_ClearScore.text = Localize("Illusion_1", GameSystem::ToLargeNumberWithDouble(totalScore));
  screens_->t_RewardGold.text = GameSystem::TranslateNumber(static_cast<double>(gold));
  // With a run on, the control leads out of the mode; after an automatic run in the lobby it
  // merely closes the window.
  screens_->leaveLabel.text = Localize(RunningIllusion() ? "Map_LeaveMode" : "Common_Ok");
  // Pushed only if the window is not open yet, to match the single pop in CloseClearPopup.
  if (!screens_->clearPopup.on) BackStack::PushBackStack(this, &IllusionManager::LeaveResult);
  screens_->clearPopup.Open();
  AudioManager::instance().AudioPlay("ui_reward");
}

void IllusionManager::CloseClearPopup() {
  // LeaveDungeon and the run's OnLeave both come here on the same way out. The test keeps the
  // second call from popping the back stack again.
  if (!screens_->clearPopup.on) return;
  screens_->clearPopup.Close();
  BackStack::NormalPopBackStack(this, &IllusionManager::LeaveResult);
}

void IllusionManager::Exit() {
  Illusion_Info* run = RunningIllusion();
  // An ended run is already on its way to the reward, so the question is no longer asked.
  if (!run || run->ended()) return;
  Confirm(Localize("Illusion_3"), Localize("Illusion_11"), [this] { ExitOK(); });
}

void IllusionManager::ExitOK() {
  // A fall has its own way out, with the run's reward.
  Illusion_Info* run = RunningIllusion();
  // Checked anew, because the run can end or the character fall while the question is open.
  if (!run || run->ended() || PlayerController::instance().deathOn) return;
  ResetTotals();
  LeaveDungeon(false);
}

void IllusionManager::LeaveDungeon(bool death) {
  CloseClearPopup();
  // The result of an automatic run has no fight behind it, so closing the window is then all that
  // happens.
  if (RunningIllusion()) DungeonManager::instance().Leave(death);
}

void IllusionManager::ShowScoreBoard(bool shown) { screens_->scoreBoard.SetActive(shown); }

void IllusionManager::ShowMonsterName(int level) {
  screens_->t_MonsterName.text = fmt::format("Lv.{} {}", level, Localize("Illusion_0"));
}

void IllusionManager::ShowTime() { screens_->t_Time.text = IllusionClock(timeCount); }

void IllusionManager::ShowScore() {
  screens_->t_Score.text = Localize("Illusion_1", GameSystem::ToLargeNumberWithDouble(totalScore));
}

}  // namespace game
