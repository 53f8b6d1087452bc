#include "game/shell/server/korea_time.h"

#include "platform/backend/reply.h"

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

}  // namespace game
