#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/wire.h"

namespace server {

// What goes wrong with the calls that a rule matches. It strikes once unless told otherwise.
class Fault {
 public:
  // Narrows the match.
  Fault& When(std::function<bool(const backend::Request&)> matches);
  // Lets the first matches through.
  Fault& After(int matches);
  Fault& Times(int times);
  Fault& Always();

  // The service never sees the call, and the client gets this.
  Fault& Fail(int status, std::string_view message = "failed on purpose");
  Fault& Answer(backend::Reply reply);
  // The call takes effect at once, and its reply arrives this much later.
  Fault& Delay(double seconds);
  // The client sends the request again after 5 s; with `Always` it ends in 408.
  Fault& DropRequest();
  // The same, but the call has taken effect.
  Fault& DropReply();

 private:
  friend class Faults;
  friend class InProcessTransport;

  std::string call_;
  std::function<bool(const backend::Request&)> matches_;
  int skip_ = 0;
  int times_ = 1;
  std::optional<backend::Reply> answer_;
  double delaySeconds_ = 0;
  bool dropsRequest_ = false;
  bool dropsReply_ = false;
};

// A test's hold on the line between one client and the service.
//
//   faults.On(backend::call::kTransaction).Fail(403);
//   faults.OnAny().DropRequest().Always();  // offline
class Faults {
 public:
  Fault& On(std::string_view call);
  Fault& OnAny() { return On(""); }
  void Clear() { faults_.clear(); }

  // The requests that the client has sent under this call name, second tries included.
  std::vector<backend::Request> Sent(std::string_view call) const;
  int Count(std::string_view call) const;
  // Off, the requests are only counted: a long play would otherwise keep every one of them.
  bool keepsRequests = true;

  // Told of each request that reached the service, with its reply, whether or not the reply gets through; a
  // second try is told again, with the reply that the first was given.
  std::function<void(const backend::RequestFrame& request, std::string_view reply)> onServed;
  // Told of each frame as it reaches the client.
  std::function<void(std::string_view frame)> onDelivered;

  // Records the request, and returns the fault that strikes it, if any.
  const Fault* Strike(const backend::Request& request);

 private:
  std::deque<Fault> faults_;
  std::vector<backend::Request> sent_;
  std::map<std::string, int, std::less<>> counts_;
};

}  // namespace server
