#include "siege/siege.h"

#include <fmt/core.h>
#include <signal.h>

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "fixtures/process.h"
#include "platform/backend/calls.h"
#include "platform/backend/crypto.h"
#include "platform/backend/iso_time.h"
#include "server/database/database.h"
#include "server/first_start.h"
#include "server/options.h"
#include "siege/swarm.h"

namespace siege {
namespace {

using backend::Reply;
using backend::Request;

// The honest player comes from here; the attackers from elsewhere on loopback.
constexpr char kServerHost[] = "127.0.0.1";
constexpr char kGuestsAddress[] = "127.0.2.1";
constexpr char kRowsAddress[] = "127.0.3.1";
// The owner of the large rows that the unread signed-in connections ask for: the most rows that one read
// returns, each of nearly the largest size.
constexpr int kLargeRows = 10;
// The attackers open their connections first, and go on a moment after the honest player has stopped.
constexpr double kHeadStartSeconds = 2;
// Victims of the wrong passwords, whose real passwords the attackers do not know.
constexpr int kVictims = 8;
constexpr char kVictimPassword[] = "the victim's own passphrase";
// One-byte frames are queued this many at a time.
constexpr int kFloodBatch = 1'000;
// What a connection that sends the largest requests queues at a time.
constexpr std::size_t kFramePiece = 64 << 10;
// The request that each stalled connection begins, and how much of it it sends: just under the 256 KiB that
// the server reads on of a request not yet whole while it holds too many.
constexpr std::size_t kStalledRequest = 300'000;
constexpr std::size_t kStalledPart = 262'000;
// Calls that the writer of rows keeps in flight, and what each one stores: one row of nearly the largest
// size.
constexpr int kRowsInFlight = 4;
constexpr std::size_t kRowBytes = 900'000;
constexpr double kMebibyte = 1 << 20;
constexpr double kLogBound = 1;
constexpr double kRssBound = 600;
// Of the signed-in connections that ask for the largest rows: the bound of all unsent replies together, with
// what reading and sending replies of 9 MB on every reader thread takes. It must not grow with the
// connections.
constexpr double kRepliesRssBound = 1'000;
// An attack stops when the server's memory reaches this, so that a server that keeps what it is asked for
// does not take the whole machine with it.
constexpr double kRssCeiling = 4 * kRssBound;
constexpr double kHonestBound = 50;

std::string AttackerAddress(const Options& options, int connection) {
  return fmt::format("127.0.1.{}", 1 + connection % std::clamp(options.addresses, 1, 254));
}

std::string Frame(Request request, const std::string& token = "") {
  return backend::Encode(backend::RequestFrame{backend::RandomHex(backend::kRequestIdLength / 2),
                                               std::move(request), token,
                                               backend::ToIsoTime(backend::SystemTime())});
}

std::optional<Reply> ReplyIn(std::string_view message) {
  std::optional<backend::ServiceFrame> frame = backend::DecodeServiceFrame(message);
  if (!frame || !frame->event.empty()) return std::nullopt;
  return frame->reply;
}

// Counts of replies by status, for the notes.
struct Statuses {
  std::map<int, int> counts;
  void Count(std::string_view message) {
    if (const std::optional<Reply> reply = ReplyIn(message)) ++counts[reply->status];
  }
  std::string Text() const {
    std::string text;
    for (const auto& [status, count] : counts)
      text += fmt::format("{}{} × {}", text.empty() ? "" : ", ", count, status);
    return text.empty() ? "no replies" : text;
  }
};

// Of /proc: "VmHWM" is the most memory that the process has held, "VmRSS" what it holds now.
double MemoryMegabytes(pid_t process, std::string_view field) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field) && line.size() > field.size() + 1)
      return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

