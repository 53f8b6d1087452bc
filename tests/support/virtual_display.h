/*
 * Starts Xvfb as a child process, learns from it which display number it took, and points this
 * process's environment there until the destructor ends it.
 */
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace support {

// An Xvfb of this test's own, which DISPLAY names for as long as it lives.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int channel[2];
    if (pipe(channel) != 0 || (server_ = fork()) < 0) throw std::runtime_error("cannot start Xvfb");
    if (server_ == 0) {
      // Ends the server even if the test dies without running the destructor.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      // With `-displayfd` the server picks a free number and writes it, with a newline, to the
      // pipe once it is ready.
      execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(channel[1]).c_str(), "-screen", "0", "1280x720x24",
             "-noreset", "-nolisten", "tcp", nullptr);
      // Reached only if `execlp` fails.
      _exit(1);
    }
    // With this end left open, the read below would never see the end of the pipe if the child
    // exited early.
    close(channel[1]);
    std::string name = ":";
    for (char digit; read(channel[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(channel[0]);
    setenv("DISPLAY", name.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  ~VirtualDisplay() {
    kill(server_, SIGTERM);
    // Reaps the child, so that no zombie stays behind.
    waitpid(server_, nullptr, 0);
  }

 private:
  pid_t server_;
};

}  // namespace support
