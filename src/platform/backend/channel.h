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
//
// A token refresh that timed out may still have taken effect, and then the service has turned the tokens
// over. So the next refresh with the same token is that very frame once more, which the service answers as it
// answered the first; and a reply to it that comes after its time-out is still taken in.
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
    // What a refresh sends; empty for any other call.
    std::string refreshToken;
  };
  struct UnansweredRefresh {
    std::string id, frame, refreshToken;
  };

  void Transmit(Flight& flight);
  void Accept(ServiceFrame frame);
  // The frame of the refresh that timed out, for this refresh of the same token.
  const UnansweredRefresh* SameRefresh(const Request& request);

  std::unique_ptr<Transport> transport_;
  Session session_;
  std::function<UnixMillis()> deviceClock_;
  double timeoutSeconds_ = 100;
  std::vector<Flight> flights_;
  std::optional<UnansweredRefresh> unansweredRefresh_;
  std::vector<ServiceFrame> events_;
};

}  // namespace backend
