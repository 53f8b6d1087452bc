/*
 * Runs game actions against a server clock that answers once and then fails, to show that an
 * action whose single read succeeds still finishes completely. A table of actions supplies three
 * steps for each case: prepare, act and judge. The fixture first moves the clocks so that no
 * cached date can stand in for a server read, and keeps the server's date for the later checks. A
 * second table holds background reads, which must put up with a failed or empty time reply without
 * raising a fault. The last test separates a damaged stored day from a missing clock.
 */
#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/war/guild_war_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/progression/events/event_manager.h"
#include "game/progression/mail/post_manager.h"
#include "game/progression/shop/basic_product.h"
#include "game/progression/shop/iap_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/localization/localize.h"
#include "game/shell/server/server_time_manager.h"
#include "game/social/arena/pvp_manager.h"
#include "game/tables/progress/daily_mission_db.h"
#include "game/tables/shop/shop_db.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_manager.h"
#include "game/world/modes/weekly_dungeon/sub_dungeon_manager.h"
#include "platform/backend/wire.h"
#include "platform/device/stand_ins.h"
#include "platform/engine/app.h"
#include "platform/storage/storage.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/mode_test.h"

namespace game {
namespace {

using text::DateTime;

// The using lines make these members public, because the tables below hold plain functions outside
// the class that reach the fixture through a reference.
class ClockReads : public support::ModeTest {
 public:
  using ModeTest::bag;
  using ModeTest::game;
  using ModeTest::Held;
  using ModeTest::LastToast;
  using ModeTest::OpenFromMenu;

  // The key must be in the purchase table, since the result of find is dereferenced unchecked. The
  // reference is to the shared row itself, so a test that writes to it changes what the shop sees.
  static ProductInfo& Product(std::string_view key) {
    return *ShopDB::instance().PurchaseProducts.find(key)->second;
  }
  static std::string Path(std::string_view key, std::string_view widget) {
    return Product(key).product->Path() + "/" + std::string(widget);
  }
  static DailyMissionData& Daily(DailyMissionType type) {
    return DailyMissionDB::instance().dailymissions[Code(type)];
  }
  static const std::string& PlayRecord() { return DataManager::instance().playrecordSaveFile; }

  // A new day on the device, and the server a day further on: the game's cached date is then never the
  // device's, and every read of the server's date asks the server.
  void MoveTheServerADayOn() {
    // The two units differ: SkipClock takes 86400 seconds, SetTime takes milliseconds. The server
    // is set from the device's already moved clock, so it ends two days past the starting point
    // and one day past the device.
    game.SkipClock(86400);
    game.server().SetTime(game.utcMilliseconds() + 86'400'000);
    serverToday = ServerTimeManager::instance().GetServerTimeToday();
  }

