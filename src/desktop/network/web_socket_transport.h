#pragma once

#include <memory>
#include <string>

#include "platform/backend/transport.h"

namespace desktop {

struct ServerAddress {
  // wss://host:port. Plain ws:// is accepted for this machine only, since tokens travel over it.
  std::string url;
  // A PEM file of authorities to trust besides the system's; may be empty.
  std::string authorityFile;
};

// The line to a hearthline-server. It connects, and connects again, by itself. The socket lives on a thread
// of its own, so a caller can block on it without running the window's event loop. Needs a QCoreApplication.
class WebSocketTransport final : public backend::Transport {
 public:
  // Throws for an address that cannot be used.
  explicit WebSocketTransport(const ServerAddress& address);
  ~WebSocketTransport() override;

  void Send(const std::string& frame) override;
  std::vector<std::string> Receive() override;
  void Wait(double seconds) override;
  double Now() const override;
  int ConnectionCount() const override;

 private:
  struct Inbox;
  class Link;

  std::unique_ptr<Inbox> inbox_;
  std::unique_ptr<Link> link_;
};

}  // namespace desktop
