/*
 * Decides the fate of each request in the first of six rules and leaves the result in a shared
 * Draw, which the other rules and the ledger read. Two hooks on the same Faults keep the ledger:
 * the served one enters a paid call when it first succeeds, the delivered one marks what came back
 * to the game under the same request id. Audit compares the two and empties the ledger, while the
 * totals for Summary run on.
 */
#include "sim/flaky.h"

#include <fmt/core.h>

#include <array>
#include <set>
#include <tuple>

#include "server/local/faults.h"

namespace sim {
namespace {

// The values index both kKindNames and the struck counts, and kKinds is their number, so a new
// kind goes before it, with a name and a case in the constructor.
enum Kind { kFail, kShortDelay, kResentDelay, kLateDelay, kLostRequest, kLostReply, kKinds };
constexpr std::array<const char*, kKinds> kKindNames{"failed",          "delayed 2 s",
                                                     "delayed 20 s",    "delayed past the time-out",
                                                     "lost on the way", "lost on the way back"};
constexpr double kShortDelaySeconds = 2;
// Longer than the client's wait before it sends again.
constexpr double kResentDelaySeconds = 20;
constexpr double kPastTimeoutSeconds = 30;
constexpr int kUnavailable = 503;

// The calls that pay or grant something on the service.
const std::set<std::string, std::less<>> kPaidCalls{
    backend::call::kReceiveMail, backend::call::kReceiveAllMail, backend::call::kUseCoupon,
    backend::call::kUpdateGuildGoods, backend::call::kCreateGuild};

}  // namespace

struct Flakiness::Draw {
  std::mt19937_64 random;
  int oneIn;
  bool on = false;
  // Of the request being sent, or none.
  int kind = -1;
  std::array<int, kKinds> struck{};

  void Roll() {
    // Off, nothing is drawn, so the random sequence stands still. With oneIn at 10, about one
    // request in ten is struck, and the second draw spreads those over the six kinds, about one in
    // sixty each.
    kind = on && random() % oneIn == 0 ? static_cast<int>(random() % kKinds) : -1;
    if (kind >= 0) ++struck[kind];
  }
};

Flakiness::Flakiness(server::Faults& faults, std::uint64_t seed, int oneIn, double timeoutSeconds,
                     std::function<std::int64_t()> inputs)
    : faults_(faults),
      draw_(std::make_shared<Draw>(Draw{std::mt19937_64(seed), oneIn})),
      inputs_(std::move(inputs)) {
  // The rules are tried in order for each request, so the first one draws for all.
  for (int kind = 0; kind < kKinds; ++kind) {
    // At most one rule matches a request, since kind holds a single value or -1.
    server::Fault& fault = faults.OnAny()
                               .When([draw = draw_, kind](const backend::Request&) {
                                 if (kind == 0) draw->Roll();
                                 return draw->kind == kind;
                               })
                               .Always();
    switch (kind) {
      case kFail:
        fault.Fail(kUnavailable);
        break;
      case kShortDelay:
        fault.Delay(kShortDelaySeconds);
        break;
      case kResentDelay:
        fault.Delay(kResentDelaySeconds);
        break;
      case kLateDelay:
        // With a time-out of 60 s the delay is 90 s.
        fault.Delay(timeoutSeconds + kPastTimeoutSeconds);
        break;
      case kLostRequest:
        fault.DropRequest();
        break;
      case kLostReply:
        fault.DropReply();
        break;
    }
  }
  faults.onServed = [this](const backend::RequestFrame& request, std::string_view reply) {
    if (!kPaidCalls.contains(request.request.call)) return;
    const std::optional<backend::ServiceFrame> frame = backend::DecodeServiceFrame(reply);
    Served(request.id, request.request.call, request.request.args.Dump(), frame && frame->reply.IsSuccess());
  };
  faults.onDelivered = [this](std::string_view text) {
    const std::optional<backend::ServiceFrame> frame = backend::DecodeServiceFrame(text);
    if (!frame) return;
    const auto found = paid_.find(frame->id);
    if (found == paid_.end()) return;
    // A failure for a request that took effect can only come from the line: the game was not told.
    (frame->reply.IsSuccess() ? found->second.delivered : found->second.late) = true;
  };
}

Flakiness::~Flakiness() {
  // The hooks capture this, so they are taken off before the ledger goes.
  faults_.Clear();
  faults_.onServed = nullptr;
  faults_.onDelivered = nullptr;
}

void Flakiness::SetOn(bool on) { draw_->on = on; }

void Flakiness::Served(const std::string& id, const std::string& call, const std::string& arguments,
                       bool succeeded) {
  auto found = paid_.find(id);
  if (found == paid_.end()) {
    // An id enters the ledger once, so a second success under the same id is not a second payment.
    // The input count is the one read at the first success.
    if (!succeeded) return;
    found = paid_.emplace(id, Paid{call, arguments, inputs_()}).first;
    ++paidInAll_[call];
  }
  // Once late, an entry stays late, whatever befalls a later sending of the same id.
  found->second.late = found->second.late || draw_->kind == kLateDelay;
}

std::vector<std::string> Flakiness::Audit() {
  std::vector<std::string> faults;
  std::map<std::tuple<std::string, std::string, std::int64_t>, int> perInput;
  for (const auto& [id, paid] : paid_) {
    if (!paid.late && !paid.delivered)
      faults.push_back(fmt::format("{} took effect, and its reply never reached the game", paid.call));
    // Compared with 2 exactly, so three ids with the same call, arguments and input count give one
    // fault, at the second.
    if (++perInput[{paid.call, paid.arguments, paid.input}] == 2)
      faults.push_back(fmt::format("{} took effect twice for one input: {}", paid.call, paid.arguments));
  }
  // A reply delivered after this finds no entry and is ignored, hence the need for an idle game.
  paid_.clear();
  return faults;
}

bool Flakiness::Excuses(const std::string& exception) {
  const bool timedOut = exception.find("statusCode : 408") != std::string::npos;
  // A 503 without the phrase is not excused.
  const bool failed = exception.find(fmt::format("statusCode : {}", kUnavailable)) != std::string::npos &&
                      exception.find("failed on purpose") != std::string::npos;
  if (timedOut || failed) ++excused_;
  return timedOut || failed;
}

std::string Flakiness::Summary() const {
  std::string summary = "requests";
  for (int kind = 0; kind < kKinds; ++kind)
    summary += fmt::format(" {} {},", kKindNames[kind], draw_->struck[kind]);
  summary += fmt::format(" actions given up by an exception {},", excused_);
  summary += " paid calls that took effect:";
  for (const auto& [call, count] : paidInAll_) summary += fmt::format(" {} {}", call, count);
  return summary;
}

}  // namespace sim
