/*
 * Runs the guild donations, the daily attendance and the countdown to the master's reward. The
 * day's counters are saved under the account, each group with the date of its last reset, and are
 * cleared once the server's date differs from it. A donation passes through DonationGoods, Donate,
 * OnServerTime and Donated: the server's time is asked, the limits and the wallet are checked, the
 * guild's fame is raised, and only when that has succeeded is the player charged and rewarded.
 * AddLogLine then writes the guild's log as a separate step that cannot undo the donation.
 */
#include "game/guild/donation/guild_donation_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/guild/donation/donation_rules.h"
#include "game/guild/my_guild_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/server/korea_time.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "platform/backend/calls.h"
#include "platform/backend/cell.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// Donations are closed in this hour of the server's day in Korea, while the guild boards are counted.
constexpr int kClosedHour = 4;
constexpr int kFameGoods = 1;
constexpr double kRefreshAfterMidnight = 3;
// How often a running game looks whether the day has turned.
constexpr double kDayCheckSeconds = 10;
constexpr engine::Color kAffordable = engine::kWhite;
constexpr engine::Color kShort{1, 0.3f, 0.3f, 1};

const std::string& Account() { return DataManager::instance().familySaveFile; }
MyGuildManager& Guild() { return MyGuildManager::instance(); }
LoadingManager& Loading() { return LoadingManager::instance(); }
int Limit() { return Guild().limitofDay; }

std::string CountText(int done) { return std::to_string(done) + "/" + std::to_string(Limit()); }

// The server's date of the last reset under that key; a missing key is written with today.
text::DateTime StoredDate(std::string_view key, text::DateTime today) {
  // A saved date that does not parse is replaced in the same way as a missing one. Since today is
  // returned, the caller finds no new day and leaves its counters alone that time.
  if (const auto stored = text::DateTime::TryParse(storage::Load<std::string>(Account(), key, "")))
    return *stored;
  storage::Save(Account(), key, today.ToStored());
  return today;
}

const ErcItem_info& RowOf(Goods goods) { return EtcItemDB::instance().etcItems_info.at(Code(goods)); }

}  // namespace

DonationCard::DonationCard(ui::Widget& parent, std::string name) : Panel(parent, std::move(name)) {
  slider.wholeNumbers = true;
  // A placeholder range until DonationRefresh knows how many donations are left today.
  slider.SetLimits(1, 1);
}

// ---- The countdown to the next attendance

AttendTimeCount::AttendTimeCount(ui::Widget& parent, std::string name) : Panel(parent, std::move(name)) {
  onShown = [this] {
    // Without this, showing the panel twice would leave two countdowns writing to the same text.
    routine_.Stop();
    routine_ = Start(Count());
  };
}

engine::Routine AttendTimeCount::Count() {
  const text::DateTime now = ServerTimeManager::DeviceTimeInKorea();
  // The time left until midnight in Korea by the device's clock: at 23:59:30 it is 30 seconds.
  double remaining = (now.Date().AddDays(1) - now).TotalSeconds();
  while (remaining > 0) {
    remaining -= 1;
    // The second is taken off before the text is written, so a start at 30 shows 29 first. A rest
    // of 0.4 falls to -0.6, and max shows that as zero.
    t_Time.text = text::TimeSpan::FromSeconds(std::max(remaining, 0.0)).ToClock();
    co_await engine::Seconds(1);
  }
  // A device clock that runs slightly ahead reaches midnight while the server still has the old
  // date, and AttendInit would then reset nothing.
  co_await engine::Seconds(kRefreshAfterMidnight);
  GuildDonationManager::instance().AttendRefresh();
}

// ---- The manager

