#include "siege/swarm.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace siege {
namespace {

// A connection that the server closed is opened again after this.
constexpr auto kReopenDelay = std::chrono::milliseconds(100);
constexpr std::size_t kReadBytes = 64 << 10;
// Reads of one connection in a turn, so that one busy connection does not starve the others.
constexpr int kReadsPerTurn = 4;

sockaddr_in AddressOf(const std::string& host, int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1)
    throw std::runtime_error("not an IPv4 address: " + host);
  return address;
}

}  // namespace

std::string ClientFrame(std::string_view payload, unsigned char opcode) {
  std::string frame;
  frame.reserve(payload.size() + 14);
  frame += static_cast<char>(0x80 | opcode);
  const std::size_t size = payload.size();
  // Masked, with a key of zeros: the payload stays as it is.
  if (size < 126) {
    frame += static_cast<char>(0x80 | size);
  } else if (size < (1 << 16)) {
    frame += static_cast<char>(0x80 | 126);
    frame += static_cast<char>(size >> 8);
    frame += static_cast<char>(size & 0xff);
  } else {
    frame += static_cast<char>(0x80 | 127);
    for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>((size >> shift) & 0xff);
  }
  frame.append(4, '\0');
  frame += payload;
  return frame;
}

struct Swarm::Peer {
  enum class State { Waiting, Connecting, Upgrading, Open };
  std::string from;
  Behaviour behaviour;
  State state = State::Waiting;
  int socket = -1;
  std::uint32_t watched = 0;
  std::string out;
  std::size_t written = 0;
  std::string in;
  std::string message;
};

Swarm::Swarm(std::string host, int port)
    : host_(std::move(host)),
      port_(port),
      upgrade_(fmt::format("GET / HTTP/1.1\r\nHost: {}:{}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                           "Sec-WebSocket-Key: c2llZ2Ugb2YgdGhlIGxpbmU=\r\nSec-WebSocket-Version: 13\r\n\r\n",
                           host_, port_)),
      poller_(epoll_create1(EPOLL_CLOEXEC)) {
  if (poller_ < 0) throw std::runtime_error("cannot make an epoll");
}

Swarm::~Swarm() {
  for (int peer = 0; peer < std::ssize(peers_); ++peer) {
    if (peers_[peer]->socket >= 0) close(peers_[peer]->socket);
  }
  close(poller_);
}

int Swarm::Open(const std::string& fromAddress, Behaviour behaviour) {
  peers_.push_back(std::make_unique<Peer>(Peer{.from = fromAddress, .behaviour = std::move(behaviour)}));
  const int peer = static_cast<int>(peers_.size()) - 1;
  Connect(peer);
  return peer;
}

void Swarm::Connect(int index) {
  Peer& peer = *peers_[index];
  peer.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (peer.socket < 0) throw std::runtime_error(fmt::format("cannot open a socket: {}", strerror(errno)));
  const sockaddr_in from = AddressOf(peer.from, 0), to = AddressOf(host_, port_);
  if (bind(peer.socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0)
    throw std::runtime_error(fmt::format("cannot bind to {}: {}", peer.from, strerror(errno)));
  if (connect(peer.socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS) {
    ++failedOpenings;
    Drop(index);
    return;
  }
  peer.state = Peer::State::Connecting;
  peer.watched = 0;
  peer.out.clear();
  peer.written = 0;
  peer.in.clear();
  peer.message.clear();
  epoll_event event{.events = 0, .data = {.u32 = static_cast<std::uint32_t>(index)}};
  epoll_ctl(poller_, EPOLL_CTL_ADD, peer.socket, &event);
  Watch(index);
}

void Swarm::Watch(int index) {
  Peer& peer = *peers_[index];
  std::uint32_t events = EPOLLRDHUP;
  if (peer.state == Peer::State::Connecting || peer.written < peer.out.size()) events |= EPOLLOUT;
  if (peer.state == Peer::State::Upgrading || (peer.state == Peer::State::Open && peer.behaviour.reads))
    events |= EPOLLIN;
  if (events == peer.watched) return;
  epoll_event event{.events = events, .data = {.u32 = static_cast<std::uint32_t>(index)}};
  epoll_ctl(poller_, EPOLL_CTL_MOD, peer.socket, &event);
  peer.watched = events;
}

void Swarm::Drop(int index) {
  Peer& peer = *peers_[index];
  if (peer.socket >= 0) close(peer.socket);
  if (peer.state == Peer::State::Open) ++closings;
  peer.socket = -1;
  peer.state = Peer::State::Waiting;
  reopening_.emplace(Clock::now() + kReopenDelay, index);
}

void Swarm::Send(int peer, std::string_view message) { SendRaw(peer, ClientFrame(message)); }

void Swarm::SendRaw(int index, std::string_view bytes) {
  Peer& peer = *peers_[index];
  if (peer.socket < 0) return;
  if (peer.written == peer.out.size()) {
    peer.out.clear();
    peer.written = 0;
  }
  peer.out += bytes;
  Watch(index);
}

std::size_t Swarm::Queued(int peer) const { return peers_[peer]->out.size() - peers_[peer]->written; }

bool Swarm::IsOpen(int peer) const { return peers_[peer]->state == Peer::State::Open; }

void Swarm::Write(int index) {
  Peer& peer = *peers_[index];
  if (peer.state == Peer::State::Connecting) {
    int error = 0;
    socklen_t size = sizeof error;
    getsockopt(peer.socket, SOL_SOCKET, SO_ERROR, &error, &size);
    if (error != 0) {
      ++failedOpenings;
      return Drop(index);
    }
    peer.state = Peer::State::Upgrading;
    peer.out = upgrade_;
    peer.written = 0;
  }
  while (peer.written < peer.out.size()) {
    const ssize_t sent =
        send(peer.socket, peer.out.data() + peer.written, peer.out.size() - peer.written, MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) break;
      return Drop(index);
    }
    peer.written += sent;
  }
  if (peer.written == peer.out.size()) {
    peer.out.clear();
    peer.written = 0;
    if (peer.state == Peer::State::Open && peer.behaviour.drained) peer.behaviour.drained(*this, index);
  }
  if (peer.socket >= 0) Watch(index);
}

void Swarm::Read(int index) {
  Peer& peer = *peers_[index];
  char buffer[kReadBytes];
  for (int turn = 0; turn < kReadsPerTurn && peer.socket >= 0; ++turn) {
    const ssize_t count = recv(peer.socket, buffer, sizeof buffer, 0);
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
      if (peer.state == Peer::State::Upgrading) ++failedOpenings;
      return Drop(index);
    }
    if (count < 0) break;
    bytesRead += count;
    peer.in.append(buffer, count);
    if (peer.state == Peer::State::Upgrading) {
      const std::size_t end = peer.in.find("\r\n\r\n");
      if (end == std::string::npos) continue;
      if (!peer.in.starts_with("HTTP/1.1 101")) {
        ++failedOpenings;
        return Drop(index);
      }
      peer.in.erase(0, end + 4);
      peer.state = Peer::State::Open;
      ++openings;
      if (peer.behaviour.opened) peer.behaviour.opened(*this, index);
      if (peer.socket < 0) return;
      Watch(index);
      if (!peer.behaviour.reads) return;
    }
    Parse(index);
  }
}

