#pragma once

#include <string>

namespace server {

class Service;

struct ListenOptions {
  std::string address = "127.0.0.1";
  // 0 takes any free port.
  int port = 7420;
  // PEM files: the certificate with its chain, and its key. Any address but loopback needs them.
  std::string certificateFile;
  std::string keyFile;
};

// Serves `service` over WebSocket until SIGTERM or SIGINT, and prints its URL once it is listening. Needs a
// QCoreApplication, and must be called before any thread is started. Throws when it cannot listen.
void Listen(Service& service, const ListenOptions& options);

}  // namespace server
