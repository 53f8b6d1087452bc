/*
 * Plays a guild member's donations and attendance through the game's own windows, sliders and
 * buttons, and compares what the wallet, the save file, the windows and the guild on the server
 * say afterwards. One plain test feeds tables of values to the order and log rules; the others
 * share a fixture that founds a guild before each of them. A donation asks for the server's time,
 * then updates the guild's goods, then writes the guild's log, so a fault is put on one of these
 * calls to see what still stands. The clock is moved in Korean time, because the day's counters
 * and the closed hour follow it.
 */
#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "game/guild/donation/donation_rules.h"
#include "game/guild/donation/guild_donation_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/localization/localize.h"
#include "game/shell/server/server_time_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "platform/backend/cell.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/wire.h"
#include "platform/storage/storage.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "support/game_test.h"

// Donations and attendance of a member of the player's own guild, on the game's own service.
namespace game {
namespace {

using backend::Cell;

// The two rules are called directly here, without a guild, a window or a server.
TEST(GuildDonationRules, OrdersAreCountedFromTheDonationsBeforeAndTheLogKeepsSixLines) {
  // `n` donations are being made after `done` earlier ones of the day.
  struct Orders {
    int n, done, earned;
  };
  // An order falls due at each full ten of the running count, and tens reached before are not paid
  // again: 5 after 15 reaches 20 and earns one, while 4 after 15 stops at 19 and earns none.
  for (const Orders& c : std::vector<Orders>{
           {3, 8, 1}, {2, 8, 1}, {1, 8, 0}, {10, 0, 1}, {9, 0, 0}, {1, 9, 1}, {5, 15, 1}, {4, 15, 0}}) {
    EXPECT_EQ(GuildOrdersEarned(c.n, c.done), c.earned) << c.n << " after " << c.done;
  }

  struct Log {
    std::string before, after;
  };
  for (const Log& c : std::vector<Log>{
           {"", "new"},
           {"a\nb\nc", "a\nb\nc\nnew"},
           {"a\nb\nc\nd\ne", "a\nb\nc\nd\ne\nnew"},
           {"1\n2\n3\n4\n5\n6\n7", "3\n4\n5\n6\n7\nnew"},
           // Of more than five, an empty line at the start of the kept ones is dropped with its separator.
           {"1\n2\n\n4\n5\n6\n7", "4\n5\n6\n7\nnew"},
           {"1\n2\n3\n4\n5\n6\n", "3\n4\n5\n6\n\nnew"},
       }) {
    EXPECT_EQ(AppendGuildLog(c.before, "new"), c.after) << c.before;
  }
}

// Gives each test a player in the main scene who already belongs to a guild with no fame and an
// empty log, with short helpers to read each side of a donation.
class GuildDonations : public support::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    game.Wait(1);  // the first refresh, which finds no guild
    // The guild's row starts with these columns. The empty `guildLog` lets a test expect the log
    // after a first donation to be exactly one line.
    const backend::Params columns{{"symbol", 0},           {"notice", ""},          {"introduce", ""},
                                  {"guildLog", ""},        {"rewardBreakdown", ""}, {"levelLimt", 0},
                                  {"combatPowerLimit", 0}, {"joinMethod", 0}};
    // The guild is founded by a direct call to the service, so the game does not know of it until
    // it asks again below.
    const backend::Reply founded = Client().Call(backend::CreateGuild("화롯불", 3, columns, "KR"));
    ASSERT_TRUE(founded.IsSuccess()) << founded.ToString();
    // The manager learns of the guild from a reply, so the replies have to be in before
    // `userGuildExist` is checked.
    guild().GetMyGuild(false);
    game.WaitForReplies();
    ASSERT_TRUE(guild().userGuildExist);
  }

