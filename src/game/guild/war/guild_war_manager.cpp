/*
 * Runs the guild war from lobby to result. The lobby scales the enemies to the chosen stage and
 * shows the board; EnterDungeon checks the conditions and loads the map, and Clear settles the run
 * when it ends. A practice run only shows its result, while a counted run with a score uploads it
 * first and uses the day's entry once the service accepts it. LeaveDungeon then takes the player
 * out, and a routine reopens the lobby when the field is back. isPractice must hold from entry
 * until the result is shown, because both settling and the result's title depend on it.
 */
#include "game/guild/war/guild_war_manager.h"

#include <algorithm>

#include "game/combat/player/player_controller.h"
#include "game/guild/directory/guild_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/guild/war/guild_boards.h"
#include "game/guild/war/guild_war_map.h"
#include "game/guild/war/guild_war_rules.h"
#include "game/guild/war/guild_war_screens.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "game/tables/world/enemy_db.h"
#include "game/world/maps/map_manager.h"
#include "game/world/modes/lobby.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/reply.h"
#include "platform/content/content.h"
#include "platform/json/value.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// Names inside the save files. Under a changed name the old values are not found: the stage falls
// back to 1 and the counted run is open again.
constexpr const char* kStageKey = "GuildWarStage";
constexpr const char* kLastTimeKey = "GuildWarLastTime";
// The war's score is the guild's second goods.
constexpr int kWarGoods = 2;

// Loaded on the first call and kept, so callers may hold the reference.
const json::Value& Settings() {
  static const json::Value settings = content::Settings("guild_gwar");
  return settings;
}

// Searches the boards, which map a name to a goods number, and takes the first one that stands for
// the war's goods.
std::string WarBoard() {
  const json::Value guild = content::Settings("guild");
  for (const json::Member& board : guild["boards"].members())
    if (board.value.AsInt() == kWarGoods) return board.name;
  return {};
}

// Text for the log entries only, 180 giving "180초"; the screens use localized lines instead.
std::string Seconds(int seconds) { return std::to_string(seconds) + "초"; }

}  // namespace

GuildWarManager::Screens::Screens(GuildWarManager& war)
    : war(war),
      popup(GuildManager::instance().pages, "war", "guild/GuildWar.qml", ui::kHidden),
      stageChangePopup(Windows(), "guildWarStage", "guild/GuildWarStage.qml"),
      recordPopup(MainScreen(), "guildWarRecord", "guild/GuildWarRecord.qml", ui::kHidden),
      ClearPopup(Windows(), "guildWarResult", "guild/GuildWarResult.qml") {
  // Choosing the tab selects the top list, and the second function decides whether the tab may be
  // entered at all. It is the same check that Open makes, so both ways in refuse alike.
  GuildManager::instance().AttachTab(
      GuildManager::kWarTab, popup, [this] { tabs.TapSelect(topTab); },
      [] { return GuildWarManager::Admits(); });
  // Stages run up to a million, so the keypad has a key of a thousand more.
  keypad.AddThousands();
}

// Members are built in the order of their declaration, so rankUUID is ready when Screens receives
// this object. The enemies are not: enemys is still empty then and gets its size in the body.
GuildWarManager::GuildWarManager() : rankUUID(WarBoard()), screens_(std::make_unique<Screens>(*this)) {
  DungeonManager::DefineMode<GuildWarMap>(DungeonType::길드대전);
  // At least one kind is kept even if the settings say 0, because the last kind sets the
  // recommended power.
  enemys.resize(std::max(Settings()["kinds"].AsInt(), 1));
}

// Defined here because Screens is only forward declared in the header, and the unique_ptr needs
// the complete type to delete it.
GuildWarManager::~GuildWarManager() = default;

void GuildWarManager::OnCreated() {
  DataManager& data = DataManager::instance();
  // The stored stage is forced into the valid range: 0 becomes 1, and anything above the top stage
  // becomes the top stage.
  currentStage = std::clamp(storage::Load(data.playrecordSaveFile, kStageKey, 1), 1, kWarTopStage);
  if (storage::KeyExists(data.familySaveFile, kLastTimeKey))
    lastJoinTime = storage::Load<text::DateTime>(data.familySaveFile, kLastTimeKey);
}

// The lobby.

bool GuildWarManager::IsOpen() const { return GuildManager::instance().TabShown(GuildManager::kWarTab); }