  // Five skill point packs a day, sold for diamonds.
  static constexpr std::string_view kDailyRow = "shop_1_2_10";
  // Filled by MoveTheServerADayOn while the server still answers, so the checks can compare dates
  // after the clock has begun to fail.
  DateTime serverToday;
};

// An action, and what it must have done whole when only its first read of the clock is answered. What follows
// it, such as a save, may still find the clock failing.
struct Action {
  const char* name;
  // These are plain function pointers, so the lambdas in the table capture nothing and get all
  // they need from the fixture passed in.
  void (*prepare)(ClockReads&);
  void (*act)(ClockReads&);
  bool (*doneWhole)(ClockReads&);
};
// googletest finds this by argument lookup and prints the case's name instead of the raw bytes of
// its pointers.
void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

const Action kActions[] = {
    {"BuyingARowWhosePeriodIsOver",
     [](ClockReads& t) {
       t.bag().EtcItem_Incerease(EtcItems::다이아, 1000, true);
       t.OpenFromMenu("shop");
       t.game.Tap("shop/tabs/convenience");
       // The period is ended after the tab is on screen. Ending it earlier would let the showing
       // of the row renew it, as the next case demonstrates, and the purchase would find nothing
       // to renew.
       ClockReads::Product(ClockReads::kDailyRow).initTime = DateTime(2020, 1, 1);
       t.game.Tap(ClockReads::Path(ClockReads::kDailyRow, "buy"));
       t.game.Tap("shopKeypad/keypad/key/15");
       t.game.Tap("shopKeypad/keypad/key/2");
       t.game.Tap("shopKeypad/buy");
     },
     [](ClockReads& t) { t.game.Tap("shopConfirm/ok"); },
     [](ClockReads& t) {
       const ProductInfo& row = ClockReads::Product(ClockReads::kDailyRow);
       // Of the 1000 diamonds granted 600 are left and the row counts 2, so the whole purchase
       // went through. The period must also run to the day after the server's date, not the
       // device's.
       return t.LastToast() == Localize("Shop_119") && t.Held(EtcItems::다이아) == 600 &&
              row.currentLimitCount == 2 && row.initTime == t.serverToday.AddDays(1);
     }},
    {"ShowingARowWhosePeriodIsOver",
     [](ClockReads& t) {
       t.OpenFromMenu("shop");
       t.game.Tap("shop/tabs/gold");
       ProductInfo& row = ClockReads::Product(ClockReads::kDailyRow);
       // A used-up count of 3 that drops to 0 shows the renewal. A count that started at 0 would
       // prove nothing.
       row.currentLimitCount = 3;
       row.initTime = DateTime(2020, 1, 1);
     },
     [](ClockReads& t) { t.game.Tap("shop/tabs/convenience"); },
     [](ClockReads& t) {
       const ProductInfo& row = ClockReads::Product(ClockReads::kDailyRow);
       return row.currentLimitCount == 0 && row.initTime == t.serverToday.AddDays(1);
     }},
    {"PayingForARowWhosePeriodIsOver",
     [](ClockReads& t) {
       ProductInfo& row = ClockReads::Product("dailypackage");
       row.currentLimitCount = 1;
       row.initTime = DateTime(2020, 1, 1);
       // The old count and date are also saved, so that memory and storage agree on a finished
       // period before payment begins.
       row.LimitTimeSave();
       IAPManager::instance().OnPurchase("dailypackage");
       t.game.WaitUntil([] { return device::StandIns::instance().asking(); }, 5);
     },
     [](ClockReads& t) {
       t.game.Tap("standIn/complete");
       t.game.Step(2);
     },
     [](ClockReads& t) {
       const ProductInfo& row = ClockReads::Product("dailypackage");
       // The count was 1 beforehand. Renewal takes it to 0 and the payment back to 1; without the
       // renewal it would be 2. The date rules out the remaining way to see 1, that neither step
       // happened.
       return row.currentLimitCount == 1 && row.initTime == t.serverToday.AddDays(1);
     }},
    {"OpeningTheWeeklyDungeonForTheFirstTime",
     [](ClockReads& t) {
       // Without the stored time the dungeon has no earlier period to go by, which is what makes
       // this the first opening.
       storage::DeleteKey(ClockReads::PlayRecord(), "DungeonTime");
       t.game.Tap("hud/top/menu/open");
     },
     [](ClockReads& t) { t.game.Tap("mainMenu/entries/weeklyDungeon"); },
     [](ClockReads& t) {
       return t.game.Visible("weeklyDungeon") && SubDungeonManager::instance().initTime > t.serverToday;
     }},
    {"ClaimingAnAttendanceDay",
     [](ClockReads& t) {
       t.OpenFromMenu("events");
       t.game.Tap("events/tabs/2");
     },
     [](ClockReads& t) { t.game.Tap("events/pages/attend/rows/0"); },
     [](ClockReads& t) {
       // The toast alone would not do: the reward must be in the post and the claim must be saved,
       // or the day could be claimed again.
       return t.LastToast() == Localize("Event_4") && !PostManager::instance().s_localPosts.empty() &&
              storage::KeyExists(DataManager::instance().familySaveFile, "EventDailyValue");
     }},
    {"OpeningTheArenaOnANewDay",
     [](ClockReads& t) {
       PVPManager::instance().matchingCount = 5;
       PVPManager::instance().initTime = DateTime(2020, 1, 1);
       t.game.Tap("hud/top/menu/open");
     },
     [](ClockReads& t) { t.game.Tap("mainMenu/entries/arena"); },
     [](ClockReads& t) {
       return t.game.Visible("arena/popup/matching") && PVPManager::instance().matchingCount == 0;
     }},
    {"CountingADailyMissionOnANewDay", [](ClockReads&) {},
     [](ClockReads&) { DailyMissionManager::instance().DailyMissionCount(DailyMissionType::아이템사용); },
     [](ClockReads& t) {
       // The new day has to be stored, and both missions must stand at 1: the item use just
       // counted and the daily login. A reset running after the count would have wiped the item
       // use.
       return storage::Load<DateTime>(ClockReads::PlayRecord(), "DailyMissionInitTime") == t.serverToday &&
              ClockReads::Daily(DailyMissionType::아이템사용).value == 1 &&
              ClockReads::Daily(DailyMissionType::일일접속).value == 1;
     }},
};

class ReadingTheClockOnce : public ClockReads, public testing::WithParamInterface<Action> {};

TEST_P(ReadingTheClockOnce, AnActionWhoseSecondReadWouldFailIsDoneWhole) {
  const Action& action = GetParam();
  MoveTheServerADayOn();
  action.prepare(*this);
  // Installed after prepare, so reads made during the preparation do not use up the one answer.
  // The first call passes and each later one gets a 500.
  game.network().On(backend::call::kServerTime).Fail(500).After(1).Always();
  action.act(*this);
  // Judged while the clock is still failing, hence the comparison with the stored serverToday
  // instead of a new read.
  EXPECT_TRUE(action.doneWhole(*this));
  game.network().Clear();
}

INSTANTIATE_TEST_SUITE_P(Actions, ReadingTheClockOnce, testing::ValuesIn(kActions),
                         [](const testing::TestParamInfo<Action>& info) { return info.param.name; });

// What reads the clock in the background and goes on without it when the server gives no time.
struct BackgroundRead {
  const char* name;
  void (*read)();
};
void PrintTo(const BackgroundRead& read, std::ostream* out) { *out << read.name; }

const BackgroundRead kBackgroundReads[] = {
    {"TheArenasDay", [] { PVPManager::instance().TimeCheck(); }},
    {"TheGuildLeaguesDay", [] { GuildPVPManager::instance().TimeCheck(); }},
    {"TheGuildWarsEntry", [] { GuildWarManager::instance().Refresh(); }},
    {"TheMonthOfPayments", [] { EventManager::instance().TotalPayInit(); }},
};

class ReadingInTheBackground : public ClockReads, public testing::WithParamInterface<BackgroundRead> {};

// A reply whose time does not read is no time either: both are passed over alike.
TEST_P(ReadingInTheBackground, AFailedOrAnUnreadableTimeIsPassedOver) {
  // Makes the cached date differ from the device's, so the read has to go to the server and meets
  // the prepared reply.
  game.SkipClock(86400);
  // The second reply is a default one: it is not built as a failure, but it carries no time.
  for (const backend::Reply& time : {backend::Reply::Failure(500, "no time"), backend::Reply{}}) {
    game.network().On(backend::call::kServerTime).Answer(time);
    // Guard turns an exception that escapes the read into a recorded fault, so an empty fault list
    // means that nothing was thrown past the manager.
    engine::Guard(GetParam().read);
    EXPECT_THAT(TakeFaults(), testing::IsEmpty()) << time.ToString();
  }
}

INSTANTIATE_TEST_SUITE_P(Reads, ReadingInTheBackground, testing::ValuesIn(kBackgroundReads),
                         [](const testing::TestParamInfo<BackgroundRead>& info) { return info.param.name; });

// The entry dot of the EXP dungeon asks the server's date only for a day whose entries are used up. A stored
// day that does not read is the save's damage, not the clock's.
TEST_F(ClockReads, ABrokenDayOfTheExpDungeonIsReportedAndNotTakenForAMissingClock) {
  // The quest opens the dungeon and the used entries make the dot look at the stored day. Without
  // both, the broken date might not be read at all.
  QuestManager::instance().currentMainQuest = ExpDungeonManager::kOpeningQuest;
  storage::Save(PlayRecord(), "ExpDungeonToday", ExpDungeonManager::kDailyEntries);
  storage::Save(PlayRecord(), "ExpDungeonInitTime", "not a day");
  engine::Guard([] { ExpDungeonManager::instance().AlertRefresh(); });
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("ExpDungeonInitTime")));
}

}  // namespace
}  // namespace game
