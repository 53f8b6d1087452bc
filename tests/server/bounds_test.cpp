#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QHostAddress>
#include <QSslSocket>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "desktop/network/install_backend.h"
#include "fixtures/device.h"
#include "fixtures/process.h"
#include "platform/backend/calls.h"
#include "platform/backend/crypto.h"
#include "platform/backend/wire.h"
#include "platform/content/content.h"
#include "server/program/listener.h"
#include "support/temp_folder.h"

namespace {

using namespace backend;
using namespace std::chrono_literals;
using fixtures::Device;
using testing::HasSubstr;
using Words = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

// A hearthline-server on loopback with the bounds given.
struct Server {
  Server(const std::string& database, const Words& bounds) : process(Command(database, bounds)) {
    url = process.WaitForLine("listening on ");
    port = QUrl(QString::fromStdString(url)).port();
  }
  static Words Command(const std::string& database, const Words& bounds) {
    Words command = {content::ProgramFolder() + "/hearthline-server", "--database", database, "--port", "0"};
    command.insert(command.end(), bounds.begin(), bounds.end());
    return command;
  }
  std::function<std::unique_ptr<Transport>()> Line() {
    return [address = desktop::ServerAddress{url}] {
      return std::make_unique<desktop::WebSocketTransport>(address);
    };
  }
  // Resident memory, in MiB.
  double Megabytes() {
    std::ifstream status("/proc/" + std::to_string(process.id()) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    throw std::runtime_error("no VmRSS");
  }
  // Every line of the log, once the server has stopped.
  std::string StopAndRead() {
    EXPECT_EQ(process.Stop(SIGTERM), 0) << process.output();
    return process.output();
  }

  fixtures::Process process;
  std::string url;
  int port = 0;
};

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// What a client sends: a masked binary frame.
std::string ClientFrame(std::string_view payload) {
  std::string frame = "\x82";
  const std::size_t size = payload.size();
  if (size < 126) {
    frame += static_cast<char>(0x80 | size);
  } else {
    const int bytes = size < (1 << 16) ? 2 : 8;
    frame += static_cast<char>(0x80 | (bytes == 2 ? 126 : 127));
    for (int at = bytes - 1; at >= 0; --at) frame += static_cast<char>((size >> (8 * at)) & 0xff);
  }
  frame.append(4, '\0');  // A mask of zeroes leaves the payload as it is.
  return frame += payload;
}

constexpr char kOpening[] =
    "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

// A client that speaks WebSocket by hand, so that it can stop reading what it is sent.
class RawLine {
 public:
  // With `receiveBuffer`, the system takes in no more than about that much for it. From `from`, an address of
  // loopback, so that the server counts it apart.
  explicit RawLine(int port, int receiveBuffer = 0, in_addr_t from = INADDR_LOOPBACK)
      : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    if (receiveBuffer > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    const sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(from)}};
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
      throw std::runtime_error("cannot bind");
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      throw std::runtime_error("cannot connect");
    fcntl(socket_, F_SETFL, O_NONBLOCK);
    pending_ = kOpening;
    Flush();
  }
  ~RawLine() { close(socket_); }

  // Whether the server has answered the opening within `seconds`. Reads no more than the answer.
  bool Opened(double seconds = 10) {
    std::string answer;
    for (const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
         Clock::now() < deadline && !answer.ends_with("\r\n\r\n");) {
      char next = 0;
      if (recv(socket_, &next, 1, 0) == 1) {
        answer += next;
      } else {
        std::this_thread::sleep_for(5ms);
      }
    }
    return answer.starts_with("HTTP/1.1 101");
  }

  // Adds a binary frame to what is to be sent.
  void Queue(std::string_view payload) { pending_ += ClientFrame(payload); }

