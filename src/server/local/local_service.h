#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/backend/transport.h"
#include "server/operator.h"
#include "server/service.h"

namespace server {

class Faults;

// The service inside the game's own process: for playing alone, and for tests. Any number of clients can
// share it. Unlike a real server it trusts its clients' stand-in sign-in providers, and publishes the built
// sheets again whenever they have changed.
class LocalService {
 public:
  // Where the game keeps the database.
  static std::string DatabasePath(const std::string& dataFolder);
  static Options ForPlay(const std::string& dataFolder);
  // Nothing waits for the disk or for a password hash, and tokens outlast any jump of the clock.
  static Options ForTests(const std::string& folder);

  explicit LocalService(Options options);

  // A line for the client whose data folder this is. The service and `faults` outlive it.
  std::unique_ptr<backend::Transport> Connect(const std::string& dataFolder, Faults* faults = nullptr);
  std::string Handle(Service::Connection& connection, std::string_view frame);

  // The clock runs on from the new time, at the pace of `Options::clock`.
  void SetTime(UnixMillis time) { clockOffset_ += time - Now(); }
  UnixMillis Now() const { return service_.Now(); }

  Operator Operate() { return Operator(service_); }
  Service& service() { return service_; }

 private:
  Options WithSettableClock(Options options);
  void RepublishChangedSheets();

  UnixMillis clockOffset_ = 0;
  Service service_;
};

}  // namespace server
