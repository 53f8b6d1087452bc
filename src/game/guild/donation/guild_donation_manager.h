#pragma once

#include <cstdint>
#include <string>

#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/text/date_time.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace backend {
struct Reply;
}

namespace game {

// A currency and an amount of it: a price, or what the wallet holds.
class DonationCost : public ui::Panel {
 public:
  using Panel::Panel;
  ui::Image image{*this, "image"};
  ui::Text value{*this, "value"};
};

// One kind of donation in the donation window: its daily count, the count to give on a slider, what that
// earns and what it costs.
class DonationCard : public ui::Panel {
 public:
  DonationCard(ui::Widget& parent, std::string name);

  ui::Image icon{*this, "icon"};
  ui::Text t_Name{*this, "t_Name"};
  // Done today, of the day's allowance.
  ui::Text t_Count{*this, "t_Count"};
  ui::Slider slider{*this, "slider"};
  ui::Text t_Value{*this, "t_Value"};
  ui::Button minus{*this, "minus"};
  ui::Button plus{*this, "plus"};
  ui::Text t_GuildPoint{*this, "t_GuildPoint"};
  ui::Text t_Contribution{*this, "t_Contribution"};
  ui::Text t_GuildOrders{*this, "t_GuildOrders"};
  // White while the wallet holds the cost, red otherwise.
  DonationCost held{*this, "held"};
  DonationCost cost{*this, "cost"};
  ui::Button donate{*this, "donate"};
};

// The time left until the next attendance: it counts down from the time that its widget is shown, and
// refreshes the attendance a little after midnight.
class AttendTimeCount : public ui::Panel {
 public:
  AttendTimeCount(ui::Widget& parent, std::string name);

  ui::Text t_Time{*this, "t_Time"};

 private:
  engine::Routine Count();
  engine::RoutineHandle routine_;
};

// A member's two daily tasks in the guild: the donation window, with gold, guild tokens and diamonds that
// raise the guild's fame and pay the donor guild points and guild orders, and the attendance window; beside
// them the lock of the master's reward. Its counters are the account's, in the account file, and turn at the
// server's midnight in Korea.
class GuildDonationManager : public engine::Manager<GuildDonationManager> {
 public:
  static constexpr int kAttendGuildPoints = 10;
  static constexpr std::int64_t kAttendGold = 50'000;

  GuildDonationManager();
  ~GuildDonationManager() override;

  // Donation. Each takes the kind: 0 gold, 1 guild tokens, 2 diamonds.
  void DonationOpen();
  void DonationClose();
  void DonationPlus(int kind);
  void DonationMinus(int kind);
  void DonationRefresh(int kind);
  // The donate button of a kind.
  void DonationGoods(int kind);
  // The day's reset of the three counters.
  void DonationCountInit();
  bool IsDonationOpen() const { return donationPopup.on; }

  // Attendance.
  void AttendOpen();
  void AttendClose();
  void Attend();
  // The day's reset, the attend button or its lock, and the guild menu's dots.
  void AttendRefresh();
  void AttendInit();
  // The buttons and the guild's dot, on the day that was last read.
  void ShowAttendance();
  bool IsAttendOpen() const { return attendPopup.on; }

  // The master's reward button and its lock, on the guild's own window: refreshed when that window opens for
  // the master, and its countdown stopped when it closes.
  void GuildReward();
  void RewardTimeRefresh();
  void RewardTimeCountEnd();

  // Today's donations of a kind, from the account file.
  static int DonationCount(int kind);
  // Slider value of a kind.
  int Chosen(int kind) const;

  PopupController_Blur donationPopup;
  ui::Button donationClose{donationPopup, "close", [this] { DonationClose(); }};
  ui::List<DonationCard> donationCards{donationPopup, "kinds"};

  PopupController_Blur attendPopup;
  ui::Button attendClose{attendPopup, "close", [this] { AttendClose(); }};
  ui::Text t_AttendGuildPoint{attendPopup, "t_GuildPoint"};
  ui::Text t_AttendGold{attendPopup, "t_Gold"};
  ui::Button attendButton{attendPopup, "attend", [this] { Attend(); }};
  // Today's attendance is made: a tap says so.
  ui::Button attendLockButton{attendPopup, "attendLock", [this] { Attend(); }, ui::kHidden};
  AttendTimeCount attendTimeCount{attendPopup, "countdown"};

 private:
  void OnCreated() override;
  // `now`: the server's time in Korea.
  void Donate(int kind, text::DateTime now);
  void OnServerTime(int kind, text::DateTime now);
  void Donated(int kind, int n, int orders);
  void AddLogLine(int kind, int n, const backend::Reply& guild);
  engine::Routine RewardCountdown(double seconds);
  // A game left running past midnight opens the new day's attendance, and lights its dot, by itself.
  engine::Routine WatchDayTurn();

  engine::RoutineHandle rewardCount_;
  engine::RoutineHandle dayTurn_;
};

}  // namespace game
