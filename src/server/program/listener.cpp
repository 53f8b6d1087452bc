// The listening thread: it takes the connections, speaks WebSocket with them and hands their calls to the
// workers. In the order of this file:
// - the bounds' figures, and the rate buckets that are kept for each address (`Bucket`, `Address`);
// - `Door`, what the thread knows of all its connections together: how many of each address, the replies
//   left unsent and the requests held unserved in all, whether either is over its bound, and who must still
//   sign in;
// - `Opening` and `Doorman`, a socket from its accept until it speaks WebSocket, counted against its address
//   from the start;
// - `Peer`, one connection: its calls in and replies out, its pings, when it is paused and when it is closed;
// - `Weigh` and `WeighIncoming`, which pause or let go every connection as the totals cross their bounds, and
//   `HoldAll`, which pauses all of an address's connections once they hold more than its share of requests;
// - `Admit`, which lets a WebSocket in as a `Peer` or closes it when its address is over a bound;
// - `StopSignals` and `Listen`, which start the thread and end it cleanly on SIGTERM or SIGINT.

#include "server/program/listener.h"

#include <fmt/core.h>
#include <linux/sockios.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "server/service.h"
#include "server/workers.h"

namespace server {

std::string AddressOf(const QHostAddress& peer) {
  bool isIpv4 = false;
  const quint32 ipv4 = peer.toIPv4Address(&isIpv4);
  if (isIpv4) return QHostAddress(ipv4).toString().toStdString();
  Q_IPV6ADDR network = peer.toIPv6Address();
  std::fill(std::begin(network.c) + 8, std::end(network.c), 0);
  return QHostAddress(network).toString().toStdString() + "/64";
}

namespace {

using namespace std::chrono_literals;

// A request over the limit is answered with a refusal. One over this is not even read: the connection is
// closed as soon as a frame's header says it is larger.
constexpr quint64 kMaxMessageBytes = 2 * backend::kMaxRequestBytes;
// The same of a connection that has made no call with a good token yet: one that is refused for its size.
// No less, since a game that connects again sends its unanswered calls again at once, before anything has
// signed the connection in, and would be closed again and again for a call that may pass.
constexpr quint64 kMaxOpenMessageBytes = backend::kMaxRequestBytes;
// The system's buffer for what a connection sends, of a fixed size so that it does not grow to hold what a
// sender pushes at a paused connection. It bounds what a flood of small frames costs before it is paused.
constexpr int kSystemReadBufferBytes = 128 << 10;
constexpr std::chrono::milliseconds kPingInterval = 30s;
// How often a paused connection is looked at again; less often, one that waits for its address to hold less,
// since an attacker's addresses may have thousands waiting.
constexpr std::chrono::milliseconds kPauseCheck = 20ms;
constexpr std::chrono::milliseconds kShareCheck = 250ms;
constexpr std::chrono::milliseconds kFlushInterval = 1s;
// While the server holds more unsent replies than it may, a connection whose own have not moved for this long
// is closed. A client that reads, however slowly, takes some of them far more often.
constexpr std::chrono::milliseconds kStalled = 2s;
// While the server holds more requests than it may, a connection whose request not yet whole is larger than
// this is read no more: the game's largest, a save of 141 KB, arrives whole without pause. So is one of an
// address whose connections hold more than their share of such small ones together.
constexpr qint64 kSmallRequest = 256 << 10;
// Clients that each take a little now and then could keep the server crowded for long, and the calls that
// only read waiting, everyone's: once it has been crowded this long, those that hold the most are closed.
constexpr std::chrono::milliseconds kCrowdedAtMost = 5s;
// A bucket holds this many seconds' worth of calls.
constexpr double kBurstSeconds = 10;
// Kept free at the top of each thread's heap. Hashing a password maps and unmaps 64 MiB, and while it does, a
// thread whose heap grows or shrinks waits for it; left at its 128 KiB, a heap does so for nearly every call,
// and the saves of other players took up to 110 ms instead of 5 while wrong passwords were tried.
constexpr int kHeapTopPadBytes = 4 << 20;
// Setting the pad stops the allocator from raising its bound for blocks mapped apart to the largest block
// freed (up to 32 MiB), and its bound for trimming a heap to twice that, so both are set where large replies
// would have taken them: a reply of several megabytes mapped anew and handed back each time made the honest
// player's calls wait over a second while many of them were asked for.
constexpr int kMappedBlockBytes = 16 << 20;

using Clock = std::chrono::steady_clock;

QByteArray ReadFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path);
  return file.readAll();
}

