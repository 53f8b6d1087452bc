/*
 * Summons equipment for tickets, for diamonds or for one rewarded ad a day, and keeps the summon
 * window and its alerts up to date. Paid and ad summons both end in Summon, which grants the
 * pieces and then shows them. The ad's state is a used flag and a day in the play record;
 * ADSpawnInit clears the flag when the server's date differs from that day. ADSpawnRefresh applies
 * this to the window and starts a countdown, whose end calls it again.
 */
#include "game/inventory/summon/item_spawn_manager.h"

#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/reveal/box_item_manager.h"
#include "game/inventory/summon/summon_window.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/ads/primary_ad_manager.h"
#include "game/shell/hub.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "platform/device/device.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr double kSaveDelaySeconds = 2;
constexpr int kAdSpawnCount = 11;
// After the device's midnight, so that the server's has passed too.
constexpr double kMidnightMarginSeconds = 3;
constexpr const char* kUsedKey = "SpawnToday";
constexpr const char* kDayKey = "SpawnInitTime";

const std::string& PlayRecord() { return DataManager::instance().playrecordSaveFile; }

// Read from storage at each call, so no copy in memory can fall behind it. A missing key counts as
// unused.
bool AdUsed() { return storage::Load(PlayRecord(), kUsedKey, 0) != 0; }

void Summon(int count) {
  BoxItemManager::instance().AddItemView(InventoryManager::instance().ItemAddWithSpawn(count));
}

}  // namespace

ItemSpawnManager::ItemSpawnManager()
    : window_(std::make_unique<SummonWindow>(*this)), saveDelay_(kSaveDelaySeconds) {}

ItemSpawnManager::~ItemSpawnManager() = default;

void ItemSpawnManager::OnFirstFrame() {
  SaveModeManager::instance().itemSpawn = window_->shortcut;
  ADSpawnRefresh();
}

void ItemSpawnManager::Open() {
  // The ad's summon is one a day, by the server's date.
  if (!WithServerTime([this] { ADSpawnInit(); })) return;
  window_->Refresh();
  ShowChances(window_->chances, SummonChances());
  // Open may be called while the window is already up; a second entry on the back stack would then
  // outlast one Close.
  if (!window_->popup.on) BackStack::PushBackStack(this, &ItemSpawnManager::Close);
  window_->popup.Open();
  ADSpawnRefresh();
}

void ItemSpawnManager::Close() {
  // Without the window the clock has nothing to show. Open starts it again through ADSpawnRefresh.
  countdown_.Stop();
  window_->popup.Close();
  BackStack::NormalPopBackStack(this, &ItemSpawnManager::Close);
}

// Payment comes first, and each way it can fail returns before anything is granted.
// `decreaseCount` is in tickets; paying with diamonds converts it by kDiamondsPerTicket.
void ItemSpawnManager::ItemSpawn(int decreaseCount, int spawnCount, bool isTicket) {
  if (!device::InternetReachable()) return Toast("Potencial_4");
  if (isTicket) {
    if (!InventoryManager::instance().EtcItem_Decerease(EtcItems::장비소환권, decreaseCount, true)) return;
  } else {
    GoodsManager& wallet = GoodsManager::instance();
    const int price = decreaseCount * kDiamondsPerTicket;
    if (!wallet.Goods_Compare(Goods::Diamond, price)) return Toast("다이아가 부족합니다");
    wallet.Goods_Decrease(Goods::Diamond, price, true);
  }

  Summon(spawnCount);
  window_->Refresh();
  DataSave();
  DailyMissionManager::instance().DailyMissionCount(DailyMissionType::장비소환, spawnCount);
}

void ItemSpawnManager::AlertRefresh() {
  // Builds on `adAlert`, so that has to be up to date first, which is why NotifyCheck sets it
  // before calling this. One affordable button is enough to light the alert.
  bool lit = window_->adAlert.active();
  for (const ItemSpawnButton& button : window_->buttons) lit = lit || button.Affordable();
  window_->alert.SetActive(lit);
  // The shop can be reached from here, and may have changed what can be paid.
  if (window_->popup.on) window_->Refresh();
}

void ItemSpawnManager::ADSpawn() {
  // This only asks for the ad. The pieces are granted in ADSpawnReward, which tests the flag
  // again.
  if (!AdUsed()) PrimaryAdManager::instance().ShowRewardedAd(PrimaryAdManager::kItemSpawn);
}

void ItemSpawnManager::ADSpawnReward() {
  if (AdUsed()) return;
  // The flag is stored before the pieces are granted, so a break between the two cannot leave the
  // summon open for a second go.
  storage::Save(PlayRecord(), kUsedKey, 1);
  Summon(kAdSpawnCount);
  window_->adLock.Show();
  Toast("Guild_59");
  ADSpawnRefresh();
  DataManager::instance().CurrentCharacterSave(true);
  LogManager::InsertLog("장비 소환(광고)", {});
}

void ItemSpawnManager::ADSpawnInit() {
  const text::DateTime today = ServerTimeManager::instance().GetServerTimeToday();
  // On the first run this stores today's date, so the next line returns and leaves the flag alone.
  if (!storage::KeyExists(PlayRecord(), kDayKey)) storage::Save(PlayRecord(), kDayKey, today);
  if (storage::Load<text::DateTime>(PlayRecord(), kDayKey) == today) return;
  Debug::Log("소환 초기화");
  // The flag is cleared before the day is stored. If only the first write happens, the old day
  // makes the next call clear it again; the other way round, the flag would stay set for the whole
  // new day.
  storage::Save(PlayRecord(), kUsedKey, 0);
  storage::Save(PlayRecord(), kDayKey, today);
}

void ItemSpawnManager::ADSpawnRefresh() {
  // Without the server's date the ad's summon stays as it was, until the next refresh.
  IfServerTime([this] { ADSpawnInit(); });
  // Follows the reset above because the lock, the alert and the countdown all read the flag.
  window_->adLock.SetActive(AdUsed());
  NotifyCheck();
  if (window_->popup.on) ADSpawnTimeStart();
}

void ItemSpawnManager::NotifyCheck() {
  window_->adAlert.SetActive(!AdUsed());
  AlertRefresh();
}

void ItemSpawnManager::ADSpawnTimeStart() {
  if (!AdUsed()) return;
  const text::DateTime now = ServerTimeManager::DeviceTimeInKorea();
  // An earlier countdown must end first, or two routines would write to the same label. At
  // 21:30:00 the new one gets 2:30:00, the time to the next midnight.
  countdown_.Stop();
  countdown_ = Start(TimeCount(now.Date().AddDays(1) - now));
}

// Counts down in steps of a second without reading the clock again; from 2:30:00 the label first
// shows 2:29:59. The refresh at the end starts a new countdown only if the flag is still set.
engine::Routine ItemSpawnManager::TimeCount(text::TimeSpan remaining) {
  while (remaining > text::TimeSpan()) {
    remaining = remaining - text::TimeSpan::FromSeconds(1);
    window_->t_ADTime.text = remaining.ToClock();
    co_await engine::Seconds(1);
  }
  co_await engine::Seconds(kMidnightMarginSeconds);
  ADSpawnRefresh();
}

}  // namespace game
