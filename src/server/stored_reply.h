#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/backend/iso_time.h"

namespace server {

class Database;

// The reply that a writing request was given, kept so that the same request sent again gets it without taking
// effect twice. Replies can hold tokens, so each is encrypted with a key that only the request's own text
// yields.
class StoredReply {
 public:
  // What a request's text yields: the key of its reply, and the hash under which the reply is kept.
  struct Keys {
    std::string key, requestHash;
    static Keys Of(std::string_view requestFrame);
  };

  StoredReply(Database& database, Keys keys);
  StoredReply(Database& database, std::string_view requestFrame)
      : StoredReply(database, Keys::Of(requestFrame)) {}

  // A reply sealed for keeping, to be written with others in one statement.
  struct Sealed {
    std::string requestHash, sealed;
    backend::UnixMillis expiresAt;
  };

  std::optional<std::string> Load() const;
  void Store(std::string_view replyFrame, backend::UnixMillis now) const;
  Sealed Seal(std::string_view replyFrame, backend::UnixMillis now) const;
  static void StoreAll(Database& database, const std::vector<Sealed>& replies);

  static void DeleteExpired(Database& database, backend::UnixMillis now);
  // Of these hashes, those under which a reply is kept, in one statement.
  static std::unordered_set<std::string> Kept(Database& database, const std::vector<std::string>& hashes);

 private:
  Database& database_;
  std::string key_;
  std::string requestHash_;
};

}  // namespace server
