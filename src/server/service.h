#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/call.h"
#include "server/refusal_log.h"
#include "server/stored_reply.h"

namespace server {

// The backend service: a frame in, a frame out. All it knows is in the database, so several can share one.
class Service {
 public:
  // One client's line to the service. Pushes reach it for as long as it is kept.
  struct Connection {
    std::function<void(const std::string& frame)> push;
    // The peer's IP address; empty for a client in the same process.
    std::string address;
    // Whose token it last showed, and which of its tokens that was (`TokenId`).
    AccountId account = 0;
    std::string token;
    // Ends the line; nothing for a client in the same process.
    std::function<void()> close;
    // When the token was last found alive, as a push to it on SQLite checks.
    std::chrono::steady_clock::time_point tokenCheckedAt;
    // For `Workers`: whether a call of this line is being served, and the frames that came after it.
    bool serving = false;
    std::deque<std::string> waiting;
    // Set while the line's replies pile up unread: the next waiting call is not served until it is unset.
    bool paused = false;
  };

  // Whom the failure lines name: the peer's address and the account whose token its line last showed.
  struct Peer {
    std::string address;
    AccountId account = 0;
  };
  // While it lasts, the failure lines that the calling thread writes name `peer`.
  class OnBehalfOf {
   public:
    explicit OnBehalfOf(const Peer& peer);
    ~OnBehalfOf();
    OnBehalfOf(const OnBehalfOf&) = delete;
    OnBehalfOf& operator=(const OnBehalfOf&) = delete;

   private:
    const Peer* previous_;
  };

  // A request read and checked: what a call needs before it reaches the database, which any thread can do.
  struct Decoded {
    std::string frame;
    backend::RequestFrame request;
    // Null when `failure` is the reply.
    const Route* route = nullptr;
    std::string_view callName;
    std::string failure;
    // The address of the connection that sent it.
    std::string address;
    Preparation prepared;
    // Of a call that writes.
    StoredReply::Keys replyKeys;
    bool writes() const { return route != nullptr && route->effect == Route::Effect::Writes; }
    // Whether it has slow work to do before it is served.
    bool hashes() const { return route != nullptr && prepared.slowWork; }
  };

  // What serving one call leaves for the thread of its connection.
  struct Outcome {
    std::string reply;
    // Whose token the call showed, 0 when it was no good; nothing in a call that needs no sign-in.
    std::optional<AccountId> account;
    // Which token that was, when it was good.
    std::string token;
    // On SQLite. On PostgreSQL they reach every server through the database.
    std::vector<Push> pushes;
    // The database failed it, and may have been lost; or it was lost and found again while serving it.
    bool databaseFailed = false;
    bool reconnected = false;
  };

  // Creates or upgrades the schema, and adds what a first start needs.
  explicit Service(Options options);

  std::shared_ptr<Connection> Connect(std::function<void(const std::string& frame)> push);
  // Never throws: whatever the frame holds, the result is a reply.
  std::string Handle(Connection& connection, std::string_view frame);

