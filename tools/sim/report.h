#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/engine/app.h"

namespace sim {

// How far the game has come, as another program follows it on the standard output: one line each time it
// changes, and one a second of game time.
//
//   progress <clock ms> <playing 0/1> <level> <main quest> <kills> <gold> <calling 0/1> <restoring 0/1>
//
// "calling" means that a call to the backend service, such as a save, is unanswered, "restoring" that a
// restore runs. The four counters are those of the main scene, and 0 elsewhere. With a pace, it also holds
// the game back to that many times real time.
class Reporter : public engine::Service {
 public:
  explicit Reporter(double pace) : pace_(pace) {}

  // From now on the main scene's counters are read; until then they are not yet loaded.
  void StartPlaying();

  void EndFrame() override;

 private:
  std::string Line() const;
  void KeepPace();

  const double pace_;
  bool playing_ = false;
  std::string last_;
  std::int64_t lastAt_ = 0;
  std::int64_t startedAt_ = -1;
  std::chrono::steady_clock::time_point startedReally_;
};

}  // namespace sim
