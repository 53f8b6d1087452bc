#pragma once

#include <string>
#include <vector>

namespace backend {

// Carries frames between a client and the service. It may lose any of them; the client sends again. It also
// keeps the time in which the client measures its time-outs, so that a test never really waits.
class Transport {
 public:
  virtual ~Transport() = default;

  virtual void Send(const std::string& frame) = 0;
  // The frames that have arrived since the last call.
  virtual std::vector<std::string> Receive() = 0;
  // Blocks until a frame has arrived or a connection was made, at most for `seconds`.
  virtual void Wait(double seconds) = 0;
  // A frame of the game has passed.
  virtual void Advance(double /*seconds*/) {}
  // In seconds, from any start.
  virtual double Now() const = 0;
  // Grows with each new connection. What was sent before it is taken as lost.
  virtual int ConnectionCount() const { return 1; }
};

}  // namespace backend