bool GuildWarManager::Admits() {
  if (Lobby::OutsideAnyMode()) return true;
  Toast("Boss_29");
  return false;
}

void GuildWarManager::Open() {
  if (!Admits()) return;
  // Choosing the tab shows the board, which redraws the lobby.
  GuildManager::instance().OpenTab(GuildManager::kWarTab);
}

void GuildWarManager::Refresh() {
  Screens& s = *screens_;
  s.t_Stage.text = Localize("MagicGrant_7", currentStage);
  const std::vector<Enemy>& rows = EnemyDB::instance().enemys;
  for (int kind = 0; kind < std::ssize(enemys); ++kind) {
    // Each enemy is scaled from the table's rows, not from its previous state, so redrawing any
    // number of times does not compound the scaling. The name is set afterwards because this
    // assignment replaces the whole enemy.
    enemys[kind] = WarEnemy(rows, currentStage, kind);
    enemys[kind].name = Localize("GuildWar_0");
  }
  ShowOwnPower(s.t_My_CP);
  ShowRecommendedPower(s.t_Recommend_CP, WarRecommendedPower(rows, currentStage, std::ssize(enemys)));
  // Without the server's clock the count stays as it was drawn, until the next redraw.
  IfServerTime([&] {
    // The counterpart of the check in EnterDungeon, which refuses a time before lastJoinTime; the
    // exact moment counts as open in both.
    const bool open = ServerTimeManager::instance().GetServerTimeNow() >= lastJoinTime;
    s.t_Count.text = open ? "1 / 1" : "0 / 1";
  });
}

// The stage.

void GuildWarManager::StageChange() {
  // The stage is fixed during a run, since the log of its end reports currentStage.
  if (DungeonManager::instance().currentDungeonType == DungeonType::길드대전) return Toast("GuildWar_5");
  Screens& s = *screens_;
  s.keypad.Reset(currentStage, kWarTopStage, static_cast<float>(currentStage));
  s.keypad.SetMinimum(1);
  // The back action is registered only when the window was closed, so a repeated call does not
  // stack it.
  if (!s.stageChangePopup.on) BackStack::PushBackStack(this, &GuildWarManager::StageChangeCancel);
  s.stageChangePopup.Open();
  StageChangeCPRefresh(currentStage);
}

void GuildWarManager::StageChangeCPRefresh(int stage) {
  Screens& s = *screens_;
  ShowOwnPower(s.t_ChangeMy_CP);
  const double recommended =
      WarRecommendedPower(EnemyDB::instance().enemys, std::max(stage, 1), static_cast<int>(enemys.size()));
  ShowRecommendedPower(s.t_ChangeRecom_CP, recommended);
}

void GuildWarManager::KeyPadButtons(int code) { screens_->keypad.KeyPadButtons(code); }

void GuildWarManager::countSliderChange() { StageChangeCPRefresh(screens_->keypad.number()); }

// Returns true when the change must not happen, after telling the player why. Asking for the
// current stage counts as a refusal, so an accepted number is always a real change.
bool GuildWarManager::StageChangeRefused(int typed) const {
  if (DungeonManager::instance().currentDungeonType == DungeonType::길드대전) {
    Toast("GuildWar_5");
  } else if (typed <= 0) {
    Toast("FarmingField_12");
  } else if (typed == currentStage) {
    Toast("FarmingField_11");
  } else {
    return false;
  }
  return true;
}

void GuildWarManager::StageChangeOK() {
  const int typed = screens_->keypad.number();
  if (StageChangeRefused(typed)) return;
  // The question shows the number typed now, but nothing is changed until it is answered.
  Confirm(Localize("FarmingField_9"), Localize("FarmingField_10", typed), [this] { StageChangeApply(); });
}

void GuildWarManager::StageChangeApply() {
  const int typed = screens_->keypad.number();
  // Checked again with a fresh read of the keypad, because time passes between the question and
  // its answer and a run may have begun meanwhile.
  if (StageChangeRefused(typed)) return;
  currentStage = typed;
  storage::Save(DataManager::instance().playrecordSaveFile, kStageKey, currentStage);
  // Needs the new currentStage: it rescales the enemies and redraws the lobby's lines.
  Refresh();
  Toast("GuildWar_6", currentStage);
  // Cancelling only closes the window and drops its back action, so it also serves as the end of
  // an accepted change.
  StageChangeCancel();
}

void GuildWarManager::StageChangeCancel() {
  screens_->stageChangePopup.Close();
  BackStack::NormalPopBackStack(this, &GuildWarManager::StageChangeCancel);
}

