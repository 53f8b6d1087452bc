/*
 * Holds the rules for what goes wrong on a client's line, and picks the one that strikes a
 * request. Each setter returns its rule, so that a test can chain them onto `On`. `Strike` then
 * walks the rules in the order they were added, and the first that matches and has strikes left
 * wins.
 */
#include "server/local/faults.h"

#include <algorithm>
#include <limits>

namespace server {

Fault& Fault::When(std::function<bool(const backend::Request&)> matches) {
  matches_ = std::move(matches);
  return *this;
}

Fault& Fault::After(int matches) {
  skip_ = matches;
  return *this;
}

Fault& Fault::Times(int times) {
  times_ = times;
  return *this;
}

Fault& Fault::Always() { return Times(std::numeric_limits<int>::max()); }

Fault& Fault::Fail(int status, std::string_view message) {
  return Answer(backend::Reply::Failure(status, message));
}

Fault& Fault::Answer(backend::Reply reply) {
  answer_ = std::move(reply);
  return *this;
}

Fault& Fault::Delay(double seconds) {
  delaySeconds_ = seconds;
  return *this;
}

Fault& Fault::DropRequest() {
  dropsRequest_ = true;
  return *this;
}

Fault& Fault::DropReply() {
  dropsReply_ = true;
  return *this;
}

Fault& Faults::On(std::string_view call) {
  // A deque keeps references to its elements valid when it grows at the end, so a test may hold on
  // to one rule while it adds others.
  Fault& fault = faults_.emplace_back();
  fault.call_ = call;
  return fault;
}

std::vector<backend::Request> Faults::Sent(std::string_view call) const {
  std::vector<backend::Request> requests;
  for (const backend::Request& request : sent_) {
    if (request.call == call) requests.push_back(request);
  }
  return requests;
}

int Faults::Count(std::string_view call) const {
  const auto found = counts_.find(call);
  return found == counts_.end() ? 0 : found->second;
}

const Fault* Faults::Strike(const backend::Request& request) {
  ++counts_[request.call];
  if (keepsRequests) sent_.push_back(request);
  for (Fault& fault : faults_) {
    // An empty call name matches every call, and a rule without a predicate takes every request of
    // its call.
    const bool matches =
        (fault.call_.empty() || fault.call_ == request.call) && (!fault.matches_ || fault.matches_(request));
    if (!matches || fault.times_ == 0) continue;
    if (fault.skip_ > 0) {
      // A request let through here can still be struck by a later rule. With `After(2)` and the
      // default of one strike, matches 1 and 2 pass, the third is struck, and from then on the
      // rule is spent.
      --fault.skip_;
      continue;
    }
    --fault.times_;
    return &fault;
  }
  return nullptr;
}

}  // namespace server
