/*
 * Holds the loaded events and their settings against what the event window needs to show, pay and
 * save. Sheet rows and loaded events are paired by row index, so a broken rule names its row. The
 * date test depends on the day it runs.
 */
#include <algorithm>
#include <chrono>
#include <set>

#include "content_check.h"
#include "game/tables/shop/event_db.h"
#include "game/tables/shop/product_info.h"
#include "game/tables/shop/shop_db.h"
#include "platform/content/content.h"

// What the event window takes for granted about the event sheet and its settings.
namespace game {
namespace {

using EventContent = ContentTest;

TEST_F(EventContent, StepsKeysAndRewardsAreWhatTheWindowCanShow) {
  std::set<std::string> keys;
  std::set<GameEventType> kinds;
  for (const SheetRow& row : CSVReader::Read("DB/Event_DB")) {
    const GameEvent& event = EventDB::instance().events.at(row.index());
    kinds.insert(event.eventType);
    Require(!event.rewards.empty() && std::ssize(event.rewards) <= 14, row, "보상_1", "one to 14 rewards");
    const bool stepped =
        event.eventType == GameEventType::레벨보상 || event.eventType == GameEventType::누적결제;
    Require(!stepped || event.standardLevel > 0, row, "레벨 기준",
            "steps of 0 would let the same reward be claimed again and again");
    // insert gives false for a key already seen, so the later row is the one named. Time and value
    // keys go into one set, hence a time key may not equal a value key either.
    Require(keys.insert(event.timeSaveKey).second, row, "시간 세이브 키", "shared with another event");
    Require(keys.insert(event.valueSaveKey).second, row, "값 세이브 키", "shared with another event");
    Require(event.startDate < event.endDate, row, "이벤트 종료 시간", "ends before it starts");
  }
  EXPECT_EQ(kinds.size(), 4u) << "the window has a panel for each kind, and each should be seen";
}

TEST_F(EventContent, SomeEventRunsOnTheRealDateOrTheWindowWouldNotOpen) {
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  // The calendar day at UTC+9: 16:00 UTC on the 1st already counts as the 2nd.
  const text::DateTime today = text::DateTime::FromUnixMilliseconds(now.count()).AddHours(9).Date();
  const auto& events = EventDB::instance().events;
  EXPECT_TRUE(std::ranges::any_of(
      events,
      [&](const GameEvent& event) { return event.startDate <= today && event.endDate > today.AddDays(1); }))
      << "no event runs on " << today.ToStored();
}

TEST_F(EventContent, TheHolidayOffersAndTheBoostSlotsExist) {
  const json::Value settings = content::Settings("events");
  for (const std::string& id : settings["holidayProducts"].AsTexts()) {
    const auto& records = ShopDB::instance().PurchaseProducts;
    const auto record = records.find(id);
    // Stops the test before the end iterator is dereferenced.
    ASSERT_NE(record, records.end()) << id << " is no paid product of the shop";
    EXPECT_TRUE(record->second->available) << id << " is switched off, and the holiday tab would skip it";
  }
  std::set<int> slots;
  for (const char* boost : {"dropRate", "exp", "farmingField"}) {
    const int id = settings["hotTime"][boost].AsInt();
    // An id out of range is never inserted. Three boosts in three slots must fill 0, 1 and 2 once
    // each; 0, 1, 1 fails at the third.
    EXPECT_TRUE(id >= 0 && id < 3 && slots.insert(id).second)
        << boost << " needs a slot of its own in 0 to 2";
  }
}

}  // namespace
}  // namespace game
