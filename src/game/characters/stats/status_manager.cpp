/*
 * Manages the stat points a character gets for its levels. Points are first planned in grow_status
 * and use_StatPoint, then either committed by Apply or dropped by Cancel; `status` and statPoint
 * change and are saved when a plan is applied, not while it is made. A reset costs diamonds and
 * returns the points, and StatusCheck brings the stored points in line with the level.
 */
#include "game/characters/stats/status_manager.h"

#include <numeric>

#include "game/characters/level/level_system.h"
#include "game/characters/stats/status_window.h"
#include "game/characters/totals/ability_manager.h"
#include "game/characters/widgets/growth_window.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// The entries pair with `status` by index, so they must keep the order of Status_Type. They are
// also keys of the save file: renaming one would make its stored points load as 0.
constexpr std::array<const char*, kMemberCount<Status_Type>> kStatKeys = {"Force", "Agility", "Wisdom",
                                                                          "Lucky", "Health",  "Mana"};
constexpr const char* kPointKey = "StatPoint";

const std::string& SaveFile() { return DataManager::instance().playrecordSaveFile; }

// One for each level beyond the first.
int PointsEarned() { return LevelSystem::instance().level - 1; }

}  // namespace

StatusManager::StatusManager() : window_(std::make_unique<StatusWindow>(*this)) {}

// Needs the complete StatusWindow, which this file includes, to delete it through the unique_ptr.
StatusManager::~StatusManager() = default;

void StatusManager::OnCreated() {
  for (std::size_t stat = 0; stat < status.size(); ++stat)
    status[stat] = storage::Load(SaveFile(), kStatKeys[stat], 0);
  statPoint = storage::Load(SaveFile(), kPointKey, 0);
}

void StatusManager::Open() {
  if (window_->popup.on) return;
  CloseMainMenu();
  ShowFieldCamera(false);
  window_->popup.Open();
  window_->Refresh();
  BackStack::PushBackStack(this, &StatusManager::Close);
}

void StatusManager::Close() {
  if (!window_->popup.on) return;
  ShowFieldCamera(true);
  // Closing throws away points that were planned but not applied.
  Cancel();
  window_->popup.Close();
  BackStack::NormalPopBackStack(this, &StatusManager::Close);
}

bool StatusManager::Stat_Plus(Status_Type type) {
  // A finger may still rest on the button while the window fades out.
  if (!window_->popup.on) return false;
  // statPoint still includes the planned points, so the free ones are the difference: 5 with 2
  // planned leaves 3.
  if (statPoint - use_StatPoint <= 0) {
    Toast("Status_6");
    return false;
  }
  ++grow_status.at(Code(type));
  ++use_StatPoint;
  window_->Refresh();
  return true;
}

bool StatusManager::Stat_Minus(Status_Type type) {
  // Takes back planned points only; those already applied come back through a reset.
  if (grow_status.at(Code(type)) <= 0) return false;
  --grow_status.at(Code(type));
  --use_StatPoint;
  window_->Refresh();
  return true;
}

void StatusManager::Apply() {
  if (use_StatPoint <= 0) return;
  // The stats are raised and saved before the ability totals are recomputed. Cancel comes last,
  // since it clears the plan that is being added here.
  for (std::size_t stat = 0; stat < status.size(); ++stat) status[stat] += grow_status[stat];
  statPoint -= use_StatPoint;
  SaveAll();
  AbilityManager::instance().SetAll();
  Cancel();
}

void StatusManager::Cancel() {
  grow_status = {};
  use_StatPoint = 0;
  notifyCheck();
  window_->Refresh();
}

void StatusManager::InitStatus() {
  window_->initPopup.Open();
  BackStack::PushBackStack(this, &StatusManager::InitStatusCancel);
}

void StatusManager::InitStatusOK() {
  // Payment comes first, so a refusal leaves the stats unchanged and the confirmation popup open.
  if (!InventoryManager::instance().EtcItem_Decerease(EtcItems::다이아, kResetDiamonds, true))
    return Toast("Rune_89");
  ReturnAllPoints();
  AbilityManager::instance().SetAll();
  // ReturnAllPoints leaves the plan alone, so it is cleared here; otherwise points planned before
  // the reset would still count against the returned ones.
  Cancel();
  InitStatusCancel();
  Toast("Status_7");
}

void StatusManager::InitStatusCancel() {
  window_->initPopup.Close();
  BackStack::NormalPopBackStack(this, &StatusManager::InitStatusCancel);
}

void StatusManager::GrantPoint(int level) {
  if (Spent() + statPoint <= level - 1) storage::Save(SaveFile(), kPointKey, ++statPoint);
  notifyCheck();
  window_->Refresh();
}

void StatusManager::StatusCheck() {
  // Too many points cannot be assigned to a particular stat, so the whole distribution is
  // returned. Too few are topped up and the stats stay: with 9 earned, 5 spent and 2 free, the
  // free points become 4.
  if (Spent() + statPoint > PointsEarned()) {
    ReturnAllPoints();
  } else if (Spent() + statPoint < PointsEarned()) {
    statPoint = PointsEarned() - Spent();
    storage::Save(SaveFile(), kPointKey, statPoint);
  }
  notifyCheck();
  window_->Refresh();
}

// Planned points still count here, so planning alone does not clear the alert; applying the last
// ones does.
void StatusManager::notifyCheck() { window_->entry.SetAlert(statPoint > 0); }

int StatusManager::Spent() const { return std::accumulate(status.begin(), status.end(), 0); }

void StatusManager::ReturnAllPoints() {
  // Sets the free points from the level instead of adding up the old ones, so the result is right
  // even if the stored sum was off.
  status = {};
  statPoint = PointsEarned();
  SaveAll();
}

void StatusManager::SaveAll() const {
  for (std::size_t stat = 0; stat < status.size(); ++stat)
    storage::Save(SaveFile(), kStatKeys[stat], status[stat]);
  storage::Save(SaveFile(), kPointKey, statPoint);
}

}  // namespace game
