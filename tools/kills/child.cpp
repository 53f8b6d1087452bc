/*
 * Starts a program, collects its output from one pipe without blocking, and keeps its exit code
 * once known. Read fills a buffer from the pipe, TakeLines cuts the whole lines out of it, and
 * WaitFor searches those. Running and Wait store the code in one field, which then answers instead
 * of the process.
 */
#include "child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "fixtures/process.h"

namespace kills {
namespace {

constexpr std::size_t kTailLines = 40;

}  // namespace

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Child::Child(const std::vector<std::string>& command) {
  id_ = fixtures::Start(command, pipe_);
  // A read of an empty pipe must fail at once instead of blocking, or Read could not keep its
  // deadline.
  fcntl(pipe_, F_SETFL, O_NONBLOCK);
}

Child::~Child() {
  if (Running()) Kill(SIGKILL);
  close(pipe_);
}

void Child::TakeLines(std::vector<Line>& into, double at) {
  for (std::size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1)) {
    std::string text = partial_.substr(0, end);
    tail_.push_back(text);
    if (tail_.size() > kTailLines) tail_.erase(tail_.begin());
    into.push_back({at, std::move(text)});
  }
}

// Drains the pipe and returns as soon as a line has come, so `seconds` bounds only the wait for
// the first one; 0 takes what is there.
std::vector<Child::Line> Child::Read(double seconds) {
  std::vector<Line> lines;
  const double deadline = Now() + seconds;
  while (true) {
    char buffer[1 << 16];
    const ssize_t count = read(pipe_, buffer, sizeof buffer);
    if (count > 0) {
      partial_.append(buffer, count);
      TakeLines(lines, Now());
      continue;
    }
    if (count == 0) break;  // It has ended.
    const double left = deadline - Now();
    if (left <= 0 || !lines.empty()) break;
    pollfd readable{pipe_, POLLIN};
    // With 0.4 ms left the cast gives 0, which would make this loop spin, so it waits at least 1
    // ms.
    poll(&readable, 1, std::max(1, static_cast<int>(left * 1000)));
  }
  return lines;
}

std::string Child::WaitFor(const std::string& marker) {
  const double deadline = Now() + 60;
  while (Now() < deadline) {
    for (const Line& line : Read(1)) {
      if (const std::size_t at = line.text.find(marker); at != std::string::npos)
        return line.text.substr(at + marker.size());
    }
    if (!Running()) break;
  }
  throw std::runtime_error("\"" + marker + "\" did not come:\n" + Tail());
}

bool Child::Running() {
  if (status_ >= 0) return false;
  int status = 0;
  if (waitpid(id_, &status, WNOHANG) != id_) return true;
  status_ = fixtures::ExitCode(status);
  return false;
}

int Child::Kill(int signal) {
  // A reaped id may belong to another process by now, so only a running one gets the signal.
  if (Running()) kill(id_, signal);
  return Wait();
}

int Child::Wait() {
  if (status_ >= 0) return status_;
  int status = 0;
  waitpid(id_, &status, 0);
  status_ = fixtures::ExitCode(status);
  return status_;
}

std::string Child::Tail() const {
  std::string text;
  for (const std::string& line : tail_) text += line + "\n";
  return text + partial_;
}

}  // namespace kills
