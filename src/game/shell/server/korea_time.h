#pragma once

#include <stdexcept>

#include "platform/backend/reply.h"
#include "platform/text/date_time.h"

// The server keeps its times in UTC, and the game lives by the time in Korea.
namespace game {

// The server gave no time, or one that does not read. It carries the failed reply, for the central handling
// of failures.
class ServerTimeUnavailable : public std::runtime_error {
 public:
  explicit ServerTimeUnavailable(backend::Reply failed);

  const backend::Reply reply;
};

text::DateTime InKorea(text::DateTime utc);
// Reads the reply to a time request. Throws `ServerTimeUnavailable` for a failed one, and for one whose time
// does not read.
text::DateTime KoreaTimeOf(const backend::Reply& time);

}  // namespace game
