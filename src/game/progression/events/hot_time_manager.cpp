/*
 * Keeps three boost records in step with the server's announcements and the clock. A list is asked
 * for on the first frame and then hourly; a row whose title matches a boost goes to HotTimeCheck,
 * which writes the multiple and the period into that boost's record. The first row applied to a
 * boost also starts a routine that compares the period with the device's clock each minute. Both
 * paths write the same `on` flag, so the record is the state they share.
 */
#include "game/progression/events/hot_time_manager.h"

#include "game/shell/server/server_time_manager.h"
#include "platform/backend/announcements.h"
#include "platform/backend/client.h"
#include "platform/content/content.h"
#include "platform/text/number.h"

namespace game {
namespace {

// The announcements asked for, and the seconds between two requests and between two checks.
constexpr int kListed = 3;
constexpr double kRequestSeconds = 3600;
constexpr double kCheckSeconds = 60;
constexpr double kKoreaHours = 9;

// The id is used as an index into `hotTimeCheck`, which has three slots, so the settings must give
// 0, 1 and 2, one to each boost. Any other number throws at `.at`, and of two boosts with the same
// id the second would get no check of its own.
int ConfiguredId(std::string_view boost) { return content::Settings("events")["hotTime"][boost].AsInt(); }

// The text's own time zone: "Z" or an offset after the date.
bool NamesTimeZone(std::string_view text) {
  if (text.ends_with('Z')) return true;
  // A date such as yyyy-mm-dd takes ten characters, and its dashes must not pass for a negative
  // offset, so the search starts after them.
  const std::string_view time = text.size() > 10 ? text.substr(10) : std::string_view();
  return time.find_first_of("+-") != std::string_view::npos;
}

// The device's clock ahead of universal time.
text::TimeSpan DeviceOffset() {
  // On a device set to two hours ahead of universal time, 12:00 in Korea gives 03:00 universal,
  // the local clock says 05:00, and the result is two hours.
  const text::DateTime utc = ServerTimeManager::DeviceTimeInKorea().AddHours(-kKoreaHours);
  return ServerTimeManager::DeviceLocalTime() - utc;
}

}  // namespace

std::optional<text::DateTime> AnnouncedKoreaTime(std::string_view text, text::TimeSpan localOffset) {
  std::optional<text::DateTime> time = text::DateTime::TryParse(text);
  if (!time) return std::nullopt;
  // "03:00" with a Z becomes 12:00 in Korea. The same text without a zone, on a device two hours
  // ahead, is 01:00 universal and becomes 10:00.
  const text::DateTime utc = NamesTimeZone(text) ? *time : *time - localOffset;
  return utc.AddHours(kKoreaHours);
}

HotTimeManager::HotTimeManager()
    : dropRate{.id = ConfiguredId("dropRate")},
      exp{.id = ConfiguredId("exp")},
      farmingField{.id = ConfiguredId("farmingField")} {}

void HotTimeManager::OnFirstFrame() {
  GetHotTime();
  Every(kRequestSeconds, [this] { GetHotTime(); });
}

void HotTimeManager::GetHotTime() {
  backend::Client::instance().Enqueue(backend::GetAnnouncementList(kListed), this,
                                      [this](const backend::Reply& reply) { OnList(reply); });
}

void HotTimeManager::OnList(const backend::Reply& reply) {
  // A failure waits for the next hour.
  if (!reply.IsSuccess()) return;
  // Rows are applied in the order of the list, so when two readable rows carry the same title the
  // later one stands.
  for (const backend::Cell& row : reply.Rows()) {
    const backend::Cell* title = row.Find("title");
    if (!title || !title->IsText()) continue;
    HotTimeInfo* boost = title->AsText() == "드랍율"         ? &dropRate
                         : title->AsText() == "경험치"       ? &exp
                         : title->AsText() == "파밍필드재료" ? &farmingField
                                                             : nullptr;
    if (!boost) continue;
    const backend::Cell* isPublic = row.Find("isPublic");
    // A row whose `isPublic` is missing, is no text or is anything but "y" counts as withdrawn.
    HotTimeCheck(row, isPublic && isPublic->IsText() && isPublic->AsText() == "y", *boost);
  }
}

void HotTimeManager::HotTimeCheck(const backend::Cell& info, bool isPublic, HotTimeInfo& localInfo) {
  const auto textOf = [&info](std::string_view column) -> std::string_view {
    const backend::Cell* cell = info.Find(column);
    return cell && cell->IsText() ? std::string_view(cell->AsText()) : std::string_view();
  };
  if (isPublic) {
    const text::TimeSpan offset = DeviceOffset();
    const std::optional<text::DateTime> start = AnnouncedKoreaTime(textOf("startDate"), offset);
    const std::optional<text::DateTime> end = AnnouncedKoreaTime(textOf("endDate"), offset);
    const std::optional<int> multiple = text::TryParseInt(textOf("content"));
    // A row that cannot be read changes nothing.
    if (!start || !end || !multiple) return;
    // Without the server's time it waits for the next list.
    text::DateTime now;
    // Returning here leaves the record as it was and does not start a check that has not begun.
    if (!IfServerTime([&] { now = ServerTimeManager::instance().GetServerTimeNow(); })) return;
    localInfo.multiple = *multiple;
    localInfo.startDate = *start;
    localInfo.endDate = *end;
    // The end is outside the period: from 12:00 to 14:00, a claim at 12:00 is in force and one at
    // 14:00 is not.
    if (now < *start || now >= *end) {
      localInfo.on = false;
    } else if (localInfo.multiple > 1) {
      localInfo.on = true;
    }
  } else {
    // Withdrawn: its period goes too, so that the minute's check does not switch it on again.
    localInfo.on = false;
    localInfo.startDate = localInfo.endDate = text::DateTime();
  }
  // Started once per slot. Later lists change just the record, which the running routine reads
  // through its reference.
  if (!hotTimeCheck.at(localInfo.id)) HoTtimeCheck(localInfo);
}

void HotTimeManager::HoTtimeCheck(HotTimeInfo& localInfo) {
  hotTimeCheck.at(localInfo.id) = Start(CheckEveryMinute(localInfo));
}

// The routine holds a reference across its waits, so the record must outlive it; here the records
// are members of the manager.
engine::Routine HotTimeManager::CheckEveryMinute(HotTimeInfo& localInfo) {
  while (true) {
    // The device's own clock, in Korea.
    const text::DateTime now = ServerTimeManager::DeviceTimeInKorea();
    // A withdrawn boost has equal start and end, so no moment can pass both comparisons and `on`
    // stays false.
    if (now >= localInfo.startDate && now < localInfo.endDate) {
      if (localInfo.multiple > 1) localInfo.on = true;
    } else {
      localInfo.on = false;
    }
    co_await engine::RealSeconds(kCheckSeconds);
  }
}

}  // namespace game
