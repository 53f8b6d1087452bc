// The server's figures: a real hearthline-server on loopback, on a fresh database, and lean clients in this
// process (bench/server_lines.h), all on one thread.

#include <fmt/core.h>
#include <signal.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "bench/measures.h"
#include "bench/server_lines.h"
#include "fixtures/postgres.h"
#include "fixtures/process.h"
#include "platform/backend/boards.h"
#include "platform/backend/calls.h"
#include "platform/backend/chat.h"
#include "platform/backend/crypto.h"
#include "platform/backend/iso_time.h"
#include "platform/backend/wire.h"
#include "platform/content/content.h"
#include "server/database/database.h"
#include "server/database/migrations.h"
#include "support/temp_folder.h"

namespace bench {
namespace {

using backend::Reply;
using backend::Request;

constexpr int kClients = 64;
constexpr double kSaveSeconds = 10;
constexpr double kSignInSeconds = 5;
constexpr int kBoardEntries = 100'000;
constexpr int kRankCalls = 201;
constexpr double kChatBound = 0.1;
constexpr int kChatLines = 3;
// How many connections are held at each step, up to what the open-file limit allows.
constexpr int kConnectionSteps[] = {1'000, 2'500, 5'000, 10'000, 15'000, 19'000};
constexpr int kOpeningBatch = 250;
// Descriptors that the server and this process keep for other things than the connections.
constexpr int kSpareFiles = 300;

// The server, started on a free port of loopback. Every client comes from there, as from behind one proxy, so
// the bounds of one address are raised as its operator would raise them.
struct Server {
  explicit Server(const std::string& database)
      : process(
            {content::ProgramFolder() + "/hearthline-server", "--database", database, "--port", "0",
             "--sign-ins-per-address", "1000000", "--new-guests-per-address", "1000000",
             // Every client comes from loopback, as behind a proxy, and the held connections never sign in.
             "--max-connections", "1000000", "--max-connections-per-address", "1000000",
             "--new-connections-per-address", "1000000", "--sign-in-seconds", "86400",
             "--calls-per-connection", "1000000", "--calls-per-address", "1000000",
             "--open-calls-per-connection", "1000000", "--open-calls-per-address", "1000000"}),
        url(QString::fromStdString(process.WaitForLine("listening on "))) {}

