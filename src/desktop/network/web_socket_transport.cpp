/*
 * Runs a WebSocket on its own thread and swaps frames with the game's thread. Send queues a frame
 * on the socket's thread through Link; replies gather in the Inbox under its mutex until Receive
 * takes them all, and Wait sleeps until there is news. Link opens the socket, pings it, and on a
 * loss or a long silence throws it away and opens another after a growing delay. Socket and timers
 * are touched on that thread alone, so work for them goes through context_.
 */
#include "desktop/network/web_socket_transport.h"

#include <QElapsedTimer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace desktop {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kFirstRetry = 100ms;
// The delay doubles up to this limit: 100, 200, 400, 800 and 1600 ms, then 3 s for each further
// try.
constexpr std::chrono::milliseconds kLongestRetry = 3s;
// Silence is checked at this interval too, so a dead line is dropped roughly 20 to 25 seconds
// after its last sign of life.
constexpr std::chrono::milliseconds kPingInterval = 5s;
// A line that has been silent for this long, pings unanswered, is given up for a new one.
constexpr std::chrono::milliseconds kLongestSilence = 20s;
// 256 << 20 is 268,435,456 bytes, or 256 MiB.
constexpr quint64 kMaxReplyBytes = 256 << 20;

QUrl CheckedUrl(const std::string& text) {
  const QUrl url(QString::fromStdString(text));
  if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "ws" && url.scheme() != "wss")) {
    throw std::invalid_argument("a server's address looks like wss://host:port");
  }
  // QHostAddress reads numeric addresses and looks up no names, so localhost has to be compared by
  // itself.
  if (url.scheme() == "ws" && url.host() != "localhost" && !QHostAddress(url.host()).isLoopback()) {
    throw std::invalid_argument("a server on another machine must be reached over wss://");
  }
  return url;
}

QList<QSslCertificate> ReadAuthorities(const std::string& file) {
  if (file.empty()) return {};
  const QList<QSslCertificate> authorities = QSslCertificate::fromPath(QString::fromStdString(file));
  if (authorities.isEmpty()) throw std::invalid_argument(file + " holds no certificate");
  return authorities;
}

}  // namespace

// All that the two threads share.
struct WebSocketTransport::Inbox {
  template <class Change>
  void Update(Change change) {
    const std::lock_guard lock(mutex);
    change();
    // Stays set until Receive clears it, so news that lands between a Receive and the next Wait
    // still ends that Wait at once.
    hasNews = true;
    changed.notify_all();
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> frames;
  // Goes up with every connection made, so a caller can tell a new line from the one before.
  int connectionCount = 0;
  bool hasNews = false;
};

// The socket and its thread. Only the constructor, the destructor and `Post` run on the game's.
class WebSocketTransport::Link {
 public:
  // The address and the certificates are checked in the initialisers, so a bad one throws before
  // the thread starts.
  Link(const ServerAddress& address, Inbox& inbox)
      : url_(CheckedUrl(address.url)), authorities_(ReadAuthorities(address.authorityFile)), inbox_(inbox) {
    context_ = new QObject;
    context_->moveToThread(&thread_);
    // The thread raises finished as it ends, and deleting context_ there takes the socket and the
    // timers along as its children.
    QObject::connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
    thread_.start();
    // Calls queued on context_ run in the order they were made, so Start comes before every Post,
    // and Stop after them.
    QMetaObject::invokeMethod(context_, [this] { Start(); });
  }

  ~Link() {
    QMetaObject::invokeMethod(context_, [this] { Stop(); });
    // The queued closures use `this`, so the members must stay until the thread has ended.
    thread_.wait();
  }

  // Without a connection the frame is dropped, not kept: its request may have timed out before there is one
  // again.
  void Post(const std::string& frame) {
    QMetaObject::invokeMethod(context_, [this, message = QByteArray::fromStdString(frame)] {
      if (IsConnected()) socket_->sendBinaryMessage(message);
    });
  }

