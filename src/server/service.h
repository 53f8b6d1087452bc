#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/call.h"

namespace server {

// The backend service: a frame in, a frame out. All it knows is in the database, so several can share one.
class Service {
 public:
  // One client's line to the service. Pushes reach it for as long as it is kept.
  struct Connection {
    std::function<void(const std::string& frame)> push;
    // Whose token it last showed.
    AccountId account = 0;
  };

  // Creates or upgrades the schema, and adds what a first start needs.
  explicit Service(Options options);

  std::shared_ptr<Connection> Connect(std::function<void(const std::string& frame)> push);
  // Never throws: whatever the frame holds, the result is a reply.
  std::string Handle(Connection& connection, std::string_view frame);

  // Sends an event outside any call. Inside one, add to `Call::pushes`.
  void Publish(const Push& push);
  // On PostgreSQL, starts receiving the pushes of all servers. Needs Qt's event loop.
  void ListenForPushes();

  Database& database() { return database_; }
  Options& options() { return options_; }
  UnixMillis Now() const { return options_.clock(); }

 private:
  std::string Serve(Connection& connection, const Route& route, const backend::RequestFrame& request,
                    std::string_view frame);
  std::string Fail(const std::string& id, std::string_view callName, const Reply& reply,
                   std::string_view detail = {}) const;
  // Runs `work` in a transaction, and sends the pushes that it returns if that commits.
  void CommitAndPush(Database::Mode mode, const std::function<std::vector<Push>()>& work);
  void Deliver(const Push& push);
  // Files `connection` under the account that it has just shown.
  void Index(Connection& connection);
  void SweepIfDue();

  Options options_;
  Database database_;
  Routes routes_;
  // Every line that `Connect` made, and those lines by the account whose token they last showed, so that a
  // push looks only at its own account's. Both may hold lines that have gone, or changed accounts, since.
  std::unordered_map<const Connection*, std::weak_ptr<Connection>> connections_;
  std::unordered_multimap<AccountId, std::weak_ptr<Connection>> byAccount_;
  std::size_t connectionsAtLastSweep_ = 0;
  UnixMillis nextSweep_ = 0;
};

}  // namespace server
