/*
 * Keeps a token bucket per key that is refilled only when touched, in proportion to the time
 * passed, while the public calls hold the mutex that the private helpers rely on.
 */
#include "server/rate_limits.h"

#include <algorithm>

namespace server {
namespace {

constexpr backend::UnixMillis kForgetInterval = backend::kMinute;

}  // namespace

RateLimits::Bucket& RateLimits::Refilled(std::string_view key, const Rate& rate, backend::UnixMillis now) {
  longestPeriod_ = std::max(longestPeriod_, rate.period);
  const auto [found, isNew] = buckets_.try_emplace(std::string(key), Bucket{double(rate.count), now});
  Bucket& bucket = found->second;
  // A clock that stands still or steps back refills nothing. With a count of 10 and a period of
  // 60000, 15000 ms add 2.5 tokens, and the fraction is kept.
  if (!isNew && now > bucket.at) {
    const double periods = double(now - bucket.at) / double(std::max<backend::UnixMillis>(rate.period, 1));
    const double refill = periods * rate.count;
    bucket.tokens = std::min(double(rate.count), bucket.tokens + refill);
    bucket.at = now;
  }
  return bucket;
}

bool RateLimits::Take(std::string_view key, const Rate& rate, backend::UnixMillis now) {
  const std::lock_guard lock(mutex_);
  ForgetFull(now);
  Bucket& bucket = Refilled(key, rate, now);
  if (bucket.tokens < 1) return false;
  bucket.tokens -= 1;
  return true;
}

void RateLimits::GiveBack(std::string_view key, const Rate& rate, backend::UnixMillis now) {
  const std::lock_guard lock(mutex_);
  Bucket& bucket = Refilled(key, rate, now);
  bucket.tokens = std::min(double(rate.count), bucket.tokens + 1);
}

void RateLimits::ForgetFull(backend::UnixMillis now) {
  if (now < nextForget_) return;
  nextForget_ = now + kForgetInterval;
  // Dropping a full bucket loses nothing, since the next use of its key makes one that starts
  // full.
  std::erase_if(buckets_, [&](const auto& known) { return now - known.second.at >= longestPeriod_; });
}

}  // namespace server
