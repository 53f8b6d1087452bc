/*
 * Covers the event panel, from the stored payment record to claims, mail and purchases. Payments
 * enter through AddTotalPay, which raises the monthly total and the largest single price in the
 * record, and these light the dots and open the rewards. A claim sends local mail, advances the
 * event's progress and saves it for the account, while the mail stays with the character. Many
 * tests edit the live event table or move the clock, then crash and return to see what was stored.
 */
#include "game/characters/level/level_system.h"
#include "game/progression/events/event_manager.h"
#include "game/progression/events/event_panels.h"
#include "game/progression/events/event_product_details.h"
#include "game/progression/mail/local_posts.h"
#include "game/progression/mail/post_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/shop/event_db.h"
#include "game/tables/shop/product_info.h"
#include "game/tables/shop/shop_db.h"
#include "platform/device/stand_ins.h"
#include "platform/storage/storage.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "support/story_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Field;

// The fields are, in order, the next reset, the month's total, the number of payment rewards
// claimed, the largest single price and the state of the first purchase reward, which starts at
// -1.
TEST(PaymentRecordTest, ReadsAndWritesItsFiveFields) {
  const PaymentRecord record{text::DateTime(2027, 2, 1), 42900, 2, 33000, 1};
  EXPECT_EQ(FormatPaymentRecord(record), "2027-02-01 AM 12:00:00/42900/2/33000/1");
  EXPECT_EQ(ParsePaymentRecord(FormatPaymentRecord(record)), record);
  EXPECT_EQ(ParsePaymentRecord(kDefaultPaymentRecord),
            (PaymentRecord{text::DateTime(2024, 10, 1), 0, 0, 0, -1}));
  // The cases are a field too few, a field too many, a bad date and a word in place of a number.
  // Each must throw instead of yielding a half-read record.
  for (const char* broken : {"2027-02-01 AM 12:00:00/1/2/3", "2027-02-01 AM 12:00:00/1/2/3/4/5",
                             "someday/1/2/3/4", "2027-02-01 AM 12:00:00/1/two/3/4"}) {
    EXPECT_THROW(ParsePaymentRecord(broken), std::runtime_error) << broken;
  }
}

TEST(PaymentRecordTest, TheMonthlyTotalBeginsAgainOnTheFirst) {
  const std::pair<text::DateTime, text::DateTime> cases[] = {
      {text::DateTime(2027, 1, 13), text::DateTime(2027, 2, 1)},
      {text::DateTime(2027, 1, 31, 23, 59), text::DateTime(2027, 2, 1)},
      {text::DateTime(2027, 12, 1), text::DateTime(2028, 1, 1)},
      {text::DateTime(2028, 2, 29), text::DateTime(2028, 3, 1)},
  };
  // The reset lies strictly after today. On the first of December it is the first of January, so a
  // total begun on a first is not cleared again the same day. The cases also cross a year's end
  // and start from a leap day.
  for (const auto& [today, reset] : cases) EXPECT_EQ(NextMonthlyReset(today), reset) << today.ToStored();
}

// Brings together the shortcuts for the event tests. The positions serve both as indices into the
// event table and as tab numbers, which holds as long as no earlier event has lost its tab.
class Events : public support::StoryTest {
 protected:
  // The events of the content, by position.
  static constexpr int kWelcome = 0, kFirstWeek = 1, kDaily = 2, kGrowth = 3, kPatron = 5;

  static EventManager& events() { return EventManager::instance(); }
  // Returns the live row, so an edit changes what the game sees. It does not outlast a crash,
  // after which a test has to make the edit again.
  static GameEvent& Row(int index) { return EventDB::instance().events.at(index); }
  // The local mail, oldest first.
  static std::vector<LocalPostRecord> Mail() { return ParseLocalPosts(PostManager::instance().s_localPosts); }
  static std::string Stored() {
    return storage::Load<std::string>(data().familySaveFile, "PaymentEventData", "none");
  }
  // Reads the dot's own flag, so it can be asked without the main menu being open; TabLit does the
  // same for the event tabs.
  bool MenuLit() { return game.Get("mainMenu/entries/events/alert").active(); }
  bool TabLit(int tab) { return game.Get(fmt::format("events/tabs/{}/alert", tab)).active(); }
  // A row that can be claimed shows its trail and a claimed one its check. Both need the page to
  // be open, since they ask for visibility.
  bool Claimable(const std::string& row) { return game.Visible("events/pages/" + row + "/trail"); }
  bool Claimed(const std::string& row) { return game.Visible("events/pages/" + row + "/check"); }