  // Sends what it can without waiting, up to `end`; true once that is sent.
  bool Flush(std::size_t end = std::string::npos) {
    end = std::min(end, pending_.size());
    while (sent_ < end) {
      const ssize_t count = send(socket_, pending_.data() + sent_, end - sent_, MSG_NOSIGNAL);
      if (count <= 0) {
        if (count < 0 && errno != EAGAIN) closed_ = true;
        return false;
      }
      sent_ += count;
    }
    return true;
  }
  // Goes on sending until the server has taken nothing for `seconds`, or has closed the line; at most
  // `bytesAtOnce` every 10 ms.
  void SendUntilRefused(double seconds, std::size_t bytesAtOnce = std::string::npos) {
    std::size_t before = sent_;
    for (auto still = Clock::now(); !closed_;) {
      if (Flush(sent_ + std::min(bytesAtOnce, pending_.size() - sent_)) && sent_ == pending_.size()) return;
      if (sent_ != before) still = Clock::now(), before = sent_;
      if (Clock::now() - still > std::chrono::duration<double>(seconds)) return;
      std::this_thread::sleep_for(10ms);
    }
  }
  // Whether the server has closed the line within `seconds`, found without reading: a write fails.
  bool Closed(double seconds = 2) {
    for (const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
         !closed_ && Clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
      Queue("");
      Flush();
    }
    return closed_;
  }

  // Takes in at most `bytes` of what it was sent, without waiting; true if there was some.
  bool Read(std::size_t bytes) {
    std::string into(bytes, '\0');
    const ssize_t count = recv(socket_, into.data(), bytes, MSG_DONTWAIT);
    if (count == 0 || (count < 0 && errno != EAGAIN)) closed_ = true;
    return count > 0;
  }

  // The next frame that the server sends, waiting for it up to `seconds`; empty if none came.
  std::string Receive(double seconds = 10) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    const auto take = [&](std::size_t bytes) {
      std::string taken;
      while (taken.size() < bytes && Clock::now() < deadline) {
        char next = 0;
        if (recv(socket_, &next, 1, MSG_DONTWAIT) == 1) {
          taken += next;
        } else {
          std::this_thread::sleep_for(1ms);
        }
      }
      return taken;
    };
    const std::string head = take(2);
    if (head.size() < 2) return "";
    std::size_t size = static_cast<unsigned char>(head[1]) & 0x7f;
    if (size >= 126) {
      const std::string length = take(size == 126 ? 2 : 8);
      size = 0;
      for (const char byte : length) size = size << 8 | static_cast<unsigned char>(byte);
    }
    return take(size);
  }

  std::size_t sent() const { return sent_; }
  std::size_t queued() const { return pending_.size(); }

 private:
  int socket_;
  std::string pending_;
  std::size_t sent_ = 0;
  bool closed_ = false;
};

// A socket that connects and sends nothing, as one that never opens a WebSocket.
class SilentLine {
 public:
  explicit SilentLine(int port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      throw std::runtime_error("cannot connect");
  }
  ~SilentLine() { close(socket_); }

  // Whether the server has closed it within `seconds`, found without sending anything.
  bool Closed(double seconds) {
    pollfd waiting{.fd = socket_, .events = POLLIN};
    if (poll(&waiting, 1, static_cast<int>(seconds * 1000)) != 1) return false;
    char next = 0;
    return recv(socket_, &next, 1, MSG_DONTWAIT) <= 0;
  }

 private:
  int socket_;
};

std::string ChunkRequest(const std::string& sha256) {
  return Encode(RequestFrame{RandomHex(kRequestIdLength / 2),
                             {call::kAssetChunk, json::Object({{"sha256", sha256}, {"place", 0}})},
                             "",
                             ""});
}

class BoundsSlow : public testing::Test {
 protected:
  BoundsSlow() { fixtures::StartQt(); }

  // An asset of a few chunks, and the sha256 by which they are asked for.
  std::string PublishLargeAsset() {
    const std::string assets = folder.path() + "/assets";
    std::filesystem::create_directories(assets);
    std::ofstream(assets + "/large.bin") << RandomHex(512 << 10);
    fixtures::Run(Server::Command(database, {"assets", "publish", assets, "--label", "large"}));
    server::Database stored(database, server::Durability::Full);
    return stored.QueryValue("SELECT sha256 FROM assets WHERE label = 'large'").AsText();
  }

  support::TempFolder folder;
  std::string database = folder.path() + "/server.db";
};

