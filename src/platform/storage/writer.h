#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/storage/disk.h"

namespace storage {

// Commits on a thread of its own, so that no frame waits for the disk. Changes that come in while it is busy
// are merged into one commit, and a failed commit is tried again until it succeeds.
class Writer {
 public:
  explicit Writer(const Disk& disk);
  // Makes a last attempt at what is left.
  ~Writer();

  void Submit(Changes changes);
  // Waits until all that was submitted is on disk (true), or a fresh attempt at it has failed.
  bool Wait();
  // Why the last commit failed; empty when it succeeded.
  std::string error() const;

 private:
  void Run();

  const Disk& disk_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  Changes pending_;
  bool writing_ = false;
  bool hurried_ = false;
  bool stopping_ = false;
  std::string error_;
  std::thread thread_;
};

}  // namespace storage
