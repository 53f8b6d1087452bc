/*
 * Moves each request through two queues: unprocessed until it has a reply, then finished until a
 * poll runs its callback. Only the front request is ever in flight, so replies are filed in the
 * order in which the requests were added. Filing and sending never run a callback; that is left to
 * the poll.
 */
#include "platform/backend/request_queue.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/backend/channel.h"
#include "platform/engine/app.h"

namespace backend {

void RequestQueue::Start(bool logging, ExceptionCallback onException) {
  running_ = true;
  paused_ = false;
  logging_ = logging;
  onException_ = std::move(onException);
}

void RequestQueue::Add(Request request, PendingReply pending) {
  unprocessed_.push_back({std::move(request), std::move(pending)});
  Work();
}

void RequestQueue::Work() { Work(running_ && !paused_); }

void RequestQueue::Work(bool maySend) {
  while (!unprocessed_.empty()) {
    auto& [request, pending] = unprocessed_.front();
    // An outcome marks a request as already sent, so repeated passes do not send it twice. The
    // arguments are moved out, but the call name is copied because the log line still needs it.
    if (!pending.outcome && maySend)
      pending.outcome = channel_.Start({request.call, std::move(request.args)});
    // Stops at a request in flight and, when at rest, at one not yet sent.
    if (!pending.answered()) return;

    if (const Reply& reply = **pending.outcome; logging_ && !reply.IsSuccess()) {
      engine::App::Current().Log(fmt::format("{} failed: {} {}", request.call, reply.status, reply.message));
    }
    finished_.push_back(std::move(pending));
    unprocessed_.pop_front();
  }
}

void RequestQueue::Poll() {
  // What finishes during a callback waits for the next poll, so that a frame always ends.
  for (std::size_t due = finished_.size(); due > 0 && !finished_.empty(); --due) {
    // Taken off the queue before it runs, so a callback that polls again cannot deliver it twice.
    const PendingReply pending = std::move(finished_.front());
    finished_.pop_front();
    try {
      pending.Deliver();
    } catch (const std::exception& error) {
      engine::App::Current().ReportFault();
      // A copy, since it may start the queue anew with another.
      if (const ExceptionCallback report = onException_) report(error);
    }
  }
}

void RequestQueue::WaitUntilProcessed() {
  for (Work(true); !unprocessed_.empty(); Work(true)) channel_.WaitAndPump();
}

// Callbacks without an owner do not count, nor do those whose owner is gone.
bool RequestQueue::HasWaitingOwner() const {
  return running_ && !paused_ &&
         (std::ranges::any_of(finished_, &PendingReply::ownerWaits) ||
          std::ranges::any_of(unprocessed_, &PendingReply::ownerWaits, &Entry::pending));
}

}  // namespace backend
