#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/iso_time.h"
#include "platform/backend/wire.h"
#include "server/database/database.h"
#include "server/options.h"

namespace server {

using backend::Reply;
using backend::UnixMillis;
namespace status = backend::status;

// An account is known by the moment at which it was made.
using AccountId = UnixMillis;

// Thrown to answer a call with a failure. Whatever the call has written is undone.
struct Refusal : std::runtime_error {
  Refusal(int status, const std::string& message)
      : runtime_error(message), reply(Reply::Failure(status, message)) {}
  Reply reply;
};

// Checked reading of what a caller sent. Anything missing, of another kind or out of range is refused with
// 400.
class Arguments {
 public:
  static constexpr std::size_t kDefaultMaxBytes = 256;

  explicit Arguments(const json::Value& values) : values_(values) {}

  bool Has(std::string_view name) const { return values_.Has(name); }
  // Not empty, and without control characters.
  const std::string& Text(std::string_view name, std::size_t maxBytes = kDefaultMaxBytes) const;
  // The same, but it may be empty.
  const std::string& TextOrEmpty(std::string_view name, std::size_t maxBytes = kDefaultMaxBytes) const;
  int Int(std::string_view name, int lowest, int highest) const;
  std::int64_t Long(std::string_view name, std::int64_t lowest, std::int64_t highest) const;
  bool Bool(std::string_view name) const;
  // The id of an account or a row.
  UnixMillis Id(std::string_view name) const;
  // An object, nested no deeper than a reply can carry.
  const json::Value& Object(std::string_view name) const;
  const std::vector<json::Value>& List(std::string_view name, int maxItems) const;

 private:
  const json::Value& values_;
};

// An event for the devices on which an account is signed in.
struct Push {
  AccountId account;
  std::string event;
  json::Value body = json::Object();
};

class RateLimits;

// What a call's route works out before its transaction, off the writer.
struct Preparation {
  // What takes long, such as hashing a password: done after the rest, on a thread that holds up no other
  // call. It may refuse the call, and leaves what it found here.
  std::function<void(Preparation&)> slowWork;
  // A password's hash: of a new password, or the one kept that a password was found to match.
  std::string passwordHash;
};

// One call being served, inside its transaction; or being prepared, inside a read-only one.
struct Call {
  Database& database;
  const Options& options;
  Arguments args;
  UnixMillis now;
  std::string clientDate;
  // The caller's IP address; empty for a client in the same process.
  std::string_view address;
  // The caller, whose token has been checked; 0 in a call that needs no sign-in.
  AccountId account = 0;
  // Sent once the transaction has committed.
  std::vector<Push> pushes;
  // What the route's preparation found.
  Preparation prepared;
  // What this server has counted of sign-ins and wrong passwords.
  RateLimits* rates = nullptr;
};

struct Route {
  enum class Access { Anyone, SignedIn };
  // A call that writes takes effect once however often it is sent.
  enum class Effect { Reads, Writes };

  Access access;
  Effect effect;
  Reply (*handler)(Call&);
  // Runs before the handler, off the writer, and reads with one statement at most. It may refuse the call,
  // which then never reaches the writer, or leave slow work for before the handler.
  void (*prepare)(Call&) = nullptr;
};

// By call name.
using Routes = std::map<std::string, Route, std::less<>>;

inline Reply Ok(json::Value body) { return {.body = std::move(body)}; }
inline Reply NoContent() { return {.status = status::kNoContent}; }

// An id for a new record: the present, or just past the ids that were given out ahead of it. `newestBetween`
// selects the highest id between its two parameters.
UnixMillis NewId(Call& call, const char* newestBetween);

}  // namespace server
