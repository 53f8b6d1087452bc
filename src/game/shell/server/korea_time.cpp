/*
 * Turns the backend's UTC time reply into Korean time, or into an exception that carries a failed
 * reply.
 */
#include "game/shell/server/korea_time.h"

#include <optional>

#include "platform/backend/reply.h"
#include "platform/json/value.h"

namespace game {

ServerTimeUnavailable::ServerTimeUnavailable(backend::Reply failed)
    : std::runtime_error("the server gave no time: " + failed.ToString()), reply(std::move(failed)) {}

text::DateTime InKorea(text::DateTime utc) {
  // Korea keeps no summer time: 16:30 UTC is 01:30 the next day.
  constexpr int kHoursAhead = 9;
  return utc.AddHours(kHoursAhead);
}

text::DateTime KoreaTimeOf(const backend::Reply& time) {
  if (!time.IsSuccess()) throw ServerTimeUnavailable(time);
  const json::Value* utc = time.body.Find("utcTime");
  const std::optional<text::DateTime> read =
      utc && utc->IsText() ? text::DateTime::TryParse(utc->AsText()) : std::nullopt;
  // The reply itself was a success, so a failure is made up for those who handle the exception.
  if (!read) {
    throw ServerTimeUnavailable(
        backend::Reply::Failure(backend::status::kServerError, "the time does not read: " + time.ToString()));
  }
  return InKorea(*read);
}

}  // namespace game
