/*
 * Keeps the account's current and best tower floor in the family save, and serves the lobby, the
 * run and the sweep from them. Opening the lobby passes a chain of refusals, then fills the
 * windows from the floor table; entry hands over to DungeonManager, and FloorCleared is the way
 * back in for a run that has won a floor. A sweep passes from the keypad to a progress window to a
 * write on the board, and pays only after a successful reply. The floor number is itself the index
 * into the table, so row 0 is not a playable floor. Code that changes currentFloor also has to
 * save it and refresh the panel, as nothing here watches the field.
 */
#include "game/world/modes/choice_tower/choice_tower_manager.h"

#include "game/combat/player/player_controller.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/world/modes/choice_tower/choice_tower_info.h"
#include "game/world/modes/choice_tower/choice_tower_rules.h"
#include "game/world/modes/choice_tower/choice_tower_screens.h"
#include "platform/backend/reply.h"
#include "platform/content/content.h"
#include "platform/device/device.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr DungeonRankingType kBoard = DungeonRankingType::선택의탑;
constexpr EtcItems kPieces = EtcItems::리미트리스큐브조각;
// Both the entry in the save and the column on the board. Under another name, saved floors would
// load as the default 1.
constexpr const char* kFloorKey = "ChoiceTowerFloor";
constexpr const char* kMaxFloorKey = "ChoiceTowerMaxFloor";
// A sweep climbs back to a best floor, so there must be one above the first.
constexpr int kLowestSweepableBest = 2;

const TrialFloors& Floors() { return ChoiceTowerDB::instance().choiceTowers; }

// Returns false so that a check can read `condition || Refuse(slug)`: the toast appears only when
// the condition fails.
bool Refuse(std::string_view slug) {
  Toast(slug);
  return false;
}

// The tower closes in the two hours in which the boards are counted. A clock that cannot be read closes it
// too.
bool OpenNow() {
  // `closed` means something only when the callback has run, so the result of WithServerTime is
  // tested first. The toast here is for the counting hours alone.
  bool closed = false;
  if (!WithServerTime([&] { closed = ServerTimeManager::instance().IsRankingCheckTime(); })) return false;
  return !closed || Refuse("LimitTower_4");
}

bool Online() { return device::InternetReachable() || Refuse("Artifact_1"); }

// Null while no run exists or when the run belongs to another mode, so callers test it.
ChoiceTower_Info* Run() { return dynamic_cast<ChoiceTower_Info*>(DungeonManager::instance().run.get()); }

}  // namespace

// Registers the tower's scene, so this manager must exist before DungeonMapLoad is asked for the
// tower.
ChoiceTowerManager::ChoiceTowerManager() : screens_(std::make_unique<Screens>(*this)) {
  DungeonManager::DefineMode<ChoiceTower_Info>(DungeonType::선택의탑);
}

// Defined here because the header only declares Screens, and unique_ptr needs the complete type to
// delete it.
ChoiceTowerManager::~ChoiceTowerManager() = default;

void ChoiceTowerManager::OnCreated() {
  const DataManager& data = DataManager::instance();
  currentFloor = storage::Load(data.familySaveFile, kFloorKey, 1);
  // FloorCleared saves the floor before the best. Had it stopped between the two, the save could
  // hold floor 8 and best 7; taking the larger makes the best 8 again.
  maxFloor = std::max(storage::Load(data.familySaveFile, kMaxFloorKey, 1), currentFloor);
}

// A table of 101 rows has floors 1 to 100. Clearing floor 100 leaves currentFloor at 101, which
// has no row: that is the state of having reached the top.
bool ChoiceTowerManager::HasFloor(int floor) const { return floor >= 1 && floor < std::ssize(Floors()); }

ui::Text& ChoiceTowerManager::t_AddLimitlessToken() const { return screens_->t_AddLimitlessToken; }

bool ChoiceTowerManager::IsOpen() const { return screens_->panel.on; }

// ---- The lobby

bool ChoiceTowerManager::Admits() const {
  // The checks stop at the first that fails, so the server clock is read only once the level and
  // the network have passed.
  if (QuestManager::instance().fullAutoQuest) return Refuse("Boss_28");
  return screens_->panel.levelLimit.Admits() && Online() && OpenNow() &&
         (Lobby::OutsideAnyMode() || Refuse("Boss_29"));
}

void ChoiceTowerManager::Open() {
  if (!Admits()) return;
  DungeonRankingManager::instance().GetMyRank(kBoard, false);
  DungeonRankingManager::instance().GetRanking(kBoard);
  Refresh();
  screens_->panel.Open(true, false);
}

