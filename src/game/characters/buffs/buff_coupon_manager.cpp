/*
 * Runs two timed coupons by the server's clock and works out the experience multiplier for kills.
 * A coupon is saved as a start date and a total length, and what is left follows from these and
 * the current server time, so it also runs down while the game is closed. `Load` reads the saved
 * pair, and then `Resume` or `Use` starts a countdown that keeps the coupon's flag on and its icon
 * visible until the time is up.
 */
#include "game/characters/buffs/buff_coupon_manager.h"

#include "game/characters/buffs/cube_origin_bless_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/server/server_time_manager.h"
#include "platform/storage/storage.h"
#include "platform/ui/controls.h"

namespace game {
namespace {

constexpr double kCouponMultiplier = 2, kFirstBlessingMultiplier = 1.5, kSecondBlessingMultiplier = 2;
// While the server's clock cannot be read, a running coupon pauses, and asks this often.
constexpr double kSecondsBeforeAskingAgain = 30;

// In its largest whole unit.
std::string TimeLeft(std::int64_t seconds) {
  // The longest unit must come first, as the first that fits is taken. The division rounds down,
  // so 7300 seconds are shown as 2 hours.
  constexpr std::pair<int, const char*> kUnits[] = {
      {86400, "BuffCoupon_Days"}, {3600, "BuffCoupon_Hours"}, {60, "BuffCoupon_Minutes"}};
  for (const auto& [length, slug] : kUnits) {
    if (seconds >= length) return Localize(slug, seconds / length);
  }
  return Localize("BuffCoupon_Seconds", seconds);
}

// To the second, as the save file keeps it.
text::DateTime ServerTime() {
  return text::DateTime::Parse(ServerTimeManager::instance().GetServerTimeNow().ToStored());
}

const std::string& SaveFile() { return DataManager::instance().characterSubSaveFile; }

// One coupon's run, and its icon.
class Coupon : public engine::Owner {
 public:
  // `key` begins the names of its two save keys.
  Coupon(ui::Widget& parent, std::string name, const std::string& key, bool& on, bool logsCountdown)
      : dateKey_(key + "Date"),
        secondsKey_(key + "Seconds"),
        on_(on),
        logsCountdown_(logsCountdown),
        icon_(parent, std::move(name), ui::kHidden) {}

  // The whole length since the start date, not what is left. It drops to 0 when the countdown
  // ends.
  int totalSeconds() const { return totalSeconds_; }

  void Load() {
    // Without a saved date the length stays 0, and `Resume` then starts nothing.
    if (!storage::KeyExists(SaveFile(), dateKey_)) return;
    useDate_ = text::DateTime::Parse(storage::Load<std::string>(SaveFile(), dateKey_));
    totalSeconds_ = storage::Load(SaveFile(), secondsKey_, 0);
  }

  // Counts down from what the server says is left. Without an answer the coupon waits, and asks again.
  void Resume() {
    retry_.Stop();
    if (totalSeconds_ > 0 && !IfServerTime([this] { CountFrom(ServerTime()); })) retry_ = Start(AskAgain());
  }

  // Throws `ServerTimeUnavailable` before it changes anything.
  void Use(int seconds) {
    const text::DateTime now = ServerTime();
    retry_.Stop();
    // A coupon that has run out starts afresh from now, while a running one keeps its date and
    // only grows longer. With 600 of 3600 seconds left, using 1800 more makes the length 5400 and
    // leaves 2400.
    if (totalSeconds_ <= 0 || SecondsLeft(now) <= 0) {
      useDate_ = now;
      totalSeconds_ = 0;
      storage::Save(SaveFile(), dateKey_, useDate_.ToStored());
    }
    // Added as doubles, so that the sum cannot overflow an `int` before it is limited to one.
    SetLength(engine::Saturate<int>(static_cast<double>(totalSeconds_) + seconds));
    CountFrom(now);
  }

 private:
  std::int64_t SecondsLeft(text::DateTime now) const {
    // The difference is negative once time has passed: a length of 3600 used 1000 seconds ago
    // gives 3600 - 1000 = 2600. After a long absence the result can fall below zero.
    return totalSeconds_ + static_cast<std::int64_t>((useDate_ - now).TotalSeconds());
  }

