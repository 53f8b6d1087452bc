/*
 * Carries requests as flights, from the first transmission to a reply or a time-out. `Start` lets
 * the session prepare the request, encodes it once and sends it; `Pump` then matches arriving
 * frames to flights by id, resends and expires. The caller and the flight share the outcome, which
 * is how a reply gets out without a callback. The session learns from a reply before the outcome
 * is filled, so whoever sees the reply finds the session up to date.
 */
#include "platform/backend/channel.h"

#include <algorithm>

#include "platform/backend/crypto.h"

namespace backend {
namespace {

// An outcome that is filled from the start, for a request that never becomes a flight.
Channel::Outcome Finished(Reply reply) { return std::make_shared<std::optional<Reply>>(std::move(reply)); }

}  // namespace

Channel::Channel(std::unique_ptr<Transport> transport, const std::string& dataFolder,
                 std::function<UnixMillis()> deviceClock)
    : transport_(std::move(transport)), session_(dataFolder), deviceClock_(std::move(deviceClock)) {}

Channel::Outcome Channel::Start(Request request) {
  try {
    if (std::optional<Reply> refusal = session_.Prepare(request)) return Finished(std::move(*refusal));
  } catch (const std::exception& error) {
    return Finished(Reply::Failure(status::kServerError, error.what()));
  }
  // Fixed once for the flight: resending does not extend it, and a later `SetTimeout` affects new
  // requests only.
  const double deadline = transport_->Now() + timeoutSeconds_;
  if (const UnansweredRefresh* again = SameRefresh(request)) {
    // The old id and frame go out under a new deadline. The two zeros are placeholders that
    // `Transmit` overwrites at once.
    flights_.push_back({again->id, request.call, again->frame, deadline,
                        std::make_shared<std::optional<Reply>>(), 0, 0, again->refreshToken});
    Transmit(flights_.back());
    return flights_.back().outcome;
  }
  // Copied out now, because the next statement moves the request away.
  const std::string refreshToken =
      request.call == call::kRefreshToken ? request.args["refreshToken"].AsText() : "";
  const RequestFrame frame{RandomHex(kRequestIdLength / 2), std::move(request), session_.accessToken(),
                           ToIsoTime(deviceClock_())};
  // The text is kept in the flight, so every resend repeats the same id, access token and time.
  std::string text = Encode(frame);
  if (text.size() > kMaxRequestBytes)
    return Finished(Reply::Failure(status::kTooLarge, "the request is too large"));

  flights_.push_back({frame.id, frame.request.call, std::move(text), deadline,
                      std::make_shared<std::optional<Reply>>(), 0, 0, refreshToken});
  Transmit(flights_.back());
  return flights_.back().outcome;
}

const Channel::UnansweredRefresh* Channel::SameRefresh(const Request& request) {
  // The pointer leads into `unansweredRefresh_` and holds only until that is reset, so `Start`
  // copies what it needs.
  if (request.call != call::kRefreshToken || !unansweredRefresh_) return nullptr;
  // Since then the session has new tokens, from that refresh or from a sign-in.
  if (unansweredRefresh_->refreshToken != request.args["refreshToken"].AsText()) unansweredRefresh_.reset();
  return unansweredRefresh_ ? &*unansweredRefresh_ : nullptr;
}

void Channel::Transmit(Flight& flight) {
  // Sent at 10, a frame is due again at 15, or at the next `Pump` after the connection count
  // changes.
  flight.resendAt = transport_->Now() + kResendSeconds;
  flight.connection = transport_->ConnectionCount();
  transport_->Send(flight.frame);
}

void Channel::Accept(ServiceFrame frame) {
  if (!frame.event.empty()) {
    events_.push_back(std::move(frame));
    return;
  }
  const auto flight = std::ranges::find(flights_, frame.id, &Flight::id);
  if (unansweredRefresh_ && frame.id == unansweredRefresh_->id) {
    // The record is cleared whether or not a flight still waits; if one does, the code below
    // handles the reply as usual.
    const std::string sent = std::exchange(unansweredRefresh_, std::nullopt)->refreshToken;
    // Nobody waits for it any more, but its tokens are the session's now, unless it has had others since.
    if (flight == flights_.end() && session_.refreshToken() == sent) {
      try {
        session_.Learn(call::kRefreshToken, frame.reply);
      } catch (const std::exception&) {
        // A damaged reply leaves the session as it was.
      }
    }
  }
  // A second copy of a reply, or one that came after its time-out.
  if (flight == flights_.end()) return;
  try {
    // Must come before the move, which empties the reply. If it throws, the caller gets a failure
    // instead, and the flight ends either way.
    session_.Learn(flight->call, frame.reply);
    *flight->outcome = std::move(frame.reply);
  } catch (const std::exception& error) {
    *flight->outcome = Reply::Failure(status::kServerError, error.what());
  }
  flights_.erase(flight);
}

void Channel::Pump() {
  // Arrivals come before the clock check, so a reply that is already here wins over a deadline
  // that has just passed.
  for (const std::string& text : transport_->Receive()) {
    if (std::optional<ServiceFrame> frame = DecodeServiceFrame(text)) Accept(std::move(*frame));
  }
  const double now = transport_->Now();
  for (Flight& flight : flights_) {
    if (now >= flight.deadline) {
      *flight.outcome = Reply::Failure(status::kTimedOut, "the server did not answer in time");
      if (!flight.refreshToken.empty()) unansweredRefresh_ = {flight.id, flight.frame, flight.refreshToken};
    } else if (now >= flight.resendAt || flight.connection != transport_->ConnectionCount()) {
      Transmit(flight);
    }
  }
  // Flights that timed out are removed only now, since erasing inside the loop would invalidate
  // it. The caller's share keeps the outcome alive.
  std::erase_if(flights_, [](const Flight& flight) { return flight.outcome->has_value(); });
}

void Channel::WaitAndPump() {
  // With no flight there is no deadline to wait for, so this returns at once and does not wait for
  // pushed events.
  if (flights_.empty()) return;
  double wakeAt = flights_.front().deadline;
  for (const Flight& flight : flights_) wakeAt = std::min({wakeAt, flight.deadline, flight.resendAt});
  // Never nothing: rounding must not keep a simulated clock just short of the moment it waits for.
  constexpr double kShortestWait = 0.001;
  transport_->Wait(std::max(wakeAt - transport_->Now(), kShortestWait));
  Pump();
}

std::vector<ServiceFrame> Channel::TakeEvents() { return std::exchange(events_, {}); }

}  // namespace backend