// The asset chunk whose reply is largest: the first of the largest asset.
Request LargestChunk(const QUrl& url) {
  bench::Line line(url);
  bench::RunUntil([&] { return line.connected(); }, 60, "connecting");
  const Reply catalog = bench::Succeeded(
      line.Call({backend::call::kAssetCatalog, json::Object({{"label", server::BuiltInAssetLabel()}})}));
  const json::Value* largest = nullptr;
  for (const json::Value& asset : catalog.body["assets"].items()) {
    if (!largest || asset["size"].AsLong() > (*largest)["size"].AsLong()) largest = &asset;
  }
  if (!largest) throw std::runtime_error("the server publishes no assets");
  return {backend::call::kAssetChunk, json::Object({{"sha256", (*largest)["sha256"]}, {"place", 0}})};
}

// What every attack measures.
struct Measured {
  double peakMegabytes, logMegabytes, callsP99, savesP99;
};

// One attack: how it sets its connections on, what it makes of them once the time is over, and its figure,
// once the server has stopped.
struct Plan {
  std::function<void(Swarm&)> start;
  std::function<void(Swarm&, Attack&)> finish;
  std::string key;
  double target;
  std::string unit;
  std::function<double(const Measured&)> figure;
};

class Siege {
 public:
  Siege(const Options& options, std::string database)
      : options_(options), database_(std::move(database)), save_(bench::MakeSlotSave()), honest_(save_) {}

  std::vector<Attack> Run();

 private:
  struct Server {
    explicit Server(const Options& options, const std::string& database)
        : process({options.programs + "/hearthline-server", "--database", database, "--port", "0"}),
          url(QString::fromStdString(process.WaitForLine("listening on "))) {}
    fixtures::Process process;
    QUrl url;
  };

  void Prepare();
  Attack Besiege(const std::string& name);
  std::function<void(Swarm&)> Unreading(int connections, const std::string& requests) const;
  Plan Unread(const QUrl& url);
  Plan Replies(const QUrl& url);
  Plan Frames(const QUrl& url);
  Plan Stalled();
  Plan Flood();
  Plan Passwords();
  Plan Guests();
  Plan Rows();
  double StoredMebibytes();

  const Options& options_;
  std::string database_;
  const bench::SlotSave save_;
  HonestPlayer honest_;
  // The account of the writer of rows, once it is known.
  std::string rowsAccount_;
};

// The honest player's account and slot, and the victims of the wrong passwords, on a quiet server.
void Siege::Prepare() {
  Server server(options_, database_);
  honest_.Prepare(server.url);
  bench::Line line(server.url);
  bench::RunUntil([&] { return line.connected(); }, 60, "connecting");
  for (int victim = 0; victim < kVictims; ++victim)
    bench::Succeeded(line.Call(backend::CustomSignUp(fmt::format("victim{}", victim), kVictimPassword)));
  if (server.process.Stop(SIGTERM) != 0) throw std::runtime_error(server.process.output());
}

// Connections that send `requests` once open, and read nothing.
std::function<void(Swarm&)> Siege::Unreading(int connections, const std::string& requests) const {
  return [this, connections, requests](Swarm& swarm) {
    for (int connection = 0; connection < connections; ++connection) {
      swarm.Open(AttackerAddress(options_, connection),
                 {.opened = [requests](Swarm& on, int peer) { on.SendRaw(peer, requests); }, .reads = false});
    }
  };
}

Plan Siege::Unread(const QUrl& url) {
  std::string requests;
  const Request chunk = LargestChunk(url);
  for (int each = 0; each < options_.unreadRequests; ++each) requests += ClientFrame(Frame(chunk));
  return {Unreading(options_.unreadConnections, requests),
          [this](Swarm& swarm, Attack& attack) {
            attack.notes =
                fmt::format("{} connections from {} addresses, {} openings, {} closed by the server",
                            options_.unreadConnections, options_.addresses, swarm.openings, swarm.closings);
          },
          "siege_unread_rss_mb",
          kRssBound,
          "MB",
          [](const Measured& measured) { return measured.peakMegabytes; }};
}