QSslConfiguration ReadTls(const ListenOptions& options) {
  const QList<QSslCertificate> chain = QSslCertificate::fromData(ReadFile(options.certificateFile));
  if (chain.isEmpty()) throw std::runtime_error(options.certificateFile + " holds no certificate");
  const QSslKey key(ReadFile(options.keyFile), chain.front().publicKey().algorithm());
  if (key.isNull()) throw std::runtime_error(options.keyFile + " holds no key for that certificate");

  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setLocalCertificateChain(chain);
  tls.setPrivateKey(key);
  tls.setPeerVerifyMode(QSslSocket::VerifyNone);  // Clients show tokens, not certificates.
  tls.setProtocol(QSsl::TlsV1_2OrLater);
  return tls;
}

// Calls a second, up to a burst of `kBurstSeconds` of them.
class Bucket {
 public:
  explicit Bucket(double perSecond) : perSecond_(perSecond), tokens_(perSecond * kBurstSeconds) {}

  // Fills it up to `now`; then the time until it holds a call.
  Clock::duration Wait(Clock::time_point now) {
    tokens_ = std::min(perSecond_ * kBurstSeconds,
                       tokens_ + perSecond_ * std::chrono::duration<double>(now - filled_).count());
    filled_ = now;
    if (tokens_ >= 1) return {};
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>((1 - tokens_) / perSecond_));
  }
  void Take() { tokens_ -= 1; }
  bool Full(Clock::time_point now) {
    Wait(now);
    return tokens_ >= perSecond_ * kBurstSeconds;
  }

 private:
  double perSecond_;
  double tokens_;
  Clock::time_point filled_ = Clock::now();
};

class Peer;

// What the bounds keep of an address.
struct Address {
  explicit Address(const ListenOptions& options)
      : openings(options.newConnectionsPerAddress),
        calls(options.callsPerAddress),
        openCalls(options.openCallsPerAddress) {}
  int connections = 0;
  // Its sockets, from the moment they are accepted, also those still opening.
  int sockets = 0;
  // What its connections hold of requests not yet whole.
  std::int64_t unfinished = 0;
  Bucket openings, calls, openCalls;
  std::unordered_set<Peer*> peers;
};

// The connections' shared state, on the thread that owns them.
struct Door {
  Service& service;
  Workers& workers;
  const ListenOptions& options;
  std::map<std::string, Address> addresses;
  int connections = 0;
  int openSockets = 0;
  // Stops taking connections while they are at their bound. Null once it has stopped listening.
  QWebSocketServer* listener = nullptr;
  // The listener's own, which holds the sockets under the WebSockets.
  QTcpServer* sockets = nullptr;
  // The unsent replies of all connections, as each last counted its own, and those that hold some.
  std::int64_t unsent = 0;
  std::unordered_set<Peer*> holders;
  // Whether `unsent` is over its bound, and since when.
  bool crowded = false;
  Clock::time_point crowdedSince;
  // The same of the requests that the connections have sent and that wait to be served: whole, or not yet.
  std::int64_t incoming = 0;
  std::unordered_set<Peer*> senders;
  bool flooded = false;
  // Each connection with the time by which it must have signed in, in the order in which they opened, which
  // is that of their times. One list and the chores' timer rather than a timer each: Qt keeps its timers in
  // one sorted list, in which each timer that is started again looks for its place past every later one.
  std::deque<std::pair<Clock::time_point, QPointer<Peer>>> signingIn;
};

// Tells the workers, and the connections that hold unsent replies, when the server has come to hold more
// than it may, or no longer does.
void Weigh(Door& door);
// Tells the connections that hold requests not yet whole when the server has come to hold more requests than
// it may.
void WeighIncoming(Door& door);
void ReconsiderAll(Door& door, std::unordered_set<Peer*> Door::*set);
// Reads none of an address's connections until each has been looked at again.
void HoldAll(Address& address);