  void OpenTab(int tab) {
    if (!events().IsOpen()) OpenFromMenu("events");
    game.Tap(fmt::format("events/tabs/{}", tab));
  }
  // Tapping a row that cannot be claimed opens the item's details instead. They have to be closed
  // before the next tap, and nothing happens if they are not open.
  void CloseDetails() {
    if (game.Visible("miscOverlay")) game.Back();
  }
};

TEST_F(Events, ANewAccountWritesTheDefaultRecordAndItsNextReset) {
  // The default record's reset date is long past, so loading it moves the date to the next first
  // of the month and writes the record back.
  EXPECT_EQ(Stored(), "2027-02-01 AM 12:00:00/0/0/0/-1");
  EXPECT_EQ(events().record.totalPayInitDateTime, text::DateTime(2027, 2, 1));
  OpenFromMenu("events");
  EXPECT_TRUE(game.Visible("events/pages/holiday"));
  game.Tap("events/firstBuyTab");
  // Before any purchase the page offers the way to the shop, and neither the claim button nor the
  // claimed mark.
  EXPECT_TRUE(game.Visible("events/pages/firstBuy/shop"));
  EXPECT_FALSE(game.Visible("events/pages/firstBuy/claim"));
  EXPECT_FALSE(game.Visible("events/pages/firstBuy/claimed"));
  EXPECT_FALSE(game.Visible("events/firstBuyTab/alert"));

  game.Tap("events/pages/firstBuy/shop");
  EXPECT_TRUE(ShopManager::instance().IsOpen());
  game.Wait(1);
  EXPECT_TRUE(game.Reachable("shop/close"));
}

TEST_F(Events, TheFirstPurchaseTilesShowTheirItemsAndTheCloseButtonEmptiesTheBackStack) {
  OpenFromMenu("events");
  game.Tap("events/firstBuyTab");
  const std::pair<int, EtcItems> tiles[] = {{0, EtcItems::전설무기상자}, {3, EtcItems::안전강화주문서}};
  for (const auto& [tile, item] : tiles) {
    game.Tap(fmt::format("events/pages/firstBuy/rewards/{}", tile));
    ASSERT_TRUE(game.Visible("miscOverlay")) << tile;
    EXPECT_EQ(game.Text("miscOverlay/card/t_ItemName"),
              EtcItemDB::instance().etcItems_info.at(Code(item)).name);
    game.Tap("miscOverlay/close");
    game.Wait(0.5);
  }
  EXPECT_TRUE(events().IsOpen());
  game.Tap("events/close");
  game.Wait(0.5);
  EXPECT_FALSE(events().IsOpen());
  // The panel was closed by its own button, not by Back, so this shows that the button also
  // removes the panel's entry and those of the details.
  EXPECT_EQ(BackStack::Count(), 0);
}

TEST_F(Events, TheLargestSinglePurchaseEarnsTheFirstPurchaseRewardOncePerAccount) {
  events().AddTotalPay("작은 패키지", 5000);
  events().AddTotalPay("작은 패키지", 5000);
  events().AddTotalPay("조금 큰 패키지", 9899);
  // Three payments make 19,899 in all, but the largest is 9,899, one won short. The total does not
  // count towards this reward.
  EXPECT_FALSE(game.Get("events/firstBuyTab/alert").active());
  EXPECT_EQ(events().record.totalPay, 19899);
  EXPECT_EQ(events().record.maxBuyPrice, 9899);

  events().AddTotalPay("첫 패키지", 9900);
  EXPECT_TRUE(game.Get("events/firstBuyTab/alert").active());
  EXPECT_TRUE(MenuLit());
  // The total is now 19,899 + 9,900 = 29,799 and the largest price 9,900. The last field stays -1
  // until the reward is claimed.
  EXPECT_EQ(Stored(), "2027-02-01 AM 12:00:00/29799/0/9900/-1");
  OpenFromMenu("events");
  game.Tap("events/firstBuyTab");
  game.Tap("events/pages/firstBuy/claim");
  EXPECT_THAT(Mail(),
              ElementsAre(Field(&LocalPostRecord::itemCode, 45), Field(&LocalPostRecord::itemCode, 52),
                          Field(&LocalPostRecord::itemCode, 59), Field(&LocalPostRecord::itemCode, 19)));
  EXPECT_EQ(Mail().back().itemCount, 200);
  EXPECT_EQ(Mail().back().content, "첫 결제 특별 지원");
  EXPECT_EQ(LastToast(), Localize("Shop_106"));
  EXPECT_TRUE(game.Visible("events/pages/firstBuy/claimed"));
  EXPECT_FALSE(game.Get("events/firstBuyTab/alert").active());
  // A second claim called directly, past the button that is now gone, must not send the four mails
  // again.
  events().FirstBuyReward();
  EXPECT_EQ(Mail().size(), 4u);
  game.WaitForReplies();
  EXPECT_EQ(game.server().Operate().PlayLog({.title = "첫 결제 보상 수령"}).size(), 1u);
  EXPECT_EQ(game.server().Operate().PlayLog({.title = "누적 결제 금액 추가"}).size(), 4u);

  // Another character of the account finds it claimed.
  game.Crash();
  // The second character has its own, empty mail, while the payment record and the claimed state
  // come from the account's save.
  game.EnterMainScene(0, 1);
  EXPECT_TRUE(Mail().empty());
  OpenFromMenu("events");
  game.Tap("events/firstBuyTab");
  EXPECT_TRUE(game.Visible("events/pages/firstBuy/claimed"));
  EXPECT_EQ(events().record.totalPay, 29799);
}

