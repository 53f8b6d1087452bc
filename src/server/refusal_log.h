#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/backend/iso_time.h"

namespace server {

// The lines of refused and failed calls, kept from growing the log however fast a peer is refused: each
// address gets a few lines in an interval, the rest of its lines are counted, and the counts are written once
// the interval is over, a line for each address up to a bound and one line for all the others. Lines of no
// address, from inside the game, are all written. Thread-safe.
class RefusalLog {
 public:
  static constexpr int kLinesPerAddress = 5;
  static constexpr int kLinesPerInterval = 50;

  RefusalLog(std::function<void(const std::string&)> write, std::function<backend::UnixMillis()> clock,
             backend::UnixMillis interval);

  // `line` names the address already; `kind` is what the counts tell apart, such as "503 too many calls".
  void Write(const std::string& address, std::string_view kind, const std::string& line);
  // Writes the counts, if the interval is over.
  void Flush();

 private:
  struct Counts {
    int written = 0;
    int held = 0;
    // The held lines by kind; a few kinds at most, the others under "".
    std::map<std::string, int, std::less<>> kinds;
  };

  void FlushLocked(backend::UnixMillis now);

  std::function<void(const std::string&)> write_;
  std::function<backend::UnixMillis()> clock_;
  backend::UnixMillis interval_;
  std::mutex mutex_;
  backend::UnixMillis intervalEnd_ = 0;
  int written_ = 0;
  std::map<std::string, Counts, std::less<>> byAddress_;
};

}  // namespace server
