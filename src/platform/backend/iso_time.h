#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

// Milliseconds since 1970-01-01 00:00 UTC.
using UnixMillis = std::int64_t;

inline constexpr UnixMillis kSecond = 1000;
inline constexpr UnixMillis kMinute = 60 * kSecond;
inline constexpr UnixMillis kHour = 60 * kMinute;
inline constexpr UnixMillis kDay = 24 * kHour;

UnixMillis SystemTime();

// "2024-03-01T16:30:00.000Z": the form of every time, row id and account id that the service gives out.
std::string ToIsoTime(UnixMillis time);
// Empty for any text but that form.
std::optional<UnixMillis> FromIsoTime(std::string_view text);

}  // namespace backend
