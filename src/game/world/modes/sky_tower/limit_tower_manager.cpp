/*
 * Keeps the Sky Tower's progress around a run: loads the floor counters, lets the character in for
 * an invitation, pays a cleared floor and answers whether the climb goes on. The lobby, the entry
 * and the payment share currentFloor; RewardProvide raises it, so whatever follows a clear already
 * works with the next floor. Methods that act on a run look it up through Run() and return when it
 * is not the tower's. currentFloor is saved in the play record, maxFloor in the family's file.
 */
#include "game/world/modes/sky_tower/limit_tower_manager.h"

#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/media/sound_players.h"
#include "game/world/modes/sky_tower/limit_tower_info.h"
#include "game/world/modes/sky_tower/limit_tower_screens.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr DungeonRankingType kBoard = DungeonRankingType::천공의탑;

// Null when no run is active or when the active run belongs to another mode; the callers test for
// both at once.
LimitTower_Info* Run() { return dynamic_cast<LimitTower_Info*>(DungeonManager::instance().run.get()); }

}  // namespace

LimitTowerManager::LimitTowerManager() : screens_(std::make_unique<Screens>(*this)) {
  DungeonManager::DefineMode<LimitTower_Info>(DungeonType::천공의탑);
}

LimitTowerManager::~LimitTowerManager() = default;

void LimitTowerManager::OnCreated() {
  const DataManager& data = DataManager::instance();
  currentFloor = storage::Load(data.playrecordSaveFile, "LimitTowerFloor", 1);
  maxFloor = storage::Load(data.familySaveFile, "LimitTowerMaxFloor", 1);
}

ui::Text& LimitTowerManager::t_AutoStart() const { return screens_->t_AutoStart; }

bool LimitTowerManager::HasFloor(int floor) const {
  // Row 0 is no floor: a table of 101 rows holds floors 1 to 100.
  return floor >= 1 && floor < std::ssize(LimitTowerDB::instance().limitTowers);
}

void LimitTowerManager::AlertRefresh() { screens_->panel.entry.SetAlert(screens_->tickets.held() > 0); }

void LimitTowerManager::TicketRefresh() {
  screens_->tickets.Refresh();
  // Copies the text that the lobby's label has just worked out, so the label must refresh first.
  screens_->t_TicketCount.text = screens_->tickets.value.text;
}

void LimitTowerManager::Refresh() {
  TicketRefresh();
  screens_->ShowFloors(currentFloor);
}

void LimitTowerManager::Open() {
  if (!screens_->panel.Admits()) return;
  DungeonRankingManager::instance().GetMyRank(kBoard, false);
  DungeonRankingManager::instance().GetRanking(kBoard);
  Refresh();
  screens_->panel.Open();
}

void LimitTowerManager::DirectOpen() {
  if (!screens_->panel.Admits()) return;
  Refresh();
  screens_->panel.Open(false);
}

void LimitTowerManager::Close() { screens_->panel.Close(); }

void LimitTowerManager::DirectClose() { screens_->panel.DirectClose(); }

void LimitTowerManager::CloseClearPopup() {
  if (screens_->ClearPopup.on) screens_->ClearPopup.Close();
}

void LimitTowerManager::EnterDungeon() {
  if (!Lobby::OpenAtThisHour("SkyTower_0") || !screens_->panel.levelLimit.Admits()) return;
  if (!Lobby::OutsideAnyMode()) return;
  // Once the last floor is cleared, currentFloor equals the table's size and has no row to play.
  if (!HasFloor(currentFloor)) return Toast("SkyTower_1");
  if (!screens_->tickets.Covers("SkyTower_8") || !Lobby::AtPeace()) return;

  DungeonManager::instance().DungeonMapLoad(DungeonType::천공의탑);
  // The refusals above have all returned by now, so a refused entry costs no invitation.
  screens_->tickets.Spend();
  TicketRefresh();
}

void LimitTowerManager::Exit() {
  if (LimitTower_Info* run = Run()) run->Exit();
}

void LimitTowerManager::ExitOK() {
  // The call names no run, so this test is what keeps it to the tower.
  if (Run()) DungeonRun::ExitOK();
}

void LimitTowerManager::LeaveDungeon(bool death) {
  if (!Run()) return;
  CloseClearPopup();
  DungeonRun::LeaveDungeon(death);
}

// Pays by the row of the floor just cleared and only then moves the counter. Clearing floor 7 with
// maxFloor at 7 pays row 7, saves 8 as both values and updates the ranking; with maxFloor at 12
// only currentFloor changes. A floor without a row makes at() throw before anything is paid.
void LimitTowerManager::RewardProvide() {
  const LimitTowerDB::LimitTower& floor = LimitTowerDB::instance().limitTowers.at(currentFloor);
  for (const LimitTowerDB::Reward& reward : {floor.reward_1, floor.reward_2}) {
    InventoryManager::instance().EtcItem_Incerease(reward.type, reward.count, true);
  }
  GoodsManager::instance().Goods_Increase(Goods::Gold, floor.gold, true);
  GoodsManager::instance().Goods_Increase(Goods::SkillPoint, floor.skill_point, true);
  AchivementManager::instance().AchivementDirectValue(AchivementCategorie::천공의탑클리어, currentFloor);

  screens_->t_ClearTitle.text = Localize("SkyTower_10", currentFloor);
  screens_->clearRewards.Set(floor);
  screens_->ClearPopup.Open();
  AudioManager::instance().AudioPlay("ui_reward");

  DataManager& data = DataManager::instance();
  storage::Save(data.playrecordSaveFile, "LimitTowerFloor", ++currentFloor);
  if (maxFloor < currentFloor) {
    maxFloor = currentFloor;
    storage::Save(data.familySaveFile, "LimitTowerMaxFloor", maxFloor);
    data.DungeonRankingUpdate(static_cast<int>(kBoard), false);
  }
  Refresh();
}

void LimitTowerManager::NextFloorStart() {
  // The pop-up closes with the first answer, so that a clear is continued once.
  LimitTower_Info* run = Run();
  if (!run || !screens_->ClearPopup.on) return;
  if (screens_->tickets.held() <= 0) {
    Toast("SkyTower_9");
    return LeaveDungeon(false);
  }
  // The invitation is spent after the run has agreed to start the floor, so a refusal leaves it
  // unspent.
  if (!run->NextFloorStart()) return;
  screens_->tickets.Spend();
  TicketRefresh();
}

}  // namespace game
