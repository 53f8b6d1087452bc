/*
 * Carries frames between a client and a service in the same process, on a clock that moves only
 * when told to. `Send` has the service answer at once, and `Post` files the reply under its time
 * of arrival. `Receive` hands over what is due by `now_`, which `Wait` and `Advance` move on.
 */
#include "server/local/in_process_transport.h"

#include <algorithm>

#include "server/local/faults.h"
#include "server/local/local_service.h"

namespace server {
namespace {

// More than nothing, so that a reply never arrives in the step that asked for it.
constexpr double kLatencySeconds = 0.001;

}  // namespace

InProcessTransport::InProcessTransport(LocalService& service, Faults* faults)
    : service_(service),
      faults_(faults),
      connection_(service.service().Connect([this](const std::string& frame) { Post(frame, 0); })) {}

void InProcessTransport::Send(const std::string& frame) {
  const std::optional<backend::RequestFrame> request = faults_ ? backend::DecodeRequest(frame) : std::nullopt;
  // A second try of a delayed request is neither served nor counted.
  if (request && delayed_.contains(request->id)) return;
  const Fault* fault = request ? faults_->Strike(request->request) : nullptr;
  const auto serve = [&] {
    std::string reply = service_.Handle(*connection_, frame);
    if (request && faults_->onServed) faults_->onServed(*request, reply);
    return reply;
  };
  if (fault == nullptr) return Post(serve(), 0);

  if (fault->dropsRequest_) return;
  // A prepared answer takes the place of the service, so `onServed` isn't told of the call.
  std::string reply = fault->answer_ ? Encode(backend::ServiceFrame{request->id, *fault->answer_}) : serve();
  // Tested only after `serve`, so that the call has taken effect although its reply is lost.
  if (fault->dropsReply_) return;
  if (fault->delaySeconds_ > 0) delayed_.insert(request->id);
  Post(std::move(reply), fault->delaySeconds_);
}

void InProcessTransport::Post(std::string frame, double delaySeconds) {
  // A multimap keeps equal keys in order of insertion, so replies posted in the same step arrive
  // in the order they were sent.
  underway_.emplace(now_ + kLatencySeconds + delaySeconds, std::move(frame));
}

std::vector<std::string> InProcessTransport::Receive() {
  std::vector<std::string> arrived;
  while (!underway_.empty() && underway_.begin()->first <= now_) {
    arrived.push_back(std::move(underway_.extract(underway_.begin()).mapped()));
    if (faults_ && faults_->onDelivered) faults_->onDelivered(arrived.back());
  }
  return arrived;
}

void InProcessTransport::Wait(double seconds) {
  const double limit = now_ + seconds;
  // Stops at the first arrival: at 10 s, with a frame due at 10.001, `Wait(5)` ends at 10.001 and
  // not at 15. A frame that is overdue leaves the clock where it is, as it must not run backwards.
  now_ = underway_.empty() ? limit : std::clamp(underway_.begin()->first, now_, limit);
}

}  // namespace server
