#include "server/program/listener.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include "server/service.h"
#include "server/workers.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// A request over the limit is answered with a refusal. One over this is not even read: the connection is
// closed.
constexpr quint64 kMaxMessageBytes = 2 * backend::kMaxRequestBytes;
// A client that lets this much pile up unread is dropped.
constexpr qint64 kMaxUnsentBytes = 32 << 20;
constexpr std::chrono::milliseconds kPingInterval = 30s;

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

// One client. It belongs to its socket.
class Peer : public QObject {
 public:
  Peer(Service& service, Workers& workers, QWebSocket& socket)
      : QObject(&socket),
        workers_(workers),
        socket_(socket),
        connection_(service.Connect([this](const std::string& frame) { Send(frame); })) {
    socket.setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
    socket.setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
    connect(&socket, &QWebSocket::binaryMessageReceived, this, &Peer::Answer);
    connect(&socket, &QWebSocket::textMessageReceived, this,
            [this](const QString& text) { Answer(text.toUtf8()); });
    connect(&socket, &QWebSocket::pong, this, [this] { owesPong_ = false; });
    connect(&socket, &QWebSocket::disconnected, &socket, &QObject::deleteLater);
    startTimer(kPingInterval);
    connection_->close = [this] { socket_.close(QWebSocketProtocol::CloseCodePolicyViolated); };
  }

 private:
  void Answer(const QByteArray& frame) { workers_.Submit(connection_, frame.toStdString()); }

  void Send(const std::string& frame) {
    if (socket_.bytesToWrite() > kMaxUnsentBytes) return Drop();
    socket_.sendBinaryMessage(QByteArray::fromStdString(frame));
  }

  void timerEvent(QTimerEvent*) override {
    if (std::exchange(owesPong_, true)) return Drop();
    socket_.ping();
  }

  void Drop() {
    socket_.disconnect(this);
    socket_.deleteLater();
  }

  Workers& workers_;
  QWebSocket& socket_;
  std::shared_ptr<Service::Connection> connection_;
  bool owesPong_ = false;
};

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

}  // namespace

void Listen(Service& service, const ListenOptions& options) {
  const StopSignals stopSignals;
  const QHostAddress address(QString::fromStdString(options.address));
  const bool secure = !options.certificateFile.empty();
  if (address.isNull()) throw std::runtime_error(options.address + " is not an IP address");
  if (!address.isLoopback() && !secure) {
    throw std::runtime_error("listening on " + options.address + " needs a TLS certificate");
  }

  Workers workers(service, [](std::function<void()> work) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
  });
  QWebSocketServer listener("hearthline",
                            secure ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode);
  if (secure) listener.setSslConfiguration(ReadTls(options));
  QObject::connect(&listener, &QWebSocketServer::newConnection, [&] {
    while (QWebSocket* socket = listener.nextPendingConnection()) {
      socket->setParent(&listener);
      new Peer(service, workers, *socket);
    }
  });
  // Before anyone is let in, lest a push be missed.
  service.ListenForPushes();
  if (!listener.listen(address, options.port)) throw std::runtime_error(listener.errorString().toStdString());
  // The connections take this from the listening socket. Without it, a push that follows a reply waits until
  // the client acknowledges the reply, which it may put off for 40 ms.
  const int noDelay = 1;
  setsockopt(static_cast<int>(listener.socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &noDelay,
             sizeof noDelay);
  fmt::print("listening on {}\n", listener.serverUrl().toString().toStdString());
  std::fflush(stdout);

  QCoreApplication::exec();
  for (QWebSocket* socket : listener.findChildren<QWebSocket*>()) {
    socket->close(QWebSocketProtocol::CloseCodeGoingAway);
  }
}

}  // namespace server
