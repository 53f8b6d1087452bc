/*
 * Pays experience and boxes for the time between a slot's stored "LastSaveTime" and the server's
 * present time. OfflineTimeCheck runs on the first frame and either starts a new slot's clock,
 * settles a reward that is too small, or opens the popup, whose button leads to Pay. The settled
 * flag ties these together: until it is set, NoteSave leaves an earlier run's clock alone, so
 * saving during play cannot wipe out a reward that still waits.
 */
#include "game/world/offline/offline_manager.h"

#include <optional>
#include <set>
#include <string>

#include "game/characters/buffs/buff_coupon_manager.h"
#include "game/characters/level/level_system.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/progress/level_dbs.h"

namespace game {
namespace {

constexpr const char* kLastSaveTime = "LastSaveTime";
constexpr double kShortestSeconds = 30;
constexpr double kLongestSeconds = 36000;
constexpr double kSecondsPerExp = 30;
constexpr double kSecondsPerBox = 600;
constexpr int kNoExpFromLevel = 300;
// A new character's time away begins this much later.
constexpr double kGraceMinutes = 10;
constexpr EtcItems kBox = EtcItems::일반장비상자;

struct Receipt {
  bool settled = false;
  // The slots whose clock started in this run: there is no earlier time away of theirs to wait for.
  std::set<std::string> started;
};

const std::string& Record() { return DataManager::instance().playrecordSaveFile; }
text::DateTime Now() { return ServerTimeManager::instance().GetServerTimeNow(); }

// Nothing for too short a time.
std::optional<OfflineReward> RewardAt(text::DateTime now) {
  const double seconds = (now - storage::Load<text::DateTime>(Record(), kLastSaveTime)).TotalSeconds();
  // The difference is negative while a new slot's start still lies ahead: back after 3 minutes of
  // the 10, it is -420 seconds and nothing is due.
  if (seconds < kShortestSeconds) return std::nullopt;
  return OfflineReward::For(seconds, LevelSystem::instance().level,
                            BuffCouponManager::instance().expCouponOn);
}

// The player who claimed is told when it was the server's clock that failed.
void SettleOnFailure(const engine::Action& step, bool claimed = false) {
  // A failure settles the reward too, so the popup can close and NoteSave may move the clock
  // again.
  try {
    step();
  } catch (const ServerTimeUnavailable& failure) {
    OfflineManager::receipt() = true;
    claimed ? TellNoServerTime(failure) : LogNoServerTime(failure);
  } catch (const std::exception& error) {
    OfflineManager::receipt() = true;
    Debug::Log(error.what());
  }
}

}  // namespace

// An hour at level 50 gives 3600 / 30 * 100 = 12000 experience, or 24000 with the coupon, and 6
// boxes. Longer absences count as ten hours, at most 60 boxes. From level 300 on, only boxes are
// given.
OfflineReward OfflineReward::For(double secondsAway, int level, bool expCoupon) {
  const double seconds = std::min(secondsAway, kLongestSeconds);
  OfflineReward reward{.time = text::TimeSpan::FromSeconds(seconds),
                       .boxes = static_cast<int>(seconds / kSecondsPerBox)};
  if (level < kNoExpFromLevel) reward.exp = static_cast<std::int64_t>(seconds / kSecondsPerExp * (2 * level));
  if (expCoupon) reward.exp *= 2;
  return reward;
}

OfflineManager::OfflineManager() : popup(Overlays(), "offline", "world/OfflineReward.qml") {}

bool& OfflineManager::receipt() { return engine::Use<Receipt>().settled; }

void OfflineManager::NoteSave(text::DateTime now) {
  const bool counting = receipt() || engine::Use<Receipt>().started.contains(Record());
  if (!counting || !find() || !storage::KeyExists(Record(), kLastSaveTime)) return;
  // A new character's late start stands until play has passed it.
  storage::Save(Record(), kLastSaveTime,
                std::max(now, storage::Load<text::DateTime>(Record(), kLastSaveTime)));
}

void OfflineManager::OfflineTimeCheck() {
  SettleOnFailure([this] { Offer(); });
}

void OfflineManager::Offer() {
  if (!storage::KeyExists(Record(), kLastSaveTime)) {
    engine::Use<Receipt>().started.insert(Record());
    return storage::Save(Record(), kLastSaveTime, Now().AddMinutes(kGraceMinutes));
  }
  // This comes after the check for a missing clock, so a slot first seen after settling still gets
  // its start time.
  if (receipt()) return;
  const std::optional<OfflineReward> reward = RewardAt(Now());
  if (!reward) {
    receipt() = true;
    return;
  }
  t_Exp.text = GameSystem::Comma_Set(static_cast<double>(reward->exp));
  t_Item.text = std::to_string(reward->boxes);
  t_OfflineTime.text =
      Localize("Offline_Time", reward->time.Hours(), reward->time.Minutes(), reward->time.Seconds());
  box.picture = EtcItemDB::instance().Row(kBox).image;
  popup.Open();
}

void OfflineManager::Reward_Button() {
  // Leaves the reward unsettled, so the button can be pressed again later.
  if (ExpDB::instance().expList.empty()) return Toast("Offline_NotReady");
  if (!receipt()) SettleOnFailure([this] { Pay(); }, true);
  if (receipt()) popup.Close();
}

// Works the reward out afresh from the time of the claim, so it can exceed the amounts shown when
// the popup opened.
void OfflineManager::Pay() {
  const text::DateTime now = Now();
  const std::optional<OfflineReward> reward = RewardAt(now);
  if (!reward) return;

  // Set before anything is handed out, so a failure halfway cannot lead to a second payment in
  // this run. NoteSave below also relies on it to move the clock.
  receipt() = true;
  LevelSystem::instance().OnEnemyKilled(reward->exp);
  if (reward->boxes > 0) InventoryManager::instance().EtcItem_Incerease(kBox, reward->boxes, true);
  NoteSave(now);
  FrequentDataManager::Sync();
}

}  // namespace game