TEST_F(Events, TheTabsFollowTheFixedOnesAndRefuseWhatHasEnded) {
  OpenFromMenu("events");
  EXPECT_EQ(game.Text("events/tabs/0/t_Name"), "새 가문 환영 선물");
  EXPECT_EQ(game.Text("events/tabs/5/t_Name"), "이달의 후원 보상");
  game.Tap("events/tabs/0");
  EXPECT_TRUE(game.Visible("events/pages/single"));
  // Opening an event's tab must hide the page of the fixed tab and mark the new one. The taps
  // below go back and forth so that each page is seen to leave when another comes.
  EXPECT_FALSE(game.Visible("events/pages/holiday"));
  EXPECT_TRUE(game.Visible("events/tabs/0/mark"));
  EXPECT_EQ(game.Text("events/pages/single/t_Validate"), "이벤트 기간: 2024.01.01 ~ 2099.12.31");
  game.Tap("events/tabs/5");
  EXPECT_FALSE(game.Visible("events/pages/single"));
  EXPECT_FALSE(game.Visible("events/tabs/0/mark"));
  EXPECT_TRUE(game.Visible("events/pages/payments/t_CurrentTotalPay"));
  EXPECT_FALSE(game.Visible("events/pages/payments/titleGroup"));
  game.Tap("events/holidayTab");
  EXPECT_TRUE(game.Visible("events/pages/holiday"));
  EXPECT_FALSE(game.Visible("events/pages/payments/t_CurrentTotalPay"));
  game.Tap("events/tabs/5");
  EXPECT_EQ(game.Text("events/pages/payments/t_CurrentTotalPay"), "월간 누적 결제 금액 : 0원");
  EXPECT_EQ(game.Text("events/pages/payments/t_Validate"), "매월 1일 00시에 초기화됩니다.");

  // An event that ends today keeps its tab, but refuses.
  Row(kWelcome).endDate = text::DateTime(2027, 1, 13);
  // The tab was built before the date changed, so it is still there to tap. The refusal must leave
  // the payments page in place.
  game.Tap("events/tabs/0");
  EXPECT_EQ(LastToast(), "종료된 이벤트입니다.");
  EXPECT_TRUE(game.Visible("events/pages/payments"));
  Row(kPatron).endDate = text::DateTime(2027, 1, 13);
  // Something is paid first, so that the refusal comes from the date and not from an empty total.
  events().AddTotalPay("패키지", 10000);
  game.Tap("events/pages/payments/rows/0");
  EXPECT_EQ(LastToast(), "종료된 이벤트입니다.");
  EXPECT_TRUE(Mail().empty());

  game.Back();
  for (GameEvent& event : EventDB::instance().events) event.endDate = text::DateTime(2027, 1, 13);
  OpenFromMenu("events");
  // With no event left running the panel does not open at all, fixed tabs included.
  EXPECT_EQ(LastToast(), "진행 중인 이벤트가 없습니다.");
  EXPECT_FALSE(events().IsOpen());
}