// The socket under a WebSocket that has just opened: among the newest of those that `sockets` accepted.
QAbstractSocket* SocketUnder(const QWebSocket& socket, QTcpServer* sockets) {
  if (sockets == nullptr) return nullptr;
  const QObjectList& accepted = sockets->children();
  for (auto child = accepted.rbegin(); child != accepted.rend(); ++child) {
    auto* tcp = qobject_cast<QAbstractSocket*>(*child);
    if (tcp != nullptr && tcp->peerPort() == socket.peerPort() && tcp->peerAddress() == socket.peerAddress())
      return tcp;
  }
  return nullptr;
}

// Takes connections while they are under their bound, counted as they open or as sockets.
void TakeConnections(Door& door) {
  if (door.listener == nullptr) return;
  const int held = std::max(door.connections, door.openSockets);
  if (held >= door.options.maxConnections) {
    door.listener->pauseAccepting();
  } else {
    door.listener->resumeAccepting();
  }
}

constexpr char kOpening[] = "opening";

// Counts a socket of an address from the moment it is accepted until it has closed, so that sockets that
// never finish opening, which cost a descriptor each until the opening times out, are bounded by address and
// in all as the connections are. One over the address's bound is closed at once.
class Opening : public QObject {
 public:
  Opening(Door& door, QAbstractSocket& socket, Address& address)
      : QObject(&socket), door_(door), address_(address) {
    setObjectName(kOpening);
    ++address_.sockets;
    ++door_.openSockets;
    connect(&socket, &QAbstractSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
      if (state == QAbstractSocket::UnconnectedState) deleteLater();
    });
    TakeConnections(door_);
  }
  ~Opening() override {
    --address_.sockets;
    --door_.openSockets;
    TakeConnections(door_);
  }

 private:
  Door& door_;
  Address& address_;
};

constexpr char kCounted[] = "counted";

// Looks at a socket that `sockets` has just accepted, before it opens as a WebSocket.
void Count(Door& door, QPointer<QObject> child) {
  auto* socket = qobject_cast<QAbstractSocket*>(child);
  if (socket == nullptr || socket->property(kCounted).toBool() ||
      socket->state() != QAbstractSocket::ConnectedState)
    return;
  socket->setProperty(kCounted, true);
  const std::string name = AddressOf(socket->peerAddress());
  Address& address = door.addresses.try_emplace(name, door.options).first->second;
  if (address.sockets >= door.options.maxConnectionsPerAddress) {
    constexpr char kRefusal[] = "too many connections from this address";
    door.service.LogRefusal({name}, kRefusal, fmt::format("refused a connection: {}", kRefusal));
    socket->abort();
    return;
  }
  new Opening(door, *socket, address);
}

