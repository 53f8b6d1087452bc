#pragma once

#include <QUrl>
#include <map>
#include <string>
#include <vector>

#include "bench/server_lines.h"

namespace siege {

// What the honest player met while it played beside an attack.
struct HonestOutcome {
  // Of every call, and of the saves alone, in milliseconds.
  std::vector<double> callMillis, saveMillis;
  int calls = 0;
  // Refused, or unanswered once the play was over; the first few of them.
  int failed = 0;
  std::vector<std::string> failures;
  int saves = 0, linesSaid = 0, linesHeard = 0;
  // The columns of the slot's rows that were read back and compared with the last save.
  int columnsCompared = 0;
  // What it read back of its last save that differs from it, or a line said and never heard.
  std::vector<std::string> losses;

  static double Percentile(std::vector<double> millis, double share);
};

// A player with a level-100 slot who signs in, saves the slot every second and says a line in the world chat
// every other second, as one whose game is open does; and at the end reads the slot back.
class HonestPlayer {
 public:
  explicit HonestPlayer(bench::SlotSave save);

  // Once, on a quiet server: makes its account, its nickname and the slot's rows.
  void Prepare(const QUrl& url);
  HonestOutcome Play(const QUrl& url, double seconds);

 private:
  backend::Request SaveOf(int tick, const std::string& owner) const;

  bench::SlotSave save_;
  std::string id_, secret_, nickname_;
  std::map<std::string, std::string> rows_;
};

}  // namespace siege