void ChoiceTowerManager::DirectOpen() {
  if (!Admits()) return;
  Refresh();
  screens_->panel.Open(false);
}

void ChoiceTowerManager::Close() { screens_->panel.Close(); }

void ChoiceTowerManager::DirectClose() { screens_->panel.DirectClose(); }

void ChoiceTowerManager::Refresh() {
  Screens& s = *screens_;
  const int floor = currentFloor;
  s.t_MaxFloor.text = Localize("LimitTower_2", maxFloor);
  // Exactly one of the two panels shows. Past the top of the table there is no row to read, so the
  // block below is skipped and "top" takes the place of the details.
  s.detailGO.SetActive(HasFloor(floor));
  s.maxGO.SetActive(!s.detailGO.active());
  if (s.detailGO.active()) {
    const ChoiceTowerDB::ChoiceTower& row = Floors().at(floor);
    s.t_Title.text = Localize("LimitTower_1", floor);
    ShowOwnPower(s.t_My_CP);
    s.reward.Set(row.reward.type, row.reward.count);
    s.enemy.Set(row.enemy_info, false);
    // On floor 10 the boss slot is shown and filled, and the recommended power comes from the
    // boss. On floor 11 the slot is hidden and keeps its old content unseen.
    s.boss.SetActive(IsBossFloor(floor));
    if (IsBossFloor(floor)) s.boss.Set(row.boss_info, true);
    ShowRecommendedPower(s.t_Recommend_CP, RecommendedPower(row, IsBossFloor(floor)));
  }
  TokenRefresh();
}

void ChoiceTowerManager::TokenRefresh() {
  const ErcItem_info& pieces = EtcItemDB::instance().Row(kPieces);
  screens_->limitlessImage.picture = pieces.image;
  screens_->t_LimitlessToken.text = GameSystem::Comma_Set(static_cast<double>(pieces.count));
}

// With `adopt` the climb starts over; without it only the account's own line on the board is
// filled. An account at floor 40 with best 52 goes back to floor 1 but keeps the 52, so it can
// sweep up to 51 floors. At floor 1 there is nothing to reset, save or upload.
void ChoiceTowerManager::FloorReset(bool adopt) {
  if (adopt && currentFloor > 1) {
    currentFloor = 1;
    SaveFloor();
    DataManager::instance().DungeonRankingUpdate(static_cast<int>(kBoard), false);
    Refresh();
  }
  screens_->board.t_Nickname.text = DataManager::instance().familyName;
  screens_->board.t_Score.text = GameSystem::Comma_Set(currentFloor);
}

void ChoiceTowerManager::SaveFloor() {
  storage::Save(DataManager::instance().familySaveFile, kFloorKey, currentFloor);
}

// ---- The run

void ChoiceTowerManager::EnterDungeon() {
  // The lobby's conditions are tested again, since the window may have stayed open into the closed
  // hours or after the network went.
  if (!OpenNow() || !screens_->panel.levelLimit.Admits() || !Online() || !Lobby::OutsideAnyMode()) return;
  if (!Lobby::AtPeace()) return;
  // The run reads the floor's row from its first moment.
  if (!HasFloor(currentFloor)) return Toast("WeekDungeon_0");

  DungeonManager::instance().DungeonMapLoad(DungeonType::선택의탑);
  LogManager::InsertLog("한계의 탑 입장", {{"층 수", currentFloor}});
}

void ChoiceTowerManager::Exit() {
  // Goes through the run's own Exit, which ignores the request after a clear and during a change
  // of floor, and otherwise asks first.
  if (ChoiceTower_Info* run = Run()) run->Exit();
}

void ChoiceTowerManager::ExitOK() {
  // A death has its own way out.
  if (!PlayerController::instance().deathOn) LeaveDungeon(false);
}

void ChoiceTowerManager::LeaveDungeon(bool death) { DungeonRun::LeaveDungeon(death); }

int ChoiceTowerManager::FloorCleared() {
  // Taken before the floor moves on, so the row is that of the floor just won. The floor must have
  // a row, or at() throws.
  const LimitTowerDB::Reward& reward = Floors().at(currentFloor).reward;
  InventoryManager::instance().EtcItem_Incerease(reward.type, reward.count, true);
  ++currentFloor;
  Refresh();
  SaveFloor();
  // Clearing floor 12 with best 12 raises both to 13. With best 52 only the current floor moves,
  // as the account is climbing ground it has held before.
  if (maxFloor < currentFloor) {
    maxFloor = currentFloor;
    storage::Save(DataManager::instance().familySaveFile, kMaxFloorKey, maxFloor);
  }
  // The board's column reads currentFloor, so the upload has to follow the increment.
  DataManager::instance().DungeonRankingUpdate(static_cast<int>(kBoard), false);
  return reward.count;
}