// Hears of each socket as it is made, and counts it once it is connected.
class Doorman : public QObject {
 public:
  explicit Doorman(Door& door) : door_(door) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded) {
      // The child is still being made: it is looked at once the event loop has it ready.
      QPointer<QObject> child = static_cast<QChildEvent*>(event)->child();
      QMetaObject::invokeMethod(
          this, [this, child] { Count(door_, child); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  Door& door_;
};

// One client. It belongs to its socket.
class Peer : public QObject {
 public:
  Peer(Door& door, QWebSocket& socket, Address& address, const std::string& addressName)
      : QObject(&socket),
        door_(door),
        socket_(socket),
        address_(address),
        tcp_(SocketUnder(socket, door.sockets)),
        connection_(door.service.Connect([this](const std::string& frame) { Send(frame); })),
        calls_(door.options.callsPerConnection),
        openCalls_(door.options.openCallsPerConnection) {
    connection_->address = addressName;
    ++door_.connections;
    ++address_.connections;
    address_.peers.insert(this);
    Bound();
    if (tcp_ != nullptr) {
      const int systemBuffer = kSystemReadBufferBytes;
      setsockopt(static_cast<int>(tcp_->socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &systemBuffer,
                 sizeof systemBuffer);
    }
    connect(&socket, &QWebSocket::binaryMessageReceived, this, &Peer::Answer);
    connect(&socket, &QWebSocket::textMessageReceived, this,
            [this](const QString& text) { Answer(text.toUtf8()); });
    connect(&socket, &QWebSocket::pong, this, [this] { owesPong_ = false; });
    connect(&socket, &QWebSocket::bytesWritten, this, [this] { Count(Clock::now()); });
    // After the WebSocket has taken what is whole: what stays is a frame not yet whole.
    if (tcp_ != nullptr) {
      connect(tcp_, &QIODevice::readyRead, this, [this] {
        const qint64 incoming = CountIncoming(Clock::now());
        if (door_.flooded && (incoming > kSmallRequest || OverShare())) Reconsider();
      });
    }
    connect(&socket, &QWebSocket::disconnected, this, [this] {
      if (socket_.closeCode() == QWebSocketProtocol::CloseCodeTooMuchData && !dropped_) {
        door_.service.LogRefusal(Named(), kTooLarge,
                                 fmt::format("closed: {}: over {} bytes", kTooLarge, MaxMessageBytes()));
      }
    });
    connect(&socket, &QWebSocket::disconnected, &socket, &QObject::deleteLater);
    startTimer(kPingInterval);
    connection_->close = [this] { socket_.close(QWebSocketProtocol::CloseCodePolicyViolated); };
    pauseCheck_.setSingleShot(true);
    connect(&pauseCheck_, &QTimer::timeout, this, &Peer::Reconsider);
    door_.signingIn.emplace_back(Clock::now() + std::chrono::seconds(door.options.signInSeconds), this);
    // One more of an address that holds too much already adds nothing to it.
    if (door_.flooded && OverShare()) Hold(kShareCheck);
  }
  ~Peer() override {
    Uncount();
    address_.peers.erase(this);
    --address_.connections;
    --door_.connections;
    TakeConnections(door_);
  }

  // Once its time to sign in is over.
  void CloseUnlessSignedIn() {
    if (connection_->account == 0 && !dropped_) Drop("not signed in in time", "");
  }

  // Reads no more until it is looked at again, `after` this.
  void Hold(std::chrono::milliseconds after) {
    if (dropped_) return;
    if (!paused_) Pause();
    // Half a frame may have been read: the WebSocket would wait for the rest only a few seconds.
    for (QTimer* timer : socket_.findChildren<QTimer*>()) timer->stop();
    if (!pauseCheck_.isActive()) pauseCheck_.start(after);
  }

  // Closes those that hold the most unsent replies until the server no longer holds more than it may. An
  // honest client takes one large reply at a time, and holds far less than those that pile them up.
  static void MakeRoom(Door& door) {
    std::vector<Peer*> holders(door.holders.begin(), door.holders.end());
    std::ranges::sort(holders, std::greater(), &Peer::counted_);
    for (Peer* peer : holders) {
      if (!door.crowded) return;
      peer->Drop("replies left unread",
                 fmt::format(": {} bytes, of {} unsent in all for long", peer->counted_, door.unsent));
    }
  }

 private:
  friend void ReconsiderAll(Door& door, std::unordered_set<Peer*> Door::*set);

  Service::Peer Named() const { return {connection_->address, connection_->account}; }

  bool OverShare() const { return address_.unfinished > door_.options.unfinishedBytesPerAddress; }

  static constexpr char kTooLarge[] = "message too large";

  quint64 MaxMessageBytes() const {
    return connection_->account != 0 ? kMaxMessageBytes : kMaxOpenMessageBytes;
  }

  // The largest message it may send, by whether it has signed in; one larger closes it.
  void Bound() {
    const quint64 bytes = MaxMessageBytes();
    if (socket_.maxAllowedIncomingMessageSize() == bytes) return;
    socket_.setMaxAllowedIncomingFrameSize(bytes);
    socket_.setMaxAllowedIncomingMessageSize(bytes);
  }

  void Answer(const QByteArray& frame) {
    std::string text = frame.toStdString();
    // What was read before the pause waits for its end.
    if (dropped_) return;
    if (!paused_) return Take(std::move(text));
    // No client of the game sends so many before it has its replies.
    if (held_.size() >= Workers::kMaxWaiting) return Drop("too many calls at once", "");
    held_.push_back(std::move(text));
  }

  void Take(std::string frame) {
    std::string id = backend::PeekRequestId(frame);
    // A client sends a request again while it waits for the reply. A copy of one that was refused is left
    // to that refusal, and one of a request being served, if it is over the rate, to its reply: it must
    // not be answered otherwise.
    if (!id.empty() && std::ranges::count(refused_, id) > 0) return Reconsider();
    if (Admit(door_.service.NeedsSignIn(frame))) {
      if (!id.empty()) ++pending_[id];
      door_.workers.Submit(connection_, std::move(frame));
    } else if (!pending_.contains(id)) {
      const Service::Peer peer = Named();
      const Service::OnBehalfOf speaking(peer);
      Send(door_.service.Refuse(frame, status::kUnavailable, "too many calls"));
      refused_.push_back(std::move(id));
      if (refused_.size() > Workers::kMaxWaiting) refused_.pop_front();
    }
    Reconsider();
  }

  // Takes the frame's call from every bucket that it counts in, or from none when one is empty, and then
  // holds the connection's reading until each has a call again.
  bool Admit(bool needsSignIn) {
    Bucket* buckets[] = {&calls_, &address_.calls, &openCalls_, &address_.openCalls};
    const std::span<Bucket*> counted(buckets, needsSignIn ? 2 : 4);
    const Clock::time_point now = Clock::now();
    Clock::duration wait{};
    for (Bucket* bucket : counted) wait = std::max(wait, bucket->Wait(now));
    if (wait > Clock::duration()) {
      holdUntil_ = now + wait;
      return false;
    }
    for (Bucket* bucket : counted) bucket->Take();
    return true;
  }

  void Send(const std::string& frame) {
    if (const auto served = pending_.find(backend::PeekRequestId(frame)); served != pending_.end()) {
      if (--served->second == 0) pending_.erase(served);
    }
    socket_.sendBinaryMessage(QByteArray::fromStdString(frame));
    Bound();
    const Clock::time_point now = Clock::now();
    CountIncoming(now);
    if (Count(now) > door_.options.pauseBytes || paused_ || door_.crowded || door_.flooded) Reconsider();
  }

  // Brings the server's count of unsent replies up to date with this connection's, and notes when they last
  // moved: when they began, or when some of them went out.
  qint64 Count(Clock::time_point now) {
    if (dropped_) return 0;
    const qint64 unsent = Unsent();
    const bool sent = unsent > 0 && SystemSent();
    if (counted_ == 0 || unsent < counted_ || sent) moved_ = now;
    if (unsent == counted_) return unsent;
    if (unsent > 0) {
      door_.holders.insert(this);
    } else {
      door_.holders.erase(this);
    }
    door_.unsent += unsent - counted_;
    counted_ = unsent;
    Weigh(door_);
    return unsent;
  }

  // Whether the system has sent some of what it holds for this connection since it was last asked. It takes
  // more from the socket's buffer only once a good part of its own has gone, which takes a client that reads
  // slowly, over a poor line, far longer than one that reads nothing would be given.
  bool SystemSent() {
    int queued = 0;
    if (tcp_ == nullptr || ioctl(static_cast<int>(tcp_->socketDescriptor()), SIOCOUTQ, &queued) != 0)
      return false;
    return std::exchange(systemQueued_, queued) > queued;
  }

  // What it held is as good as gone once it closes.
  void Uncount() {
    door_.holders.erase(this);
    door_.unsent -= std::exchange(counted_, 0);
    Weigh(door_);
    door_.senders.erase(this);
    door_.incoming -= std::exchange(incoming_, 0);
    address_.unfinished -= std::exchange(unfinished_, 0);
    WeighIncoming(door_);
  }

  // Brings the server's count of the requests held unserved up to date with this connection's, and notes
  // when they last moved: when more of them was read, or some were served. A paused connection reads none.
  qint64 CountIncoming(Clock::time_point now) {
    if (dropped_) return 0;
    const qint64 unfinished = tcp_ != nullptr ? tcp_->bytesAvailable() : 0;
    const bool wasOverShare = OverShare();
    address_.unfinished += unfinished - std::exchange(unfinished_, unfinished);
    // Its other connections are held before they read more, rather than once they have.
    if (door_.flooded && !wasOverShare && OverShare()) HoldAll(address_);
    qint64 incoming = WaitingBytes() + unfinished;
    for (const std::string& frame : held_) incoming += static_cast<qint64>(frame.size());
    if (incoming_ == 0 || incoming != incoming_) incomingMoved_ = now;
    if (incoming == incoming_) return incoming;
    if (incoming > 0) {
      door_.senders.insert(this);
    } else {
      door_.senders.erase(this);
    }
    door_.incoming += incoming - incoming_;
    incoming_ = incoming;
    WeighIncoming(door_);
    return incoming;
  }

  // What it has not sent yet: over TLS, the socket tells apart what it has encrypted already.
  qint64 Unsent() const {
    const auto* tls = qobject_cast<const QSslSocket*>(tcp_);
    return socket_.bytesToWrite() + (tls != nullptr ? tls->encryptedBytesToWrite() : 0);
  }

  std::int64_t WaitingBytes() const {
    std::int64_t bytes = 0;
    for (const std::string& frame : connection_->waiting) bytes += static_cast<std::int64_t>(frame.size());
    return bytes;
  }

  // Pauses the connection's reading, and its waiting calls, while its replies pile up unread, while its
  // waiting calls are many or while it is over its rate; and closes it when its replies stay unread.
  void Reconsider() {
    if (dropped_) return;
    const ListenOptions& options = door_.options;
    const Clock::time_point now = Clock::now();
    const qint64 unsent = Count(now);
    if (unsent <= options.closeUnsentBytes) {
      overSince_.reset();
    } else if (!overSince_) {
      overSince_ = now;
    } else if (now - *overSince_ >= std::chrono::seconds(options.closeUnsentSeconds)) {
      return Drop("replies left unread",
                  fmt::format(": {} bytes for {} s", unsent, options.closeUnsentSeconds));
    }
    // So are the requests that many clients hold unserved, or not yet whole.
    const qint64 incoming = CountIncoming(now);
    // Its calls that are whole are served and so go by themselves; what is not whole yet goes only as the
    // rest of it is read. A small one is read on, unless its address holds more than its share of them: an
    // attacker could hold as many as it has connections. Of those, the ones that hold the most of it go, and
    // the others only wait: closing them would free next to nothing.
    const bool overShare = door_.flooded && OverShare();
    const bool unfinished =
        unfinished_ > kSmallRequest ||
        (overShare && unfinished_ > 0 && unfinished_ * std::ssize(address_.peers) >= address_.unfinished);
    if (door_.flooded && unfinished && now - incomingMoved_ >= kStalled) {
      return Drop("requests left unfinished", fmt::format(": {} bytes, {} of its address, of {} held in all",
                                                          incoming, address_.unfinished, door_.incoming));
    }
    // What one client leaves unread is bounded above, but many clients could still hold more than the
    // server has: then those that read nothing make way.
    if (door_.crowded && unsent > 0 && now - moved_ >= kStalled) {
      return Drop("replies left unread",
                  fmt::format(": {} bytes, of {} unsent in all", unsent, door_.unsent));
    }
    if (paused_ && tcp_ != nullptr && tcp_->state() != QAbstractSocket::ConnectedState) return Drop({}, "");
    // Its waiting calls are served while it is read no more, unless its replies are what piles up.
    const bool unread = unsent > options.pauseBytes || (door_.crowded && unsent > 0);
    if (connection_->paused != unread) {
      connection_->paused = unread;
      if (!unread) door_.workers.Resume(connection_);
    }
    const bool hold = unread || (door_.flooded && unfinished) || overShare ||
                      connection_->waiting.size() >= Workers::kMaxWaiting ||
                      WaitingBytes() > options.pauseBytes || now < holdUntil_;
    if (hold != paused_) hold ? Pause() : Resume();
    if (paused_) Hold(overShare ? kShareCheck : kPauseCheck);
  }

  // Its socket's signals stop, and its buffer takes no more than it holds, so that what arrives stays with
  // the system, which makes the sender's writes wait.
  void Pause() {
    paused_ = true;
    if (tcp_ == nullptr) return;
    tcp_->blockSignals(true);
    tcp_->setReadBufferSize(std::max<qint64>(tcp_->bytesAvailable(), 1));
  }

  void Resume() {
    paused_ = false;
    while (!held_.empty() && !paused_ && !dropped_) {
      std::string frame = std::move(held_.front());
      held_.pop_front();
      Take(std::move(frame));
    }
    if (paused_ || tcp_ == nullptr) return;
    // A frame is read once it is all there, however large.
    tcp_->setReadBufferSize(0);
    tcp_->blockSignals(false);
    // What arrived meanwhile told nobody.
    if (tcp_->bytesAvailable() > 0)
      QMetaObject::invokeMethod(tcp_, &QIODevice::readyRead, Qt::QueuedConnection);
  }

  void timerEvent(QTimerEvent*) override {
    if (std::exchange(owesPong_, true)) return Drop({}, "");
    socket_.ping();
  }

  // `why` is for the log, if it is to know.
  void Drop(std::string_view why, std::string_view detail) {
    if (!why.empty()) door_.service.LogRefusal(Named(), why, fmt::format("closed: {}{}", why, detail));
    Uncount();
    dropped_ = true;
    held_.clear();
    pauseCheck_.stop();
    // The WebSocket lets go of its socket as that tells it it has closed.
    if (tcp_ != nullptr) {
      tcp_->blockSignals(false);
      // A close would wait for the replies to go out first, which a client that reads nothing never lets
      // them, and would hold them meanwhile.
      if (Unsent() > 0) tcp_->abort();
      // Its close while it was paused reached nothing.
      if (tcp_->state() == QAbstractSocket::UnconnectedState) {
        if (QObject* opening = tcp_->findChild<QObject*>(kOpening, Qt::FindDirectChildrenOnly))
          opening->deleteLater();
      }
    }
    socket_.disconnect(this);
    socket_.deleteLater();
  }

  Door& door_;
  QWebSocket& socket_;
  Address& address_;
  // The socket under the WebSocket, whose signals tell it of what arrived.
  QAbstractSocket* tcp_;
  std::shared_ptr<Service::Connection> connection_;
  Bucket calls_, openCalls_;
  Clock::time_point holdUntil_;
  // What was read while paused.
  std::deque<std::string> held_;
  // The ids of the requests being served, with the number of their copies; and of the last refused.
  std::unordered_map<std::string, int> pending_;
  std::deque<std::string> refused_;
  bool dropped_ = false;
  bool paused_ = false;
  std::optional<Clock::time_point> overSince_;
  // Its unsent replies as the server counts them, and when they last moved.
  qint64 counted_ = 0;
  Clock::time_point moved_;
  // The same of the requests that it has sent and that are not served yet, and of them what is not whole.
  qint64 incoming_ = 0;
  qint64 unfinished_ = 0;
  Clock::time_point incomingMoved_;
  int systemQueued_ = 0;
  QTimer pauseCheck_;
  bool owesPong_ = false;
};

// Each of a set is paused at once, and looked at again until it reads, closes, or the crowd is gone. A
// connection that closes meanwhile leaves the set before it is deleted.
void ReconsiderAll(Door& door, std::unordered_set<Peer*> Door::*set) {
  if (door.listener == nullptr) return;
  QMetaObject::invokeMethod(
      door.listener,
      [&door, set] {
        const std::vector<Peer*> peers((door.*set).begin(), (door.*set).end());
        for (Peer* peer : peers) {
          if ((door.*set).contains(peer)) peer->Reconsider();
        }
      },
      Qt::QueuedConnection);
}

void Weigh(Door& door) {
  const bool crowded = door.unsent > door.options.totalUnsentBytes;
  if (crowded == door.crowded) return;
  door.crowded = crowded;
  door.crowdedSince = Clock::now();
  door.workers.Crowd(crowded);
  if (crowded) ReconsiderAll(door, &Door::holders);
}

void WeighIncoming(Door& door) {
  const bool flooded = door.incoming > door.options.totalIncomingBytes;
  if (flooded == door.flooded) return;
  door.flooded = flooded;
  if (!flooded) return;
  for (auto& [name, address] : door.addresses) {
    if (address.unfinished > door.options.unfinishedBytesPerAddress) HoldAll(address);
  }
  ReconsiderAll(door, &Door::senders);
}

void HoldAll(Address& address) {
  for (Peer* peer : address.peers) peer->Hold(kShareCheck);
}

// Turns the signals that ask for a stop into an event, so that a call under way is finished first.
class StopSignals {
 public:
  StopSignals() : descriptor_(Divert()), notifier_(descriptor_, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [] { QCoreApplication::exit(0); });
  }
  ~StopSignals() {
    notifier_.setEnabled(false);
    close(descriptor_);
  }

 private:
  static int Divert() {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    return signalfd(-1, &stops, SFD_CLOEXEC);
  }

  int descriptor_;
  QSocketNotifier notifier_;
};

// Lets the connection in, or closes it at once when it would pass a bound.
void Admit(Door& door, QWebSocket& socket) {
  const std::string name = AddressOf(socket.peerAddress());
  Address& address = door.addresses.try_emplace(name, door.options).first->second;
  const Clock::time_point now = Clock::now();
  const char* refusal = nullptr;
  if (address.connections >= door.options.maxConnectionsPerAddress) {
    refusal = "too many connections from this address";
  } else if (address.openings.Wait(now) > Clock::duration()) {
    refusal = "too many new connections from this address";
  }
  if (refusal != nullptr) {
    door.service.LogRefusal({name}, refusal, fmt::format("refused a connection: {}", refusal));
    socket.close(QWebSocketProtocol::CloseCodePolicyViolated, refusal);
    socket.deleteLater();
    return;
  }
  address.openings.Take();
  new Peer(door, socket, address, name);
  TakeConnections(door);
}

}  // namespace

void Listen(Service& service, const ListenOptions& options) {
  const StopSignals stopSignals;
  const QHostAddress address(QString::fromStdString(options.address));
  const bool secure = !options.certificateFile.empty();
  if (address.isNull()) throw std::runtime_error(options.address + " is not an IP address");
  if (!address.isLoopback() && !secure) {
    throw std::runtime_error("listening on " + options.address + " needs a TLS certificate");
  }

  mallopt(M_TOP_PAD, kHeapTopPadBytes);
  mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
  mallopt(M_TRIM_THRESHOLD, 2 * kMappedBlockBytes);
  Workers workers(service, [](std::function<void()> work) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
  });
  Door door{service, workers, options};
  QWebSocketServer listener("hearthline",
                            secure ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode);
  if (secure) listener.setSslConfiguration(ReadTls(options));
  door.listener = &listener;
  QObject::connect(&listener, &QWebSocketServer::newConnection, [&] {
    while (QWebSocket* socket = listener.nextPendingConnection()) {
      socket->setParent(&listener);
      Admit(door, *socket);
    }
  });
  QTimer chores;
  QObject::connect(&chores, &QTimer::timeout, [&] {
    service.FlushRefusals();
    const Clock::time_point now = Clock::now();
    if (door.crowded && now - door.crowdedSince >= kCrowdedAtMost) Peer::MakeRoom(door);
    for (; !door.signingIn.empty() && door.signingIn.front().first <= now; door.signingIn.pop_front()) {
      if (Peer* peer = door.signingIn.front().second) peer->CloseUnlessSignedIn();
    }
    // Those that have closed meanwhile, once they may be most of it.
    if (std::ssize(door.signingIn) > 2 * (door.connections + 1))
      std::erase_if(door.signingIn, [](const auto& opened) { return opened.second.isNull(); });
    for (auto known = door.addresses.begin(); known != door.addresses.end();) {
      Address& address = known->second;
      const bool idle = address.connections == 0 && address.sockets == 0 && address.openings.Full(now) &&
                        address.calls.Full(now) && address.openCalls.Full(now);
      known = idle ? door.addresses.erase(known) : std::next(known);
    }
  });
  chores.start(kFlushInterval);
  // Before anyone is let in, lest a push be missed.
  service.ListenForPushes();
  if (!listener.listen(address, options.port)) throw std::runtime_error(listener.errorString().toStdString());
  door.sockets = listener.findChild<QTcpServer*>();
  Doorman doorman(door);
  if (door.sockets != nullptr) door.sockets->installEventFilter(&doorman);
  // The connections take this from the listening socket. Without it, a push that follows a reply waits until
  // the client acknowledges the reply, which it may put off for 40 ms.
  const int noDelay = 1;
  setsockopt(static_cast<int>(listener.socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &noDelay,
             sizeof noDelay);
  fmt::print("listening on {}\n", listener.serverUrl().toString().toStdString());
  std::fflush(stdout);

  QCoreApplication::exec();
  door.listener = nullptr;
  for (QWebSocket* socket : listener.findChildren<QWebSocket*>()) {
    socket->close(QWebSocketProtocol::CloseCodeGoingAway);
  }
}

}  // namespace server
