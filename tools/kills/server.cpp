/*
 * Kills a server again and again while clients write to it, and checks after each restart that the
 * database still holds what was acknowledged. Run draws the uptimes and does the kills; between
 * them Pump sends saves and guest sign-ins, steps the clients and reads the output of the playing
 * games. Replies fill the lists of acknowledged saves and accounts, which CheckAcknowledged
 * compares with the tables. After the last kill Settle sends nothing new and waits until the
 * requests are answered and the players move on.
 */
#include <fmt/core.h>
#include <signal.h>

#include <QCoreApplication>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "child.h"
#include "desktop/network/web_socket_transport.h"
#include "fixtures/postgres.h"
#include "kills.h"
#include "platform/backend/client.h"
#include "platform/backend/iso_time.h"
#include "platform/engine/owner.h"
#include "platform/json/value.h"
#include "server/database/database.h"
#include "support/temp_folder.h"

namespace kills {
namespace {

constexpr int kSavesInFlight = 4;
constexpr int kSignInsInFlight = 2;
constexpr double kSaveSpacing = 0.01, kSignInSpacing = 0.1;
constexpr int kPlayers = 2;
// How long the server runs between kills, in seconds.
constexpr double kLeastUptime = 0.3, kMostUptime = 2.5;
// How long the clients have to come to rest, and the players to move on, after the last start.
constexpr double kSettleSeconds = 60;

// Whether a progress line (sim/report.h) comes from the main scene.
bool Playing(const std::string& line) {
  std::istringstream words(line);
  std::string progress, clock;
  int playing = 0;
  return words >> progress >> clock >> playing && playing == 1;
}

// A device with nothing on it but the backend client, stepped like the game's.
struct Device {
  explicit Device(const std::string& url) {
    app = std::make_unique<engine::App>(engine::App::Options{.log = [](std::string_view) {}});
    // Many devices share this process, so each makes its own app current before it touches the
    // client.
    app->MakeCurrent();
    backend::Client::Install(*app, std::make_unique<desktop::WebSocketTransport>(desktop::ServerAddress{url}),
                             folder.path())
        .queue()
        .Start(false, {});
  }
  backend::Client& client() {
    app->MakeCurrent();
    return backend::Client::instance();
  }
  void Step() {
    app->Step();
    client().queue().Poll();
  }

  // Members are destroyed in reverse order: the owner first, then the app, and the folder last,
  // since the client was given its path.
  support::TempFolder folder;
  std::unique_ptr<engine::App> app;
  engine::Owner owner;
};

class ServerKills {
 public:
  ServerKills(const Options& options, bool postgres)
      : options_(options), random_(options.seed + postgres), name_(postgres ? "PostgreSQL" : "SQLite") {
    if (postgres) {
      postgres_.emplace(true);
      database_ = postgres_->url();
    } else {
      database_ = folder_.path() + "/server.db";
    }
  }

  Outcome Run();

 private:
  void StartServer();
  void StartPlayers();
  void Pump(double seconds);
  void SaveAndSignIn();
  void ReadPlayers();
  void CheckAcknowledged(const std::string& when);
  void Settle();

  const Options& options_;
  std::mt19937_64 random_;
  const std::string name_;
  // Declared before the server, the devices and the players, and so destroyed after them: the
  // processes are dead before their database and data folders go.
  support::TempFolder folder_;
  std::optional<fixtures::Postgres> postgres_;
  std::string database_;
  std::optional<Child> server_;
  // Port 0 lets the system choose at the first start. StartServer then keeps the chosen one,
  // because the players and devices hold the first url and must find each later server there.
  std::string url_, port_ = "0";
  Outcome outcome_;