GuildDonationManager::GuildDonationManager()
    : donationPopup(Overlays(), "guildDonation", "guild/GuildDonation.qml"),
      attendPopup(Overlays(), "guildAttend", "guild/GuildAttend.qml") {
  donationCards.Resize(kDonationKinds);
  for (int kind = 0; kind < kDonationKinds; ++kind) {
    DonationCard& card = donationCards[kind];
    // The kind is captured by value, so each card keeps its own number after the loop has ended.
    card.slider.onChanged = [this, kind](float) { DonationRefresh(kind); };
    card.minus.onClick = [this, kind] { DonationMinus(kind); };
    card.plus.onClick = [this, kind] { DonationPlus(kind); };
    card.donate.onClick = [this, kind] { DonationGoods(kind); };
  }
}

GuildDonationManager::~GuildDonationManager() = default;

void GuildDonationManager::OnCreated() {
  GoodsManager& wallet = GoodsManager::instance();
  for (int kind = 0; kind < kDonationKinds; ++kind) {
    const DonationKind& rules = DonationKindOf(kind);
    DonationCard& card = donationCards[kind];
    card.icon.picture = card.cost.image.picture = RowOf(rules.goods).image;
    card.t_Name.text = Localize(RowOf(rules.goods).localizeKey);
    wallet.AddText(rules.goods, card.held.value, &card.held.image);
    card.t_Count.text = CountText(DonationCount(kind));
  }
  t_AttendGuildPoint.text = GameSystem::Comma_Set(kAttendGuildPoints);
  t_AttendGold.text = GameSystem::Comma_Set(static_cast<double>(kAttendGold));
  dayTurn_ = Start(WatchDayTurn());
}

// By the device's date in Korea, which is also when the server's date is asked again; a clock that jumps
// (a device that slept) is noticed at the next look.
engine::Routine GuildDonationManager::WatchDayTurn() {
  text::DateTime day = ServerTimeManager::DeviceTimeInKorea().Date();
  while (true) {
    co_await engine::RealSeconds(kDayCheckSeconds);
    const text::DateTime today = ServerTimeManager::DeviceTimeInKorea().Date();
    // Any other date counts, so a clock that was set back triggers a refresh as well.
    if (today == day) continue;
    // Remembered before the wait, so one turn of the day gives one refresh. The countdown panel
    // may ask for a refresh at the same midnight; that does no harm, as AttendInit does nothing
    // once today's date is saved.
    day = today;
    co_await engine::RealSeconds(kRefreshAfterMidnight);
    AttendRefresh();
  }
}

int GuildDonationManager::DonationCount(int kind) {
  return storage::Load(Account(), DonationCountKey(kind), 0);
}

int GuildDonationManager::Chosen(int kind) const {
  // Rounded, not cut off: a slider value of 2.9999 means 3 donations, not 2.
  return static_cast<int>(std::lround(donationCards[kind].slider.value()));
}

// ---- Donation

void GuildDonationManager::DonationCountInit() {
  const text::DateTime today = ServerTimeManager::instance().GetServerTimeToday();
  if (StoredDate("DonationInitTime", today) == today) return;
  for (int kind = 0; kind < kDonationKinds; ++kind) {
    storage::Save(Account(), DonationCountKey(kind), 0);
    donationCards[kind].t_Count.text = CountText(0);
  }
  // Saved after the counters. If saving one of them throws, the old date still stands and the next
  // call resets them all again.
  storage::Save(Account(), "DonationInitTime", today.ToStored());
}

void GuildDonationManager::DonationOpen() {
  // The window stays closed when the server's time cannot be had, as the counts could then still
  // be yesterday's.
  if (!WithServerTime([this] { DonationCountInit(); })) return;
  for (int kind = 0; kind < kDonationKinds; ++kind) DonationRefresh(kind);
  donationPopup.Open();
  BackStack::PushBackStack(this, &GuildDonationManager::DonationClose);
}

void GuildDonationManager::DonationClose() {
  donationPopup.Close();
  BackStack::NormalPopBackStack(this, &GuildDonationManager::DonationClose);
}