  fixtures::Process process;
  QUrl url;
};

struct Figures {
  std::map<std::string, double> values;
  std::string suffix;
  void Set(const std::string& key, double value) { values[key + suffix] = value; }
};

using Answered = std::function<void(const Reply&)>;

// Keeps every line busy with one call after another for `seconds`, and gives the calls answered a second. A
// refused call ends the measure.
double CallsPerSecond(std::vector<std::unique_ptr<Line>>& lines,
                      const std::function<void(Line&, Answered)>& call, double seconds, const char* what) {
  int answered = 0, refused = 0;
  bool running = true;
  std::function<void(int)> next = [&](int client) {
    if (!running) return;
    call(*lines[client], [&, client](const Reply& reply) {
      if (!running) return;
      (reply.IsSuccess() ? answered : refused) += 1;
      next(client);
    });
  };
  const Clock::time_point start = Clock::now();
  for (int client = 0; client < std::ssize(lines); ++client) next(client);
  RunUntil([&] { return SecondsSince(start) >= seconds; }, seconds + 5, what);
  const double elapsed = SecondsSince(start);
  running = false;
  if (refused > 0) throw std::runtime_error(fmt::format("{} calls were refused while {}", refused, what));
  return answered / elapsed;
}

// Each client saves its slot again as soon as the last save was answered, which the server does after its
// commit. Each sends the same save every time, encoded once: encoding it anew kept busy the one thread that
// these clients share, which then bounded the figure rather than the server.
void MeasureSaves(const QUrl& url, const SlotSave& save, Figures& figures) {
  std::vector<std::unique_ptr<Line>> lines = OpenLines(url, kClients);
  std::map<const Line*, std::string> updates;
  for (auto& line : lines) {
    const auto ids = backend::InsertedRowIds(Succeeded(line->SignIn().Call(InsertOf(save))));
    updates[line.get()] = line->Encoded(UpdateOf(save, ids, line->account()));
  }
  const auto update = [&](Line& line, Answered done) { line.CallAgain(updates.at(&line), std::move(done)); };
  figures.Set("server_saves_per_s", CallsPerSecond(lines, update, kSaveSeconds, "saving"));
  figures.Set("server_save_bytes", static_cast<double>(save.bytes));
}

void MeasureSignIns(const QUrl& url, Figures& figures) {
  std::vector<std::unique_ptr<Line>> lines = OpenLines(url, kClients);
  const auto signIn = [](Line& line, Answered done) { line.Call(Line::GuestSignIn(), std::move(done)); };
  figures.Set("server_signins_per_s", CallsPerSecond(lines, signIn, kSignInSeconds, "signing in"));
}

// 100,000 other accounts on the sky tower's board, written straight into the database as a season would have
// left them, and the player's own entry behind them all.
void MeasureOwnRank(const QUrl& url, const std::string& database, Figures& figures) {
  {
    server::Database stored(database, server::Durability::None);
    const std::int64_t now = backend::SystemTime();
    stored.Transaction(server::Database::Mode::Write, [&] {
      stored.Execute(
          fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) "
                      "INSERT INTO accounts (id, memo, nickname) "
                      "SELECT i, '', 'rival' || CAST(i AS TEXT) FROM n",
                      kBoardEntries)
              .c_str());
      stored.Execute(
          fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) "
                      "INSERT INTO board_entries SELECT 'sky-tower', i, -(i % 500 + 1) - 1, "
                      "CAST(? AS BIGINT) - i, CAST(i % 500 + 1 AS TEXT), '' FROM n",
                      kBoardEntries)
              .c_str(),
          {now - backend::kHour});
    });
    stored.Transaction(server::Database::Mode::Write, [&] { stored.ExecuteScript(server::kRecountBoards); });
    if (stored.IsPostgres()) stored.ExecuteScript("ANALYZE");
  }
  Line line(url);
  RunUntil([&] { return line.connected(); }, 60, "connecting");
  line.SignIn();
  backend::Transaction ranking;
  ranking.Insert("Ranking", {{"SkyTowerMaxFloor", 1}});
  const std::string row =
      backend::InsertedRowIds(Succeeded(line.Call(WriteTransaction(ranking)))).at("Ranking");
  Succeeded(line.Call(
      backend::UpdateBoard("sky-tower", "Ranking", row, line.account(), {{"SkyTowerMaxFloor", 1}})));

  std::vector<double> millis;
  for (int i = 0; i < kRankCalls; ++i) {
    const Clock::time_point start = Clock::now();
    const std::vector<backend::BoardEntry> own =
        backend::BoardEntries(Succeeded(line.Call(backend::GetOwnBoardEntry("sky-tower"))));
    millis.push_back(1000 * SecondsSince(start));
    if (own.size() != 1 || own[0].rank != kBoardEntries + 1)
      throw std::runtime_error(fmt::format("the own rank is {}", own.empty() ? 0 : own[0].rank));
  }
  std::ranges::sort(millis);
  figures.Set("board_rank_ms", millis[millis.size() / 2]);
}

