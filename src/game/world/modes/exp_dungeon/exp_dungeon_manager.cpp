/*
 * Runs the lobby around ExpDungeon_Info: it picks a floor, counts the day's entries, starts the
 * run and shows its result. Open() settles the day's count before it selects a floor;
 * EnterDungeon() then stores `lastFloor`, from which the run takes its table row. When the time is
 * up the run calls RewardProvide() and later NextFloorStart(), which either repeats the floor or
 * leaves. An entry is counted when a run or repeat starts, not when it is finished. The count and
 * the day it belongs to are kept together in the play record.
 */
#include "game/world/modes/exp_dungeon/exp_dungeon_manager.h"

#include <cmath>

#include "game/combat/enemies/enemy_details.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/world/maps/map_manager.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_info.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_screens.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr const char* kUsedKey = "ExpDungeonToday";
constexpr const char* kDayKey = "ExpDungeonInitTime";
constexpr const char* kLastFloorKey = "expDungeonLastFloor";
// The recommended power is a tenth of the dummy's, the tenth taken in single precision.
constexpr double kRecommendedShare = 0.1f;
constexpr ui::Color kUsedUp{1, 0, 0, 1};

const std::string& Record() { return DataManager::instance().playrecordSaveFile; }

const std::vector<ExpDungeonDB::ExpDungeon>& Table() { return ExpDungeonDB::instance().expDungeons; }

// Returns false so that it can stand behind `||` in a condition: the toast appears only when the
// check before it has failed.
bool Refuse(std::string_view slug) {
  Toast(slug);
  return false;
}

bool QuestReached() {
  return QuestManager::instance().currentMainQuest >= ExpDungeonManager::kOpeningQuest ||
         Refuse("ExpDungeon_QuestLock");
}

}  // namespace

ExpDungeonManager::Screens::Screens(ExpDungeonManager& manager)
    : manager(manager),
      panel("expDungeon", "modes/ExpDungeon.qml", kOpeningQuest, [&manager] { manager.Open(); }),
      recordPopup(MainScreen(), "expRecord", "modes/ExpRecord.qml", ui::kHidden),
      ClearPopup(Windows(), "expDungeonClear", "modes/ExpDungeonClear.qml") {
  // The gate is the main quest, not the level.
  panel.levelLimit.type = LimitLevelType::퀘스트;
}

ExpDungeonManager::ExpDungeonManager() : screens_(std::make_unique<Screens>(*this)) {
  DungeonManager::DefineMode<ExpDungeon_Info>(DungeonType::경험치던전);
  menuIconTutorial = screens_->panel.entry.tutorial;
  enterTutorial = screens_->enterTutorial;
}

// Defined here, where Screens is a complete type, because the unique_ptr needs that to destroy it.
ExpDungeonManager::~ExpDungeonManager() = default;

void ExpDungeonManager::OnCreated() {
  // Entries follow the order of the table, and `lastFloor` holds a floor code that is later used
  // as an index into both. Each row's `floorCode` must therefore equal its position.
  for (const ExpDungeonDB::ExpDungeon& row : Table()) screens_->floors.Add().Set(row);
  lastFloor = storage::Load(Record(), kLastFloorKey, 0);
}

ui::Text& ExpDungeonManager::t_AddExp() const { return screens_->t_AddExp; }

ui::Text& ExpDungeonManager::t_AutoStart() const { return screens_->t_AutoStart; }

void ExpDungeonManager::ShowRecord(bool shown) { screens_->recordPopup.SetActive(shown); }

ExpDungeonFloor* ExpDungeonManager::currentFloor() const { return screens_->currentFloor.get(); }

int ExpDungeonManager::ShownFloor() const {
  return screens_->currentFloor ? screens_->currentFloor->floor.floorCode : 0;
}

// The checks stop at the first refusal, so the player sees one toast at most.
bool ExpDungeonManager::Admits() const {
  if (QuestManager::instance().fullAutoQuest) return Refuse("Boss_28");
  return QuestReached() && (Lobby::OutsideAnyMode() || Refuse("Boss_29"));
}

