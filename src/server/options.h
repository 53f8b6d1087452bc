#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/backend/iso_time.h"
#include "server/database/database.h"
#include "server/rate_limits.h"

namespace server {

struct Options {
  // A PostgreSQL URL, or the path of an SQLite file.
  std::string database;
  Durability durability = Durability::Full;
  std::function<backend::UnixMillis()> clock = backend::SystemTime;
  // Provider name -> a public key whose tokens are believed. A provider without one cannot sign anybody in.
  std::multimap<std::string, std::string> federationKeys;
  backend::UnixMillis accessTokenLifetime = backend::kDay;
  backend::UnixMillis refreshTokenLifetime = 365 * backend::kDay;
  // Argon2id at its lowest cost, for tests.
  bool cheapPasswordHashes = false;
  // A new database gets the made-up players of `Population`.
  bool seedNewDatabase = false;
  // What one address, or one account, may try. Each server counts on its own. A client in the same process
  // has no address, and only the bound by account holds for it.
  Rate signInsPerAddress{60, backend::kMinute};
  Rate wrongPasswordsPerAccount{10, backend::kHour};
  Rate wrongPasswordsPerAddress{30, backend::kHour};
  Rate newGuestsPerAddress{20, backend::kHour};
  // Gets one line for each failed call; of a peer that fails many, a few, and then how many more failed in
  // each interval of this length.
  std::function<void(const std::string&)> logFailure;
  backend::UnixMillis refusalLogInterval = 10 * backend::kSecond;
  // What one account may store, far above what the game itself writes: rows of each table, the bytes of all
  // its rows, and the entries of the play log and their bytes in a (UTC) day.
  int maxRowsPerTable = 1000;
  std::int64_t maxStoredBytes = 32 << 20;
  int maxLogEntriesPerDay = 20'000;
  std::int64_t maxLogBytesPerDay = 16 << 20;
};

}  // namespace server
