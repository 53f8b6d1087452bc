#pragma once

#include "platform/text/date_time.h"

namespace backend {
struct Reply;
}

// The server keeps its times in UTC, and the game lives by the time in Korea.
namespace game {

text::DateTime InKorea(text::DateTime utc);
// Reads the reply to a time request. Throws for a failed one.
text::DateTime KoreaTimeOf(const backend::Reply& time);

}  // namespace game