void ExpDungeonManager::Open() {
  // The lobby shows the entries of the server's day.
  if (!Admits() || !WithServerTime([this] { TimeRefresh(); })) return;
  // The level may have risen since the last visit, so the locks are worked out again before a
  // floor is selected.
  for (ExpDungeonFloor& floor : screens_->floors) floor.Refresh();
  SelectLastFloor();
  // It fades in where it stands.
  screens_->panel.Open(true, false);
  const QuestManager& quests = QuestManager::instance();
  if (quests.currentMainQuest == kOpeningQuest &&
      DungeonManager::instance().currentDungeonType != DungeonType::경험치던전 &&
      quests.MainQuestInProgress(QuestManager::kExpDungeonQuest)) {
    // The tutorial's hand moves from the menu icon to the enter button, where EnterDungeon() hides
    // it.
    if (menuIconTutorial) menuIconTutorial->Hide();
    screens_->enterTutorial.Show();
  }
}

void ExpDungeonManager::DirectOpen() {
  if (!Admits()) return;
  SelectLastFloor();
  screens_->panel.Open(false);
}

// A stored floor that the list no longer has, or whose level is not reached, gives way to the first.
void ExpDungeonManager::SelectLastFloor() {
  ui::List<ExpDungeonFloor>& floors = screens_->floors;
  if (screens_->currentFloor) screens_->currentFloor->selectFrame.Hide();
  // Cleared first, so that a floor which refuses the selection below does not leave the old one in
  // place.
  screens_->currentFloor = nullptr;
  if (floors.empty()) return;
  const bool usable = lastFloor >= 0 && lastFloor < floors.size() && floors[lastFloor].Open();
  floors[usable ? lastFloor : 0].Select();
  // Select() refreshes only if the floor accepts. When even the first floor is locked, nothing is
  // selected, and this call still fills the details, with floor 0 from ShownFloor().
  Refresh();
}

void ExpDungeonManager::Close() { screens_->panel.Close(); }

void ExpDungeonManager::DirectClose() { screens_->panel.DirectClose(); }

void ExpDungeonManager::SelectFloor(ExpDungeonFloor& floor) {
  // Hiding comes before showing, so tapping the selected floor again leaves its mark on.
  if (screens_->currentFloor) screens_->currentFloor->selectFrame.Hide();
  screens_->currentFloor = floor;
  floor.selectFrame.Show();
  Refresh();
}

void ExpDungeonManager::Refresh() {
  if (Table().empty()) return;
  const ExpDungeonDB::ExpDungeon& floor = Table().at(ShownFloor());
  screens_->t_Title.text = Localize("ExpDungeon_StageTitle", floor.floorCode + 1);
  ShowOwnPower(screens_->t_My_CP);
  screens_->enemy.Set(floor.enemy_info, false);
  // The fraction is dropped: a power of 12,345 gives 1,234. The single-precision tenth lies
  // slightly above 0.1, which shows in large values: 1,000,000,000 gives 100,000,001.
  const double recommended = std::trunc(EnemyDetails::GetCombatPower(floor.enemy_info) * kRecommendedShare);
  ShowRecommendedPower(screens_->t_Recommend_CP, recommended);
}

int ExpDungeonManager::EntriesUsed() const { return storage::Load(Record(), kUsedKey, 0); }

bool ExpDungeonManager::EnterCheck() const { return EntriesUsed() < kDailyEntries; }

void ExpDungeonManager::EnterCountInit() {
  const text::DateTime today = ServerTimeManager::instance().GetServerTimeToday();
  // On the first visit this stamps today, so the comparison below matches and the count stays
  // untouched.
  if (!storage::KeyExists(Record(), kDayKey)) storage::Save(Record(), kDayKey, today);
  if (storage::Load<text::DateTime>(Record(), kDayKey) == today) return;
  Debug::Log("입장 횟수 초기화");
  // The count is zeroed before the day is stamped. If only the first write happens, the next call
  // still sees the old day and repeats the reset.
  storage::Save(Record(), kUsedKey, 0);
  storage::Save(Record(), kDayKey, today);
}

// Needs the server's date, so callers wrap it in WithServerTime() or IfServerTime(). The reset has
// to come before the count is read, or the label would show yesterday's entries.
void ExpDungeonManager::TimeRefresh() {
  EnterCountInit();
  const int used = EntriesUsed();
  screens_->t_RemainingCount.text = Localize("ExpDungeon_Entries", kDailyEntries - used, kDailyEntries);
  screens_->t_RemainingCount.tint = used < kDailyEntries ? engine::kWhite : kUsedUp;
  AlertRefresh();
}

