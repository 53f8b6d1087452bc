#pragma once

#include <string>
#include <vector>

#include "game/tables/item_count.h"
#include "game/tables/table_setting.h"
#include "platform/engine/object.h"
#include "platform/text/date_time.h"

namespace game {

// One event, with the account's progress in it.
struct GameEvent {
  // The row's index.
  int id = 0;
  std::string name;
  std::string localizeKey;
  text::DateTime startDate;
  text::DateTime endDate;
  // Empty for none.
  std::string background;
  GameEventType eventType{};
  CountType type{};
  // Where the levels or amounts that earn its rewards begin, and how far apart they lie.
  int startLevel = 0;
  int standardLevel = 0;
  std::vector<Etcitem_Info> rewards;
  std::string timeSaveKey;
  std::string valueSaveKey;

  // The day of the last claim, and the number of rewards claimed. A cumulative purchase uses neither: its
  // claimed steps are those of the account's payment record.
  text::DateTime time;
  int value = 0;

  // Write `time` and `value` to the account under the row's keys.
  void TimeSave() const;
  void ValueSave() const;
};

// The event table. It loads on its first frame, and then builds the event window.
class EventDB : public engine::Manager<EventDB> {
 public:
  std::string directory = TableSetting("EventDB", "directory");
  // By event id.
  std::vector<GameEvent> events;

 private:
  void OnFirstFrame() override;
};

}  // namespace game