// The run.

void GuildWarManager::EnterDungeon(bool practice) {
  if (QuestManager::instance().fullAutoQuest) return Toast("GuildWar_7");
  if (DataManager::instance().totalLevel < kFamilyLevel) return Toast("GuildWar_8");
  // One read of the server's clock serves the opening hours and the day's entry.
  text::DateTime now;
  // Without the server's time no run starts, not even a practice run, because the ranking check
  // below applies to both.
  if (!WithServerTime([&] { now = ServerTimeManager::instance().GetServerTimeNow(); })) return;
  if (ServerTimeManager::IsRankingCheckTime(now)) return Toast("GuildWar_9");
  // Practice skips the day's entry, and only that; every other condition holds for it too.
  if (!practice && now < lastJoinTime) return Toast("GuildWar_10");
  if (MapManager::instance().isDungeon) return;
  if (PlayerController::instance().fighting) return Toast("GuildWar_11");

  // Set before the map loads, so that it is in place for whatever ends the run.
  isPractice = practice;
  DungeonManager::instance().DungeonMapLoad(DungeonType::길드대전);
  if (practice) {
    LogManager::InsertLog("길드 대전 입장_연습", {});
  } else {
    LogManager::InsertLog("길드 대전 입장", {{"단계", currentStage}});
  }
}

void GuildWarManager::Exit() {
  const GuildWarMap* run = GuildWarMap::Running();
  // A run that is already settled has its result on the way, so there is nothing left to give up.
  if (!run || run->settled()) return;
  Confirm(Localize("GuildWar_12"), Localize("GuildWar_13"), [this] { ExitOK(); });
}

// The run may have ended by itself while the question was open; Clear then finds it settled and
// does nothing.
void GuildWarManager::ExitOK() { Clear(); }

void GuildWarManager::Clear() {
  GuildWarMap* run = GuildWarMap::Running();
  // The clock, a death and the exit may each end a run; only the first of them settles it.
  if (!run || !run->Settle()) return;
  const int seconds = run->timeCount;
  const std::int32_t score = run->score;
  if (isPractice) {
    ShowResult(seconds, score);
    LogManager::InsertLog("길드 대전 종료_연습",
                          {{"단계", currentStage}, {"경과 시간", Seconds(seconds)}, {"획득 점수", score}});
    // Cleared only after ShowResult, which picks the title by this flag.
    isPractice = false;
    return;
  }
  // The end of a counted run is read once, before anything is settled: the day's entry is used whether or not
  // the server's clock answers, or a second counted run would give its score again.
  text::DateTime end = ServerTimeManager::DeviceTimeInKorea();
  IfServerTime([&end] { end = ServerTimeManager::instance().GetServerTimeNow(); });
  // With nothing to upload, the service is not asked and the entry is used at once.
  if (score <= 0) {
    ShowResult(seconds, 0);
    UseTheDay(end);
    LogManager::InsertLog("길드 대전 종료",
                          {{"단계", currentStage}, {"경과 시간", Seconds(seconds)}, {"획득 점수", 0}});
    return;
  }
  SettleCounted(seconds, score, end);
}

void GuildWarManager::SettleCounted(int seconds, std::int32_t score, text::DateTime end) {
  LoadingManager::instance().Loading_On();
  // Copied for the reply, so the log names the stage of this run even if currentStage has changed
  // by then.
  const int stage = currentStage;
  backend::Client::instance().Send(
      backend::UpdateGuildGoods(rankUUID, kWarGoods, true, score), this,
      [this, seconds, score, stage, end](const backend::Reply& reply) {
        if (!reply.IsSuccess()) {
          // The score is lost, and the day's entry is kept.
          DataManager::instance().ErrorCodeCheck(reply);
          // No result window was opened on this path, so this goes straight to leaving the map.
          LeaveDungeon();
          return LoadingManager::instance().Loading_Off();
        }
        try {
          LogManager::InsertLog("길드 대전 종료",
                                {{"단계", stage}, {"경과 시간", Seconds(seconds)}, {"획득 점수", score}});
          ShowResult(seconds, score);
          // Reckoned from the end of the run, not from the reply, so a slow upload does not move
          // the next entry.
          UseTheDay(end);
        } catch (const std::exception& error) {
          LogManager::InsertLog("길드 대전 종료 Exception", {{"에러 내용 : ", error.what()}});
        }
        LoadingManager::instance().Loading_Off();
      });
}