// The worst time in which a line said by one member of a channel reaches another, both signed in anew.
double ChatDelay(const QUrl& url, int step) {
  Line sayer(url), hearer(url);
  RunUntil([&] { return sayer.connected() && hearer.connected(); }, 60, "connecting");
  std::string channel;
  int number = 0;
  for (Line* line : {&sayer, &hearer}) {
    line->SignIn();
    Succeeded(line->Call(backend::CreateNickname(fmt::format("b{}{}", step, line == &sayer ? "s" : "h"))));
    const Reply joined = Succeeded(line->Call(backend::JoinChatChannel(backend::chat::kWorldGroup, "bench")));
    if (number != 0 && joined.body["number"].AsInt() != number) throw std::runtime_error("two chat channels");
    number = joined.body["number"].AsInt();
  }
  double worst = 0;
  for (int i = 0; i < kChatLines; ++i) {
    const std::string text = fmt::format("line {} of {}", i, step);
    std::optional<Clock::time_point> heard;
    hearer.onEvent = [&](const backend::ServiceFrame& frame) {
      if (frame.event == backend::chat::kMessageEvent && frame.reply.body["text"].AsText() == text)
        heard = Clock::now();
    };
    const Clock::time_point said = Clock::now();
    sayer.Call(backend::SendChat(backend::chat::kWorldGroup, "bench", number, text),
               [](const Reply& reply) { Succeeded(reply); });
    RunUntil([&] { return heard.has_value(); }, 30, "a chat line");
    const double delay = std::chrono::duration<double>(*heard - said).count();
    fmt::print(stderr, "line {} among {} connections: {:.1f} ms\n", i, step, 1000 * delay);
    worst = std::max(worst, delay);
    RunUntil([&, start = Clock::now()] { return SecondsSince(start) > 0.3; }, 1, "");
  }
  return worst;
}

void MeasureConnections(const QUrl& url, Figures& figures) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  const int most = static_cast<int>(std::min<rlim_t>(files.rlim_cur, 1'000'000)) - kSpareFiles;
  std::vector<std::unique_ptr<Line>> held;
  int largest = 0;
  double delayAtLargest = 0;
  for (const int step : kConnectionSteps) {
    if (step > most) break;
    while (std::ssize(held) < step) {
      const int batch = std::min<int>(kOpeningBatch, step - std::ssize(held));
      for (auto& line : OpenLines(url, batch)) held.push_back(std::move(line));
    }
    const double delay = ChatDelay(url, step);
    const bool allHeld = std::ranges::all_of(held, [](const auto& line) { return line->connected(); });
    fmt::print(stderr, "{} connections: {} held, a chat line in {:.1f} ms\n", step,
               allHeld ? "all" : "not all", 1000 * delay);
    if (!allHeld || delay > kChatBound) break;
    largest = step;
    delayAtLargest = delay;
  }
  figures.Set("server_connections", largest);
  figures.Set("server_connections_chat_ms", 1000 * delayAtLargest);
  figures.Set("server_connections_limit", most);
}

void MeasureServer(const std::string& database, const std::string& suffix) {
  const SlotSave save = MakeSlotSave();
  RaiseFileLimit();
  int argc = 1;
  char name[] = "hearthline-bench";
  char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  Figures figures{.suffix = suffix};
  {
    Server server(database);
    MeasureSaves(server.url, save, figures);
    MeasureSignIns(server.url, figures);
    MeasureOwnRank(server.url, database, figures);
    MeasureConnections(server.url, figures);
    if (server.process.Stop(SIGTERM) != 0) throw std::runtime_error(server.process.output());
  }
  double load = 0;
  getloadavg(&load, 1);
  figures.Set("server_machine_load", load);
  std::string line = "{";
  for (const auto& [key, value] : figures.values) {
    line += fmt::format("{}\"{}\": {:.2f}", line.size() > 1 ? ", " : "", key, value);
  }
  fmt::print("{}}}\n", line);
}

}  // namespace

void ServerSqlite() {
  const support::TempFolder folder;
  MeasureServer(folder.path() + "/server.db", "");
}

void ServerPostgres() {
  if (!std::filesystem::exists("/usr/lib/postgresql")) {
    fmt::print(stderr, "no PostgreSQL is installed, so the _pg rows are skipped\n");
    fmt::print("{{\"server_pg_skipped\": 1}}\n");
    return;
  }
  // With every commit flushed to the disk, as a real one would be.
  fixtures::Postgres postgres(true);
  MeasureServer(postgres.url(), "_pg");
}

}  // namespace bench
