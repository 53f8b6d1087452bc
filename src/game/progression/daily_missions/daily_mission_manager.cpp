/*
 * Keeps the daily missions: it counts them, resets them when the server's date changes, and pays
 * their rewards. Each count first passes `TodaysMission`, which carries out a reset that is due,
 * so the count lands in the new day. All changes of a value run through `SetValue`, which saves it
 * and updates the red dot. Claims of one row and of all rows share `Claim`, which gathers the
 * rewards into one reveal and one log entry.
 */
#include "game/progression/daily_missions/daily_mission_manager.h"

#include <algorithm>

#include "game/inventory/reveal/box_item_manager.h"
#include "game/progression/daily_missions/daily_mission.h"
#include "game/progression/feature_links.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/progress/daily_mission_db.h"
#include "platform/storage/storage.h"
#include "platform/ui/list.h"

namespace game {
namespace {

constexpr const char* kDayKey = "DailyMissionInitTime";

const std::string& Record() { return DataManager::instance().playrecordSaveFile; }
text::DateTime Today() { return ServerTimeManager::instance().GetServerTimeToday(); }

// Adds up rewards of the same item: 2 and then 3 of one code become a single entry of 5.
void Merge(std::vector<Materials>& rewards, Etcitem_Info reward) {
  const auto same = std::ranges::find(rewards, Code(reward.type), &Materials::code);
  if (same == rewards.end()) return rewards.push_back({Code(reward.type), reward.count});
  same->count += reward.count;
}

void Announce(const std::vector<Materials>& rewards) {
  BoxItemManager::instance().AddEtcItemView(EtcBoxType::미션, rewards);
  backend::Params values;
  for (const auto& [item, count] : rewards)
    values.Add(EtcItemDB::instance().etcItems_info.at(item).name, count);
  LogManager::InsertLog("일일 미션 보상", std::move(values));
}

}  // namespace

// The members are built in this order: `manager` is there for the buttons' callbacks, and the
// popup before the widgets placed in it.
struct DailyMissionManager::Window {
  explicit Window(DailyMissionManager& manager) : manager(manager) {}

