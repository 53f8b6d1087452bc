/*
 * Fills the event list from its sheet and joins each row with the progress saved in the account
 * file. A row is read first, since it supplies the save keys, then its claim date and claim count
 * are loaded under them. The event manager is started last, when the list is complete. The two
 * save methods write back under the same keys.
 */
#include "game/tables/shop/event_db.h"

#include "game/progression/events/event_manager.h"
#include "game/save/data_manager.h"
#include "game/tables/csv_reader.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr int kMostRewards = 14;

// A cell that does not parse raises a SheetError naming the cell; no default date takes its place.
text::DateTime ReadDate(const SheetRow& row, std::string_view column) {
  if (const auto date = text::DateTime::TryParse(row.Text(column))) return *date;
  row.Fail(column, row.Text(column) + " is not a date");
}

void Read(GameEvent& event, const SheetRow& row) {
  event.id = row.index();
  event.name = row.Localized("이벤트 이름");
  event.localizeKey = row.Text("이벤트 이름");
  event.startDate = ReadDate(row, "이벤트 시작 시간");
  event.endDate = ReadDate(row, "이벤트 종료 시간");
  event.background = row.Resource("", "이벤트 이미지");
  event.eventType = row.Enum<GameEventType>("이벤트 타입");
  event.type = row.Enum<CountType>("타입");
  event.startLevel = row.Int("시작 레벨");
  event.standardLevel = row.Int("레벨 기준");
  for (int number = 1; number <= kMostRewards; ++number) {
    const std::string column = fmt::format("보상_{}", number);
    // The first "없음" ends the list, so a reward in a later column is not read. A cell such as
    // 다이아_100 gives the type from part 0 and the count 100 from part 1.
    if (row.IsNone(column)) break;
    const Entry reward = row.Parts(column, '_');
    event.rewards.push_back({reward.Enum<EtcItems>(0), reward.Int(1)});
  }
  event.timeSaveKey = row.Text("시간 세이브 키");
  event.valueSaveKey = row.Text("값 세이브 키");
}

}  // namespace

void GameEvent::TimeSave() const { storage::Save(DataManager::instance().familySaveFile, timeSaveKey, time); }

void GameEvent::ValueSave() const {
  storage::Save(DataManager::instance().familySaveFile, valueSaveKey, value);
}

void EventDB::OnFirstFrame() {
  const std::string& file = DataManager::instance().familySaveFile;
  LoadTable(directory, events, [&file](GameEvent& event, const SheetRow& row) {
    Read(event, row);
    // For this type `time` and `value` keep their defaults, whatever is stored under the keys.
    if (event.eventType == GameEventType::누적결제) return;
    event.time = storage::Load(file, event.timeSaveKey, text::DateTime());
    event.value = storage::Load(file, event.valueSaveKey, 0);
  });
  EventManager::instance().Initialized();
}

}  // namespace game