 private:
  bool IsConnected() const { return socket_ && socket_->state() == QAbstractSocket::ConnectedState; }

  void Start() {
    auto* watch = new QTimer(context_);
    QObject::connect(watch, &QTimer::timeout, context_, [this] {
      // socket_ is null between Reconnect and Open, when a retry is already due. The silence is
      // counted from Open, so an attempt that never connects is given up here as well.
      if (socket_ && silence_.hasExpired(kLongestSilence.count())) return Reconnect();
      if (IsConnected()) socket_->ping();
    });
    watch->start(kPingInterval);
    Open();
  }

  void Stop() {
    // Otherwise closing would report UnconnectedState and make Reconnect open a new line.
    if (socket_) socket_->disconnect(context_);
    if (IsConnected()) socket_->close();
    thread_.quit();
  }

  void Open() {
    socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, context_);
    socket_->setMaxAllowedIncomingMessageSize(kMaxReplyBytes);
    if (!authorities_.isEmpty()) {
      QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
      tls.addCaCertificates(authorities_);
      socket_->setSslConfiguration(tls);
    }
    QObject::connect(socket_, &QWebSocket::connected, context_, [this] {
      // After a success, the next loss starts again from the short delay.
      retryDelay_ = kFirstRetry;
      inbox_.Update([this] { ++inbox_.connectionCount; });
    });
    QObject::connect(socket_, &QWebSocket::binaryMessageReceived, context_,
                     [this](const QByteArray& message) {
                       silence_.start();
                       inbox_.Update([&] { inbox_.frames.push_back(message.toStdString()); });
                     });
    QObject::connect(socket_, &QWebSocket::pong, context_, [this] { silence_.start(); });
    QObject::connect(socket_, &QWebSocket::stateChanged, context_,
                     [this](QAbstractSocket::SocketState state) {
                       if (state == QAbstractSocket::UnconnectedState) Reconnect();
                     });
    silence_.start();
    socket_->open(url_);
  }

  void Reconnect() {
    // No more signals from the old socket, so one lost line cannot start two retries.
    socket_->disconnect(context_);
    // Deleted later, because this may be running inside the socket's own stateChanged signal.
    std::exchange(socket_, nullptr)->deleteLater();
    QTimer::singleShot(retryDelay_, context_, [this] { Open(); });
    retryDelay_ = std::min(retryDelay_ * 2, kLongestRetry);
  }

  const QUrl url_;
  const QList<QSslCertificate> authorities_;
  Inbox& inbox_;
  QThread thread_;
  // Lives on the thread, and owns the socket and the timers.
  QObject* context_;
  QWebSocket* socket_ = nullptr;
  QElapsedTimer silence_;
  std::chrono::milliseconds retryDelay_ = kFirstRetry;
};

WebSocketTransport::WebSocketTransport(const ServerAddress& address)
    : inbox_(std::make_unique<Inbox>()), link_(std::make_unique<Link>(address, *inbox_)) {}

// The Link is declared after the Inbox and so destroyed first: its thread has ended before the
// Inbox it writes to goes.
WebSocketTransport::~WebSocketTransport() = default;

void WebSocketTransport::Send(const std::string& frame) { link_->Post(frame); }

std::vector<std::string> WebSocketTransport::Receive() {
  const std::lock_guard lock(inbox_->mutex);
  inbox_->hasNews = false;
  return std::exchange(inbox_->frames, {});
}

// A new connection ends the wait just as a frame does, since both go through Update. The predicate
// covers spurious wake-ups.
void WebSocketTransport::Wait(double seconds) {
  std::unique_lock lock(inbox_->mutex);
  inbox_->changed.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return inbox_->hasNews; });
}

// The steady clock does not jump when the system's time is changed, so differences between two
// calls hold.
double WebSocketTransport::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int WebSocketTransport::ConnectionCount() const {
  const std::lock_guard lock(inbox_->mutex);
  return inbox_->connectionCount;
}

}  // namespace desktop