void GuildDonationManager::DonationRefresh(int kind) {
  const DonationKind& rules = DonationKindOf(kind);
  DonationCard& card = donationCards[kind];
  const int done = DonationCount(kind);
  // The range ends at what is left of the day: with a limit of 10 and 8 made, it is 1 to 2. With
  // none left it stays 1 to 1, because the slider starts at 1, and OnServerTime makes the refusal.
  // The limits are set before Chosen reads the slider, so the count below belongs to the new
  // range.
  card.slider.SetLimits(1, static_cast<float>(std::max(Limit() - done, 1)));
  const int n = Chosen(kind);
  card.t_Value.text = std::to_string(n);
  card.t_Count.text = CountText(done);
  card.t_GuildPoint.text = card.t_Contribution.text = std::to_string(n);
  card.t_GuildOrders.text = std::to_string(GuildOrdersEarned(n, done));
  // The tint is only a hint and does not block the button. The wallet is compared again in
  // OnServerTime.
  card.held.value.tint =
      GoodsManager::instance().Goods_Compare(rules.goods, n * rules.cost) ? kAffordable : kShort;
  card.cost.value.text = DonatedAmount(kind, n);
}

void GuildDonationManager::DonationPlus(int kind) {
  ui::Slider& slider = donationCards[kind].slider;
  // Set silently because onChanged would call DonationRefresh, which the next line does anyway. At
  // the maximum the value stays where it is.
  slider.SetSilently(std::min(slider.value() + 1, slider.maximum()));
  DonationRefresh(kind);
}

void GuildDonationManager::DonationMinus(int kind) {
  ui::Slider& slider = donationCards[kind].slider;
  slider.SetSilently(std::max(slider.value() - 1, slider.minimum()));
  DonationRefresh(kind);
}

void GuildDonationManager::DonationGoods(int kind) {
  if (!Guild().userGuildExist) return;
  Loading().Loading_On();
  // The server's time is asked anew for each donation, since the closed hour must not depend on
  // the device's clock.
  backend::Client::instance().Enqueue(backend::GetServerTime(), this,
                                      [this, kind](const backend::Reply& time) {
                                        if (!time.IsSuccess())
                                          return DataManager::instance().ErrorCodeCheck(time);
                                        // A time that does not read fails like a failed request: the
                                        // overlay goes off, and nothing has been asked of the guild.
                                        text::DateTime now;
                                        if (!IfServerTime([&] { now = KoreaTimeOf(time); }))
                                          return Loading().Loading_Off();
                                        Donate(kind, now);
                                      });
}

// A fault is reported as any other is, and the overlay goes off with it.
void GuildDonationManager::Donate(int kind, text::DateTime now) {
  try {
    OnServerTime(kind, now);
  } catch (...) {
    Loading().Loading_Off();
    throw;
  }
}

void GuildDonationManager::OnServerTime(int kind, text::DateTime now) {
  // Closed from 4:00 to 4:59; the minutes play no part.
  if (now.Hour() == kClosedHour) {
    Toast("Guild_52");
    return Loading().Loading_Off();
  }
  // Count and slider are read now, after the reply, and not when the button was pressed. From here
  // on the numbers are handed along as values, so moving the slider later does not change this
  // donation.
  const int done = DonationCount(kind);
  const int n = Chosen(kind);
  // Reaching the limit exactly is allowed: with a limit of 10 and 8 made, 2 more pass and 3 are
  // refused.
  if (done + n > Limit()) {
    Toast("Guild_53");
    return Loading().Loading_Off();
  }
  const DonationKind& rules = DonationKindOf(kind);
  if (!GoodsManager::instance().Goods_Compare(rules.goods, n * rules.cost)) {
    Loading().Loading_Off();
    return Toast(rules.shortSlug);
  }
  // The orders are those that the window showed: counted from the donations made before this one.
  const int orders = GuildOrdersEarned(n, done);
  // The guild's fame is raised before anything is taken from the wallet, so a refused request
  // costs the player nothing.
  backend::Client::instance().Send(backend::UpdateGuildGoods(Guild().rankingUUID, kFameGoods, true, n), this,
                                   [this, kind, n, orders](const backend::Reply& reply) {
                                     if (!reply.IsSuccess()) {
                                       Toast("Additional_311");
                                       return DataManager::instance().ErrorCodeCheck(reply);
                                     }
                                     Donated(kind, n, orders);
                                   });
}