  DailyMissionManager& manager;
  MenuEntry entry{"dailyMissions", [this] { manager.Open(); }};
  PopupController_Blur popup{Windows(), "dailyMissions", "progression/DailyMissions.qml"};
  ui::Button closeButton{popup, "close", [this] { manager.Close(); }};
  ui::Button allButton{popup, "claimAll", [this] { manager.AllReward(); }};
  ui::List<DailyMission> listContent{popup, "missions"};
};

DailyMissionManager::DailyMissionManager() : window_(std::make_unique<Window>(*this)) {}

DailyMissionManager::~DailyMissionManager() = default;

void DailyMissionManager::OnCreated() {
  for (DailyMissionData& data : DailyMissionDB::instance().dailymissions) {
    missions.push_back(&window_->listContent.Add(data));
  }
}

void DailyMissionManager::OnFirstFrame() {
  LimitLevelCheck();
  IfServerTime([this] { DailyMissionInit(); });
  DailyMissionDirectValue(DailyMissionType::일일접속, 1);
}

void DailyMissionManager::DailyMissionInit() { DailyMissionInit(Today()); }

void DailyMissionManager::DailyMissionInit(text::DateTime today) {
  // On the first run today is stored and read straight back, so the dates match and nothing is
  // reset.
  if (!storage::KeyExists(Record(), kDayKey)) storage::Save(Record(), kDayKey, today);
  initDateTime = storage::Load<text::DateTime>(Record(), kDayKey);
  // Any other date counts as a new day, not just a later one.
  if (initDateTime == today) return;

  initDateTime = today;
  storage::Save(Record(), kDayKey, today);
  for (DailyMission* mission : missions) {
    // Cleared before `SetValue`, which redraws the dot and perhaps the row from this flag.
    mission->data.provideReward = false;
    storage::Save(Record(), mission->data.rewardSaveKey, 0);
    SetValue(*mission, 0);
  }
  // The new day's count, on the date just read.
  DailyMission* login = MissionOf(DailyMissionType::일일접속);
  // Calls `SetValue` directly, since `TodaysMission` would ask for the server's date again.
  // Without this the reset would have wiped today's login.
  if (login && login->Opened()) SetValue(*login, 1);
}

DailyMission* DailyMissionManager::MissionOf(DailyMissionType type) const {
  const auto found =
      std::ranges::find(missions, type, [](const DailyMission* row) { return row->data.type; });
  return found == missions.end() ? nullptr : *found;
}

DailyMission* DailyMissionManager::TodaysMission(DailyMissionType type) {
  DailyMission* mission = MissionOf(type);
  // Below its level a mission counts nothing, and the call ends before the date is looked at.
  if (!mission || !mission->Opened()) return nullptr;
  // Without the server's date the count goes to the day last known.
  IfServerTime([this] {
    const text::DateTime today = Today();
    if (initDateTime != today) DailyMissionInit(today);
  });
  return mission;
}

void DailyMissionManager::DailyMissionCount(DailyMissionType type, int count) {
  DailyMission* mission = TodaysMission(type);
  // Read after `TodaysMission`, so a counter filled yesterday has been reset by now and doesn't
  // block today's count. At 8 of 10, a count of 5 gives 10; a full counter isn't saved again.
  if (!mission || mission->data.value >= mission->data.condition) return;
  SetValue(*mission, std::min(mission->data.value + count, mission->data.condition));
}

// Sets the value as given, without stopping at the goal.
void DailyMissionManager::DailyMissionDirectValue(DailyMissionType type, int value) {
  if (DailyMission* mission = TodaysMission(type)) SetValue(*mission, value);
}

void DailyMissionManager::SetValue(DailyMission& mission, int value) {
  mission.data.value = value;
  storage::Save(Record(), mission.data.valueSaveKey, value);
  AlertRefresh();
  // A closed popup needs no redraw, as `Open` refreshes every row.
  if (window_->popup.on) mission.Refresh();
}

void DailyMissionManager::LimitLevelCheck() {
  for (DailyMission* mission : missions) mission->SetActive(mission->Opened());
}

void DailyMissionManager::Claim(const std::vector<DailyMission*>& rows) {
  std::vector<Materials> rewards;
  for (DailyMission* mission : rows) {
    // Rows that can't be paid are passed over silently. A row listed twice pays once, because
    // `RewardProvide` has marked it by the second time.
    if (!mission->Opened() || !mission->Claimable()) continue;
    mission->RewardProvide();
    Merge(rewards, mission->data.reward);
  }
  // The message appears only if none of the rows paid; otherwise the dot is updated once, after
  // all of them.
  if (rewards.empty()) return Toast("Daily_NothingToClaim");
  AlertRefresh();
  Announce(rewards);
}

void DailyMissionManager::AllReward() { Claim(missions); }

void DailyMissionManager::AlertRefresh() {
  window_->entry.SetAlert(std::ranges::any_of(missions, &DailyMission::Claimable));
}

void DailyMissionManager::AllRefresh() {
  for (DailyMission* mission : missions) mission->Refresh();
}

void DailyMissionManager::Open() {
  // Without the server's date the popup stays closed. The reset runs in the same step, so the rows
  // drawn next belong to today.
  if (window_->popup.on || !WithServerTime([this] { DailyMissionInit(); })) return;
  LimitLevelCheck();
  AllRefresh();
  CloseMainMenu();
  window_->popup.Open();
  BackStack::PushBackStack(this, &DailyMissionManager::Close);
}

void DailyMissionManager::Close() {
  window_->popup.Close();
  BackStack::NormalPopBackStack(this, &DailyMissionManager::Close);
}

void DailyMissionManager::Hyperlink(DailyMissionType type) {
  // This popup closes first, so it doesn't stay open over the feature it leads to.
  Close();
  switch (type) {
    case DailyMissionType::일일접속:
      // Logging in has no place to lead to, so closing is all that happens.
      return;
    case DailyMissionType::아이템사용:
      return FeatureLinks::Consumables();
    case DailyMissionType::장비소환:
      return FeatureLinks::Summon();
    case DailyMissionType::장비강화:
      return FeatureLinks::Blacksmith();
    case DailyMissionType::장비마력부여:
      return FeatureLinks::MagicGrant();
    case DailyMissionType::그림자전장입장:
      return FeatureLinks::IllusionBarrier();
    case DailyMissionType::수확의신전입장:
      return FeatureLinks::FarmingField();
    case DailyMissionType::PVP도전:
      return FeatureLinks::Arena();
    case DailyMissionType::보스토벌:
      return FeatureLinks::BossRaid();
    case DailyMissionType::무료상점이용:
      return FeatureLinks::FreeShop();
  }
}

}  // namespace game