  static backend::Client& Client() { return backend::Client::instance(); }
  static MyGuildManager& guild() { return MyGuildManager::instance(); }
  static GuildDonationManager& donation() { return GuildDonationManager::instance(); }
  static GoodsManager& wallet() { return GoodsManager::instance(); }
  // The amount in the wallet on the game's side; the guild's side is read with `Fame`.
  static std::int64_t Held(Goods goods) { return wallet().GetGoods(goods); }
  static const std::string& Account() { return DataManager::instance().familySaveFile; }
  // A missing key reads as 0, just like a stored 0. Where the difference matters, the tests ask
  // `KeyExists`.
  static int Stored(std::string_view key) { return storage::Load(Account(), key, 0); }
  // Whether the loading overlay is on. It has to be off again after every outcome, a refusal or a
  // failure included, so most tests end a step with this.
  static bool Busy() { return LoadingManager::instance().on; }
  // Asks the server itself, not the game's copy, so it shows what really took effect even when the
  // game never got the reply.
  static std::int64_t Fame() {
    const backend::Reply goods = Client().Call(backend::GetMyGuildGoods());
    return goods.body["goods"]["totalGoods1Amount"].AsLong();
  }
  // Reads the log from the guild's row on the server; the label in the window is compared with it
  // separately.
  static std::string GuildLog() {
    return Cell::ReadRow(Client().Call(backend::GetMyGuildInfo()).body["guild"])["guildLog"].AsText();
  }
  // Waits for replies first, so that an entry still on its way is counted, then searches from the
  // newest end. With several entries of one title the latest is returned, and `nullopt` if there
  // is none.
  std::optional<server::PlayLogEntry> LastPlayLog(std::string_view title) {
    game.WaitForReplies();
    const auto log = game.server().Operate().PlayLog();
    const auto found = std::ranges::find(log.rbegin(), log.rend(), title, &server::PlayLogEntry::title);
    if (found == log.rend()) return std::nullopt;
    return *found;
  }
  // `kind` counts from 0: gold, guild tokens, diamonds. The stored counters count from 1, so card
  // 1 belongs to "DonationCount_2".
  static std::string Card(int kind, std::string_view widget) {
    return fmt::format("guildDonation/kinds/{}/{}", kind, widget);
  }

  // The half second lets the window settle before a test reads or taps it.
  void Open() {
    donation().DonationOpen();
    game.Wait(0.5);
  }
  // Needs an open window. A donation that succeeds closes it, so call `Open` before each one. The
  // slider holds `n` within its own range, so fewer may be given than asked.
  void Donate(int kind, int n) {
    game.Slide(Card(kind, "slider"), static_cast<float>(n));
    game.Tap(Card(kind, "donate"));
    game.WaitForReplies();
    game.Wait(0.5);
  }
  // Moves the clock on to that time in Korea of a later day.
  void SkipTo(int daysLater, int hour, int minute) {
    const std::int64_t now = game.utcMilliseconds();
    constexpr std::int64_t kDay = 86'400'000, kKorea = 9 * 3'600'000;
    // The start of the current day in Korea, as UTC: shift by nine hours, cut to whole days, shift
    // back. At 01:00 UTC it is 10:00 in Korea, and the result is 15:00 UTC of the day before.
    const std::int64_t midnight = (now + kKorea) / kDay * kDay - kKorea;
    // With `daysLater` 0 the time must still lie ahead today, or the skip below comes out
    // negative.
    const std::int64_t target = midnight + daysLater * kDay + (hour * 60 + minute) * 60'000;
    game.SkipClock(static_cast<double>(target - now) / 1000);
  }
};

// Eight donations are already counted, so two more reach both the day's limit of ten and the tenth
// that earns an order.
TEST_F(GuildDonations, TokensRaiseTheFameAndPayThePreviewedOrdersUntilTheDayIsUsedUp) {
  wallet().Goods_Increase(Goods::GuildToken, 20, true);
  storage::Save(Account(), "DonationCount_2", 8);
  const std::int64_t points = Held(Goods::GuildPoint), orders = Held(Goods::GuildOrders);
  Open();
  EXPECT_EQ(game.Text(Card(1, "t_Count")), "8/" + std::to_string(guild().limitofDay));
  // Asks for nine although 10 - 8 leaves two; the previews below must follow the value the slider
  // settled on.
  game.Slide(Card(1, "slider"), 9);
  EXPECT_EQ(game.Text(Card(1, "t_Value")), "2") << "the slider stops at the day's allowance";
  EXPECT_EQ(game.Text(Card(1, "t_GuildOrders")), "1") << "(2 + 8) / 10";
  EXPECT_EQ(game.Text(Card(1, "cost/value")), "2");

  game.Tap(Card(1, "donate"));
  game.WaitForReplies();
  // Two tokens are paid for two points, two fame and two on the counter, while the order comes
  // once for the ten.
  EXPECT_EQ(Held(Goods::GuildToken), 18);
  EXPECT_EQ(Held(Goods::GuildPoint), points + 2);
  EXPECT_EQ(Held(Goods::GuildOrders), orders + 1) << "the order that the window showed";
  EXPECT_EQ(Stored("DonationCount_2"), 10);
  EXPECT_EQ(Fame(), 2);
  EXPECT_EQ(GuildLog(), Localize("Guild_56", DataManager::instance().familyName, "2"));
  // The label in the guild window is brought up to date as well, without opening the guild again.
  EXPECT_EQ(guild().t_GuildLog.text, GuildLog());
  EXPECT_FALSE(donation().IsDonationOpen());
  EXPECT_FALSE(Busy());

  Open();
  EXPECT_EQ(game.Text(Card(1, "t_Count")), "10/10");
  // With nothing left the slider still has a maximum of 1, not 0. The refusal therefore comes from
  // the button, with a toast, and takes nothing.
  EXPECT_EQ(donation().donationCards[1].slider.maximum(), 1);
  game.Tap(Card(1, "donate"));
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_53"));
  EXPECT_EQ(Held(Goods::GuildToken), 18);
  EXPECT_EQ(Fame(), 2);
  EXPECT_FALSE(Busy());
}