void GuildDonationManager::Donated(int kind, int n, int orders) {
  const DonationKind& rules = DonationKindOf(kind);
  GoodsManager& wallet = GoodsManager::instance();
  wallet.Goods_Decrease(rules.goods, n * rules.cost, true);
  wallet.Goods_Increase(Goods::GuildPoint, n, true);
  // After this line the saved count includes n, which is why the orders come in as an argument.
  // With 8 made and n = 2 they were (2 + 8) / 10 = 1; worked out again from the new count of 10
  // they would be 0.
  storage::Save(Account(), DonationCountKey(kind), DonationCount(kind) + n);
  if (orders > 0) wallet.Goods_Increase(Goods::GuildOrders, orders, true);
  Toast("Guild_54");
  // Comes after the wallet and the counter have changed, so that the save has them.
  DataManager::instance().CurrentCharacterSave(true);
  // The log is one text column that is replaced as a whole, so the current one is fetched first
  // and the new line is added to it.
  backend::Client::instance().Enqueue(
      backend::GetMyGuildInfo(), this,
      [this, kind, n](const backend::Reply& guild) { AddLogLine(kind, n, guild); });
  LogManager::InsertLog("길드 기부", {{"기부 재화", rules.logCurrency}, {"기부 횟수", n}});
  // Back to a single donation without onChanged; the refresh below then draws the card once, with
  // the new count and range.
  donationCards[kind].slider.SetSilently(1);
  DonationRefresh(kind);
  Guild().GetMyGuildGoods();
  DonationClose();
}

void GuildDonationManager::AddLogLine(int kind, int n, const backend::Reply& guild) {
  if (!guild.IsSuccess()) {
    Debug::LogError("The guild was not read for its donation log: " + guild.ToString());
    // The donation itself stands; only its line in the log is missing.
    return DataManager::instance().ErrorCodeCheck(guild);
  }
  const backend::Cell columns = backend::Cell::ReadRow(guild.body["guild"]);
  const backend::Cell* old = columns.Find("guildLog");
  const std::string line =
      Localize(DonationKindOf(kind).logSlug, DataManager::instance().familyName, DonatedAmount(kind, n));
  // A column that is missing or holds no text starts a new log with this line.
  const std::string log = AppendGuildLog(old && old->IsText() ? old->AsText() : "", line);
  // The guild's page shows the new log right away, before the service has confirmed the write.
  Guild().t_GuildLog.text = log;
  backend::Client::instance().Enqueue(
      backend::ModifyGuild({{"guildLog", log}}), this, [](const backend::Reply& reply) {
        if (reply.IsSuccess()) return;
        Debug::LogError("The donation log was not written: " + reply.ToString());
        DataManager::instance().ErrorCodeCheck(reply);
      });
}

// ---- Attendance

void GuildDonationManager::AttendInit() {
  const text::DateTime today = ServerTimeManager::instance().GetServerTimeToday();
  // Attendance has a date key of its own. If it shared the donations' key, the first of the two
  // resets in a day would make the other one skip its own.
  if (StoredDate("AttendInitTime", today) == today) return;
  storage::Save(Account(), "AttendToday", 0);
  storage::Save(Account(), "AttendInitTime", today.ToStored());
}

void GuildDonationManager::AttendRefresh() {
  // Without the server's date the attendance stays as it was, until the next refresh.
  IfServerTime([this] { AttendInit(); });
  ShowAttendance();
}

