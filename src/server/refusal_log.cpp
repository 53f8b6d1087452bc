/*
 * Passes lines on to the given writer until an address or the interval has used up its budget,
 * then counts the rest by kind. There is no timer: an interval ends when a later Write with an
 * address, or a Flush, finds the clock at or past its end. That call writes the counts and clears
 * them.
 */
#include "server/refusal_log.h"

#include <fmt/core.h>

namespace server {
namespace {

constexpr std::size_t kKindsPerAddress = 4;
constexpr std::string_view kOtherKinds = "other";

}  // namespace

RefusalLog::RefusalLog(std::function<void(const std::string&)> write,
                       std::function<backend::UnixMillis()> clock, backend::UnixMillis interval)
    : write_(std::move(write)), clock_(std::move(clock)), interval_(interval) {}

void RefusalLog::Write(const std::string& address, std::string_view kind, const std::string& line) {
  if (!write_) return;
  if (address.empty()) return write_(line);
  const std::lock_guard lock(mutex_);
  const backend::UnixMillis now = clock_();
  // Must come before the lookup, as the flush clears the map that `counts` refers into.
  if (now >= intervalEnd_) FlushLocked(now);
  Counts& counts = byAddress_[address];
  if (counts.written < kLinesPerAddress && written_ < kLinesPerInterval) {
    ++counts.written;
    ++written_;
    return write_(line);
  }
  ++counts.held;
  const auto known = counts.kinds.find(kind);
  if (known != counts.kinds.end()) {
    ++known->second;
  } else {
    // At most five entries: once four kinds are known, a fifth and a sixth both count under the
    // shared name.
    ++counts.kinds[std::string(counts.kinds.size() < kKindsPerAddress ? kind : kOtherKinds)];
  }
}

void RefusalLog::Flush() {
  const std::lock_guard lock(mutex_);
  if (const backend::UnixMillis now = clock_(); now >= intervalEnd_) FlushLocked(now);
}

void RefusalLog::FlushLocked(backend::UnixMillis now) {
  const std::string time = backend::ToIsoTime(now);
  const double seconds = static_cast<double>(interval_) / backend::kSecond;
  int lines = 0, otherAddresses = 0, otherHeld = 0;
  for (const auto& [address, counts] : byAddress_) {
    if (counts.held == 0) continue;
    // Addresses past the bound, in key order and not by count, are only summed.
    if (lines == kLinesPerInterval) {
      ++otherAddresses;
      otherHeld += counts.held;
      continue;
    }
    std::string kinds;
    for (const auto& [kind, count] : counts.kinds)
      kinds += fmt::format("{}{} × {}", kinds.empty() ? "" : ", ", count, kind);
    write_(fmt::format("{} {}: {} more in the last {:g} s ({})", time, address, counts.held, seconds, kinds));
    ++lines;
  }
  if (otherAddresses > 0) {
    write_(fmt::format("{} {} more in the last {:g} s, from {} other addresses", time, otherHeld, seconds,
                       otherAddresses));
  }
  byAddress_.clear();
  written_ = 0;
  intervalEnd_ = now + interval_;
}

}  // namespace server
