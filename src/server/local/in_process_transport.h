#pragma once

#include <map>
#include <memory>
#include <set>

#include "platform/backend/transport.h"
#include "server/service.h"

namespace server {

class Faults;
class LocalService;

// Hands each frame straight to a service in the same process. The reply is there at the next step of the
// game, or at once for a caller that blocks. Its time is simulated: waiting takes none.
class InProcessTransport final : public backend::Transport {
 public:
  // Both outlive it. `faults` may be null.
  InProcessTransport(LocalService& service, Faults* faults);

  void Send(const std::string& frame) override;
  std::vector<std::string> Receive() override;
  void Wait(double seconds) override;
  void Advance(double seconds) override { now_ += seconds; }
  double Now() const override { return now_; }

 private:
  void Post(std::string frame, double delaySeconds);

  LocalService& service_;
  Faults* faults_;
  std::shared_ptr<Service::Connection> connection_;
  double now_ = 0;
  // By time of arrival.
  std::multimap<double, std::string> underway_;
  // The requests whose replies are delayed: a second try must not overtake those.
  std::set<std::string> delayed_;
};

}  // namespace server
