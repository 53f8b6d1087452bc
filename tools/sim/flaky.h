#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace server {
class Faults;
}  // namespace server

namespace sim {

// A bad line to the service: one request in so many, at random, is failed, delayed (also past the client's
// time-out), or lost on its way there or on its way back after it took effect. It keeps a ledger of the calls
// that pay or grant, so that what the service did can be held against what the game was told.
class Flakiness {
 public:
  // The faults are set on `faults`, which outlives this. `inputs` counts the player's taps, for the ledger.
  Flakiness(server::Faults& faults, std::uint64_t seed, int oneIn, double timeoutSeconds,
            std::function<std::int64_t()> inputs);
  ~Flakiness();

  // Off, every request goes through: while the game passes its title.
  void SetOn(bool on);
  // Every paid call that took effect since the last call, and whose reply came before the time-out, must have
  // reached the game; none may have taken effect twice for one input. Call it when the game is idle.
  std::vector<std::string> Audit();
  // Whether an exception that the engine caught only tells of a reply that the line failed or timed out.
  // Those are counted, not faulted: an action that needs the service gives up with them.
  bool Excuses(const std::string& exception);
  // What struck, by kind, and the paid calls that took effect.
  std::string Summary() const;

 private:
  struct Draw;
  struct Paid {
    std::string call, arguments;
    std::int64_t input = 0;
    bool late = false, delivered = false;
  };

  void Served(const std::string& id, const std::string& call, const std::string& arguments, bool succeeded);

  server::Faults& faults_;
  std::shared_ptr<Draw> draw_;
  std::function<std::int64_t()> inputs_;
  // By request id, since the last audit.
  std::map<std::string, Paid> paid_;
  std::map<std::string, int> paidInAll_;
  int excused_ = 0;
};

}  // namespace sim