// Gold costs 2,500 a donation, so ten cost 25,000 of the 30,000 added and the amount held stays
// white.
TEST_F(GuildDonations, TenGoldDonationsAtOnceEarnAnOrderAndNameTheAmountInTheLog) {
  wallet().Goods_Increase(Goods::Gold, 30'000, true);
  const std::int64_t gold = Held(Goods::Gold), orders = Held(Goods::GuildOrders);
  Open();
  game.Slide(Card(0, "slider"), 10);
  EXPECT_EQ(game.Text(Card(0, "t_GuildOrders")), "1");
  EXPECT_EQ(game.Text(Card(0, "cost/value")), "25,000");
  EXPECT_EQ(donation().donationCards[0].held.value.tint, engine::kWhite);
  game.Tap(Card(0, "donate"));
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_54"));
  EXPECT_EQ(Held(Goods::Gold), gold - 25'000);
  EXPECT_EQ(Held(Goods::GuildOrders), orders + 1);
  EXPECT_EQ(Fame(), 10);
  // For gold the log names the sum paid, with its separator; for tokens it names their number.
  EXPECT_EQ(GuildLog(), Localize("Guild_55", DataManager::instance().familyName, "25,000"));
  const auto entry = LastPlayLog("길드 기부");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->values["기부 재화"].AsText(), "골드");
  EXPECT_EQ(entry->values["기부 횟수"].AsLong(), 10);
}

// Whatever becomes of the request or its reply before the time-out, a donation is paid, counted and added to
// the fame once; a failed one not at all.
TEST_F(GuildDonations, OnABadLineADonationIsPaidOnceOrNotAtAll) {
  // Each entry sets one fault on the call that updates the guild's goods. Only "failed" gives the
  // game a clear refusal; in the others the game cannot tell at first whether the update took
  // effect.
  const std::pair<const char*, std::function<void(server::Fault&)>> faults[] = {
      {"failed", [](server::Fault& fault) { fault.Fail(503); }},
      {"request lost", [](server::Fault& fault) { fault.DropRequest(); }},
      {"reply lost after it took effect", [](server::Fault& fault) { fault.DropReply(); }},
      {"reply lost twice", [](server::Fault& fault) { fault.DropReply().Times(2); }},
      {"reply later than a second try", [](server::Fault& fault) { fault.Delay(20); }},
  };
  // Enough for every round: four of the five donations go through, at 2,500 each.
  wallet().Goods_Increase(Goods::Gold, 100'000, true);
  std::int64_t fame = Fame();
  for (const auto& [what, strike] : faults) {
    const bool fails = what == std::string_view("failed");
    const std::int64_t gold = Held(Goods::Gold);
    // Read anew in each round, since the paid rounds before it have raised the count and lowered
    // the gold.
    const int count = GuildDonationManager::DonationCount(0);
    Open();
    strike(game.network().On(backend::call::kUpdateGuildGoods));
    game.Tap(Card(0, "donate"));
    // The long limit leaves room for lost replies to run out and for the reply delayed by 20
    // seconds.
    game.WaitForReplies(60);
    EXPECT_FALSE(Busy()) << what;
    EXPECT_EQ(Held(Goods::Gold), gold - (fails ? 0 : 2'500)) << what;
    EXPECT_EQ(GuildDonationManager::DonationCount(0), count + (fails ? 0 : 1)) << what;
    // Removes what is left of the fault, so that it cannot strike the next round.
    game.network().Clear();
    fame += fails ? 0 : 1;
    // A repeated request that was counted twice would show here, even if the wallet were right.
    // The total ends at 4 after five rounds.
    EXPECT_EQ(Fame(), fame) << what;
    while (BackStack::Count() > 0) game.Back();
  }
}

TEST_F(GuildDonations, TheButtonsStepWithinTheDaysAllowanceAndAnUndatedCountIsKept) {
  // Counts from before the date was kept: the date is written with today, and the counts stand.
  storage::DeleteKey(Account(), "DonationInitTime");
  // Seven of ten are used, which leaves three as the highest value the plus button can reach.
  storage::Save(Account(), "DonationCount_1", 7);
  storage::DeleteKey(Account(), "AttendInitTime");
  storage::Save(Account(), "AttendToday", 1);
  // Exactly 5,000 gold: two donations can be paid for and a third cannot.
  wallet().Goods_Decrease(Goods::Gold, Held(Goods::Gold), true);
  wallet().Goods_Increase(Goods::Gold, 5'000, true);
  Open();
  EXPECT_EQ(game.Text(Card(0, "t_Count")), "7/10");
  EXPECT_TRUE(storage::KeyExists(Account(), "DonationInitTime"));

  struct Step {
    std::string_view button;
    std::string value, cost;
    bool affordable;
  };
  // The buttons stop at 3, the day's remainder, and at 1. A short wallet does not stop them: at 3
  // the cost is 7,500 against 5,000 held, and only the tint changes.
  for (const Step& c : std::vector<Step>{{"plus", "2", "5,000", true},
                                         {"plus", "3", "7,500", false},
                                         {"plus", "3", "7,500", false},
                                         {"minus", "2", "5,000", true},
                                         {"minus", "1", "2,500", true},
                                         {"minus", "1", "2,500", true}}) {
    game.Tap(Card(0, c.button));
    EXPECT_EQ(game.Text(Card(0, "t_Value")), c.value) << c.button;
    EXPECT_EQ(game.Text(Card(0, "t_GuildPoint")), c.value);
    EXPECT_EQ(game.Text(Card(0, "cost/value")), c.cost);
    EXPECT_EQ(donation().donationCards[0].held.value.tint == engine::kWhite, c.affordable) << c.value;
  }
  donation().DonationClose();

  donation().AttendOpen();
  game.Wait(0.5);
  // The stored `AttendToday` of 1 still counts, so the lock is shown; opening the window writes
  // the missing date.
  EXPECT_TRUE(game.Visible("guildAttend/attendLock")) << "no reset without a date";
  EXPECT_TRUE(storage::KeyExists(Account(), "AttendInitTime"));
}

TEST_F(GuildDonations, AShortWalletOrAFailedUpdatePaysNothingAndCountsNothing) {
  wallet().Goods_Decrease(Goods::Gold, Held(Goods::Gold), true);
  wallet().Goods_Decrease(Goods::Diamond, Held(Goods::Diamond), true);
  wallet().Goods_Decrease(Goods::GuildToken, Held(Goods::GuildToken), true);
  // Each currency is one unit short of its case below: 2,499 of 2,500 gold, 1 of 2 tokens, 9 of 10
  // diamonds at 5 each.
  wallet().Goods_Increase(Goods::Gold, 2'499, true);
  wallet().Goods_Increase(Goods::GuildToken, 1, true);
  wallet().Goods_Increase(Goods::Diamond, 9, true);
  Open();
  struct Case {
    int kind, n;
    std::string_view notice;
  };
  for (const Case& c : std::vector<Case>{{0, 1, "FOG_18"}, {1, 2, "Additional_312"}, {2, 2, "Artifact_8"}}) {
    game.Slide(Card(c.kind, "slider"), static_cast<float>(c.n));
    // A cost above what is held already shows in the tint, before the button is tapped.
    EXPECT_NE(donation().donationCards[c.kind].held.value.tint, engine::kWhite) << c.notice;
    game.Tap(Card(c.kind, "donate"));
    game.WaitForReplies();
    EXPECT_EQ(LastToast(), Localize(c.notice));
    EXPECT_EQ(Stored(DonationCountKey(c.kind)), 0);
    EXPECT_FALSE(Busy());
  }
  EXPECT_EQ(Held(Goods::Gold), 2'499);
  EXPECT_EQ(Held(Goods::GuildToken), 1);
  EXPECT_EQ(Held(Goods::Diamond), 9);

  // Now the one token is enough, and the server refuses the update instead.
  game.network().On(backend::call::kUpdateGuildGoods).Fail(500);
  const std::int64_t points = Held(Goods::GuildPoint);
  game.Slide(Card(1, "slider"), 1);
  game.Tap(Card(1, "donate"));
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Additional_311"));
  EXPECT_EQ(Held(Goods::GuildToken), 1);
  EXPECT_EQ(Held(Goods::GuildPoint), points);
  EXPECT_EQ(Stored("DonationCount_2"), 0);
  EXPECT_EQ(Fame(), 0);
  // Unlike after a success, the window stays open, and the next step taps in it again.
  EXPECT_TRUE(donation().IsDonationOpen());
  EXPECT_FALSE(Busy());

  // Without the server's time nothing is asked of the guild.
  game.network().On(backend::call::kServerTime).Fail(500);
  // The time is asked for first. When that fails, the number of goods updates sent stays at one.
  game.Tap(Card(1, "donate"));
  game.WaitForReplies();
  EXPECT_EQ(game.network().Sent(backend::call::kUpdateGuildGoods).size(), 1u) << "only the failed one before";
  EXPECT_EQ(Held(Goods::GuildToken), 1);
  EXPECT_FALSE(Busy());
}

TEST_F(GuildDonations, TheLogKeepsItsLastLinesAndAFailedLogWriteLeavesTheDonationStanding) {
  // Seven lines are put on the server beforehand, more than the game keeps itself, so the next
  // donation has to shorten the log.
  const backend::Reply written = Client().Call(backend::ModifyGuild({{"guildLog", "1\n2\n3\n4\n5\n6\n7"}}));
  ASSERT_TRUE(written.IsSuccess()) << written.ToString();
  // The service takes line breaks in the log but answers 400 to a tab.
  EXPECT_EQ(Client().Call(backend::ModifyGuild({{"guildLog", "1\t2"}})).status, 400) << "only line breaks";
  wallet().Goods_Increase(Goods::Diamond, 100, true);
  const std::string line = Localize("Guild_57", DataManager::instance().familyName, "5");
  Open();
  Donate(2, 1);
  EXPECT_EQ(GuildLog(), "3\n4\n5\n6\n7\n" + line);

  // The log is written by its own call after the donation is paid. Its failure must not undo the
  // payment, the count or the fame.
  game.network().On(backend::call::kModifyGuild).Fail(500);
  const std::int64_t diamonds = Held(Goods::Diamond);
  Open();
  Donate(2, 1);
  // Takes out whatever fault the failed write reported; the checks below are about what stands.
  TakeFaults();
  EXPECT_EQ(Held(Goods::Diamond), diamonds - 5);
  EXPECT_EQ(Stored("DonationCount_3"), 2);
  EXPECT_EQ(Fame(), 2);
  EXPECT_EQ(GuildLog(), "3\n4\n5\n6\n7\n" + line) << "the second line is missing";
  EXPECT_FALSE(Busy());
}

// A time that does not read is no time: nothing is asked of the guild. A fault after it is reported as any
// other is. The overlay goes off either way.
TEST_F(GuildDonations, AnUnreadableTimeAsksNothingAndABrokenCountIsReported) {
  wallet().Goods_Increase(Goods::Diamond, 100, true);
  Open();
  // The call succeeds, but its body holds no time, which is a different path from a failed call.
  game.network().On(backend::call::kServerTime).Answer({.body = json::Object()});
  game.Tap(Card(2, "donate"));
  game.WaitForReplies();
  EXPECT_NE(LastToast(), Localize("Data_4"));
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  EXPECT_FALSE(Busy());

  // The time reads again now, so the donation gets as far as the count, where text stands in place
  // of a number.
  storage::Save(Account(), DonationCountKey(2), "broken");
  game.Tap(Card(2, "donate"));
  game.WaitForReplies();
  // The fault names the key, so the broken entry can be found in the save.
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr(DonationCountKey(2))));
  EXPECT_FALSE(Busy());
  EXPECT_THAT(game.network().Sent(backend::call::kUpdateGuildGoods), testing::IsEmpty());
}

TEST_F(GuildDonations, DonationsCloseInHourFourAndTheCountersTurnAtMidnight) {
  wallet().Goods_Increase(Goods::GuildToken, 10, true);
  Open();
  // One donation on the first day gives the counter something to lose at midnight. The fame keeps
  // it, hence the `1 + given` below.
  Donate(1, 1);
  ASSERT_EQ(Stored("DonationCount_2"), 1);

  struct Case {
    int hour, minute;
    bool open;
  };
  int given = 0;
  // The closed hour runs from 4:00 up to but not including 5:00, and both edges are tried.
  for (const Case& c : std::vector<Case>{{3, 59, true}, {4, 0, false}, {4, 30, false}, {5, 0, true}}) {
    // Only 3:59 lies on the next day; the later times follow on that same day, so the clock never
    // goes back.
    SkipTo(c.hour == 3 ? 1 : 0, c.hour, c.minute);
    Open();
    if (c.hour == 3) EXPECT_EQ(game.Text(Card(1, "t_Count")), "0/10") << "a new server date";
    Donate(1, 1);
    if (c.open) ++given;
    EXPECT_EQ(Fame(), 1 + given) << c.hour << ":" << c.minute;
    // The counter starts over with the new day: 1 after 3:59, still 1 through the closed hour, 2
    // after 5:00.
    EXPECT_EQ(Stored("DonationCount_2"), given) << c.hour << ":" << c.minute;
    if (!c.open) {
      EXPECT_EQ(LastToast(), Localize("Guild_52"));
      // A refused donation leaves the window open, so it is closed here before the next round
      // opens it.
      donation().DonationClose();
    }
    EXPECT_FALSE(Busy());
  }
}

TEST_F(GuildDonations, AttendanceGivesItsRewardOnceADayAndOpensAgainAfterMidnight) {
  const std::int64_t points = Held(Goods::GuildPoint), gold = Held(Goods::Gold);
  donation().AttendOpen();
  game.Wait(1.5);
  // The time to midnight in Korea, give or take the second that the countdown waits.
  constexpr std::int64_t kDay = 86'400'000, kKorea = 9 * 3'600'000;
  // Whole seconds left of the day in Korea: at 22:30 there are 5,400.
  const std::int64_t left = (kDay - (game.utcMilliseconds() + kKorea) % kDay) / 1000;
  const std::string shown = game.Text("guildAttend/countdown/t_Time");
  // The text must be eight characters, as in 01:30:00, because the hours, minutes and seconds are
  // cut out at places 0, 3 and 6.
  ASSERT_EQ(shown.size(), 8u) << shown;
  const int seconds = std::stoi(shown.substr(0, 2)) * 3600 + std::stoi(shown.substr(3, 2)) * 60 +
                      std::stoi(shown.substr(6, 2));
  EXPECT_NEAR(seconds, left, 2) << shown;
  game.Tap("guildAttend/attend");
  EXPECT_EQ(LastToast(), Localize("Guild_59"));
  // The reward is checked before any reply is awaited, so it must not depend on the server's
  // answer.
  EXPECT_EQ(Held(Goods::GuildPoint), points + 10);
  EXPECT_EQ(Held(Goods::Gold), gold + 50'000);
  EXPECT_EQ(Stored("AttendToday"), 1);
  EXPECT_FALSE(donation().IsAttendOpen());
  game.WaitForReplies();
  const auto entry = LastPlayLog("길드 출석 체크");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->values["길드 이름"].AsText(), "화롯불");

  donation().AttendOpen();
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("guildAttend/attend"));
  EXPECT_TRUE(game.Visible("guildAttend/attendLock"));
  // The lock can be tapped too: it explains itself with a toast and gives nothing.
  game.Tap("guildAttend/attendLock");
  EXPECT_EQ(LastToast(), Localize("Guild_60"));
  EXPECT_EQ(Held(Goods::GuildPoint), points + 10);
  donation().AttendClose();
  game.Wait(0.5);

  // Open across midnight: the countdown ends, and a little later the attendance is open again.
  SkipTo(0, 23, 59);
  // From 23:59 to 23:59:50. The wait of 5 seconds ends before midnight, and the further 10 end
  // after it.
  game.SkipClock(50);
  donation().AttendOpen();
  game.Wait(5);
  EXPECT_TRUE(game.Visible("guildAttend/attendLock"));
  game.Wait(10);
  EXPECT_TRUE(game.Visible("guildAttend/attend"));
  // The open window clears the stored mark itself; it does not have to be closed and opened again.
  EXPECT_EQ(Stored("AttendToday"), 0);
  game.Tap("guildAttend/attend");
  EXPECT_EQ(Held(Goods::GuildPoint), points + 20);
}

TEST_F(GuildDonations, AGameLeftRunningPastMidnightLightsTheAttendanceDotAgain) {
  // Looks the dot up again at each call, so it always gives the present state.
  const auto lit = [&] { return game.Get("mainMenu/entries/guild/alert").active(); };
  donation().AttendOpen();
  game.Wait(0.5);
  game.Tap("guildAttend/attend");
  game.Wait(0.5);
  ASSERT_FALSE(donation().IsAttendOpen());
  ASSERT_FALSE(guild().notify.active());
  ASSERT_FALSE(lit());

  // Nothing of the guild is open while the day turns.
  SkipTo(0, 23, 59);
  // About 23:59:30 now. Skipping 60 seconds goes past midnight, and the 15 after that give the
  // running game time to notice the new day.
  game.Wait(30);
  EXPECT_FALSE(lit()) << "still the same day";
  game.SkipClock(60);
  game.Wait(15);
  EXPECT_EQ(Stored("AttendToday"), 0);
  EXPECT_TRUE(guild().notify.active());
  EXPECT_TRUE(lit());
  // The reset came without the attendance window being opened.
  EXPECT_FALSE(game.Visible("guildAttend"));
}

TEST_F(GuildDonations, TheMastersRewardIsLockedForItsTimeAfterTheLastOne) {
  DataManager::instance().totalLevel = 20;
  const auto openWindow = [&] {
    game.Tap("hud/top/menu/open");
    game.Tap("mainMenu/entries/guild");
    game.Wait(0.5);
  };
  const auto closeWindow = [&] {
    game.Back();
    game.Wait(0.5);
  };
  // To leave a chosen time on the lock, the last reward is dated back by the lock time less that
  // remainder: with 3,600 seconds to leave, the lock ends one hour after `now`.
  const text::DateTime now = ServerTimeManager::DeviceTimeInKorea();

  // An hour of the lock is left.
  guild().rewardTime = now.AddSeconds(3600 - guild().rewardLockTime).ToStored();
  openWindow();
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/myGuild/reward"));
  ASSERT_TRUE(game.Visible("guild/beGuild/pages/myGuild/rewardLock"));
  const std::string first = game.Text("guild/beGuild/pages/myGuild/rewardLock/t_Time");
  // Opening the window takes a moment, so the hour has already dropped below 01:00:00.
  EXPECT_THAT(first, testing::StartsWith("00:59:")) << first;
  game.Wait(2);
  // Comparing as text works because the fields have a fixed width with leading zeros: "00:59:57"
  // sorts before "00:59:59".
  EXPECT_LT(game.Text("guild/beGuild/pages/myGuild/rewardLock/t_Time"), first);
  closeWindow();
  // The label can still be read while the window is closed, which shows whether the count goes on
  // behind it.
  const std::string stopped = game.Text("guild/beGuild/pages/myGuild/rewardLock/t_Time");
  game.Wait(2);
  EXPECT_EQ(game.Text("guild/beGuild/pages/myGuild/rewardLock/t_Time"), stopped)
      << "closing the window stops the count";

  // Two seconds left: the lock gives way to the button.
  guild().rewardTime =
      ServerTimeManager::DeviceTimeInKorea().AddSeconds(2 - guild().rewardLockTime).ToStored();
  // The last reward was dated from the clock anew, since the waits above have used up several
  // seconds. Opening takes half a second of the two, so the lock is still seen.
  openWindow();
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/myGuild/rewardLock"));
  game.Wait(3);
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/myGuild/rewardLock"));
  game.Tap("guild/beGuild/pages/myGuild/reward");
  EXPECT_EQ(LastToast(), Localize("Guild_58"));
  closeWindow();

  // Never given.
  guild().rewardTime.clear();
  // An empty time means no lock at all, so the button is there at once.
  openWindow();
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/myGuild/reward"));
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/myGuild/rewardLock"));
}

}  // namespace
}  // namespace game