  std::optional<Device> saver_;
  int nextSerial_ = 0, savesInFlight_ = 0;
  std::set<int> savesAcknowledged_;
  std::vector<std::unique_ptr<Device>> signing_;
  int signInsInFlight_ = 0;
  double signedInAt_ = 0, savedAt_ = 0;
  std::vector<std::string> accountsAcknowledged_;
  std::vector<std::unique_ptr<Child>> players_;
  // Each player's last progress line, and when it came.
  std::vector<std::pair<double, std::string>> lastProgress_;
};

void ServerKills::StartServer() {
  // Its players sign in again ten times a second, all from loopback.
  server_.emplace(std::vector<std::string>{options_.programs + "/hearthline-server", "--database", database_,
                                           "--port", port_, "--sign-ins-per-address", "1000000"});
  url_ = server_->WaitFor("listening on ");
  port_ = url_.substr(url_.rfind(':') + 1);
}

void ServerKills::StartPlayers() {
  for (int player = 0; player < kPlayers; ++player) {
    const std::string data = fmt::format("{}/player{}", folder_.path(), player);
    players_.push_back(std::make_unique<Child>(std::vector<std::string>{
        options_.programs + "/hearthline-sim", "--data", data, "--report", "--server", url_, "--hours",
        "1000", "--seed", std::to_string(options_.seed * 100 + player), "--class", std::to_string(player % 4),
        "--family-name", fmt::format("화롯가{}", player)}));
    // The present time with no text means started but not yet seen playing; a time of 0 means that
    // its end was reported.
    lastProgress_.emplace_back(Now(), "");
  }
}

void ServerKills::SaveAndSignIn() {
  // About the pace of a few dozen players, which leaves the server time for those that play.
  while (savesInFlight_ < kSavesInFlight && Now() - savedAt_ > kSaveSpacing) {
    savedAt_ = Now();
    const int serial = nextSerial_++;
    // Both rows carry one serial and travel in one transaction, so CheckAcknowledged expects to
    // find an acknowledged serial once in each table.
    backend::Transaction pair;
    pair.Insert("Pet", {{"Serial", serial}});
    pair.Insert("Skill", {{"Serial", serial}});
    ++savesInFlight_;
    saver_->client().Send(WriteTransaction(pair), saver_->owner, [this, serial](const backend::Reply& reply) {
      // Any reply frees a place in flight, but only a success is a promise that the database must
      // keep.
      --savesInFlight_;
      if (reply.IsSuccess()) savesAcknowledged_.insert(serial);
    });
  }
  if (signInsInFlight_ < kSignInsInFlight && Now() - signedInAt_ > kSignInSpacing) {
    signedInAt_ = Now();
    // Each sign-in gets a new device with an empty folder. The callback holds a reference to it,
    // which stays good while the vector grows, since only the pointers move.
    Device& device = *signing_.emplace_back(std::make_unique<Device>(url_));
    ++signInsInFlight_;
    device.client().Send(backend::GuestSignIn("kills"), device.owner,
                         [this, &device](const backend::Reply& reply) {
                           --signInsInFlight_;
                           if (reply.IsSuccess())
                             accountsAcknowledged_.push_back(device.client().accountId());
                         });
  }
}

void ServerKills::ReadPlayers() {
  for (std::size_t player = 0; player < players_.size(); ++player) {
    for (const Child::Line& line : players_[player]->Read(0)) {
      if (line.text.starts_with("fault: "))
        outcome_.Fault(fmt::format("{}: player {}: {}", name_, player, line.text.substr(7)));
      if (line.text.starts_with("progress ")) lastProgress_[player] = {line.at, line.text};
    }
    // A time of 0 bars a second report of the same end; it also keeps Settle from counting this
    // player as moved.
    if (!players_[player]->Running() && lastProgress_[player].first > 0) {
      outcome_.Fault(fmt::format("{}: player {} ended with {}:\n{}", name_, player, players_[player]->Wait(),
                                 players_[player]->Tail()));
      lastProgress_[player].first = 0;
    }
  }
}

void ServerKills::Pump(double seconds) {
  const double until = Now() + seconds;
  while (Now() < until) {
    SaveAndSignIn();
    saver_->Step();
    for (const auto& device : signing_) device->Step();
    std::erase_if(signing_, [](const auto& device) { return device->client().IsIdle(); });
    ReadPlayers();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Every write that the server acknowledged is in the database, once; one it did not is there once at most.
void ServerKills::CheckAcknowledged(const std::string& when) {
  // Opens the database beside the running server. The lists are never cleared, so each check also
  // covers what was acknowledged before earlier kills.
  server::Database database(database_, server::Durability::Full);
  for (const char* table : {"Pet", "Skill"}) {
    std::map<int, int> found;
    for (const auto& row :
         database.Query("SELECT content FROM game_rows WHERE table_name = ?", {json::Value(table)})) {
      ++found[json::Parse(row.at(0).AsText()).Find("Serial")->AsInt()];
    }
    for (const int serial : savesAcknowledged_) {
      // Looking up a missing serial adds it with 0, which the loop below passes over. With rows 3,
      // 3, 5 and acknowledged saves 3, 4, 5, this loop reports 3 as found 2 times and 4 as found 0
      // times, and the next one reports 3 again.
      if (found[serial] != 1)
        outcome_.Fault(fmt::format("{}: {}, acknowledged save {} is in \"{}\" {} times", name_, when, serial,
                                   table, found[serial]));
    }
    // An unanswered save may have been committed just before the kill, so finding it once or not
    // at all is right.
    for (const auto& [serial, count] : found) {
      if (count > 1)
        outcome_.Fault(fmt::format("{}: {}, save {} took effect {} times", name_, when, serial, count));
    }
  }
  for (const std::string& account : accountsAcknowledged_) {
    // The client knows the account by an ISO time and the table by a number; text that does not
    // parse is looked up as 0.
    const auto count = database.QueryValue("SELECT COUNT(*) FROM accounts WHERE id = ?",
                                           {json::Value(backend::FromIsoTime(account).value_or(0))});
    if (count.AsInt() != 1)
      outcome_.Fault(fmt::format("{}: {}, signed-in account {} is gone", name_, when, account));
  }
}

// The clients come to rest, and the players go on playing.
void ServerKills::Settle() {
  const double since = Now();
  const auto resting = [this] { return savesInFlight_ == 0 && signInsInFlight_ == 0; };
  while (Now() - since < kSettleSeconds) {
    saver_->Step();
    for (const auto& device : signing_) device->Step();
    std::erase_if(signing_, [](const auto& device) { return device->client().IsIdle(); });
    ReadPlayers();
    // Lines that waited in the pipe during the restart are stamped when they are read, so only one
    // more than 5 s later counts: if settling began at 100, a line read at 104 proves nothing and
    // one at 106 does.
    const bool playersMoved = std::ranges::all_of(lastProgress_, [&](const auto& progress) {
      return progress.first > since + 5 && Playing(progress.second);
    });
    if (resting() && playersMoved) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!resting())
    outcome_.Fault(fmt::format("{}: {} saves and {} sign-ins are still unanswered {} s after the last start",
                               name_, savesInFlight_, signInsInFlight_, kSettleSeconds));
  for (std::size_t player = 0; player < players_.size(); ++player) {
    if (lastProgress_[player].first <= since + 5 || !Playing(lastProgress_[player].second))
      outcome_.Fault(fmt::format("{}: player {} stopped after the last start:\n{}", name_, player,
                                 players_[player]->Tail()));
  }
}

Outcome ServerKills::Run() {
  StartServer();
  saver_.emplace(url_);
  saver_->client().Call(backend::GuestSignIn("kills"));
  // The kills begin while the players pass the title.
  StartPlayers();
  for (int kill = 0; kill < options_.serverKills; ++kill) {
    Pump(std::uniform_real_distribution(kLeastUptime, kMostUptime)(random_));
    const std::size_t unanswered = savesInFlight_ + signInsInFlight_;
    // SIGKILL leaves the server no chance to finish or flush anything. Kill returns only once the
    // process is dead, so the next start does not compete with it for the port and the database.
    server_->Kill(SIGKILL);
    ++outcome_.counts[fmt::format("server kills on {}", name_)];
    outcome_.counts[fmt::format("requests unanswered at a kill on {}", name_)] += unanswered;
    try {
      StartServer();
    } catch (const std::exception& error) {
      outcome_.Fault(
          fmt::format("{}: the server does not start after kill {}: {}", name_, kill, error.what()));
      return outcome_;
    }
    CheckAcknowledged(fmt::format("after kill {}", kill));
    if (options_.verbose)
      fmt::print("{}: kill {}: {} saves acknowledged, {} sign-ins\n", name_, kill, savesAcknowledged_.size(),
                 accountsAcknowledged_.size());
  }
  // Settling comes first so that late replies are in the lists when they are checked for the last
  // time.
  Settle();
  CheckAcknowledged("at the end");
  outcome_.counts[fmt::format("saves acknowledged on {}", name_)] = savesAcknowledged_.size();
  outcome_.counts[fmt::format("sign-ins acknowledged on {}", name_)] = accountsAcknowledged_.size();
  return outcome_;
}

}  // namespace

Outcome KillTheServer(const Options& options, bool postgres) {
  // The client's sockets run on Qt's threads.
  static int argc = 1;
  // Qt allows one application object in a process and keeps using argc and argv, so all of them
  // are static and outlive repeated calls.
  static char name[] = "hearthline-kills";
  static char* argv[] = {name, nullptr};
  static QCoreApplication qt(argc, argv);
  return ServerKills(options, postgres).Run();
}

}  // namespace kills
