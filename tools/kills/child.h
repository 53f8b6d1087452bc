#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kills {

// Seconds on a steady clock.
double Now();

// A program that this one starts, kills and reads line by line. Its standard output and error come through
// one pipe. It ends with this object, or with this program.
class Child {
 public:
  struct Line {
    double at;
    std::string text;
  };

  explicit Child(const std::vector<std::string>& command);
  Child(const Child&) = delete;
  ~Child();

  // The whole lines that came within `seconds`, or fewer if it ended.
  std::vector<Line> Read(double seconds);
  // Reads until a line holds `marker` and returns the rest of it; throws when it ends first or after a
  // minute.
  std::string WaitFor(const std::string& marker);
  bool Running();
  // The exit code, or 128 + the signal that ended it.
  int Kill(int signal);
  int Wait();
  pid_t id() const { return id_; }
  // The last lines it wrote, for a report.
  std::string Tail() const;

 private:
  void TakeLines(std::vector<Line>& into, double at);

  pid_t id_ = -1;
  int pipe_ = -1;
  int status_ = -1;
  std::string partial_;
  std::vector<std::string> tail_;
};

}  // namespace kills