void GuildWarManager::UseTheDay(text::DateTime end) {
  // The new time is kept in memory for the checks and stored with the account, so another
  // character of the account finds the entry used as well.
  lastJoinTime = NextWarEntry(end);
  storage::Save(DataManager::instance().familySaveFile, kLastTimeKey, lastJoinTime);
  DataManager::instance().CurrentCharacterSave(true);
}

void GuildWarManager::ShowResult(int seconds, std::int32_t score) {
  Screens& s = *screens_;
  s.t_ClearTitle.text = Localize(isPractice ? "GuildWar_18" : "GuildWar_17");
  s.t_ClearTime.text = Localize("GuildWar_14", seconds);
  s.t_ClearScore.text = Localize("GuildWar_15", GameSystem::ToLargeNumber(score));
  // The back action does the same as the result's button: it leaves the dungeon.
  if (!s.ClearPopup.on) BackStack::PushBackStack(this, &GuildWarManager::LeaveDungeon);
  s.ClearPopup.Open();
}

void GuildWarManager::LeaveDungeon() {
  Screens& s = *screens_;
  // Also called without a result window, after a failed upload; the back action is popped only if
  // the window had pushed it.
  if (s.ClearPopup.on) {
    s.ClearPopup.Close();
    BackStack::NormalPopBackStack(this, &GuildWarManager::LeaveDungeon);
  }
  const GuildWarMap* run = GuildWarMap::Running();
  // With no run on the map there is nothing to leave, and the lobby is not reopened.
  if (!run) return;
  DungeonManager::instance().Leave(run->death);
  Start(BackToLobby());
}

engine::Routine GuildWarManager::BackToLobby() {
  // Open refuses a player who is still inside a mode, so the routine waits for the field first;
  // opening right after Leave could end in the refusal toast.
  co_await DungeonManager::UntilBackOnField();
  Open();
}

void GuildWarManager::ShowRecord(int seconds, std::int32_t score) {
  Screens& s = *screens_;
  s.t_TimeCount.text = Localize("GuildWar_16", seconds, kRunSeconds);
  s.t_ScoreRecord.text = GameSystem::Comma_Set(score);
}

void GuildWarManager::ShowRecordPanel(bool shown) { screens_->recordPopup.SetActive(shown); }

void GuildWarManager::CloseForRun() { GuildManager::instance().DirectClose(); }

// The board.

void GuildWarManager::GetRanking() {
  Refresh();
  // Asked without the overlay, as LoadTopList below raises its own; the two replies fill separate
  // parts of the screen.
  GetMyRanking(false);
  LoadTopList(this, screens_->rankingList, rankUUID);
}

void GuildWarManager::GetMyRanking(bool loading) {
  // Raised and lowered under the same copied flag, so a call without the overlay never takes down
  // one that another request raised.
  if (loading) LoadingManager::instance().Loading_On();
  backend::Client::instance().Send(
      backend::GetGuildPlace(rankUUID, MyGuildManager::instance().myGuildIndate), this,
      [this, loading](const backend::Reply& reply) {
        Screens& s = *screens_;
        if (reply.IsSuccess()) {
          try {
            // Of several entries, the war shows the last.
            const std::vector<GuildBoardEntry> entries = GuildBoardEntries(reply);
            // For an empty list, size() - 1 wraps to the largest unsigned value and at() throws.
            // The catch logs it, and rank and score keep their earlier text.
            const GuildBoardEntry& own = entries.at(entries.size() - 1);
            s.t_Rank.text = Localize("GuildWar_3", own.rank);
            s.t_Score.text = GameSystem::TranslateNumber(static_cast<double>(own.score));
          } catch (const std::exception& error) {
            Debug::Log(error.what());
          }
        } else {
          // Not found is treated as a guild without a place on the board: it gets its own line and
          // a score of 0. Other failures toast and leave the lines alone, and both kinds go on to
          // ErrorCodeCheck.
          if (reply.status == backend::status::kNotFound) {
            s.t_Rank.text = Localize("GuildWar_1");
            s.t_Score.text = "0";
          } else {
            Toast("GuildWar_2");
          }
          DataManager::instance().ErrorCodeCheck(reply);
        }
        if (loading) LoadingManager::instance().Loading_Off();
      });
}

void GuildWarManager::GetStates() { LoadContributions(this, screens_->stateList, kWarGoods); }

}  // namespace game