TEST_F(BoundsSlow, AClientThatReadsNoRepliesIsReadNoMoreAndCostsLittleMemory) {
  const std::string sha256 = PublishLargeAsset();
  Server server(database, {});
  Device mira(server.Line());
  EXPECT_EQ(mira.Status(GetServerTime()), 200);
  const double before = server.Megabytes();
  std::vector<std::unique_ptr<RawLine>> lines;
  for (int i = 0; i < 3; ++i) {
    lines.push_back(std::make_unique<RawLine>(server.port));
    ASSERT_TRUE(lines.back()->Opened());
    // 26 MB of replies: more than the system's buffers hold.
    for (int call = 0; call < 100; ++call) lines.back()->Queue(ChunkRequest(sha256));
    lines.back()->SendUntilRefused(1);
  }
  std::this_thread::sleep_for(1s);
  // Read, these would be more calls than a connection may have waiting, and it would be closed.
  for (auto& line : lines) {
    for (int call = 0; call < 1'000; ++call) line->Queue(ChunkRequest(sha256));
    line->SendUntilRefused(1);
  }
  for (auto& line : lines) EXPECT_FALSE(line->Closed(0.5)) << "read on";
  EXPECT_LT(server.Megabytes() - before, 3 * 10) << "MiB more, where each would have cost 26 unbounded";
  EXPECT_EQ(mira.Status(GetServerTime()), 200);
}

TEST_F(BoundsSlow, OverTlsTooAClientThatReadsNoRepliesIsReadNoMore) {
  const std::string sha256 = PublishLargeAsset();
  const std::string certificate = folder.path() + "/certificate.pem";
  const std::string key = folder.path() + "/key.pem";
  fixtures::Run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=test", "-addext",
                 "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
  Server server(database, {"--tls-certificate", certificate, "--tls-key", key});
  const double before = server.Megabytes();
  QSslSocket line;
  line.setPeerVerifyMode(QSslSocket::VerifyNone);
  // It takes in no more than this of what it is sent, and leaves the rest to the system.
  line.setReadBufferSize(4096);
  line.connectToHostEncrypted("127.0.0.1", server.port);
  ASSERT_TRUE(line.waitForEncrypted(10'000));
  line.write(kOpening);
  ASSERT_TRUE(line.waitForReadyRead(10'000));
  const auto send = [&](int calls) {
    for (int call = 0; call < calls; ++call)
      line.write(QByteArray::fromStdString(ClientFrame(ChunkRequest(sha256))));
    for (const auto end = Clock::now() + 2s; Clock::now() < end;) line.waitForBytesWritten(50);
  };
  send(100);
  // Read, these would be more calls than a connection may have waiting, and it would be closed.
  send(1'000);
  EXPECT_EQ(line.state(), QAbstractSocket::ConnectedState);
  EXPECT_LT(server.Megabytes() - before, 30) << "MiB more, where it would have cost 26 unbounded";
}

TEST_F(BoundsSlow, AClientWhoseRepliesStayUnreadIsClosedAndOneThatSignsInNoneInTimeToo) {
  const std::string sha256 = PublishLargeAsset();
  // Two at once from an address: the one closed no longer counts.
  Server server(database, {"--close-unsent-bytes", "100000", "--close-unsent-seconds", "1",
                           "--sign-in-seconds", "3", "--max-connections-per-address", "2"});
  RawLine unread(server.port);
  ASSERT_TRUE(unread.Opened());
  for (int call = 0; call < 60; ++call) unread.Queue(ChunkRequest(sha256));
  unread.SendUntilRefused(1);
  EXPECT_THAT(server.process.WaitForLine("127.0.0.1 closed: replies left unread: "),
              HasSubstr("bytes for 1 s"));
  EXPECT_TRUE(unread.Closed());

  RawLine silent(server.port);
  ASSERT_TRUE(silent.Opened());
  Device mira(server.Line());
  mira.SignIn().Insert("Pet", {{"Level", 1}});
  EXPECT_EQ(server.process.WaitForLine("127.0.0.1 closed: "), "not signed in in time");
  EXPECT_TRUE(silent.Closed());
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(mira.Status(GetServerTime()), 200);
  const std::string log = server.StopAndRead();
  EXPECT_EQ(Count(log, "not signed in in time"), 1) << "only the silent one:\n" << log;
}

// Each client's unsent replies are bounded, but many clients could still hold more than the server has: while
// all of theirs pass the bound, those whose replies do not move are closed, and a client that reads goes on.
TEST_F(BoundsSlow, WhileAllConnectionsHoldTooManyUnsentRepliesThoseThatReadNothingAreClosed) {
  const std::string sha256 = PublishLargeAsset();
  Server server(database, {"--total-unsent-bytes", "3000000"});
  Device mira(server.Line());
  mira.SignIn().Insert("Pet", {{"Level", 1}});
  std::vector<std::unique_ptr<RawLine>> lines;
  for (int i = 0; i < 6; ++i) {
    lines.push_back(std::make_unique<RawLine>(server.port));
    ASSERT_TRUE(lines.back()->Opened());
    // 26 MB of replies each, more than the system's buffers hold.
    for (int call = 0; call < 100; ++call) lines.back()->Queue(ChunkRequest(sha256));
    lines.back()->SendUntilRefused(1);
  }
  EXPECT_THAT(server.process.WaitForLine("127.0.0.1 closed: replies left unread: "),
              HasSubstr("unsent in all"));
  int closed = 0;
  for (auto& line : lines) closed += line->Closed(3) ? 1 : 0;
  EXPECT_GE(closed, 3) << "each holds over a mebibyte unsent";
  EXPECT_LT(closed, 6) << "once under the bound, the rest may stay";
  EXPECT_EQ(mira.Status(GetServerTime()), 200);
  const std::vector<Cell> pets = mira.Rows("Pet");
  ASSERT_EQ(pets.size(), 1);
  EXPECT_EQ(pets[0]["Level"].AsInt(), 1);
}

// So are the requests that all connections have sent and that are not served yet: while they pass the bound,
// a connection whose request has not become whole for a moment is closed, and a client that sends whole
// calls goes on.
TEST_F(BoundsSlow, WhileAllConnectionsHoldTooManyUnfinishedRequestsOneThatStallsIsClosed) {
  Server server(database, {"--total-incoming-bytes", "1000000"});
  Device mira(server.Line());
  mira.SignIn().Insert("Pet", {{"Level", 1}});
  std::vector<std::unique_ptr<RawLine>> unfinished;
  for (int line = 0; line < 4; ++line) {
    unfinished.push_back(std::make_unique<RawLine>(server.port));
    ASSERT_TRUE(unfinished.back()->Opened());
    RawLine& sender = *unfinished.back();
    // Three quarters of a request, and never the rest.
    const std::size_t end = sender.sent() + 300'000;
    sender.Queue(std::string(400'000, 'x'));
    for (const auto deadline = Clock::now() + 5s; !sender.Flush(end) && Clock::now() < deadline;)
      std::this_thread::sleep_for(10ms);
    ASSERT_EQ(sender.sent(), end);
  }
  EXPECT_THAT(server.process.WaitForLine("127.0.0.1 closed: requests left unfinished: "),
              HasSubstr("held in all"));
  EXPECT_EQ(mira.Status(GetServerTime()), 200);
  EXPECT_EQ(mira.Rows("Pet").size(), 1u);
  int closed = 0;
  for (auto& line : unfinished) closed += line->Closed(0.5);
  EXPECT_EQ(closed, 1) << "the others are under the bound again";
}

// Requests smaller than a save may be are read on while the server holds too many, but an attacker could hold
// one on each connection that it may open: an address whose connections hold more than their share of them is
// treated as though they were large, while another address that holds one goes on.
TEST_F(BoundsSlow, WhileTheServerHoldsTooManyRequestsAnAddressOverItsShareOfSmallOnesIsClosed) {
  Server server(database, {"--total-incoming-bytes", "1000000", "--unfinished-bytes-per-address", "500000"});
  Device mira(server.Line());
  mira.SignIn().Insert("Pet", {{"Level", 1}});
  const auto begin = [](RawLine& line, std::size_t part, std::size_t whole) {
    ASSERT_TRUE(line.Opened());
    const std::size_t end = line.sent() + part;
    line.Queue(
        Encode(RequestFrame{RandomHex(kRequestIdLength / 2),
                            {call::kServerTime, json::Object({{"padding", std::string(whole, 'p')}})}}));
    for (const auto deadline = Clock::now() + 5s; !line.Flush(end) && Clock::now() < deadline;)
      std::this_thread::sleep_for(10ms);
    ASSERT_EQ(line.sent(), end);
  };
  // A household's device on a poor line, half way through a request.
  RawLine household(server.port);
  begin(household, 150'000, 200'000);
  std::vector<std::unique_ptr<RawLine>> attackers;
  for (int line = 0; line < 8; ++line) {
    attackers.push_back(std::make_unique<RawLine>(server.port, 0, INADDR_LOOPBACK + 0x900));
    begin(*attackers.back(), 200'000, 300'000);
  }
  // The attack's address is over its share at once, and its connections are read no more.
  mira.Insert("Pet", {{"Blob", std::string(141'000, 'b')}});
  EXPECT_THAT(server.process.WaitForLine("127.0.9.1 closed: requests left unfinished: "),
              HasSubstr("of its address"));
  std::this_thread::sleep_for(1s);
  int closed = 0;
  for (auto& line : attackers) closed += line->Closed(0.2);
  EXPECT_GE(closed, 3) << "until the server holds no more than it may";
  EXPECT_LT(closed, 8) << "the others are under the bound again";
  EXPECT_FALSE(household.Closed(0.2));
  household.Flush();
  EXPECT_THAT(household.Receive(), HasSubstr("\"status\":200"));
  EXPECT_EQ(mira.Rows("Pet").size(), 2u);
}

// A client on a poor line takes its replies slowly: the system sends them on long before the server's own
// buffer has room again. While the server is crowded, it is not taken for one that reads nothing.
TEST_F(BoundsSlow, WhileTheServerIsCrowdedAClientThatReadsSlowlyStays) {
  const std::string sha256 = PublishLargeAsset();
  Server server(database, {"--total-unsent-bytes", "3000000"});
  // As over a line of the internet, whose segments are small, rather than over loopback.
  RawLine slow(server.port, 16 << 10);
  ASSERT_TRUE(slow.Opened());
  for (int call = 0; call < 24; ++call) slow.Queue(ChunkRequest(sha256));
  slow.SendUntilRefused(1);
  std::vector<std::unique_ptr<RawLine>> lines;
  for (int i = 0; i < 6; ++i) {
    lines.push_back(std::make_unique<RawLine>(server.port));
    ASSERT_TRUE(lines.back()->Opened());
    for (int call = 0; call < 100; ++call) lines.back()->Queue(ChunkRequest(sha256));
    lines.back()->SendUntilRefused(0.2);
  }
  // Some 40 KB a second.
  for (const auto end = Clock::now() + 6s; Clock::now() < end; std::this_thread::sleep_for(50ms))
    slow.Read(2 << 10);
  int closed = 0;
  for (auto& line : lines) closed += line->Closed(0.5) ? 1 : 0;
  EXPECT_GE(closed, 3) << "those that read nothing";
  EXPECT_FALSE(slow.Closed(0.5)) << server.StopAndRead();
}

// Clients that each take a little of their replies now and then are never still for long, but could keep the
// server crowded, and everyone's calls that only read waiting: after a while, those that hold the most go.
TEST_F(BoundsSlow, ClientsThatTakeTheirRepliesByDropsCannotKeepTheServerCrowded) {
  Server server(database, {"--total-unsent-bytes", "3000000", "--close-unsent-seconds", "60"});
  {
    Device owner(server.Line());
    ASSERT_EQ(owner.Status(CustomSignUp("owner", "a secret word")), 201);
    for (int row = 0; row < 10; ++row) owner.Insert("Pet", {{"Blob", std::string(900'000, 'a')}});
  }
  RawLine signing(server.port);
  ASSERT_TRUE(signing.Opened());
  signing.Queue(
      Encode(RequestFrame{RandomHex(kRequestIdLength / 2), CustomSignIn("owner", "a secret word")}));
  signing.Flush();
  const std::optional<ServiceFrame> signedIn = DecodeServiceFrame(signing.Receive());
  ASSERT_TRUE(signedIn);
  const std::string token = signedIn->reply.body["accessToken"].AsText();
  Device mira(server.Line());
  mira.SignIn();
  // 9 MB of replies each, which go to the socket's buffer at once.
  std::vector<std::unique_ptr<RawLine>> lines;
  for (int i = 0; i < 3; ++i) {
    lines.push_back(std::make_unique<RawLine>(server.port, 16 << 10));
    ASSERT_TRUE(lines.back()->Opened());
    lines.back()->Queue(Encode(RequestFrame{RandomHex(kRequestIdLength / 2), GetOwnRows("Pet", 10), token}));
    lines.back()->Flush();
  }
  std::atomic<int> answered = 0;
  std::jthread drops([&](const std::stop_token& stop) {
    std::vector<bool> begun(lines.size());
    for (; !stop.stop_requested(); std::this_thread::sleep_for(50ms)) {
      for (std::size_t line = 0; line < lines.size(); ++line) {
        if (lines[line]->Read(2 << 10)) begun[line] = true;
      }
      answered = static_cast<int>(std::ranges::count(begun, true));
    }
  });
  // Once their replies have begun to arrive, the server holds the rest of them: it is crowded. A busy machine
  // takes some seconds to read and encode them.
  for (const auto deadline = Clock::now() + 60s; answered < 3 && Clock::now() < deadline;)
    std::this_thread::sleep_for(10ms);
  ASSERT_EQ(answered, 3);
  // Taken at some 40 KB a second each, what they hold would keep it crowded until they were closed as over
  // their own bound, a minute later.
  const Clock::time_point asked = Clock::now();
  EXPECT_EQ(mira.Status(GetServerTime()), 200);
  const Clock::duration waited = Clock::now() - asked;
  drops.request_stop();
  drops.join();
  // Some five seconds on a quiet machine; a minute without the bound.
  EXPECT_LT(waited, 20s);
  EXPECT_THAT(server.StopAndRead(), HasSubstr("unsent in all for long"));
}

TEST_F(BoundsSlow, ConnectionsAreBoundedByAddressAndInAll) {
  {
    Server server(database, {"--max-connections-per-address", "2"});
    auto first = std::make_unique<RawLine>(server.port);
    RawLine second(server.port);
    ASSERT_TRUE(first->Opened() && second.Opened());
    RawLine third(server.port);
    third.Opened();
    EXPECT_TRUE(third.Closed());
    EXPECT_EQ(server.process.WaitForLine("127.0.0.1 refused a connection: "),
              "too many connections from this address");
    first.reset();
    std::this_thread::sleep_for(200ms);
    RawLine fourth(server.port);
    EXPECT_TRUE(fourth.Opened());
    EXPECT_FALSE(fourth.Closed(0.5));
  }
  {
    Server server(database, {"--max-connections", "2"});
    auto first = std::make_unique<RawLine>(server.port);
    RawLine second(server.port);
    ASSERT_TRUE(first->Opened() && second.Opened());
    RawLine third(server.port);
    EXPECT_FALSE(third.Opened(1)) << "let in while two are held";
    first.reset();
    EXPECT_TRUE(third.Opened()) << "once one of them has gone";
  }
  // Ten at once, then one a second.
  Server server(database, {"--new-connections-per-address", "1"});
  for (int opened = 0; opened < 10; ++opened) {
    RawLine line(server.port);
    ASSERT_TRUE(line.Opened()) << opened;
  }
  RawLine eleventh(server.port);
  eleventh.Opened();
  EXPECT_TRUE(eleventh.Closed());
  EXPECT_EQ(server.process.WaitForLine("127.0.0.1 refused a connection: "),
            "too many new connections from this address");
  EXPECT_EQ(Count(server.StopAndRead(), "refused a connection"), 1) << "only the eleventh";
}

// Sockets that never open a WebSocket hold a descriptor each until their opening times out: they count
// against their address's bound as they are accepted.
TEST_F(BoundsSlow, SocketsThatNeverOpenCountAgainstTheirAddress) {
  Server server(database, {"--max-connections-per-address", "4"});
  std::vector<std::unique_ptr<SilentLine>> silent;
  for (int i = 0; i < 20; ++i) silent.push_back(std::make_unique<SilentLine>(server.port));
  int closed = 0;
  for (const auto& line : silent) closed += line->Closed(0.1) ? 1 : 0;
  EXPECT_EQ(closed, 16) << "all but four closed at once";
  EXPECT_EQ(server.process.WaitForLine("127.0.0.1 refused a connection: "),
            "too many connections from this address");
  RawLine refused(server.port);
  EXPECT_FALSE(refused.Opened(1)) << "while four are held";
  silent.clear();
  std::this_thread::sleep_for(200ms);
  for (int opened = 0; opened < 4; ++opened) {
    RawLine line(server.port);
    ASSERT_TRUE(line.Opened()) << "once they have gone: " << opened;
  }
}

// Each bound of calls, set to ten at once and one a second, on the calls of one line or shared by two.
TEST_F(BoundsSlow, CallsOverARateAreRefusedWith503AndWhatWasCommittedStays) {
  struct Case {
    const char* option;
    bool signedIn;
    int lines;
  };
  for (const Case& bound :
       {Case{"--calls-per-connection", true, 1}, Case{"--calls-per-address", true, 2},
        Case{"--open-calls-per-connection", false, 1}, Case{"--open-calls-per-address", false, 2}}) {
    SCOPED_TRACE(bound.option);
    support::TempFolder data;
    database = data.path() + "/server.db";
    Server server(database, {bound.option, "1"});
    std::vector<std::unique_ptr<Device>> devices;
    for (int line = 0; line < bound.lines; ++line) {
      devices.push_back(std::make_unique<Device>(server.Line()));
      if (bound.signedIn) devices.back()->SignIn();
    }
    std::map<int, int> statuses;
    for (int call = 0; call < 24 / bound.lines; ++call) {
      for (auto& device : devices) {
        Transaction insert;
        insert.Insert("Pet", {{"Number", call}});
        device->client().Send(bound.signedIn ? WriteTransaction(insert) : GetServerTime(), device->owner,
                              [&](const Reply& reply) { ++statuses[reply.status]; });
      }
    }
    for (auto& device : devices) device->Settle();
    EXPECT_GE(statuses[200], 5);
    EXPECT_GE(statuses[503], 5);
    EXPECT_EQ(statuses[200] + statuses[503], 24);
    if (bound.signedIn) {
      server::Database stored(database, server::Durability::Full);
      EXPECT_EQ(stored.QueryValue("SELECT COUNT(*) FROM game_rows WHERE table_name = 'Pet'").AsInt(),
                statuses[200]);
    }
    EXPECT_THAT(server.process.WaitForLine(" failed: 503 "), HasSubstr("too many calls"));
  }
}

TEST_F(BoundsSlow, FloodsAreClosedAndTheirRefusalsSummedUp) {
  Server server(database, {});
  for (int line = 0; line < 8; ++line) {
    RawLine flood(server.port);
    ASSERT_TRUE(flood.Opened());
    for (int frame = 0; frame < 20'000; ++frame) flood.Queue("x");
    flood.SendUntilRefused(0.5);
    EXPECT_TRUE(flood.Closed());
  }
  Device mira(server.Line());
  const auto start = Clock::now();
  EXPECT_EQ(mira.Status(GetServerTime()), 200);
  EXPECT_LT(Clock::now() - start, 1s);
  EXPECT_THAT(
      server.process.WaitForLine("127.0.0.1: "),
      testing::MatchesRegex("[0-9]+ more in the last 10 s \\(([0-9]+ × 400 malformed request, )?[0-9]+ × "
                            "too many calls at once\\)"));
  const std::string log = server.StopAndRead();
  EXPECT_EQ(Count(log, "\n"), 1 + 5 + 1) << log;
}

// The bounds know a peer by its address, and of IPv6 by its /64 network, which one subscriber gets whole: two
// addresses share their bounds exactly when they share that key.
TEST(PeerAddresses, OfIpv6TheSameSlash64SharesTheBoundsAndOfIpv4EachAddressHasItsOwn) {
  struct Case {
    const char* one;
    const char* other;
    bool shared;
  };
  for (const Case& c :
       {Case{"2001:db8:1:2::5", "2001:db8:1:2:ffff:ab:cd:ef", true},
        Case{"2001:db8:1:2::5", "2001:db8:1:3::5", false}, Case{"2001:db8:1:2::5", "2001:db9:1:2::5", false},
        Case{"::1", "::2", true},
        // An IPv4 client as a listener on both families sees it.
        Case{"::ffff:203.0.113.7", "203.0.113.7", true}, Case{"203.0.113.7", "203.0.113.8", false},
        Case{"::ffff:203.0.113.7", "::ffff:203.0.113.8", false}}) {
    const std::string one = server::AddressOf(QHostAddress(c.one));
    const std::string other = server::AddressOf(QHostAddress(c.other));
    EXPECT_EQ(one == other, c.shared) << c.one << " is " << one << ", " << c.other << " is " << other;
  }
  EXPECT_EQ(server::AddressOf(QHostAddress("2001:db8:1:2:ffff::1")), "2001:db8:1:2::/64")
      << "as the log names it";
  EXPECT_EQ(server::AddressOf(QHostAddress("::ffff:203.0.113.7")), "203.0.113.7");
}

}  // namespace
