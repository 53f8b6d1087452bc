/*
 * Builds the rows of an event's panel and turns a tap on a row into a mailed reward. Opening a
 * panel points it at a tab's event, makes one row for each reward and lights the next one if it
 * can be claimed. A counter of claimed rewards drives this: rows below it show as claimed, the row
 * at it is next, and later rows only show their details. The counter is the event's own `value`,
 * except for payments, where it sits in the account's payment record. A claim advances and saves
 * the counter, then mails the reward, then updates the marks.
 */
#include "game/progression/events/event_panels.h"

#include "game/characters/level/level_system.h"
#include "game/progression/events/event_manager.h"
#include "game/progression/mail/post_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/shop/event_db.h"

namespace game {
namespace {

// Called inside `WithServerTime` throughout, since the server's date may not be available.
text::DateTime Today() { return ServerTimeManager::instance().GetServerTimeToday(); }
std::string Won(int amount) { return GameSystem::Comma_Set(amount) + Localize("Event_Won"); }

}  // namespace

// --- What the kinds share ---

EventRewardRow::EventRewardRow(ui::Widget& parent, std::string name) : Button(parent, std::move(name)) {
  // The row takes the tap, and decides between a claim and the details.
  itemSlot.interactable = false;
}

// The row keeps its own copy of the reward, and `Deliver` later mails from that copy.
void EventRewardRow::Refresh(const Etcitem_Info& shown) {
  reward = shown;
  itemSlot.Set(reward.type, reward.count);
}

// The two marks exclude each other; a row that shows neither is not claimable yet.
void EventRewardRow::ShowClaimed() {
  checkTrail.Hide();
  completeMark.Show();
}

void EventRewardRow::ShowClaimable() {
  checkTrail.Show();
  completeMark.Hide();
}

// Also false when the server's date can't be had, so no claim goes through on an unknown date.
bool EventRewardRow::StillRunning(const GameEvent& event) {
  text::DateTime today;
  return WithServerTime([&] { today = Today(); }) && StillRunning(event, today);
}

bool EventRewardRow::StillRunning(const GameEvent& event, text::DateTime today) {
  // The end is exclusive: with an `endDate` of 1 May 00:00, the event is over from that instant
  // and 30 April is its last day.
  const bool ended = event.endDate <= today;
  if (ended) Toast("Event_6");
  return !ended;
}

// Progress is already saved at this point, so an interruption here can cost the reward but can't
// let it be claimed twice.
void EventRewardRow::Deliver(const GameEvent& event, const std::string& content) {
  PostManager::instance().AddLocalPost(content, Code(reward.type), reward.count);
  Toast("Event_4");
  const std::string& item = EtcItemDB::instance().etcItems_info.at(Code(reward.type)).name;
  LogManager::InsertLog(event.localizeKey, {{"아이템", item}, {"아이템 수량", reward.count}});
}

void EventRewardRow::MarkClaimed(EventBase& tab) {
  ShowClaimed();
  tab.notify.Hide();
  EventManager::instance().AlertCheck();
}

EventPanel::EventPanel(std::string name)
    : popup(EventManager::instance().Pages(), std::move(name), ui::kHidden) {}

// Needs `currentEvent` to be a tab whose `info` is set, which is why each `Open` assigns it before
// building rows.
GameEvent& EventPanel::event() const { return *currentEvent->info; }

std::string EventPanel::Period(const GameEvent& event) {
  const std::string pattern = Localize("Additional_221");
  return event.startDate.Format(pattern) + " ~ " + event.endDate.Format(pattern);
}

void EventPanel::Show(EventBase& tab) {
  currentEvent = tab;
  t_Title.text = tab.info->name;
  background.picture = tab.info->background;
}

// The vectors hold plain pointers to rows that the lists made, so each is emptied together with
// its list; a pointer kept longer would outlive its row.
void ClearEventRows() {
  AttendCheckManager& attend = AttendCheckManager::instance();
  attend.attendContent.Clear();
  attend.attendItems.clear();
  LevelAchieveManager& levels = LevelAchieveManager::instance();
  levels.levelAchieveContent.Clear();
  levels.levelAchieveItems.clear();
  SingleShotManager& single = SingleShotManager::instance();
  single.singleShotContent.Clear();
  single.singleShotItems.clear();
  TotalPayManager& payments = TotalPayManager::instance();
  payments.totalPayContent.Clear();
  payments.totalPayItems.clear();
}

// --- Attendance ---

AttendCheckManager::AttendCheckManager() : EventPanel("attend") {}

void AttendCheckManager::Open(EventBase& attend) {
  text::DateTime today;
  // Nothing has been changed yet, so without a date the panel stays as it was.
  if (!WithServerTime([&] { today = Today(); })) return;
  currentEvent = attend;
  AttendCheck(today);
  t_Validate.text = Period(event());
  Show(attend);
  popup.Show();
}

void AttendCheckManager::AttendCheck(text::DateTime todayTime) {
  ClearEventRows();
  const GameEvent& shown = event();
  // Labels count from 1 while `days` and `value` count from 0: with `value` 2, the rows labelled 1
  // and 2 are claimed and the one labelled 3 is next.
  for (int day = 0; day < std::ssize(shown.rewards); ++day) {
    AttendCheckItem& row = attendContent.Add(day);
    row.t_DayCount.text = Localize("Event_2", day + 1);
    row.Refresh(shown.rewards[day]);
    if (day < shown.value) row.ShowClaimed();
    attendItems.push_back(&row);
  }
  Refresh(todayTime);
}

void AttendCheckManager::Refresh(text::DateTime todayTime) {
  const GameEvent& shown = event();
  // `time` is the day of the last claim, so nothing lights again on that day. A `value` equal to
  // the number of rows means that all are claimed, and the lookup below would be out of range.
  if (todayTime <= shown.time || shown.value >= std::ssize(attendItems)) return;
  attendItems.at(shown.value)->ShowClaimable();
}

AttendCheckItem::AttendCheckItem(ui::Widget& parent, std::string name, int days)
    : EventRewardRow(parent, std::move(name)), days(days) {
  onClick = [this] { RewardButton(); };
}

void AttendCheckItem::RewardButton() {
  AttendCheckManager& manager = AttendCheckManager::instance();
  GameEvent& event = manager.event();
  // One reading of the date serves the end check, the day check and the stored claim day, so they
  // can't disagree around midnight.
  text::DateTime today;
  if (!WithServerTime([&] { today = Today(); }) || !StillRunning(event, today)) return;
  if (days != event.value || today <= event.time) return itemSlot.DetailOpen();

  AudioManager::instance().AudioPlay(UIManager::buttonSound);
  // Built before `value` moves, so that the mail names the day being claimed.
  const std::string content = event.name + Localize("Event_3", event.value + 1);
  event.time = today;
  const bool last = event.value == std::ssize(event.rewards) - 1;
  // With 7 rewards, the last claim is made at `value` 6. A repeating event then goes back to 0;
  // any other goes to 7, which matches no row's `days`, so nothing is left to claim.
  event.value = event.type == CountType::반복 && last ? 0 : event.value + 1;
  event.TimeSave();
  event.ValueSave();
  Deliver(event, content);
  // No `Refresh` follows, because the next row has to wait for a later day.
  MarkClaimed(*manager.currentEvent);
}

// --- Level rewards ---

LevelAchieveManager::LevelAchieveManager() : EventPanel("levels") {}

void LevelAchieveManager::Open(EventBase& event) {
  currentEvent = event;
  t_Validate.text = Period(*event.info);
  Show(event);
  Init();
  popup.Show();
}

void LevelAchieveManager::Init() {
  ClearEventRows();
  const GameEvent& shown = event();
  for (int index = 0; index < std::ssize(shown.rewards); ++index) {
    // The first reward sits one step above `startLevel`: with 10 and a step of 5, the rows ask for
    // levels 15, 20 and 25.
    LevelAchieveItem& row = levelAchieveContent.Add(shown.startLevel + shown.standardLevel * (index + 1));
    row.t_Level.text = Localize("Event_10", row.level);
    row.Refresh(shown.rewards[index]);
    if (index < shown.value) row.ShowClaimed();
    levelAchieveItems.push_back(&row);
  }
  Refresh();
}

// Lights at most one row, even when the character's level already covers several; each claim calls
// this again for the following one.
void LevelAchieveManager::Refresh() {
  const GameEvent& shown = event();
  if (shown.value >= std::ssize(levelAchieveItems)) return;
  LevelAchieveItem* next = levelAchieveItems.at(shown.value);
  if (LevelSystem::instance().level >= next->level) next->ShowClaimable();
}

LevelAchieveItem::LevelAchieveItem(ui::Widget& parent, std::string name, int level)
    : EventRewardRow(parent, std::move(name)), level(level) {
  onClick = [this] { RewardButton(); };
}

void LevelAchieveItem::RewardButton() {
  LevelAchieveManager& manager = LevelAchieveManager::instance();
  GameEvent& event = manager.event();
  if (!StillRunning(event)) return;
  // The row is recognised by its level, so this sum must match the one in `Init`. With
  // `startLevel` 10, a step of 5 and one reward claimed, the next level is 10 + 5 * 2 = 20.
  const bool next = level == event.startLevel + event.standardLevel * (event.value + 1);
  if (!next || LevelSystem::instance().level < level) return itemSlot.DetailOpen();

  AudioManager::instance().AudioPlay(UIManager::buttonSound);
  const std::string content = fmt::format("{} {}{}", event.name, level, Localize("Event_11"));
  ++event.value;
  event.ValueSave();
  Deliver(event, content);
  MarkClaimed(*manager.currentEvent);
  manager.Refresh();
}

// --- One-shot grants ---

SingleShotManager::SingleShotManager() : EventPanel("single") {}

void SingleShotManager::Open(EventBase& event) {
  currentEvent = event;
  t_Validate.text = Localize("Event_Period") + " " + Period(*event.info);
  Show(event);
  Init();
  popup.Show();
}

void SingleShotManager::Init() {
  ClearEventRows();
  const GameEvent& shown = event();
  for (int index = 0; index < std::ssize(shown.rewards); ++index) {
    SingleShotItem& row = singleShotContent.Add(index);
    row.Refresh(shown.rewards[index]);
    if (index < shown.value) row.ShowClaimed();
    singleShotItems.push_back(&row);
  }
  Refresh();
}

void SingleShotManager::Refresh() {
  const GameEvent& shown = event();
  // Order is the only requirement here, so the row at `value` is claimable at once.
  if (shown.value < std::ssize(singleShotItems)) singleShotItems.at(shown.value)->ShowClaimable();
}

SingleShotItem::SingleShotItem(ui::Widget& parent, std::string name, int rewardID)
    : EventRewardRow(parent, std::move(name)), rewardID(rewardID) {
  onClick = [this] { RewardButton(); };
}

void SingleShotItem::RewardButton() {
  SingleShotManager& manager = SingleShotManager::instance();
  GameEvent& event = manager.event();
  if (!StillRunning(event)) return;
  // `rewardID` is the row's index, so rows already claimed and rows further on both end up showing
  // details.
  if (rewardID != event.value) return itemSlot.DetailOpen();

  AudioManager::instance().AudioPlay(UIManager::buttonSound);
  ++event.value;
  event.ValueSave();
  Deliver(event, event.name);
  MarkClaimed(*manager.currentEvent);
  manager.Refresh();
}

// --- The monthly payment total ---

TotalPayManager::TotalPayManager() : EventPanel("payments") {}

void TotalPayManager::Open(EventBase& event) {
  currentEvent = event;
  t_Validate.text = Localize("Event_MonthlyReset");
  Show(event);
  Init();
  popup.Show();
}

void TotalPayManager::Init() {
  ClearEventRows();
  const GameEvent& shown = event();
  // Claims are counted in the payment record beside the monthly total, not in the event's `value`.
  const int claimed = EventManager::instance().record.totalPayReward;
  for (int index = 0; index < std::ssize(shown.rewards); ++index) {
    // Unlike the level rows, the first one asks for `startLevel` itself: with 10000 and a step of
    // 20000, the rows stand at 10000, 30000 and 50000.
    TotalPayItem& row = totalPayContent.Add(shown.startLevel + shown.standardLevel * index);
    row.t_TotalPay.text = Won(row.totalPay);
    row.Refresh(shown.rewards[index]);
    if (index < claimed) row.ShowClaimed();
    totalPayItems.push_back(&row);
  }
  Refresh();
}

void TotalPayManager::Refresh() {
  const PaymentRecord& record = EventManager::instance().record;
  if (record.totalPayReward >= std::ssize(totalPayItems)) return;
  TotalPayItem* next = totalPayItems.at(record.totalPayReward);
  if (record.totalPay >= next->totalPay) next->ShowClaimable();
}

// Sets only the text; the line starts hidden, and showing it is left to the caller.
void TotalPayManager::TotalPayLine(int totalPay) {
  t_CurrentTotalPay.text = Localize("Event_MonthlyTotal") + Won(totalPay);
}

TotalPayItem::TotalPayItem(ui::Widget& parent, std::string name, int totalPay)
    : EventRewardRow(parent, std::move(name)), totalPay(totalPay) {
  onClick = [this] { RewardButton(); };
}

void TotalPayItem::RewardButton() {
  TotalPayManager& manager = TotalPayManager::instance();
  EventManager& events = EventManager::instance();
  GameEvent& event = manager.event();
  if (!StillRunning(event)) return;
  // Held by reference, so that the advance below reaches the manager's own record, which `Refresh`
  // reads again.
  PaymentRecord& record = events.record;
  // The same sum as in `Init`: after one claim, 10000 + 1 * 20000 makes the 30000 row the next.
  const bool next = totalPay == event.startLevel + record.totalPayReward * event.standardLevel;
  if (!next || record.totalPay < totalPay) return itemSlot.DetailOpen();

  AudioManager::instance().AudioPlay(UIManager::buttonSound);
  const std::string content = fmt::format("{} {}{}", event.name, totalPay, Localize("Event_WonReward"));
  ++record.totalPayReward;
  events.PaymentEventDataSave();
  Deliver(event, content);
  MarkClaimed(*manager.currentEvent);
  manager.Refresh();
}

}  // namespace game