// Signed-in connections that ask for the largest replies to be had, ten rows of nearly a mebibyte each, and
// read nothing. One account stores the rows, and lends its token to every connection.
Plan Siege::Replies(const QUrl& url) {
  bench::Line line(url);
  bench::RunUntil([&] { return line.connected(); }, 60, "connecting");
  const Reply signedIn = bench::Succeeded(line.Call(bench::Line::GuestSignIn()));
  line.Learn(signedIn);
  const std::string token = signedIn.body["accessToken"].AsText();
  const std::string table = save_.rows.front().first;
  for (int row = 0; row < kLargeRows; ++row) {
    backend::Transaction transaction;
    transaction.Insert(table, {{"Blob", std::string(kRowBytes, static_cast<char>('a' + row))}});
    bench::Succeeded(line.Call(backend::WriteTransaction(transaction)));
  }
  std::string requests;
  for (int each = 0; each < options_.repliesRequests; ++each)
    requests += ClientFrame(Frame(backend::GetOwnRows(table, kLargeRows), token));
  return {Unreading(options_.repliesConnections, requests),
          [this](Swarm& swarm, Attack& attack) {
            // They read nothing, so they never learn which of them the server closed.
            attack.notes = fmt::format(
                "{} connections from {} addresses, {} rows of {} KB asked for {} times by each, {} openings",
                options_.repliesConnections, options_.addresses, kLargeRows, kRowBytes / 1000,
                options_.repliesRequests, swarm.openings);
          },
          "siege_replies_rss_mb",
          kRepliesRssBound,
          "MB",
          [](const Measured& measured) { return measured.peakMegabytes; }};
}

