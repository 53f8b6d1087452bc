#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/text/date_time.h"
#include "platform/ui/controls.h"

namespace game {

struct GameEvent;

// The account's record of its store purchases, as "PaymentEventData" holds it.
struct PaymentRecord {
  // When the monthly total next begins again, in Korea time.
  text::DateTime totalPayInitDateTime;
  int totalPay = 0;
  int totalPayReward = 0;
  int maxBuyPrice = 0;
  // -1 until the first-purchase reward is claimed, then 1.
  int firstBuyRewarded = -1;

  bool operator==(const PaymentRecord&) const = default;
};

// What a new account starts with.
inline constexpr const char* kDefaultPaymentRecord = "2024-10-01 AM 12:00:00/0/0/0/-1";
// Five fields joined by "/"; the reset time in the stored date form.
std::string FormatPaymentRecord(const PaymentRecord& record);
// Throws `text::FormatError` for a text that is not five such fields.
PaymentRecord ParsePaymentRecord(std::string_view text);
// 00:00 on the first day of the month after that of `today`.
text::DateTime NextMonthlyReset(text::DateTime today);

// The tab of one running event.
class EventBase : public ui::Button {
 public:
  EventBase(ui::Widget& parent, std::string name);

  void Set(GameEvent& event);
  void Select();
  // Lights its dot when a reward is waiting; only a claim puts it out.
  void AlertCheck();

  GameEvent* info = nullptr;
  ui::Text t_Name{*this, "t_Name"};
  ui::Panel selectFrame{*this, "mark", ui::kHidden};
  ui::Panel notify{*this, "alert", ui::kHidden};
};

// The event window: a tab for each running event, the holiday tab and the first-purchase tab, and the
// account's payment record.
class EventManager : public engine::Manager<EventManager> {
 public:
  // The largest single purchase that earns the first-purchase reward, in won.
  static constexpr int kFirstBuyPrice = 9900;

  EventManager();
  ~EventManager() override;

  // Called by the event table once it has loaded.
  void Initialized();
  void Open();
  void Close();
  bool IsOpen() const;

  void Select(EventBase& event);
  void XmasDoubleEventSelect();
  void FirstBuyEventSelect();
  // The dot of its button in the menu.
  void AlertCheck();

  void PaymentEventDataLoad();
  void PaymentEventDataSave();

  void FirstBuyRefresh();
  void FirstBuyReward();
  void FirstBuyRewardInfo(int itemCode);
  void ShopHyperLink();
  // The shop makes the holiday tab's paid rows when its table has loaded, before its own.
  void BindHolidayProducts();

  // Begins the monthly total again once its month is over. Called before every `AddTotalPay`. Without the
  // server's date the month goes on: a purchase then still counts, towards the month it knew.
  void TotalPayInit();
  // With the date that the caller read; none when the server gave none.
  void TotalPayInit(std::optional<text::DateTime> today);
  // After every completed store purchase: its catalogue title and its price in won.
  void AddTotalPay(const std::string& productName, int amount);
  void AddTotalPay(const std::string& productName, int amount, std::optional<text::DateTime> today);
  void TotalPayRefresh();

  // Whether an event has ended by today, the server's date in Korea.
  static bool Ended(const GameEvent& event);

  // One tab a running event, in table order.
  std::vector<engine::Handle<EventBase>> Events;
  PaymentRecord record;

  // Where the panels of the four kinds of event go.
  ui::Widget& Pages();

 private:
  struct Window;

  void HideEventPanels();
  // A tab for each event running today.
  void ListEvents(text::DateTime today);

  bool loaded_ = false;
  // The tabs wait for the server's date: a start without it lists them when the window is first opened.
  bool listed_ = false;
  const std::unique_ptr<Window> window_;
};

}  // namespace game