  // Thread-safe, like `Serve` and `Sweep` given a database of the calling thread's own.
  Decoded Decode(std::string_view frame, std::string address = {}) const;
  // Runs the preparation of the call's route in a read-only transaction on `database`. Should it refuse,
  // `failure` is the reply and `route` is null, unless the request was answered before: it is then left to
  // be answered as it was.
  void Prepare(Database& database, Decoded& call) const;
  // Does the slow work that the preparation left, which may refuse in the same way.
  void DoSlowWork(Decoded& call) const;
  // Serves the call in a transaction of its own on `database`.
  Outcome Serve(Database& database, const Decoded& call) const;
  // Serves the call within the transaction that `database` holds, as though alone: a refusal or a failure
  // undoes only what this call did. A collision, or a transaction that can no longer be trusted, throws.
  // Without `mayBeKept`, the call is known to have no stored reply.
  Outcome ServeWithin(Database& database, const Decoded& call, bool mayBeKept = true) const;
  // The same without a savepoint: whatever refuses or fails the call throws, and the transaction is to be
  // undone. The reply to keep goes to `toStore`, for the caller to store in the same transaction.
  Outcome ServeOrThrow(Database& database, const Decoded& call, bool mayBeKept,
                       std::vector<StoredReply::Sealed>& toStore) const;
  // On the connection's thread, once the call's transaction has committed: files the connection under the
  // account it showed, sends the pushes, and returns the reply. `connection` may have gone meanwhile.
  std::string Settle(Connection* connection, Outcome outcome);
  // Deletes what has expired.
  void Sweep(Database& database) const;
  // A refusal of the frame, read no further than for its id.
  std::string Refuse(std::string_view frame, int status, std::string_view message) const;
  // Whether the frame asks for a call that needs a sign-in, as far as its start tells: not for any other.
  bool NeedsSignIn(std::string_view frame) const;
  // Whether the frame's call writes, as far as its text tells before it is read.
  bool Writes(std::string_view frame) const;
  void LogFailure(const std::string& line) const;
  // A line about `peer`, which is summed up with its others when it has many. `kind` is what the sum tells
  // apart, such as "503 too many calls".
  void LogRefusal(const Peer& peer, std::string_view kind, std::string_view line) const;
  // Writes the sums of the refusals of the last interval, once it is over.
  void FlushRefusals() const { refusals_.Flush(); }
  // The reply to a call whose transaction failed.
  std::string FailureOf(const Decoded& call, const std::exception& error) const;
  // What a call that threw says, with the account that its token had shown.
  Outcome Failed(const Decoded& call, const std::exception& error, std::optional<AccountId> account) const;

  // Sends an event outside any call. Inside one, add to `Call::pushes`.
  void Publish(const Push& push);
  // Runs `work` in a transaction, and sends the pushes that it returns if that commits.
  void CommitAndPush(Database::Mode mode, const std::function<std::vector<Push>()>& work);
  // On PostgreSQL, starts receiving the pushes of all servers. Needs Qt's event loop.
  void ListenForPushes();
  // Listens again if the database was lost since, as a call of this thread would have found.
  void RenewListening();

  Database& database() { return database_; }
  Options& options() { return options_; }
  UnixMillis Now() const { return options_.clock(); }

 private:
  // Runs the call's handler in the transaction that `database` holds, filling in `outcome` as it goes. The
  // reply to keep is stored at once, or added to `toStore`.
  void Run(Database& database, const Decoded& call, Outcome& outcome, bool mayBeKept,
           std::vector<StoredReply::Sealed>* toStore = nullptr) const;
  // Whether a reply to this request is kept: a refusal of its preparation then gives way to that reply, since
  // what was done must be reported as done, whatever the caller's rates say now.
  bool WasAnswered(Database& database, const Decoded& call) const;
  std::string Fail(const std::string& id, std::string_view callName, const Reply& reply,
                   std::string_view detail = {}) const;
  void Deliver(const Push& push);
  // Stops the pushes to the lines that showed the tokens that `revocation` names, or closes all the
  // account's.
  void Revoke(const Push& revocation);
  // On SQLite, where another process may have revoked the token or blocked the account unheard: whether the
  // line's token still holds, asking the database at most once a second.
  bool StillSignedIn(Connection& connection);
  // Unfiles the line: no push reaches it until it shows a good token again.
  static void SignOff(Connection& connection);
  // Files `connection` under the account that it has just shown.
  void Index(Connection& connection);
  void SweepIfDue();

  Options options_;
  Database database_;
  Routes routes_;
  mutable RateLimits rates_;
  // Every line that `Connect` made, and those lines by the account whose token they last showed, so that a
  // push looks only at its own account's. Both may hold lines that have gone, or changed accounts, since.
  std::unordered_map<const Connection*, std::weak_ptr<Connection>> connections_;
  std::unordered_multimap<AccountId, std::weak_ptr<Connection>> byAccount_;
  // Tokens revoked lately, until when they are remembered: a call that showed one before it was revoked, and
  // is settled after, files its line under none.
  std::unordered_map<std::string, UnixMillis> revoked_;
  std::size_t connectionsAtLastSweep_ = 0;
  UnixMillis nextSweep_ = 0;
  mutable RefusalLog refusals_;
};

}  // namespace server
