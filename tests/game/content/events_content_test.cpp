#include <set>

#include "content_check.h"
#include "game/tables/shop/event_db.h"

// What the event window takes for granted about the event sheet.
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
    Require(keys.insert(event.timeSaveKey).second, row, "시간 세이브 키", "shared with another event");
    Require(keys.insert(event.valueSaveKey).second, row, "값 세이브 키", "shared with another event");
    Require(event.startDate < event.endDate, row, "이벤트 종료 시간", "ends before it starts");
  }
  EXPECT_EQ(kinds.size(), 4u) << "the window has a panel for each kind, and each should be seen";
}

}  // namespace
}  // namespace game
