#pragma once

#include <string>
#include <vector>

#include "siege/honest.h"

// Attacks on a real hearthline-server on loopback, each beside an honest player, and what they cost the
// server and that player.
namespace siege {

struct Options {
  // How long each attack lasts; the honest player plays for all of it.
  double seconds = 20;
  int unreadConnections = 1'000;
  int unreadRequests = 200;
  // Connections that sign in and ask for the largest rows, and what each asks for: fewer than a connection
  // may have waiting, so that it is not closed for them.
  int repliesConnections = 1'000;
  int repliesRequests = 40;
  // Connections that send requests of the largest size a request may have, one after another, and read
  // their replies; with the token of one guest, which each shows first, or unsigned.
  int framesConnections = 1'000;
  bool framesUnsigned = false;
  // Connections that send the first part of a request each, and then stall.
  int stalledConnections = 2'000;
  int floodConnections = 32;
  int floodFrames = 200'000;
  int passwordConnections = 64;
  int guestConnections = 4;
  // How many addresses of loopback the attackers of one attack spread over, from 127.0.1.1 on. The guests
  // and the rows come from one address each.
  int addresses = 32;
  // Only these attacks, by name; all when empty.
  std::vector<std::string> only;
  // Where hearthline-server is.
  std::string programs;
};

struct Attack {
  std::string name;
  // The key of its figure in bench.json, without the database's suffix.
  std::string key;
  double figure = 0;
  double target = 0;
  std::string unit;
  // What else was counted: connections, frames, refusals.
  std::string notes;
  HonestOutcome honest;
  // The server failed: it died, or did not end cleanly.
  std::string serverFault;
  // Other figures, by their keys; those with a target of 0 have none, and are counts of the honest player.
  struct Figure {
    std::string key;
    double value = 0, target = 0;
  };
  std::vector<Figure> more;

  bool Met() const;
};

inline constexpr const char* kAttacks[] = {"unread", "replies",   "frames", "stalled",
                                           "flood",  "passwords", "guests", "store"};

// On a fresh database: an SQLite file, or a PostgreSQL URL. A fresh server for each attack.
std::vector<Attack> Besiege(const Options& options, const std::string& database);

}  // namespace siege
