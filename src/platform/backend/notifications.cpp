/*
 * Carries guild pushes and connection changes from the client to the game's handlers, by way of a
 * queue and a thread. Client callbacks queue a small function that picks a handler, and the thread
 * runs these in order against a copy of the handlers. The mutex guards the queue, the handlers and
 * the busy and stopping flags. The connection state and the attempt count are used outside it, so
 * connecting, disconnecting and the client's callbacks must not run at the same time.
 */
#include "platform/backend/notifications.h"

namespace backend {

Request ConnectNotifications() { return {call::kConnectNotifications, json::Object()}; }

NotificationClient::NotificationClient() : client_(Client::instance()) {
  // Tests the state when the push arrives, not when its handler runs: a push that was queued while
  // connected is still handled after a disconnection.
  const auto forward = [this](void (*pick)(const NotificationHandlers&)) {
    return [this, pick](const json::Value&) {
      if (state_ == State::Connected) Handle(pick);
    };
  };
  client_.Listen(notification::kGuildAppliedEvent, *this, forward([](const NotificationHandlers& handlers) {
                   if (handlers.guildApplied) handlers.guildApplied();
                 }));
  client_.Listen(notification::kGuildApprovedEvent, *this, forward([](const NotificationHandlers& handlers) {
                   if (handlers.guildApproved) handlers.guildApproved();
                 }));
  client_.Listen(notification::kGuildRejectedEvent, *this, forward([](const NotificationHandlers& handlers) {
                   if (handlers.guildRejected) handlers.guildRejected();
                 }));
  thread_ = std::thread([this] { Run(); });
}

NotificationClient::~NotificationClient() { Stop(); }

void NotificationClient::SetHandlers(NotificationHandlers handlers) {
  const std::lock_guard lock(mutex_);
  handlers_ = std::move(handlers);
}

void NotificationClient::Connect() {
  if (state_ != State::Off) return;
  state_ = State::Connecting;
  connection_ = client_.connectionCount();
  // The number tells attempts apart: after connect, disconnect and connect again, the first reply
  // carries 1 while the count is 2, so it is ignored.
  client_.Send(ConnectNotifications(), *this, [this, attempt = ++attempt_](const Reply& reply) {
    // A reply to a connection that was ended meanwhile.
    if (state_ != State::Connecting || attempt != attempt_) return;
    const bool success = reply.IsSuccess();
    state_ = success ? State::Connected : State::Off;
    // Taken anew, since the line may have changed while the request was under way; the older count
    // would make the next frame report a loss.
    connection_ = client_.connectionCount();
    std::string reason = success ? std::string() : reply.StatusCode() + " " + reply.message;
    Handle([success, reason = std::move(reason)](const NotificationHandlers& handlers) {
      if (handlers.authorized) handlers.authorized(success, reason);
    });
  });
}

// Sends nothing to the service. With the state off, later pushes and the reply to a pending
// attempt are dropped on this side.
void NotificationClient::Disconnect(const std::string& reason) {
  if (state_ == State::Off) return;
  state_ = State::Off;
  Handle([reason](const NotificationHandlers& handlers) {
    if (handlers.disconnected) handlers.disconnected(reason);
  });
}

void NotificationClient::BeginFrame() {
  // The service pushes only to the line on which the device last showed its token.
  if (state_ == State::Connected && client_.connectionCount() != connection_) {
    Disconnect("the connection was lost");
    Connect();
  }
}

void NotificationClient::Quit() { Stop(); }

void NotificationClient::Handle(std::function<void(const NotificationHandlers&)> call) {
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(call));
  }
  wake_.notify_one();
}

void NotificationClient::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    // An empty queue gets past the wait only when stopping, so whatever was queued before the stop
    // still runs.
    if (waiting_.empty()) return;
    const auto call = std::move(waiting_.front());
    waiting_.pop_front();
    // Copied under the lock and called without it, so a handler may itself bind new handlers
    // without a deadlock.
    const NotificationHandlers handlers = handlers_;
    busy_ = true;
    lock.unlock();
    try {
      call(handlers);
    } catch (...) {
      // A handler's fault must not end the notifications.
    }
    lock.lock();
    busy_ = false;
    if (waiting_.empty()) drained_.notify_all();
  }
}

void NotificationClient::Drain() {
  std::unique_lock lock(mutex_);
  drained_.wait(lock, [this] { return stopping_ || (waiting_.empty() && !busy_); });
}

// Runs from both the quit and the destructor; the second call returns early. It must not be
// reached from a handler, since a thread cannot join itself.
void NotificationClient::Stop() {
  {
    const std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
  }
  wake_.notify_all();
  drained_.notify_all();
  if (thread_.joinable()) thread_.join();
}

}  // namespace backend