void Swarm::Parse(int index) {
  Peer& peer = *peers_[index];
  std::size_t at = 0;
  const auto byte = [&](std::size_t place) { return static_cast<unsigned char>(peer.in[at + place]); };
  while (peer.socket >= 0 && peer.in.size() - at >= 2) {
    const unsigned char opcode = byte(0) & 0x0f;
    const bool last = (byte(0) & 0x80) != 0, masked = (byte(1) & 0x80) != 0;
    std::size_t header = 2, size = byte(1) & 0x7f;
    if (size >= 126) {
      const int lengthBytes = size == 126 ? 2 : 8;
      if (peer.in.size() - at < 2 + static_cast<std::size_t>(lengthBytes)) break;
      size = 0;
      for (int place = 0; place < lengthBytes; ++place) size = size << 8 | byte(2 + place);
      header += lengthBytes;
    }
    if (masked) header += 4;
    if (peer.in.size() - at < header + size) break;
    const std::string_view payload(peer.in.data() + at + header, size);
    at += header + size;
    if (opcode == 0x8) return Drop(index);
    if (opcode == 0x9) {
      SendRaw(index, ClientFrame(payload, 0xa));
    } else if (opcode <= 0x2) {
      peer.message += payload;
      if (last) {
        const std::string message = std::move(peer.message);
        peer.message.clear();
        if (peer.behaviour.message) peer.behaviour.message(*this, index, message);
      }
    }
  }
  if (peer.socket >= 0) peer.in.erase(0, at);
}

void Swarm::Run(Clock::time_point until, const std::function<bool()>& keepGoing) {
  epoll_event events[256];
  for (Clock::time_point now = Clock::now(); now < until && keepGoing(); now = Clock::now()) {
    while (!reopening_.empty() && reopening_.begin()->first <= now) {
      const int peer = reopening_.begin()->second;
      reopening_.erase(reopening_.begin());
      Connect(peer);
    }
    Clock::time_point wake = std::min(until, now + std::chrono::milliseconds(50));
    if (!reopening_.empty()) wake = std::min(wake, reopening_.begin()->first);
    const int timeout = static_cast<int>(
        std::chrono::ceil<std::chrono::milliseconds>(std::max(wake - now, Clock::duration::zero())).count());
    const int count = epoll_wait(poller_, events, std::size(events), timeout);
    for (int each = 0; each < count; ++each) {
      const int peer = static_cast<int>(events[each].data.u32);
      if (peers_[peer]->socket < 0) continue;
      const std::uint32_t happened = events[each].events;
      if ((happened & (EPOLLERR | EPOLLHUP)) != 0 ||
          ((happened & EPOLLRDHUP) != 0 && (peers_[peer]->watched & EPOLLIN) == 0)) {
        if (peers_[peer]->state != Peer::State::Open) ++failedOpenings;
        Drop(peer);
        continue;
      }
      if ((happened & EPOLLOUT) != 0) Write(peer);
      if (peers_[peer]->socket >= 0 && (happened & (EPOLLIN | EPOLLRDHUP)) != 0) Read(peer);
    }
  }
  reopening_.clear();
  for (int peer = 0; peer < std::ssize(peers_); ++peer) {
    if (peers_[peer]->socket >= 0) close(peers_[peer]->socket);
    peers_[peer]->socket = -1;
    peers_[peer]->state = Peer::State::Waiting;
  }
}

}  // namespace siege
