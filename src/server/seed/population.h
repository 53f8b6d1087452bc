#pragma once

#include "platform/backend/iso_time.h"

namespace server {

class Database;

// Made-up players, so that one who plays alone meets others: accounts across all classes and level bands,
// with "Character", "Skill" and "Ranking" rows, entries on every board of the "Ranking" table, the hall of
// fame, and rival guilds. They have no way to sign in, so nobody plays or chats as them. Their looks and gear
// come from the sheets that were built with this program.
struct Population {
  static constexpr int kAccounts = 100;
  // The hall of fame's chart, and how many places the population fills in it.
  static constexpr char kHallOfFameChart[] = "154407";
  static constexpr int kHallOfFamePlaces = 12;
  // Rival guilds of three to eight of them, each on the guild, war and league boards, each with some members
  // strong enough for the league.
  static constexpr int kGuilds = 12;

  // Adds them unless they are there already, and their guilds unless those are. Returns how many accounts it
  // made. Runs inside the caller's transaction.
  static int Seed(Database& database, backend::UnixMillis now);
  static bool IsSeeded(Database& database);
};

}  // namespace server
