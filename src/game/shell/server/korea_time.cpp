#include "game/shell/server/korea_time.h"

#include "platform/backend/reply.h"
#include "platform/json/value.h"
#include "platform/text/number.h"

namespace game {

ServerTimeUnavailable::ServerTimeUnavailable(backend::Reply failed)
    : std::runtime_error("the server gave no time: " + failed.ToString()), reply(std::move(failed)) {}

text::DateTime InKorea(text::DateTime utc) {
  constexpr int kHoursAhead = 9;
  return utc.AddHours(kHoursAhead);
}

text::DateTime KoreaTimeOf(const backend::Reply& time) {
  if (!time.IsSuccess()) throw ServerTimeUnavailable(time);
  return InKorea(text::DateTime::Parse(time.body["utcTime"].AsText()));
}

std::optional<text::DateTime> ReadKoreaTime(const backend::Reply& time) {
  try {
    return KoreaTimeOf(time);
  } catch (const json::Error&) {
    return std::nullopt;
  } catch (const text::FormatError&) {
    return std::nullopt;
  }
}

}  // namespace game
