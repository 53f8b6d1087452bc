/*
 * Runs the events window: the tabs of the dated events, the holiday offers and the first-purchase
 * reward, together with the account's payment record. The record is loaded before anything reads
 * it, and events are listed once the server's date is known, at the start or else at the first
 * opening. A payment is saved and logged first, and then the tabs, the red dots and the offers are
 * redrawn from it. The dot of the menu entry sums up the dots of the tabs, so `AlertCheck` has to
 * run after they have changed.
 */
#include "game/progression/events/event_manager.h"

#include <algorithm>
#include <array>

#include "game/characters/level/level_system.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/etc_item_slot.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/progression/events/event_panels.h"
#include "game/progression/events/event_product_details.h"
#include "game/progression/mail/post_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/progression/shop/shop_rows.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/shop/event_db.h"
#include "game/tables/shop/product_info.h"
#include "game/tables/shop/shop_db.h"
#include "platform/content/content.h"
#include "platform/storage/storage.h"
#include "platform/text/number.h"
#include "platform/ui/list.h"

namespace game {
namespace {

constexpr const char* kRecordKey = "PaymentEventData";
// Must match the number of fields that `FormatPaymentRecord` writes; a stored record with any
// other number is refused.
constexpr int kRecordFields = 5;

// Mailed one by one, in this order, when the first-purchase reward is claimed.
constexpr std::array<Etcitem_Info, 4> kFirstBuyRewards{{{EtcItems::전설무기상자, 1},
                                                        {EtcItems::전설방어구상자, 2},
                                                        {EtcItems::전설장신구상자, 2},
                                                        {EtcItems::안전강화주문서, 200}}};

const std::string& Account() { return DataManager::instance().familySaveFile; }
text::DateTime Today() { return ServerTimeManager::instance().GetServerTimeToday(); }

// A fixed tab of the window, such as the first purchase.
class FixedTab : public ui::Button {
 public:
  using Button::Button;

