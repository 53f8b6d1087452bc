/*
 * Keeps the weekly dungeon's ladder: loads and saves the stages, sends them back by the server's
 * date, takes invitations and pays cleared stages. The two stage counters and the reset day lie
 * under separate keys of the play record. RewardProvide raises currentStage before the run asks to
 * continue, so NextFloorStart and the lobby already deal with the next stage. Methods that act on
 * a run find it through Run() and return when it is not this mode's.
 */
#include "game/world/modes/weekly_dungeon/sub_dungeon_manager.h"

#include "game/characters/level/level_system.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/world/modes/weekly_dungeon/sub_dungeon_info.h"
#include "game/world/modes/weekly_dungeon/sub_dungeon_screens.h"
#include "game/world/modes/weekly_dungeon/weekly_reset.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr const char* kStageKey = "DungeonStage";
constexpr const char* kMaxStageKey = "DungeonMaxStage";
constexpr const char* kTimeKey = "DungeonTime";

const std::string& Record() { return DataManager::instance().playrecordSaveFile; }

// Null without a run, and also when the active run is of another mode.
SubDungeon_Info* Run() { return dynamic_cast<SubDungeon_Info*>(DungeonManager::instance().run.get()); }

}  // namespace

SubDungeonManager::SubDungeonManager() : screens_(std::make_unique<Screens>(*this)) {
  DungeonManager::DefineMode<SubDungeon_Info>(DungeonType::던전);
}

SubDungeonManager::~SubDungeonManager() = default;

void SubDungeonManager::OnCreated() {
  currentStage = storage::Load(Record(), kStageKey, 1);
  maxStage = storage::Load(Record(), kMaxStageKey, 1);
  // Without the key initTime keeps its initial value, and InitTimeSave sets it later.
  if (storage::KeyExists(Record(), kTimeKey))
    initTime = text::DateTime::Parse(storage::Load<std::string>(Record(), kTimeKey));
}

ui::Text& SubDungeonManager::t_AutoStart() const { return screens_->t_AutoStart; }

bool SubDungeonManager::HasStage(int stage) const {
  // Stages begin at 1, so a table of 51 rows holds stages 1 to 50 and row 0 is never played.
  return stage >= 1 && stage < std::ssize(DungeonDB::instance().dungeons);
}

void SubDungeonManager::AlertRefresh() { screens_->panel.entry.SetAlert(screens_->tickets.held() > 0); }

void SubDungeonManager::TicketRefresh() {
  screens_->tickets.Refresh();
  screens_->t_TicketCount.text = screens_->tickets.value.text;
}

void SubDungeonManager::Refresh() {
  TicketRefresh();
  screens_->ShowStage(currentStage);
}

void SubDungeonManager::Open() {
  if (!screens_->panel.Admits()) return;
  // The lobby shows the stage that the reset leaves, so it asks the server's day first.
  if (!WithServerTime([this] {
        const text::DateTime today = ServerTimeManager::instance().GetServerTimeToday();
        // Must precede TimeCheck, which compares against the day that this sets on the first
        // opening.
        InitTimeSave(today);
        TimeCheck(today);
      })) {
    return;
  }
  Refresh();
  screens_->panel.Open();
}

void SubDungeonManager::DirectOpen() {
  if (!screens_->panel.Admits()) return;
  Refresh();
  screens_->panel.Open(false);
}

void SubDungeonManager::Close() { screens_->panel.Close(); }

void SubDungeonManager::DirectClose() { screens_->panel.DirectClose(); }

void SubDungeonManager::InitTimeSave(text::DateTime today) {
  if (storage::KeyExists(Record(), kTimeKey)) return;
  initTime = NextWeeklyReset(today);
  storage::Save(Record(), kTimeKey, initTime.ToStored());
}

// Only a date before initTime returns, so the reset day itself already counts. The following day
// is worked out from today and not from the old one, so an absence of several weeks brings a
// single reset.
void SubDungeonManager::TimeCheck(text::DateTime today) {
  if (today < initTime) return;
  // At stage 1 there is nothing to take back or save. maxStage is left as it is, since the best
  // result outlasts the week.
  if (currentStage > 1) {
    currentStage = 1;
    storage::Save(Record(), kStageKey, currentStage);
  }
  initTime = NextWeeklyReset(today);
  storage::Save(Record(), kTimeKey, initTime.ToStored());
  Refresh();
}