  void SetLength(int seconds) {
    totalSeconds_ = seconds;
    storage::Save(SaveFile(), secondsKey_, seconds);
  }

  void CountFrom(text::DateTime now) {
    const std::int64_t left = SecondsLeft(now);
    if (logsCountdown_) {
      for (const std::string& line : {useDate_.ToStored(), now.ToStored(), std::to_string(left)})
        Debug::ForceLog(line);
    }
    // Two countdowns at once would both write the flag, the icon and the saved length.
    countdown_.Stop();
    countdown_ = Start(Count(left));
  }

  engine::Routine AskAgain() {
    // Waits before the first question, because `Resume` has just asked in vain.
    do {
      co_await engine::RealSeconds(kSecondsBeforeAskingAgain);
    } while (!IfServerTime([this] { CountFrom(ServerTime()); }));
  }

  engine::Routine Count(std::int64_t left) {
    // With nothing left the loop is skipped, and the lines after it clear the flag, the icon and
    // the saved length. This is how a coupon that ran out while the game was closed gets cleaned
    // up.
    on_ = true;
    icon_.Show();
    for (; left > 0; --left) {
      t_Second.text = TimeLeft(left);
      co_await engine::RealSeconds(1);
    }
    on_ = false;
    icon_.Hide();
    SetLength(0);
  }

  const std::string dateKey_, secondsKey_;
  // Refers to the manager's own flag, which `KillExpMultiplier` reads for the experience coupon.
  bool& on_;
  const bool logsCountdown_;
  text::DateTime useDate_;
  // Stacked uses included.
  int totalSeconds_ = 0;
  engine::RoutineHandle countdown_;
  engine::RoutineHandle retry_;
  ui::Panel icon_;
  ui::Text t_Second{icon_, "t_Second"};
};

}  // namespace

struct BuffCouponManager::Coupons {
  explicit Coupons(BuffCouponManager& manager)
      : exp(icons, "exp", "ExpCoupon", manager.expCouponOn, true),
        drop(icons, "drop", "DropCoupon", manager.dropCouponOn, false) {}

  // Declared before the coupons, which build their icons inside it.
  ui::Panel icons{MainScreen(), "coupons", "characters/CouponIcons.qml"};
  Coupon exp, drop;
};

BuffCouponManager::BuffCouponManager() : coupons_(std::make_unique<Coupons>(*this)) {}

BuffCouponManager::~BuffCouponManager() = default;

void BuffCouponManager::OnFirstFrame() {
  coupons_->exp.Load();
  coupons_->drop.Load();
  // Loading only restores the saved runs. This starts their countdowns, in the same way as a later
  // resume.
  OnResumed();
}

void BuffCouponManager::OnResumed() {
  coupons_->exp.Resume();
  coupons_->drop.Resume();
}

void BuffCouponManager::ExpCouponUse(int seconds) {
  // Throws when the server's time is unavailable, and then the toast is not shown either.
  coupons_->exp.Use(seconds);
  Toast("BuffCoupon_0");
}

void BuffCouponManager::DropCouponUse(int seconds) {
  coupons_->drop.Use(seconds);
  Toast("BuffCoupon_1");
}

int BuffCouponManager::ExpSeconds() const { return coupons_->exp.totalSeconds(); }

int BuffCouponManager::DropSeconds() const { return coupons_->drop.totalSeconds(); }

double BuffCouponManager::KillExpMultiplier() const {
  const CubeOriginBlessManager& blessings = CubeOriginBlessManager::instance();
  const double coupon = expCouponOn ? kCouponMultiplier : 1;
  // The blessings do not stack, and the first wins when both apply. With a coupon the result is 2
  // * 1.5 = 3 for the first and 2 * 2 = 4 for the second.
  if (blessings.FirstApplies()) return coupon * kFirstBlessingMultiplier;
  return blessings.SecondApplies() ? coupon * kSecondBlessingMultiplier : coupon;
}

}  // namespace game
