#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/iso_time.h"
#include "platform/backend/session.h"
#include "platform/backend/transport.h"
#include "platform/backend/wire.h"

namespace backend {

// Brings each request to exactly one reply. It sends the same frame again until the service answers, and
// answers 408 itself when the time is up. It runs no callback.
class Channel {
 public:
  static constexpr double kResendSeconds = 5;

  // Filled in when the reply is there.
  using Outcome = std::shared_ptr<std::optional<Reply>>;

  Channel(std::unique_ptr<Transport> transport, const std::string& dataFolder,
          std::function<UnixMillis()> deviceClock);

  Outcome Start(Request request);
  // Takes in what has arrived, sends again what is overdue, and gives up on what has timed out.
  void Pump();
  // Blocks until there is something for `Pump` to do, and does it.
  void WaitAndPump();
  // The events that were pushed since the last call.
  std::vector<ServiceFrame> TakeEvents();

  void SetTimeout(double seconds) { timeoutSeconds_ = seconds; }
  Transport& transport() { return *transport_; }
  Session& session() { return session_; }
  const Session& session() const { return session_; }

 private:
  struct Flight {
    std::string id;
    std::string call;
    std::string frame;
    double deadline;
    Outcome outcome;
    double resendAt = 0;
    int connection = 0;
  };

  void Transmit(Flight& flight);
  void Accept(ServiceFrame frame);

  std::unique_ptr<Transport> transport_;
  Session session_;
  std::function<UnixMillis()> deviceClock_;
  double timeoutSeconds_ = 100;
  std::vector<Flight> flights_;
  std::vector<ServiceFrame> events_;
};

}  // namespace backend
