#include "game/shell/server/korea_time.h"

#include "platform/backend/reply.h"

namespace game {

text::DateTime InKorea(text::DateTime utc) {
  constexpr int kHoursAhead = 9;
  return utc.AddHours(kHoursAhead);
}

text::DateTime KoreaTimeOf(const backend::Reply& time) {
  if (!time.IsSuccess()) throw std::runtime_error("the server gave no time: " + time.ToString());
  return InKorea(text::DateTime::Parse(time.body["utcTime"].AsText()));
}

}  // namespace game
