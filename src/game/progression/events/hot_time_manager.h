#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/engine/object.h"
#include "platform/text/date_time.h"

namespace backend {
class Cell;
struct Reply;
}  // namespace backend

namespace game {

// A date of the event list in Korea time. The text names its time zone; one that does not is in the device's,
// which lies `localOffset` ahead of universal time. Nothing when it is no date.
std::optional<text::DateTime> AnnouncedKoreaTime(std::string_view text, text::TimeSpan localOffset);

// The boosts that the server announces for a while: the drop rate, the experience and the farming field's
// materials. It asks for the announcements every hour and checks each boost's period every minute. Nothing
// applies the boosts yet; these records are where the drops, the experience and the farming field would read
// them.
class HotTimeManager : public engine::Component {
 public:
  struct HotTimeInfo {
    // Its slot in `hotTimeCheck`.
    int id = 0;
    bool on = false;
    int multiple = 0;
    // In Korea time; in force from the start up to the end. Both "never" while nothing is announced.
    text::DateTime startDate;
    text::DateTime endDate;
  };

  HotTimeManager();

  void GetHotTime();
  // Applies one announcement to a boost.
  void HotTimeCheck(const backend::Cell& info, bool isPublic, HotTimeInfo& localInfo);
  // Starts the boost's check of every minute.
  void HoTtimeCheck(HotTimeInfo& localInfo);

  HotTimeInfo dropRate, exp, farmingField;
  std::array<engine::RoutineHandle, 3> hotTimeCheck;

 private:
  void OnFirstFrame() override;
  void OnList(const backend::Reply& reply);
  engine::Routine CheckEveryMinute(HotTimeInfo& localInfo);
};

}  // namespace game
