#pragma once

#include <deque>
#include <exception>
#include <functional>

#include "platform/backend/pending_reply.h"
#include "platform/backend/wire.h"

namespace backend {

class Channel;

// Sends its requests one after another, each when the one before has been answered, and keeps the replies
// until they are polled. Requests wait while it is stopped or paused.
class RequestQueue {
 public:
  using ExceptionCallback = std::function<void(const std::exception&)>;

  explicit RequestQueue(Channel& channel) : channel_(channel) {}

  // With `logging`, a console line names each failed request. An exception from a completion callback is
  // reported as a fault, and handed to `onException`.
  void Start(bool logging, ExceptionCallback onException);
  void Stop() { running_ = false; }
  bool IsRunning() const { return running_; }
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }

  // Runs the callbacks of the finished requests, in order.
  void Poll();
  // The requests that have no reply yet.
  int UnprocessedCount() const { return static_cast<int>(unprocessed_.size()); }
  // Blocks until that is 0, also when stopped or paused: nothing goes on while the caller merely loops. It
  // runs no callback; a `Poll` after it does.
  void WaitUntilProcessed();

 private:
  friend class Client;

  struct Entry {
    Request request;
    PendingReply pending;
  };

  void Add(Request request, PendingReply pending);
  // Files away what has been answered and, unless at rest, sends the next.
  void Work();
  void Work(bool maySend);
  bool HasWaitingOwner() const;

  Channel& channel_;
  bool running_ = false;
  bool paused_ = false;
  bool logging_ = false;
  ExceptionCallback onException_;
  std::deque<Entry> unprocessed_;
  std::deque<PendingReply> finished_;
};

}  // namespace backend
