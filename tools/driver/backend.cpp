/*
 * Gives a game its backend, which is either the transport from its options or a LocalService in a
 * Host that several games can share. The first game's Backend makes the Host in that game's data
 * folder; one with `sameServerAs` shares the other's Host but keeps its own Faults. ConnectBackend
 * installs a Client at every start but makes the Backend only once, so the service outlasts a
 * restart.
 */
#include <algorithm>

#include "driver/game.h"
#include "platform/backend/client.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"

namespace driver {
namespace {

// A service, and the games that play on it.
struct Host {
  explicit Host(const Game& first) : games{&first}, service(OptionsFor(first)) {}

  server::Options OptionsFor(const Game& first) {
    server::Options options = server::LocalService::ForTests(first.dataFolder());
    options.clock = [this] {
      // The maximum keeps the clock from running back when a game leaves: once it has read 8000
      // from one game, another at 5000 cannot lower it.
      for (const Game* game : games) now = std::max(now, game->utcMilliseconds());
      return now;
    };
    return options;
  }

  std::vector<const Game*> games;
  std::int64_t now = 0;
  // Declared last, because its clock reads `games` and `now`, which must be made before it and
  // destroyed after it.
  server::LocalService service;
};

}  // namespace

// What lasts across the restarts of one game.
struct Game::Backend {
  Backend(const Game& game, const Backend* other)
      : game(game), host(other ? other->host : std::make_shared<Host>(game)) {
    if (other) host->games.push_back(&game);
  }
  // Host may outlive this game, and its clock must not read a destroyed one.
  ~Backend() { std::erase(host->games, &game); }

  const Game& game;
  std::shared_ptr<Host> host;
  server::Faults faults;
};

void Game::ConnectBackend() {
  if (options_.transport) {
    backend::Client::Install(*app_, options_.transport(), dataFolder());
    return;
  }
  if (!backend_) {
    backend_ = std::make_shared<Backend>(
        *this, options_.sameServerAs ? options_.sameServerAs->backend_.get() : nullptr);
  }
  backend::Client::Install(*app_, server().Connect(dataFolder(), &network()), dataFolder());
}

server::LocalService& Game::server() { return backend_->host->service; }
server::Faults& Game::network() { return backend_->faults; }

void Game::WaitForReplies(double seconds) {
  WaitUntil([] { return backend::Client::instance().IsIdle(); }, seconds, "the backend's replies");
}

}  // namespace driver