void ChoiceTowerManager::ShowRunPanel(bool shown) {
  screens_->runImage.picture = EtcItemDB::instance().Row(kPieces).image;
  screens_->runPanel.SetActive(shown);
}

// ---- The sweep

void ChoiceTowerManager::SweepButton() {
  if (!OpenNow() || !Online()) return;
  // With best 2 and current floor 1 a single floor can be swept; with best 1 there is nothing to
  // climb back to.
  if (maxFloor < kLowestSweepableBest) return Toast(Localize("최대층이 2층 이상일때만 소탕이 가능합니다"));
  if (currentFloor >= maxFloor) return Toast(Localize("이미 최대층에 도달했습니다"));
  SweepKeypadOpen();
}

void ChoiceTowerManager::SweepKeypadOpen() {
  // The upper bound ends the sweep on the best floor, not past it: from 10 with best 52 at most 42
  // floors, 10 to 51, leaving 52 to be fought.
  screens_->keypad.Reset(0, maxFloor - currentFloor, 0);
  // Called by hand so that the price and the floors match the reset count as the window opens.
  countSliderChange();
  screens_->sweepKeypad.Open();
  BackStack::PushBackStack(this, &ChoiceTowerManager::SweepKeypadClose);
}

void ChoiceTowerManager::KeyPadButtons(int code) { screens_->keypad.KeyPadButtons(code); }

void ChoiceTowerManager::countSliderChange() {
  const int count = screens_->keypad.number();
  // Three floors from floor 10 show a price of 6 and the line from 10 to 13.
  screens_->t_ConsomeDiamond.text = GameSystem::Comma_Set(kDiamondsPerFloor * static_cast<double>(count));
  screens_->t_SweepFloors.text =
      Localize("LimitTower_2", currentFloor) + "  →  " + Localize("LimitTower_2", currentFloor + count);
}

void ChoiceTowerManager::SweepKeypadOK() {
  const int count = screens_->keypad.number();
  if (count <= 0) return Toast("Boss_43");
  if (maxFloor < kLowestSweepableBest) return Toast(Localize("최대층이 2층 이상일때만 소탕이 가능합니다"));
  if (currentFloor >= maxFloor) return Toast(Localize("이미 최대층에 도달했습니다"));
  // The count was read before the keypad closes and is handed on by value, so closing cannot
  // change it.
  Sweep(count);
  SweepKeypadDirectClose();
}

void ChoiceTowerManager::SweepKeypadClose() {
  screens_->sweepKeypad.Close();
  BackStack::NormalPopBackStack(this, &ChoiceTowerManager::SweepKeypadClose);
}

void ChoiceTowerManager::SweepKeypadDirectClose() {
  screens_->sweepKeypad.DirectClose();
  // The entry on the back stack was pushed under SweepKeypadClose, so it is popped under that name
  // here too.
  BackStack::NormalPopBackStack(this, &ChoiceTowerManager::SweepKeypadClose);
}

void ChoiceTowerManager::Sweep(int count) {
  // What the sweep pays is settled now; at its end it only goes ahead if all of it still holds.
  const int from = currentFloor;
  // Both callbacks hold `from` and `count` by value. MaySweep can therefore compare the floor at
  // the start with the one the account has when the progress ends.
  screens_->sweepProgress.Start(
      Localize("시련의 탑 소탕 진행중"), [this, from, count] { return MaySweep(from, count); },
      [this, from, count] { WriteSweep(from, count); });
}

bool ChoiceTowerManager::MaySweep(int from, int count) const {
  // While a write awaits its reply another sweep is turned down without a message; otherwise both
  // replies would pay.
  if (sweepWriting_ || !OpenNow() || !Online() || maxFloor < kLowestSweepableBest) return false;
  // From 10 with best 52, a count of 42 just fits and 43 is refused.
  if (currentFloor >= maxFloor || from + count > maxFloor)
    return Refuse(Localize("이미 최대층에 도달했습니다"));
  if (count <= 0) return Refuse("Boss_43");
  // The board has reset the floor meanwhile; the sweep would undo that.
  if (currentFloor != from)
    return Refuse(Localize("소탕 정보를 전송하는 중 문제가 발생했습니다. 잠시 후 다시 시도해주세요"));
  // The price is computed in 64 bits, so a large count cannot overflow int before the comparison.
  if (GoodsManager::instance().GetGoods(Goods::Diamond) < std::int64_t{kDiamondsPerFloor} * count) {
    return Refuse(Localize("다이아몬드가 부족합니다"));
  }
  return true;
}