void SubDungeonManager::CloseClearPopup() {
  if (screens_->ClearPopup.on) screens_->ClearPopup.Close();
}

void SubDungeonManager::EnterDungeon() {
  if (!screens_->panel.levelLimit.Admits()) return;
  if (!Lobby::OutsideAnyMode()) return;
  // After the last stage is cleared currentStage points one past the table, until a reset brings
  // it back.
  if (!HasStage(currentStage)) return Toast("WeekDungeon_0");
  if (!screens_->tickets.Covers("WeekDungeon_9") || !Lobby::AtPeace("GuildWar_11")) return;

  DungeonManager::instance().DungeonMapLoad(DungeonType::던전);
  // Comes after every refusal, so that an entry turned down costs nothing.
  screens_->tickets.Spend();
  TicketRefresh();
  LogManager::InsertLog("주간 던전 입장", {{"단계", currentStage}});
}

void SubDungeonManager::Exit() {
  if (SubDungeon_Info* run = Run()) run->Exit();
}

void SubDungeonManager::ExitOK() {
  // Without this test the OK would reach a run of another mode, as the call itself names none.
  if (Run()) DungeonRun::ExitOK();
}

void SubDungeonManager::LeaveDungeon(bool death) {
  if (!Run()) return;
  CloseClearPopup();
  DungeonRun::LeaveDungeon(death);
}

// Pays, shows and logs the stage just cleared, and raises currentStage last. The log and the
// pop-up therefore name the cleared stage, while the closing Refresh shows the next one.
void SubDungeonManager::RewardProvide() {
  const int stage = currentStage;
  const DungeonDB::Dungeon& row = DungeonDB::instance().dungeons.at(stage);
  for (const LimitTowerDB::Reward& reward : {row.reward_1, row.reward_2}) {
    InventoryManager::instance().EtcItem_Incerease(reward.type, reward.count, true);
  }
  GoodsManager::instance().Goods_Increase(Goods::Gold, row.gold, true);
  LevelSystem::instance().OnEnemyKilled(row.exp);

  screens_->t_ClearTitle.text = Localize("WeekDungeon_11", stage);
  screens_->clearRewards.Set(row);
  screens_->ClearPopup.Open();

  // maxStage is one above the best clear: clearing stage 7 while it is 7 makes it 8. When it is
  // already 12, as after a weekly reset, nothing is saved here.
  if (maxStage < stage + 1) {
    maxStage = stage + 1;
    storage::Save(Record(), kMaxStageKey, maxStage);
    AchivementManager::instance().AchivementDirectValue(AchivementCategorie::던전클리어, maxStage);
  }
  backend::Params values{{"단계", stage}};
  values.Add(NameOf(row.reward_1.type), row.reward_1.count);
  values.Add(NameOf(row.reward_2.type), row.reward_2.count);
  values.Add("골드", row.gold);
  values.Add("경험치", row.exp);
  LogManager::InsertLog("주간 던전 클리어", std::move(values));

  // Increments before saving, so the record holds the stage to play next.
  storage::Save(Record(), kStageKey, ++currentStage);
  Refresh();
}

void SubDungeonManager::NextFloorStart() {
  // The pop-up closes with the first answer, so that a clear is continued once.
  SubDungeon_Info* run = Run();
  // Both the button and the countdown arrive here. Leaving or starting the next stage closes the
  // pop-up, so the later of the two stops at this test.
  if (!run || !screens_->ClearPopup.on) return;
  if (screens_->tickets.held() <= 0) {
    Toast("WeekDungeon_12");
    return LeaveDungeon(false);
  }
  // On false the run has already told the player and left the dungeon, and the invitation is kept.
  if (!run->NextFloorStart()) return;
  screens_->tickets.Spend();
  TicketRefresh();
}

}  // namespace game