// The count of an earlier day is spent: its entries come back when the lobby next counts them.
bool ExpDungeonManager::EntryLeftToday() const {
  if (EnterCheck()) return true;
  if (!storage::KeyExists(Record(), kDayKey)) return false;
  const auto counted = storage::Load<text::DateTime>(Record(), kDayKey);
  // Without the server's date the dot stays off, until the next refresh.
  bool earlierDay = false;
  // `earlierDay` is a local that is read right after, so this relies on the callback running
  // before IfServerTime() returns.
  IfServerTime([&] { earlierDay = counted != ServerTimeManager::instance().GetServerTimeToday(); });
  return earlierDay;
}

void ExpDungeonManager::AlertRefresh() {
  if (QuestManager::instance().currentMainQuest < kOpeningQuest) return;
  screens_->panel.entry.SetAlert(EntryLeftToday());
}

void ExpDungeonManager::CountEntry() {
  // With 1 entry used on the stored day and a new day just begun, 2 is saved here and
  // TimeRefresh() then sets it to 0, leaving all 3 entries. Without the server's date the entry is
  // still saved, and the label waits for the next refresh.
  storage::Save(Record(), kUsedKey, EntriesUsed() + 1);
  IfServerTime([this] { TimeRefresh(); });
}

void ExpDungeonManager::EnterDungeon() {
  if (!QuestReached()) return;
  ExpDungeonFloor* floor = currentFloor();
  if (!floor || !floor->Open()) {
    // A selected floor names its own level; with no selection the first floor's level is shown, as
    // that is the one still to be reached.
    if (floor) return floor->RefuseLevel();
    if (!screens_->floors.empty()) screens_->floors[0].RefuseLevel();
    return;
  }
  if (!Lobby::OutsideAnyMode()) return;
  if (!EnterCheck()) return Toast("ExpDungeon_NoEntries");
  if (!Lobby::AtPeace()) return;

  // The run reads the floor from here.
  lastFloor = floor->floor.floorCode;
  storage::Save(Record(), kLastFloorKey, lastFloor);
  DungeonManager::instance().DungeonMapLoad(DungeonType::경험치던전);
  screens_->enterTutorial.Hide();
  LogManager::InsertLog("경험치 던전 입장", {{"단계", lastFloor}});
  // The day's reset follows the count, so an entry made just after midnight counts for the day before.
  CountEntry();
}

void ExpDungeonManager::LeaveDungeon(bool death) { DungeonRun::LeaveDungeon(death); }

void ExpDungeonManager::RewardProvide(std::int64_t addExp) {
  // The floor that was entered, whatever the lobby has selected. Its entry was counted at the
  // start, so after the day's first run the pop-up shows 2 of 3 left.
  const int floorCode = lastFloor;
  screens_->t_ClearTitle.text = Localize("ExpDungeon_StageTitle", floorCode + 1);
  screens_->c_Exp.text = GameSystem::Comma_Set(static_cast<double>(addExp));
  screens_->C_RemainingCount.text =
      Localize("ExpDungeon_Count", kDailyEntries - EntriesUsed(), kDailyEntries);
  screens_->ClearPopup.Open();
  LogManager::InsertLog("경험치 던전 클리어", {{"단계", floorCode}});
}

void ExpDungeonManager::NextFloorStart() {
  // The pop-up closes with the first answer, so that a clear is continued once.
  auto* run = dynamic_cast<ExpDungeon_Info*>(DungeonManager::instance().run.get());
  if (!run || !screens_->ClearPopup.on) return;
  if (!EnterCheck()) {
    Toast("ExpDungeon_NoEntries");
    return LeaveDungeon(false);
  }
  // Without the server's date the repeat could not be counted, so it does not start.
  if (!WithServerTime([this] { TimeRefresh(); })) return LeaveDungeon(false);
  // The entry is counted only once the run has accepted the repeat; a refused one costs nothing.
  if (!run->NextFloorStart()) return;
  CountEntry();
}

void ExpDungeonManager::CloseClearPopup() {
  // Both a repeat and leaving the run come through here, so the pop-up may already be closed.
  if (screens_->ClearPopup.on) screens_->ClearPopup.Close();
}

}  // namespace game