  ui::Panel selectFrame{*this, "mark", ui::kHidden};
  ui::Panel alert{*this, "alert", ui::kHidden};
};

}  // namespace

// Writes the fields in the order in which `ParsePaymentRecord` reads them. After the reset date,
// 45000/2/33000/-1 means 45000 paid in this period, two of its rewards taken, 33000 as the dearest
// purchase, and a first-purchase reward not yet claimed.
std::string FormatPaymentRecord(const PaymentRecord& record) {
  return fmt::format("{}/{}/{}/{}/{}", record.totalPayInitDateTime.ToStored(), record.totalPay,
                     record.totalPayReward, record.maxBuyPrice, record.firstBuyRewarded);
}

PaymentRecord ParsePaymentRecord(std::string_view text) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t slash = text.find('/', start);
    // For the last field `slash` is `npos`, and `substr` cuts the oversized length down to the end
    // of the text.
    fields.push_back(text.substr(start, slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  // An empty text yields one empty field, so it fails here as well and isn't taken for a new
  // record.
  if (fields.size() != kRecordFields) throw text::FormatError(fmt::format("{} is no payment record", text));
  return {text::DateTime::Parse(fields[0]), text::ParseInt(fields[1]), text::ParseInt(fields[2]),
          text::ParseInt(fields[3]), text::ParseInt(fields[4])};
}

// The first day of the month after `today`: 15 December gives 1 January of the next year, and the
// first of a month gives the first of the next. Starting from day 1 means that the month's length
// plays no part.
text::DateTime NextMonthlyReset(text::DateTime today) {
  return text::DateTime(today.Year(), today.Month(), 1).AddMonths(1);
}

struct EventManager::Window {
  MenuEntry entry{"events", [] { EventManager::instance().Open(); }};
  PopupController_Blur popup{Windows(), "events", "progression/events/Events.qml"};
  ui::Button closeButton{popup, "close", [] { EventManager::instance().Close(); }};

  FixedTab xmasDoubleEventTap{popup, "holidayTab", [] { EventManager::instance().XmasDoubleEventSelect(); }};
  FixedTab firstbuyEventTap{popup, "firstBuyTab", [] { EventManager::instance().FirstBuyEventSelect(); }};
  ui::List<EventBase> listContent{popup, "tabs"};

  ui::Panel pages{popup, "pages"};
  // The holiday offers: the shop puts its paid rows in here.
  ui::Panel xmasDoubleEvent{pages, "holiday", ui::kHidden};
  ShopRows xmasDoublePurchaseProducts{xmasDoubleEvent, "products"};

  ui::Panel firstbuyEvent{pages, "firstBuy", ui::kHidden};
  ui::List<EtcItemSlot> firstBuyRewards{firstbuyEvent, "rewards"};
  ui::Button shopHyperLinkButton{firstbuyEvent, "shop", [] { EventManager::instance().ShopHyperLink(); }};
  ui::Button firstBuyRewardButton{firstbuyEvent, "claim", [] { EventManager::instance().FirstBuyReward(); }};
  ui::Button firstBuyLockButton{firstbuyEvent, "claimed"};
};

EventManager::EventManager() : window_(std::make_unique<Window>()) {
  window_->firstBuyLockButton.interactable = false;
  for (const Etcitem_Info& reward : kFirstBuyRewards) {
    EtcItemSlot& slot = window_->firstBuyRewards.Add();
    // The code is captured by value, as the callback outlives this loop.
    slot.onClick = [code = Code(reward.type)] { EventManager::instance().FirstBuyRewardInfo(code); };
  }
}

EventManager::~EventManager() = default;

ui::Widget& EventManager::Pages() { return window_->pages; }

// The end date itself no longer belongs to the event: one that ends on the 10th is last open on
// the 9th.
bool EventManager::Ended(const GameEvent& event) { return event.endDate <= Today(); }

void EventManager::Initialized() {
  // Comes first, because the monthly reset and the payment tabs' dots below read the record.
  PaymentEventDataLoad();
  std::optional<text::DateTime> today;
  IfServerTime([&] { today = Today(); });
  TotalPayInit(today);
  // Without the server's date no events are listed yet; `Open` makes up for it.
  if (today) ListEvents(*today);
  for (int index = 0; index < std::ssize(kFirstBuyRewards); ++index) {
    const Etcitem_Info& reward = kFirstBuyRewards.at(index);
    window_->firstBuyRewards[index].Set(reward.type, reward.count);
  }
  AlertCheck();
  FirstBuyRefresh();
  TotalPayRefresh();
}

void EventManager::ListEvents(text::DateTime today) {
  window_->listContent.Clear();
  // `Events` refers to the rows that `Clear` has just removed, so both are emptied together.
  Events.clear();
  for (GameEvent& event : EventDB::instance().events) {
    // An event from the 3rd to the 10th is listed from the 3rd to the 9th.
    if (event.startDate > today || event.endDate <= today) continue;
    EventBase& tab = window_->listContent.Add();
    tab.Set(event);
    Events.emplace_back(tab);
  }
  listed_ = true;
}

bool EventManager::IsOpen() const { return window_->popup.on; }

void EventManager::Open() {
  if (IsOpen()) return;
  text::DateTime today;
  // One reading of the date serves all the checks below. If it can't be had, the window stays
  // closed.
  if (!WithServerTime([&] { today = Today(); })) return;
  if (!listed_) {
    ListEvents(today);
    AlertCheck();
  }
  // Looks at the dates again, because listed events may have ended since. An empty list ends here
  // too, as `none_of` is true for it.
  if (std::ranges::none_of(Events, [&](const auto& tab) { return tab->info->endDate > today; })) {
    return Toast("Event_9");
  }
  // The game may have been running when the month turned, so the reset is checked again before the
  // totals are shown.
  TotalPayInit(today);
  CloseMainMenu();
  XmasDoubleEventSelect();
  window_->popup.Open();
  BackStack::PushBackStack(this, &EventManager::Close);
}

void EventManager::Close() {
  window_->popup.Close();
  BackStack::NormalPopBackStack(this, &EventManager::Close);
}

// The four panels belong to managers of their own and are shared by all events of their type, so
// each change of tab hides them all first.
void EventManager::HideEventPanels() {
  AttendCheckManager::instance().popup.Hide();
  LevelAchieveManager::instance().popup.Hide();
  SingleShotManager::instance().popup.Hide();
  TotalPayManager::instance().popup.Hide();
}

// Shows the event's panel and takes the mark from every other tab, the fixed ones included. The
// two methods for the fixed tabs do the same from their side, so one tab at a time is marked.
void EventManager::Select(EventBase& event) {
  for (const auto& tab : Events) tab->selectFrame.Hide();
  event.selectFrame.Show();
  HideEventPanels();
  TotalPayManager& payments = TotalPayManager::instance();
  // The payment panel has a running total in place of the title group, so exactly one of the two
  // is visible.
  const bool paymentTotal = event.info->eventType == GameEventType::누적결제;
  payments.t_CurrentTotalPay.SetActive(paymentTotal);
  payments.titleGroup.SetActive(!paymentTotal);
  switch (event.info->eventType) {
    case GameEventType::출석체크:
      AttendCheckManager::instance().Open(event);
      break;
    case GameEventType::레벨보상:
      LevelAchieveManager::instance().Open(event);
      break;
    case GameEventType::단발성지급:
      SingleShotManager::instance().Open(event);
      break;
    case GameEventType::누적결제:
      payments.Open(event);
      break;
  }
  window_->xmasDoubleEvent.Hide();
  window_->xmasDoubleEventTap.selectFrame.Hide();
  window_->firstbuyEvent.Hide();
  window_->firstbuyEventTap.selectFrame.Hide();
}

void EventManager::XmasDoubleEventSelect() {
  for (const auto& tab : Events) tab->selectFrame.Hide();
  HideEventPanels();
  window_->firstbuyEvent.Hide();
  window_->firstbuyEventTap.selectFrame.Hide();
  window_->xmasDoubleEvent.Show();
  window_->xmasDoubleEventTap.selectFrame.Show();
}

void EventManager::FirstBuyEventSelect() {
  for (const auto& tab : Events) tab->selectFrame.Hide();
  HideEventPanels();
  window_->xmasDoubleEvent.Hide();
  window_->xmasDoubleEventTap.selectFrame.Hide();
  window_->firstbuyEvent.Show();
  window_->firstbuyEventTap.selectFrame.Show();
}

// Reads the dots as they are drawn and recomputes none of them.
void EventManager::AlertCheck() {
  const bool lit = window_->firstbuyEventTap.alert.active() ||
                   std::ranges::any_of(Events, [](const auto& tab) { return tab->notify.active(); });
  window_->entry.SetAlert(lit);
}

// --- The payment record ---

void EventManager::PaymentEventDataLoad() {
  const std::string stored = storage::Load<std::string>(Account(), kRecordKey, kDefaultPaymentRecord);
  try {
    record = ParsePaymentRecord(stored);
  } catch (const std::runtime_error& error) {
    // Thrown before the save below, so a record that can't be read stays on the disk as it was,
    // and `loaded_` stays false.
    throw storage::Error(fmt::format("cannot load \"{}\" from {}: {}", kRecordKey, Account(), error.what()));
  }
  // Writes the default out when nothing was stored; otherwise the same text goes back.
  storage::Save(Account(), kRecordKey, stored);
  loaded_ = true;
}

void EventManager::PaymentEventDataSave() {
  storage::Save(Account(), kRecordKey, FormatPaymentRecord(record));
}

void EventManager::TotalPayInit() {
  // Loads the record even if the server's date then turns out to be missing.
  if (!loaded_) PaymentEventDataLoad();
  std::optional<text::DateTime> today;
  IfServerTime([&] { today = Today(); });
  TotalPayInit(today);
}

void EventManager::TotalPayInit(std::optional<text::DateTime> today) {
  if (!loaded_) PaymentEventDataLoad();
  if (!today) return;
  // A reset date this old counts as not set yet. It is replaced without clearing the totals, and
  // since the new date lies after today, the reset below doesn't follow.
  if (record.totalPayInitDateTime <= text::DateTime(2024, 10, 1)) {
    record.totalPayInitDateTime = NextMonthlyReset(*today);
    PaymentEventDataSave();
  }
  if (*today >= record.totalPayInitDateTime) {
    // Reckoned from today and not from the old date, so one step is enough after several months
    // away. With a reset due on 1 May, a start on 3 May clears the totals and sets 1 June. The
    // dearest purchase and the first-purchase claim are kept.
    record.totalPayInitDateTime = NextMonthlyReset(*today);
    record.totalPay = 0;
    record.totalPayReward = 0;
    PaymentEventDataSave();
    TotalPayRefresh();
  }
}

void EventManager::AddTotalPay(const std::string& productName, int amount) {
  std::optional<text::DateTime> today;
  IfServerTime([&] { today = Today(); });
  AddTotalPay(productName, amount, today);
}

void EventManager::AddTotalPay(const std::string& productName, int amount,
                               std::optional<text::DateTime> today) {
  // The reset comes before the sum, so the first payment of a new month counts towards that month.
  // Without a date the amount joins the period last known.
  TotalPayInit(today);
  record.totalPay += amount;
  const bool dearest = amount > record.maxBuyPrice;
  if (dearest) record.maxBuyPrice = amount;
  // Kept and logged before anything is redrawn: the tabs' checks need the server's date, which may fail.
  PaymentEventDataSave();
  LogManager::InsertLog("누적 결제 금액 추가", {{"구매한 상품", productName}, {"추가 금액", amount}});
  // The first-purchase page depends on the dearest price, so a payment that doesn't raise it
  // leaves the page alone.
  if (dearest) FirstBuyRefresh();
  for (const auto& tab : Events) tab->AlertCheck();
  AlertCheck();
  TotalPayRefresh();
  // The shop's records point at the shop's rows, so these redraw their limits themselves.
  ShopRows& holiday = window_->xmasDoublePurchaseProducts;
  // The cast is unchecked: whatever is added to these rows has to be a `PurchaseProduct`.
  for (int row = 0; row < holiday.size(); ++row) static_cast<PurchaseProduct&>(holiday[row]).Refresh();
}

void EventManager::TotalPayRefresh() { TotalPayManager::instance().TotalPayLine(record.totalPay); }

// --- The first purchase ---

void EventManager::FirstBuyRefresh() {
  // One of three buttons shows: the shop below the price, the claim once it is reached while
  // `firstBuyRewarded` is -1, and the locked one after the claim has set it to 1.
  const bool bought = record.maxBuyPrice >= kFirstBuyPrice;
  const bool claimable = bought && record.firstBuyRewarded == -1;
  window_->shopHyperLinkButton.SetActive(!bought);
  window_->firstBuyRewardButton.SetActive(claimable);
  window_->firstBuyLockButton.SetActive(bought && !claimable);
  window_->firstbuyEventTap.alert.SetActive(claimable);
  AlertCheck();
}

void EventManager::FirstBuyReward() {
  // Checked here again, so the reward doesn't depend on the button being hidden in time.
  if (record.maxBuyPrice < kFirstBuyPrice || record.firstBuyRewarded != -1) return;
  // The claim is saved before the first mail, so a second press, or a restart halfway through,
  // can't pay it again.
  record.firstBuyRewarded = 1;
  PaymentEventDataSave();
  PostManager& posts = PostManager::instance();
  const std::string content = Localize("Event_FirstBuyMail");
  for (const Etcitem_Info& reward : kFirstBuyRewards) {
    posts.AddLocalPostTransaction(content, Code(reward.type), reward.count);
  }
  // Called once, after all the rewards have been added.
  posts.LocalPostSync();
  LogManager::InsertLog("첫 결제 보상 수령", {});
  FirstBuyRefresh();
  LongToast("Shop_106");
}

void EventManager::FirstBuyRewardInfo(int itemCode) {
  EtcItemDetails::instance().Overlay_Open_Detail(EtcItem(EtcItemDB::instance().etcItems_info.at(itemCode)));
}

void EventManager::ShopHyperLink() {
  // The shop opens under this window, which would cover it.
  if (IsOpen()) Close();
  GoodsManager::instance().HyperLinkCheck();
  ShopManager::instance().SelectTab(0);
}

// --- The holiday offers ---

void EventManager::BindHolidayProducts() {
  ShopRows& rows = window_->xmasDoublePurchaseProducts;
  // Emptied first, so that binding again doesn't list the products twice.
  rows.Clear();
  const auto& records = ShopDB::instance().PurchaseProducts;
  for (const std::string& id : content::Settings("events")["holidayProducts"].AsTexts()) {
    const auto record = records.find(id);
    // Ids that the shop doesn't know or doesn't offer now are skipped; the others keep the order
    // of the settings.
    if (record == records.end() || !record->second->available) continue;
    rows.Add<HolidayProduct>().Initialized(*record->second);
  }
}

// --- A tab ---

EventBase::EventBase(ui::Widget& parent, std::string name)
    : Button(parent, std::move(name), [this] { Select(); }) {}

void EventBase::Set(GameEvent& event) {
  // Only the address is kept, so the table's event must outlive the tab. It has to be set before
  // `AlertCheck`, which reads it.
  info = &event;
  t_Name.text = event.name;
  AlertCheck();
}

void EventBase::Select() {
  AudioManager::instance().AudioPlay(UIManager::buttonSound);
  bool ended = false;
  // The date is read at each press, because an event can end while its tab is still listed.
  // Without it nothing is selected.
  if (!WithServerTime([&] { ended = EventManager::Ended(*info); })) return;
  if (ended) return Toast("Event_6");
  EventManager::instance().Select(*this);
}

// Lights the tab's dot when a reward is due. It never puts the dot out.
void EventBase::AlertCheck() {
  const GameEvent& event = *info;
  const int rows = static_cast<int>(event.rewards.size());
  if (event.eventType == GameEventType::누적결제) {
    const PaymentRecord& record = EventManager::instance().record;
    // The first goal is `startLevel` itself. With a start of 10000, steps of 20000 and two rewards
    // taken, the third is due at 10000 + 2 * 20000 = 50000.
    if (record.totalPayReward < rows &&
        record.totalPay >= event.startLevel + record.totalPayReward * event.standardLevel) {
      notify.Show();
    }
    // Payment events keep their progress in the account's record, so `event.value` below doesn't
    // apply to them.
    return;
  }
  // All rewards have been taken, so there is nothing left to announce.
  if (event.value >= rows) return;
  switch (event.eventType) {
    case GameEventType::출석체크:
      // Without the server's date the dot stays as it is, until the next check.
      IfServerTime([&] {
        // Lights from the day after `event.time`, not on that day itself.
        if (Today() > event.time) notify.Show();
      });
      break;
    case GameEventType::레벨보상:
      // Here the first goal is one step above the start: with a start of 10, steps of 5 and a
      // value of 2, level 25 is needed.
      if (LevelSystem::instance().level >= event.startLevel + event.standardLevel * (event.value + 1)) {
        notify.Show();
      }
      break;
    case GameEventType::단발성지급:
      notify.Show();
      break;
    case GameEventType::누적결제:
      break;
  }
}

}  // namespace game