void GuildDonationManager::ShowAttendance() {
  // The saved flag alone decides which of the two buttons shows, so this can be called at any time
  // to bring them in line.
  const bool attended = storage::Load(Account(), "AttendToday", 0) != 0;
  attendButton.SetActive(!attended);
  attendLockButton.SetActive(attended);
  Guild().NotifyCheck();
}

void GuildDonationManager::AttendOpen() {
  if (!WithServerTime([this] { AttendInit(); })) return;
  ShowAttendance();
  attendPopup.Open();
  BackStack::PushBackStack(this, &GuildDonationManager::AttendClose);
}

void GuildDonationManager::AttendClose() {
  attendPopup.Close();
  BackStack::NormalPopBackStack(this, &GuildDonationManager::AttendClose);
}

void GuildDonationManager::Attend() {
  // Yesterday's attendance must not stand in for today's.
  if (!WithServerTime([this] { AttendInit(); })) return;
  // Checked after the reset above, so a 1 found here is today's, and a second press earns nothing.
  if (storage::Load(Account(), "AttendToday", 0) != 0) return Toast("Guild_60");
  // The flag is saved before the goods are given, so a repeated call already finds the day used.
  storage::Save(Account(), "AttendToday", 1);
  GoodsManager& wallet = GoodsManager::instance();
  wallet.Goods_Increase(Goods::GuildPoint, kAttendGuildPoints, true);
  wallet.Goods_Increase(Goods::Gold, kAttendGold, true);
  attendButton.Hide();
  attendLockButton.Show();
  Toast("Guild_59");
  ShowAttendance();
  DataManager::instance().CurrentCharacterSave(true);
  AttendClose();
  LogManager::InsertLog("길드 출석 체크", {{"길드 이름", Guild().myGuildName}});
}

// ---- The master's reward

void GuildDonationManager::GuildReward() { Toast("Guild_58"); }

void GuildDonationManager::RewardTimeRefresh() {
  MyGuildManager& guild = Guild();
  const text::DateTime rewarded = text::DateTime::TryParse(guild.rewardTime).value_or(text::DateTime());
  // The end of the lock: a reward taken at 10:00 with a lock time of 3600 seconds opens again at
  // 11:00.
  const text::DateTime unlock = rewarded.AddSeconds(guild.rewardLockTime);
  // Stopped before either branch, so that an old countdown neither runs on beside an open button
  // nor writes to the text along with a new one.
  rewardCount_.Stop();
  // The device's clock decides which button shows; the server's time is used below for the length
  // of the countdown only.
  if (ServerTimeManager::DeviceTimeInKorea() > unlock) {
    guild.rewardButton.Show();
    guild.rewardLockButton.Hide();
    return;
  }
  guild.rewardLockButton.Show();
  guild.rewardButton.Hide();
  // Only what the countdown shows: by the device's clock when the server's cannot be read.
  text::DateTime now = ServerTimeManager::DeviceTimeInKorea();
  IfServerTime([&] { now = ServerTimeManager::instance().GetServerTimeNow(); });
  // If the server's time is already past the unlock, the seconds are zero or less, the loop in
  // RewardCountdown is skipped and the button opens at once.
  rewardCount_ = Start(RewardCountdown((unlock - now).TotalSeconds()));
}

engine::Routine GuildDonationManager::RewardCountdown(double seconds) {
  MyGuildManager& guild = Guild();
  while (seconds > 0) {
    // The text is written before the wait, so the full remaining time is the first thing shown.
    guild.t_RewardLockTime.text = text::TimeSpan::FromSeconds(seconds).ToClock();
    co_await engine::Seconds(1);
    seconds -= 1;
  }
  guild.rewardButton.Show();
  guild.rewardLockButton.Hide();
}

// The buttons stay as they are. Nothing is lost by stopping, since RewardTimeRefresh works out the
// remaining time afresh when the window opens again.
void GuildDonationManager::RewardTimeCountEnd() { rewardCount_.Stop(); }

}  // namespace game