// The board is written first and the account is changed only in the reply, so a failed write costs
// no diamonds and moves no floor. The pieces are summed beforehand and carried along, so the
// payment does not depend on what currentFloor is by then.
void ChoiceTowerManager::WriteSweep(int from, int count) {
  const std::int64_t pieces = SweepPieces(Floors(), from, count);
  sweepWriting_ = true;
  LoadingManager::instance().Loading_On();
  const auto onReply = [this, from, count, pieces](const backend::Reply& reply) {
    // Cleared before the outcome is looked at, so a failure also leaves the sweep free to be tried
    // again.
    sweepWriting_ = false;
    LoadingManager::instance().Loading_Off();
    if (!reply.IsSuccess()) {
      Debug::Log(reply.StatusCode());
      Debug::Log(reply.message);
      Debug::Log("던전 랭킹 업데이트 실패");
      Toast(Localize("소탕 정보를 전송하는 중 문제가 발생했습니다. 잠시 후 다시 시도해주세요"));
      return DataManager::instance().ErrorCodeCheck(reply);
    }
    PaySweep(from, count, pieces);
  };
  // The new floor is passed explicitly, because currentFloor still holds the old one until the
  // reply.
  DataManager::instance().DungeonRankingWrite(static_cast<int>(kBoard), {{kFloorKey, from + count}}, onReply);
}

// Three floors from 10 set the floor to 13, take 6 diamonds and give the pieces of floors 10, 11
// and 12. The best floor needs no update, since MaySweep has held the target to it.
void ChoiceTowerManager::PaySweep(int from, int count, std::int64_t pieces) {
  currentFloor = from + count;
  SaveFloor();
  Debug::Log("시련의 탑 랭킹 업데이트 성공");
  GoodsManager::instance().Goods_Decrease(Goods::Diamond, std::int64_t{kDiamondsPerFloor} * count, false);
  InventoryManager::instance().EtcItem_Incerease(kPieces, pieces, false);
  // One sync after both changes, so it comes when the diamonds are gone and the pieces are in.
  FrequentDataManager::ItemSync();

  screens_->c_Reward_1.Set(kPieces, pieces);
  screens_->t_ClearTitle.text = Localize("Trials_SweepDone", count);
  screens_->ClearPopup.Open();
  BackStack::PushBackStack(this, &ChoiceTowerManager::CloseClearPopup);
  AudioManager::instance().AudioPlay("ui_reward");
  Refresh();
  // Asked for again because the score on the board has just moved.
  DungeonRankingManager::instance().GetMyRank(kBoard, false);
  DungeonRankingManager::instance().GetRanking(kBoard);
  LogManager::InsertLog("시련의 탑 소탕", {{"리미트리스 큐브 조각 획득", pieces}, {"소탕 횟수", count}});
}

void ChoiceTowerManager::CloseClearPopup() {
  screens_->ClearPopup.Close();
  BackStack::NormalPopBackStack(this, &ChoiceTowerManager::CloseClearPopup);
}

// ---- The windows

ChoiceTowerManager::Screens::Screens(ChoiceTowerManager& tower)
    : tower(tower),
      panel("trials", "modes/Trials.qml", content::Settings("trials")["levelLimit"].AsInt(),
            [&tower] { tower.Open(); }),
      sweepKeypad(Overlays(), "trialsSweep", "modes/TrialsSweep.qml"),
      ClearPopup(Overlays(), "trialsSweepResult", "modes/TrialsSweepResult.qml"),
      runPanel(MainScreen(), "trialsRun", "modes/TrialsRun.qml", ui::kHidden) {
  // Reads currentFloor when called, not when set, so an upload carries the floor of that moment.
  // These callbacks use the manager's windows and must not run during this constructor, as
  // screens_ is still unset.
  board.columns = [&tower] { return backend::Params{{kFloorKey, tower.currentFloor}}; };
  board.onNoEntry = [&tower](bool adopt) { tower.FloorReset(adopt); };
  board.onUnavailable = [&tower] { tower.Close(); };
  board.onUploaded = [&tower] {
    // An upload can end with the lobby closed; Open refreshes the panel and asks for the rank
    // anyway.
    if (!tower.IsOpen()) return;
    tower.Refresh();
    DungeonRankingManager::instance().GetMyRank(kBoard, true);
  };
}

}  // namespace game
