#pragma once

#include <cstdint>
#include <string>

class QHostAddress;

namespace server {

class Service;

struct ListenOptions {
  std::string address = "127.0.0.1";
  // 0 takes any free port.
  int port = 7420;
  // PEM files: the certificate with its chain, and its key. Any address but loopback needs them.
  std::string certificateFile;
  std::string keyFile;

  // The connections held at once, and those of one address (of IPv6, one /64 network). Behind a proxy, all
  // come from the proxy's.
  int maxConnections = 10'000;
  int maxConnectionsPerAddress = 64;
  // New connections of one address a second, ten seconds' worth at once; one more is closed at once.
  double newConnectionsPerAddress = 10;
  // A connection that has shown no good token this long after it opened is closed.
  int signInSeconds = 60;
  // While a connection's unsent replies and its waiting calls exceed this, its frames are not read, and the
  // system makes its sender wait. One whose unsent replies stay over `closeUnsentBytes` for
  // `closeUnsentSeconds` is closed.
  std::int64_t pauseBytes = 1 << 20;
  std::int64_t closeUnsentBytes = 8 << 20;
  int closeUnsentSeconds = 10;
  // While the unsent replies of all connections together exceed this, a connection that holds some is not
  // read, the calls that only read wait, and a connection whose replies have not moved for a moment is
  // closed; once it has lasted a few seconds, those that hold the most are closed.
  std::int64_t totalUnsentBytes = 128 << 20;
  // While the requests that all connections have sent and the server holds unserved exceed this, whether
  // waiting, read while paused or not yet whole, a connection that holds some is not read, and one whose
  // requests have not moved for a moment is closed.
  std::int64_t totalIncomingBytes = 128 << 20;
  // Meanwhile, an address whose connections hold more than this of requests not yet whole is treated as
  // though each were large: its connections are not read, and one whose request does not move is closed. A
  // household sends a save or two at a time; a single address need not hold many.
  std::int64_t unfinishedBytesPerAddress = 4 << 20;
  // Calls a second, each frame one, of a connection and of an address; and those of them that need no
  // sign-in (or are no call at all). Each may come at once up to ten seconds' worth; beyond, they are refused
  // with 503.
  double callsPerConnection = 30;
  double callsPerAddress = 300;
  double openCallsPerConnection = 20;
  double openCallsPerAddress = 100;
};

// The address by which the bounds know a peer: of IPv6, its /64 network, which is what one subscriber gets.
std::string AddressOf(const QHostAddress& peer);

// Serves `service` over WebSocket until SIGTERM or SIGINT, and prints its URL once it is listening. Needs a
// QCoreApplication, and must be called before any thread is started. Throws when it cannot listen.
void Listen(Service& service, const ListenOptions& options);

}  // namespace server