TEST_F(Events, AnEventWithoutADayOfItsOwnTodayHasNoTab) {
  Row(kWelcome).endDate = text::DateTime(2027, 1, 13);          // Ends at today's midnight.
  Row(kFirstWeek).startDate = text::DateTime(2027, 1, 13, 10);  // Begins later today.
  Row(kDaily).endDate = text::DateTime(2027, 1, 13, 10);        // Ends later today.
  // The list of tabs is built here, so the dates have to be edited before the call.
  events().Initialized();
  std::vector<std::string> names;
  for (const auto& tab : events().Events) names.push_back(tab->info->localizeKey);
  // The remaining events close up, so positions no longer match the table and the keys are
  // compared instead.
  EXPECT_THAT(names, ElementsAre("Event_Daily", "Event_Growth", "Event_Mastery", "Event_Patron"));
}

TEST_F(Events, AttendanceTakesOneClaimAServerDay) {
  EXPECT_TRUE(MenuLit());
  OpenTab(kDaily);
  EXPECT_TRUE(TabLit(kDaily));
  EXPECT_EQ(game.Text("events/pages/attend/rows/1/t_Label"), "2일차");
  EXPECT_TRUE(Claimable("attend/rows/0"));
  // The second day is not due yet, so the tap shows the item and sends nothing.
  game.Tap("events/pages/attend/rows/1");
  EXPECT_TRUE(game.Visible("miscOverlay"));
  CloseDetails();
  EXPECT_TRUE(Mail().empty());

  game.Tap("events/pages/attend/rows/0");
  EXPECT_EQ(LastToast(), "보상이 우편함으로 지급되었습니다.");
  EXPECT_THAT(Mail(), ElementsAre(LocalPostRecord{"매일 출석부(1일차 출석)", Code(EtcItems::골드상자), 10}));
  EXPECT_TRUE(Claimed("attend/rows/0"));
  EXPECT_FALSE(TabLit(kDaily));
  // The stored value is the number of days claimed, and beside it stands the date of the last
  // claim without its hour. The two together decide which row is next and whether today is already
  // used.
  EXPECT_EQ(storage::Load(data().familySaveFile, "EventDailyValue", 0), 1);
  EXPECT_EQ(storage::Load<text::DateTime>(data().familySaveFile, "EventDailyTime"),
            text::DateTime(2027, 1, 13));
  game.Tap("events/pages/attend/rows/1");
  EXPECT_TRUE(game.Visible("miscOverlay"));
  CloseDetails();
  EXPECT_EQ(Mail().size(), 1u);
  game.WaitForReplies();
  EXPECT_EQ(game.server().Operate().PlayLog({.title = "Event_Daily"}).size(), 1u);

  // 23:59 in Korea, and then midnight.
  game.SkipClock(11 * 3600 + 59 * 60);
  // The clock starts at noon in Korea, so 11 hours and 59 minutes bring it to 23:59 on the day of
  // the first claim, and the second row is still refused. One minute later the date has changed
  // and it can be claimed.
  game.Tap("events/pages/attend/rows/1");
  EXPECT_EQ(Mail().size(), 1u);
  CloseDetails();
  game.SkipClock(60);
  game.Tap("events/pages/attend/rows/1");
  EXPECT_EQ(Mail().size(), 2u);
}

TEST_F(Events, ARepeatingAttendanceBeginsAgainAfterItsLastDayAndAOneTimeOneStaysDone) {
  // Both events are put one claim before their end, so a single tap finishes each without living
  // through the days.
  Row(kDaily).value = static_cast<int>(Row(kDaily).rewards.size()) - 1;
  Row(kFirstWeek).value = static_cast<int>(Row(kFirstWeek).rewards.size()) - 1;
  OpenTab(kDaily);
  game.Tap("events/pages/attend/rows/13");
  // Row 13 is the last of 14. Claiming it sets the value back to 0, while the one-time event stops
  // at 7, the number of its rows.
  EXPECT_EQ(Row(kDaily).value, 0);
  game.Tap("events/tabs/1");
  game.Tap("events/pages/attend/rows/6");
  EXPECT_EQ(Row(kFirstWeek).value, 7);
  EXPECT_EQ(Mail().size(), 2u);

  // A day has to pass first. Otherwise both dots would be out because of today's claims, and the
  // finished event could not be told from the repeating one.
  game.SkipClock(24 * 3600);
  CrashAndReturn();
  EXPECT_FALSE(TabLit(kFirstWeek));
  EXPECT_TRUE(TabLit(kDaily));
  OpenTab(kDaily);
  EXPECT_TRUE(Claimable("attend/rows/0"));
  // The value is back at 0, so the new round shows no checks from the last one.
  EXPECT_FALSE(Claimed("attend/rows/13"));
  game.Tap("events/tabs/1");
  EXPECT_TRUE(Claimed("attend/rows/6"));
  EXPECT_FALSE(Claimable("attend/rows/0"));
}

