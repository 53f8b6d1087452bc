#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/iso_time.h"

namespace server {

class Database;

// The reply that a writing request was given, kept so that the same request sent again gets it without taking
// effect twice. Replies can hold tokens, so each is encrypted with a key that only the request's own text
// yields.
class StoredReply {
 public:
  StoredReply(Database& database, std::string_view requestFrame);

  std::optional<std::string> Load() const;
  void Store(std::string_view replyFrame, backend::UnixMillis now) const;

  static void DeleteExpired(Database& database, backend::UnixMillis now);

 private:
  Database& database_;
  std::string key_;
  std::string requestHash_;
};

}  // namespace server
