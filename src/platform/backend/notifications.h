#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/backend/client.h"
#include "platform/engine/owner.h"

// The service's real-time notifications of the guilds.
namespace backend {

namespace notification {
// Pushed to the master and the vice masters of a guild when an account applies to it.
inline constexpr char kGuildAppliedEvent[] = "guild.applied";
// Pushed to an applicant whose application was approved, or rejected.
inline constexpr char kGuildApprovedEvent[] = "guild.approved";
inline constexpr char kGuildRejectedEvent[] = "guild.rejected";
}  // namespace notification

// 204 while the access token is good: from then on the service's notifications reach this device.
Request ConnectNotifications();

// What the notifications tell the game. Each runs on the notification client's own thread, one at a time and
// in the order in which they came, never in the game's frame: a handler hands what it does to the game to
// `engine::MainThreadDispatcher`. An empty handler is skipped.
struct NotificationHandlers {
  // Whether the service took the connection; the reason of a refusal.
  std::function<void(bool success, const std::string& reason)> authorized;
  std::function<void(const std::string& reason)> disconnected;
  std::function<void()> guildApplied;
  std::function<void()> guildApproved;
  std::function<void()> guildRejected;
};

// The game's side of the notifications, one for the run. Nothing arrives before `Connect`. A lost connection
// is reported as a disconnection and connected again by itself.
class NotificationClient final : public engine::Service, public engine::Owner {
 public:
  static NotificationClient& instance() { return engine::Use<NotificationClient>(); }

  NotificationClient();
  ~NotificationClient() override;

  // Binding again replaces the handlers, also for what is waiting to be handled.
  void SetHandlers(NotificationHandlers handlers);
  // Signs the device in to the notifications; the result reaches `authorized`. Again while connected, it
  // does nothing.
  void Connect();
  // Ends them, with the reason to `disconnected`.
  void Disconnect(const std::string& reason);
  bool connected() const { return state_ == State::Connected; }

  // Waits until every handler that was due has run. For tests.
  void Drain();

  void BeginFrame() override;
  void Quit() override;

 private:
  enum class State { Off, Connecting, Connected };

  void Handle(std::function<void(const NotificationHandlers&)> call);
  void Run();
  void Stop();

  Client& client_;
  State state_ = State::Off;
  int connection_ = 0;
  int attempt_ = 0;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable drained_;
  NotificationHandlers handlers_;
  std::deque<std::function<void(const NotificationHandlers&)>> waiting_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace backend