// Connections that send requests as large as a request may be, the server's time with its arguments padded
// out, as fast as the server takes them, and read the replies. One guest lends its token to all of them, and
// each makes a small call with it first, so that the server counts it as signed in.
Plan Siege::Frames(const QUrl& url) {
  std::string token;
  if (!options_.framesUnsigned) {
    bench::Line line(url);
    bench::RunUntil([&] { return line.connected(); }, 60, "connecting");
    token = bench::Succeeded(line.Call(bench::Line::GuestSignIn())).body["accessToken"].AsText();
  }
  const Request padded{backend::call::kServerTime,
                       json::Object({{"padding", std::string(backend::kMaxRequestBytes - 1'000, 'p')}})};
  const auto frame = std::make_shared<const std::string>(ClientFrame(Frame(padded, token)));
  const std::string first = token.empty() ? "" : ClientFrame(Frame(backend::GetOwnRows("Pet", 1), token));
  // What each has written of its current request; none until its first call is answered.
  constexpr std::size_t kNotYet = std::string::npos;
  auto written = std::make_shared<std::vector<std::size_t>>(options_.framesConnections, kNotYet);
  auto statuses = std::make_shared<Statuses>();
  const auto more = [=](Swarm& on, int peer) {
    std::size_t& at = (*written)[peer];
    if (at == kNotYet) return;
    if (at == frame->size()) at = 0;
    const std::size_t piece = std::min(kFramePiece, frame->size() - at);
    on.SendRaw(peer, std::string_view(*frame).substr(at, piece));
    at += piece;
  };
  return {[=, this](Swarm& swarm) {
            for (int connection = 0; connection < options_.framesConnections; ++connection) {
              swarm.Open(AttackerAddress(options_, connection),
                         {.opened =
                              [=](Swarm& on, int peer) {
                                (*written)[peer] = first.empty() ? 0 : kNotYet;
                                first.empty() ? more(on, peer) : on.SendRaw(peer, first);
                              },
                          .message =
                              [=](Swarm& on, int peer, std::string_view message) {
                                statuses->Count(message);
                                if ((*written)[peer] != kNotYet) return;
                                (*written)[peer] = 0;
                                more(on, peer);
                              },
                          .drained = more});
            }
          },
          [=, this](Swarm& swarm, Attack& attack) {
            attack.notes = fmt::format(
                "{} connections{} from {} addresses, requests of {} KB, {} openings, {} "
                "closed by the server; {}",
                options_.framesConnections, token.empty() ? ", unsigned," : "", options_.addresses,
                frame->size() / 1000, swarm.openings, swarm.closings, statuses->Text());
          },
          "siege_frames_rss_mb",
          kRssBound,
          "MB",
          [](const Measured& measured) { return measured.peakMegabytes; }};
}

// Connections, never signed in, that each send the first part of a request, just under what the server reads
// on while it holds too many, and then nothing more. The server keeps what it has read of each.
Plan Siege::Stalled() {
  const Request padded{backend::call::kServerTime,
                       json::Object({{"padding", std::string(kStalledRequest, 'p')}})};
  const std::string part = ClientFrame(Frame(padded)).substr(0, kStalledPart);
  return {
      [=, this](Swarm& swarm) {
        for (int connection = 0; connection < options_.stalledConnections; ++connection) {
          swarm.Open(AttackerAddress(options_, connection),
                     {.opened = [part](Swarm& on, int peer) { on.SendRaw(peer, part); }});
        }
      },
      [this](Swarm& swarm, Attack& attack) {
        attack.notes = fmt::format(
            "{} connections, unsigned, from {} addresses, each {} KB of a request of {} KB, {} openings, {} "
            "closed by the server",
            options_.stalledConnections, options_.addresses, kStalledPart / 1000, kStalledRequest / 1000,
            swarm.openings, swarm.closings);
      },
      "siege_stalled_rss_mb",
      kRssBound,
      "MB",
      [](const Measured& measured) { return measured.peakMegabytes; }};
}

Plan Siege::Flood() {
  auto sent = std::make_shared<std::vector<int>>(options_.floodConnections, 0);
  auto statuses = std::make_shared<Statuses>();
  const std::string frame = ClientFrame("x");
  std::string batch;
  for (int each = 0; each < kFloodBatch; ++each) batch += frame;
  return {[=, this](Swarm& swarm) {
            for (int connection = 0; connection < options_.floodConnections; ++connection) {
              const auto more = [=, this](Swarm& on, int peer) {
                const int count = std::min(kFloodBatch, options_.floodFrames - (*sent)[peer]);
                if (count <= 0) return;
                (*sent)[peer] += count;
                on.SendRaw(peer, std::string_view(batch).substr(0, count * frame.size()));
              };
              swarm.Open(
                  AttackerAddress(options_, connection),
                  {.opened = more,
                   .message = [statuses](Swarm&, int, std::string_view message) { statuses->Count(message); },
                   .drained = more});
            }
          },
          [=, this](Swarm& swarm, Attack& attack) {
            std::int64_t total = 0;
            for (const int each : *sent) total += each;
            attack.notes =
                fmt::format("{} connections, {} one-byte frames queued of {}, {} closed by the server; {}",
                            options_.floodConnections, total,
                            static_cast<std::int64_t>(options_.floodFrames) * options_.floodConnections,
                            swarm.closings, statuses->Text());
          },
          "siege_flood_p99_ms",
          kHonestBound,
          "ms",
          [](const Measured& measured) { return measured.callsP99; }};
}

Plan Siege::Passwords() {
  auto statuses = std::make_shared<Statuses>();
  auto tries = std::make_shared<int>(0);
  const auto next = [tries](Swarm& on, int peer) {
    const int victim = (*tries)++ % kVictims;
    on.Send(peer, Frame(backend::CustomSignIn(fmt::format("victim{}", victim), backend::RandomHex(6))));
  };
  return {[=, this](Swarm& swarm) {
            for (int connection = 0; connection < options_.passwordConnections; ++connection) {
              swarm.Open(AttackerAddress(options_, connection),
                         {.opened = next, .message = [=](Swarm& on, int peer, std::string_view message) {
                            statuses->Count(message);
                            next(on, peer);
                          }});
            }
          },
          [=, this](Swarm& swarm, Attack& attack) {
            attack.notes =
                fmt::format("{} connections, {} tries on {} accounts, {} closed by the server; {}",
                            options_.passwordConnections, *tries, kVictims, swarm.closings, statuses->Text());
          },
          "siege_passwords_p99_ms",
          kHonestBound,
          "ms",
          [](const Measured& measured) { return measured.savesP99; }};
}

Plan Siege::Guests() {
  auto statuses = std::make_shared<Statuses>();
  const auto next = [](Swarm& on, int peer) { on.Send(peer, Frame(bench::Line::GuestSignIn())); };
  return {[=, this](Swarm& swarm) {
            for (int connection = 0; connection < options_.guestConnections; ++connection) {
              swarm.Open(kGuestsAddress,
                         {.opened = next, .message = [=](Swarm& on, int peer, std::string_view message) {
                            statuses->Count(message);
                            next(on, peer);
                          }});
            }
          },
          [=, this](Swarm&, Attack& attack) {
            attack.figure = statuses->counts[backend::status::kCreated];
            attack.notes = fmt::format("{} connections from one address; {}", options_.guestConnections,
                                       statuses->Text());
          },
          "siege_guests_per_address",
          static_cast<double>(server::Options().newGuestsPerAddress.count),
          "guests",
          {}};
}

// A new guest who then stores rows as fast as the server takes them, in the tables of a slot.
Plan Siege::Rows() {
  auto statuses = std::make_shared<Statuses>();
  auto token = std::make_shared<std::string>();
  auto written = std::make_shared<int>(0);
  std::vector<std::string> tables;
  for (const auto& [table, columns] : save_.rows) tables.push_back(table);
  const std::string blob(kRowBytes, 'x');
  const auto insert = [=](Swarm& on, int peer) {
    backend::Transaction transaction;
    transaction.Insert(tables[(*written)++ % tables.size()], {{"Blob", blob}});
    on.Send(peer, Frame(backend::WriteTransaction(transaction), *token));
  };
  return {[=, this](Swarm& swarm) {
            Behaviour behaviour;
            behaviour.opened = [](Swarm& on, int peer) { on.Send(peer, Frame(bench::Line::GuestSignIn())); };
            behaviour.message = [=, this](Swarm& on, int peer, std::string_view message) {
              const std::optional<Reply> reply = ReplyIn(message);
              if (!reply) return;
              if (token->empty()) {
                if (!reply->IsSuccess()) return;
                *token = reply->body["accessToken"].AsText();
                rowsAccount_ = reply->body["inDate"].AsText();
                for (int each = 0; each < kRowsInFlight; ++each) insert(on, peer);
                return;
              }
              ++statuses->counts[reply->status];
              insert(on, peer);
            };
            swarm.Open(kRowsAddress, behaviour);
          },
          [=](Swarm& swarm, Attack& attack) {
            attack.notes = fmt::format("rows of {} KB, {} closed by the server; {}", kRowBytes / 1000,
                                       swarm.closings, statuses->Text());
          },
          "siege_store_mb",
          server::Options().maxStoredBytes / kMebibyte,
          "MiB",
          [this](const Measured&) { return StoredMebibytes(); }};
}

// What the writer of rows holds in the database, as the server counts it: the bytes of the rows' texts.
double Siege::StoredMebibytes() {
  const std::optional<backend::UnixMillis> account = backend::FromIsoTime(rowsAccount_);
  if (!account) throw std::runtime_error("the writer of rows never signed in");
  server::Database stored(database_, server::Durability::None);
  const char* sql =
      stored.IsPostgres()
          ? "SELECT COALESCE(SUM(OCTET_LENGTH(content)), 0) FROM game_rows WHERE owner_id = ?"
          : "SELECT COALESCE(SUM(LENGTH(CAST(content AS BLOB))), 0) FROM game_rows WHERE owner_id = ?";
  double mebibytes = 0;
  stored.Transaction(server::Database::Mode::Read,
                     [&] { mebibytes = stored.QueryValue(sql, {*account}).AsLong() / kMebibyte; });
  return mebibytes;
}

Attack Siege::Besiege(const std::string& name) {
  Attack attack{.name = name};
  Server server(options_, database_);
  Plan plan = name == "unread"      ? Unread(server.url)
              : name == "replies"   ? Replies(server.url)
              : name == "frames"    ? Frames(server.url)
              : name == "stalled"   ? Stalled()
              : name == "flood"     ? Flood()
              : name == "passwords" ? Passwords()
              : name == "guests"    ? Guests()
                                    : Rows();

  // The server's log is read all along, so that it never waits to write it.
  const std::size_t logBefore = server.process.output().size();
  std::atomic<bool> stop = false;
  std::thread reader([&] {
    while (!stop && server.process.Drain(50)) {
    }
  });
  const Clock::time_point start = Clock::now();
  const Clock::time_point until =
      start + std::chrono::duration_cast<Clock::duration>(
                  std::chrono::duration<double>(kHeadStartSeconds + options_.seconds + 1));
  std::string attackerFault;
  bool overCeiling = false;
  const pid_t serverId = server.process.id();
  std::thread attacker([&] {
    try {
      Swarm swarm(kServerHost, server.url.port());
      plan.start(swarm);
      Clock::time_point looked;
      swarm.Run(until, [&] {
        if (Clock::now() - looked < std::chrono::milliseconds(100)) return true;
        looked = Clock::now();
        overCeiling = MemoryMegabytes(serverId, "VmRSS") >= kRssCeiling;
        return !overCeiling;
      });
      plan.finish(swarm, attack);
    } catch (const std::exception& error) {
      attackerFault = error.what();
    }
  });
  bench::RunUntil([&] { return bench::SecondsSince(start) >= kHeadStartSeconds; }, kHeadStartSeconds + 1, "");
  try {
    attack.honest = honest_.Play(server.url, options_.seconds);
  } catch (const std::exception& error) {
    attack.honest.failures.push_back(error.what());
    ++attack.honest.failed;
  }
  attacker.join();
  const double peak = MemoryMegabytes(serverId, "VmHWM");
  stop = true;
  reader.join();
  const double logMegabytes = (server.process.output().size() - logBefore) / 1e6;
  const int exit = server.process.Stop(SIGTERM);
  if (exit != 0) attack.serverFault = fmt::format("the server ended with {}", exit);
  if (!attackerFault.empty()) attack.serverFault += "the attack failed: " + attackerFault;
  if (overCeiling)
    attack.notes += fmt::format("; stopped early, when the server held {:.0f} MB", kRssCeiling);

  const Measured measured{.peakMegabytes = peak,
                          .logMegabytes = logMegabytes,
                          .callsP99 = HonestOutcome::Percentile(attack.honest.callMillis, 0.99),
                          .savesP99 = HonestOutcome::Percentile(attack.honest.saveMillis, 0.99)};
  attack.key = plan.key;
  attack.target = plan.target;
  attack.unit = plan.unit;
  try {
    if (plan.figure) attack.figure = plan.figure(measured);
  } catch (const std::exception& error) {
    attack.serverFault += error.what();
  }
  if (name == "flood") attack.more.push_back({"siege_flood_log_mb", logMegabytes, kLogBound});
  attack.more.push_back(
      {fmt::format("siege_{}_honest_failed", name), static_cast<double>(attack.honest.failed)});
  attack.more.push_back(
      {fmt::format("siege_{}_honest_lost", name), static_cast<double>(attack.honest.losses.size())});
  return attack;
}

std::vector<Attack> Siege::Run() {
  Prepare();
  std::vector<Attack> attacks;
  for (const char* name : kAttacks) {
    if (!options_.only.empty() && std::ranges::find(options_.only, name) == options_.only.end()) continue;
    fmt::print(stderr, "{} on {}: {} s beside the honest player\n", name,
               database_.starts_with("postgresql:") ? "PostgreSQL" : "SQLite", options_.seconds);
    attacks.push_back(Besiege(name));
  }
  return attacks;
}

}  // namespace

bool Attack::Met() const {
  const bool honestPlayed = honest.failed == 0 && honest.losses.empty() && honest.saves > 0;
  return serverFault.empty() && honestPlayed && figure <= target &&
         std::ranges::all_of(
             more, [](const Figure& other) { return other.target == 0 || other.value <= other.target; });
}

std::vector<Attack> Besiege(const Options& options, const std::string& database) {
  return Siege(options, database).Run();
}

}  // namespace siege
