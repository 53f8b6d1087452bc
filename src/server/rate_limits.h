#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/backend/iso_time.h"

namespace server {

// How often something may happen: `count` times at once, and again as often in each `period`.
struct Rate {
  int count;
  backend::UnixMillis period;
};

// Token buckets by key, shared by the threads of one server. A bucket that has filled up again is forgotten,
// so what they hold grows with the keys seen in the last period, not with all keys ever seen.
class RateLimits {
 public:
  // Takes one from the bucket of `key`, and says whether there was one to take.
  bool Take(std::string_view key, const Rate& rate, backend::UnixMillis now);
  // Puts back one that was taken for what turned out not to count.
  void GiveBack(std::string_view key, const Rate& rate, backend::UnixMillis now);

 private:
  struct Bucket {
    double tokens;
    backend::UnixMillis at;
  };
  // Fills the bucket up to `now`.
  Bucket& Refilled(std::string_view key, const Rate& rate, backend::UnixMillis now);
  void ForgetFull(backend::UnixMillis now);

  std::mutex mutex_;
  // Each key starts with the name of its rate, so that one key serves one rate.
  std::unordered_map<std::string, Bucket> buckets_;
  // The longest period seen: a bucket untouched for that long is full.
  backend::UnixMillis longestPeriod_ = 0;
  backend::UnixMillis nextForget_ = 0;
};

}  // namespace server
