#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Hostile clients: many connections of one thread, each a socket of its own that speaks WebSocket by hand,
// from an address of loopback that it is given, so that the server counts them apart from the honest player.
// They can do what no polite client does: stop reading, or send frames that are no call at all.
namespace siege {

using Clock = std::chrono::steady_clock;

class Swarm;

// What one connection does. Each callback is optional.
struct Behaviour {
  // Once the upgrade to WebSocket is answered.
  std::function<void(Swarm&, int peer)> opened;
  // Each whole message from the server.
  std::function<void(Swarm&, int peer, std::string_view message)> message;
  // When all that was queued has been written.
  std::function<void(Swarm&, int peer)> drained;
  // Whether it reads what the server sends once it is open.
  bool reads = true;
};

class Swarm {
 public:
  Swarm(std::string host, int port);
  ~Swarm();
  Swarm(const Swarm&) = delete;

  // Opens a connection from `fromAddress`; when the server closes it, it is opened again. Returns its number,
  // which it keeps across those openings.
  int Open(const std::string& fromAddress, Behaviour behaviour);
  // Queues one binary message, or raw bytes that the connection writes as they stand.
  void Send(int peer, std::string_view message);
  void SendRaw(int peer, std::string_view bytes);
  // How much the connection has queued and not yet written.
  std::size_t Queued(int peer) const;
  bool IsOpen(int peer) const;

  // Runs until `until`, or until `keepGoing` says no, then closes every connection.
  void Run(Clock::time_point until, const std::function<bool()>& keepGoing);

  // Counts over the whole run.
  int openings = 0;
  int closings = 0;
  int failedOpenings = 0;
  std::int64_t bytesRead = 0;

 private:
  struct Peer;
  void Connect(int peer);
  void Watch(int peer);
  void Drop(int peer);
  void Write(int peer);
  void Read(int peer);
  void Parse(int peer);

  std::string host_;
  int port_;
  std::string upgrade_;
  int poller_;
  std::vector<std::unique_ptr<Peer>> peers_;
  // Closed connections, by when they are opened again.
  std::multimap<Clock::time_point, int> reopening_;
};

// The bytes of one binary frame from a client, masked as a client must.
std::string ClientFrame(std::string_view payload, unsigned char opcode = 0x2);

}  // namespace siege