TEST_F(Events, LevelRewardsAreClaimedInOrderAndBelongToTheAccount) {
  // Rows are due every 10 levels above startLevel: from 10, row 0 asks for level 20 and row 1 for
  // level 30. Level 35 therefore covers two rows, and the third stays shut.
  Row(kGrowth).startLevel = 10;
  LevelSystem::instance().level = 35;
  // The level was set directly, so the refresh is needed for the events to take notice of it.
  LevelSystem::instance().AllRefresh();
  EXPECT_TRUE(TabLit(kGrowth));
  OpenTab(kGrowth);
  EXPECT_EQ(game.Text("events/pages/levels/rows/0/t_Label"), "20레벨 달성");
  game.Tap("events/pages/levels/rows/1");
  // Row 1 is already earned at level 35, but row 0 has not been claimed and the order is kept.
  EXPECT_TRUE(Mail().empty());
  CloseDetails();
  game.Tap("events/pages/levels/rows/0");
  EXPECT_TRUE(Claimable("levels/rows/1"));
  EXPECT_FALSE(TabLit(kGrowth)) << "a claim puts the dot out, even with the next row waiting";
  game.Tap("events/pages/levels/rows/1");
  game.Tap("events/pages/levels/rows/2");
  CloseDetails();
  EXPECT_EQ(Mail().size(), 2u);
  EXPECT_EQ(Mail()[1].content, "모험가의 성장 일지 30레벨 달성 보상");
  EXPECT_FALSE(Claimable("levels/rows/2"));

  game.Crash();
  game.EnterMainScene(0, 1);
  // The crash has brought the table back as shipped, so the starting level is set again to keep
  // the same rows.
  EventDB::instance().events.at(kGrowth).startLevel = 10;
  LevelSystem::instance().level = 25;
  LevelSystem::instance().AllRefresh();
  // Level 25 would be enough for row 0, but the account has already claimed it, and the next row
  // in order is beyond this character.
  EXPECT_FALSE(TabLit(kGrowth));
  OpenTab(kGrowth);
  EXPECT_TRUE(Claimed("levels/rows/1"));
  EXPECT_FALSE(Claimable("levels/rows/2"));
}

TEST_F(Events, OneShotRewardsGoInOrder) {
  OpenTab(kWelcome);
  game.Tap("events/pages/single/rows/2");
  EXPECT_TRUE(game.Visible("miscOverlay"));
  CloseDetails();
  // Each tap claims one row and makes the next one due, so three rows can go at once with no day
  // or level between them.
  for (int row = 0; row < 3; ++row) game.Tap(fmt::format("events/pages/single/rows/{}", row));
  EXPECT_EQ(Mail().size(), 3u);
  EXPECT_EQ(Mail()[0].content, "새 가문 환영 선물");
  EXPECT_TRUE(Claimable("single/rows/3"));
  EXPECT_EQ(storage::Load(data().familySaveFile, "EventWelcomeValue", 0), 3);
}

TEST_F(Events, PaymentStepsCountTheMonthAndBeginAgainOnTheFirst) {
  events().AddTotalPay("첫 패키지", 9900);
  // 9,900 won falls short of the first step. With 33,000 more the total is 42,900, which passes
  // the second step at 30,000 but not the third at 50,000.
  EXPECT_FALSE(TabLit(kPatron));
  events().AddTotalPay("큰 패키지", 33000);
  EXPECT_TRUE(TabLit(kPatron));
  OpenTab(kPatron);
  EXPECT_EQ(game.Text("events/pages/payments/rows/2/t_Label"), "50,000원");
  EXPECT_EQ(game.Text("events/pages/payments/t_CurrentTotalPay"), "월간 누적 결제 금액 : 42,900원");
  game.Tap("events/pages/payments/rows/0");
  game.Tap("events/pages/payments/rows/1");
  game.Tap("events/pages/payments/rows/2");
  CloseDetails();
  EXPECT_EQ(Mail().size(), 2u);
  EXPECT_EQ(Mail()[1].content, "이달의 후원 보상 30000원 보상");
  EXPECT_EQ(Stored(), "2027-02-01 AM 12:00:00/42900/2/33000/-1");

  // The first of February in Korea.
  game.SkipClock((18 * 24 + 12) * 3600);
  // The clock stood at noon on 13 January, and 18 days and 12 hours later it is midnight on 1
  // February. The record is looked at again on the way back in.
  CrashAndReturn();
  // The total and the claimed steps start from 0 and the next reset moves to March. The largest
  // price and the unclaimed first purchase reward are not monthly and stay.
  EXPECT_EQ(Stored(), "2027-03-01 AM 12:00:00/0/0/33000/-1");
  OpenTab(kPatron);
  EXPECT_FALSE(Claimed("payments/rows/0"));
  EXPECT_EQ(game.Text("events/pages/payments/t_CurrentTotalPay"), "월간 누적 결제 금액 : 0원");
}

