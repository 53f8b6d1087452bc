/*
 * Runs disk commits on one thread, with mutex_ guarding what it shares with the callers. Submit
 * fills pending_, Run takes it as a batch, and Wait sets hurried_ to cut a rest short. One
 * condition variable carries the signals both ways.
 */
#include "platform/storage/writer.h"

namespace storage {
namespace {

// The rest after a commit, which spares the disk when every frame saves something.
constexpr std::chrono::milliseconds kRest(100);
constexpr std::chrono::milliseconds kRestAfterFailure(1000);

}  // namespace

Writer::Writer(const Disk& disk) : disk_(disk), thread_([this] { Run(); }) {}

Writer::~Writer() {
  // Must come before stopping_ is set, at which Run leaves without looking at pending_.
  Wait();
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void Writer::Submit(Changes changes) {
  const std::lock_guard lock(mutex_);
  changes.merge(pending_);  // Keeps the newer content of a file that is in both.
  pending_ = std::move(changes);
  changed_.notify_all();
}

bool Writer::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !writing_; });
  if (pending_.empty()) return true;
  hurried_ = true;
  changed_.notify_all();
  // Run clears hurried_ and sets writing_ under one lock, so this wait cannot slip through between
  // the two.
  changed_.wait(lock, [this] { return !hurried_ && !writing_; });
  return error_.empty();
}

std::string Writer::error() const {
  const std::lock_guard lock(mutex_);
  return error_;
}

void Writer::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    if (stopping_) return;
    Changes changes = std::exchange(pending_, {});
    writing_ = true;
    hurried_ = false;

    lock.unlock();
    std::string error;
    try {
      disk_.Commit(changes);
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    lock.lock();

    // Here pending_ is the newer side: content submitted during the commit wins over the content
    // that failed.
    if (!error.empty()) pending_.merge(changes);
    error_ = std::move(error);
    writing_ = false;
    changed_.notify_all();
    // Submit does not end this rest, so the changes of several frames gather into one commit.
    changed_.wait_for(lock, error_.empty() ? kRest : kRestAfterFailure,
                      [this] { return hurried_ || stopping_; });
  }
}

}  // namespace storage