TEST_F(Events, TheHolidayOffersShowTheirDetailsAndAreBoughtFromThere) {
  OpenFromMenu("events");
  const std::string offers = "events/pages/holiday/products/";
  EXPECT_EQ(game.Text(offers + "0/t_Name"), "행운 두 배 패키지");
  // Collects the lines that are visible, leaving out those hidden for an offer with fewer items.
  const auto lines = [this] {
    std::vector<std::string> shown;
    for (int line = 0; line < EventProductDetails::kGiveLines; ++line) {
      const std::string path = fmt::format("eventProduct/t_GiveItems/{}", line);
      if (game.Visible(path)) shown.push_back(game.Text(path));
    }
    return shown;
  };
  game.Tap(offers + "0/detail");
  EXPECT_EQ(game.Text("eventProduct/t_Name"), "행운 두 배 패키지");
  EXPECT_EQ(lines().size(), 3u);
  EXPECT_EQ(lines()[0], game.Text(offers + "0/t_GiveItems/0"));
  EXPECT_TRUE(game.Visible("eventProduct/t_Mileage"));
  game.Back();
  EXPECT_FALSE(EventProductDetails::instance().IsOpen());
  game.Tap(offers + "1/contents");
  game.Wait(3);
  EXPECT_TRUE(game.Visible("contents"));
  game.Tap("contents/close");
  game.Wait(1);
  game.Tap(offers + "1/detail");
  EXPECT_EQ(lines().size(), 2u) << "the third line of the other offer is hidden";
  game.Tap("eventProduct/close");
  game.Wait(0.5);
  EXPECT_FALSE(EventProductDetails::instance().IsOpen());
  game.Tap(offers + "0/detail");
  // The popup is reused, so the line hidden for the second offer must come back for the first.
  EXPECT_EQ(lines().size(), 3u);

  game.Tap("eventProduct/buy");
  EXPECT_FALSE(EventProductDetails::instance().IsOpen());
  game.WaitUntil([] { return device::StandIns::instance().asking(); }, 5);
  game.Tap("standIn/complete");
  game.Step(2);
  // The offer must show the same remaining limit as the product in the shop. The other offer has
  // not been bought yet, so its text still differs.
  EXPECT_EQ(game.Text(offers + "0/t_Limit"),
            ShopDB::instance().PurchaseProducts.at("jackpotpackage2_x2")->purchaseProduct->t_Limit.text);
  EXPECT_NE(game.Text(offers + "0/t_Limit"), game.Text(offers + "1/t_Limit"));
  EXPECT_EQ(events().record.maxBuyPrice, 11000);
  EXPECT_EQ(events().record.totalPay, 11000);
  // The 11,000 won bought here pass both the 9,900 of the first purchase reward and the first
  // monthly step, so a real purchase reaches the same record as AddTotalPay.
  EXPECT_TRUE(game.Get("events/firstBuyTab/alert").active());
  EXPECT_TRUE(TabLit(kPatron));

  // A row's own buy button buys it too, without the details.
  game.Tap(offers + "1/buy");
  game.WaitUntil([] { return device::StandIns::instance().asking(); }, 5);
  game.Tap("standIn/complete");
  game.Step(2);
  // The second offer costs 11,000 won as well, which brings the total to 22,000.
  EXPECT_EQ(events().record.totalPay, 22000);
  EXPECT_EQ(game.Text(offers + "1/t_Limit"),
            ShopDB::instance().PurchaseProducts.at("bosssweeppackage_x2")->purchaseProduct->t_Limit.text);
}

}  // namespace
}  // namespace game
