/*
 * Drives all traffic over one Channel, which blocking calls, the queue and direct sends share.
 * BeginFrame first advances the transport and pumps the channel, and only then lets the queue, the
 * assets, the direct replies and the pushed events take what arrived. A blocking Call pumps the
 * same channel itself, but leaves direct replies and events for the next BeginFrame to deliver.
 */
#include "platform/backend/client.h"

#include <algorithm>

#include "platform/backend/asset_catalog.h"
#include "platform/backend/channel.h"
#include "platform/backend/crypto.h"
#include "platform/content/content.h"

namespace backend {
namespace {

// The first call blocks the first frame, so a server that is not there must not cost the whole time-out.
constexpr double kFirstContactSeconds = 10;

}  // namespace

ClientSettings ClientSettings::Load() {
  const json::Value settings = content::Settings("backend");
  return {settings["appId"].AsText(), settings["signatureKey"].AsText(),
          settings["timeoutSeconds"].AsDouble()};
}

Client& Client::Install(engine::App& app, std::unique_ptr<Transport> transport,
                        const std::string& dataFolder) {
  return app.Provide(std::make_shared<Client>(app, std::move(transport), dataFolder));
}

// Members are built in the order of their declaration: the queue needs the channel, and the
// catalog gets a client whose direct_ and listeners_ do not exist yet, so its constructor must not
// call Send or Listen. The clock refers to `app`, which must outlive the channel.
Client::Client(engine::App& app, std::unique_ptr<Transport> transport, const std::string& dataFolder)
    : channel_(std::make_unique<Channel>(std::move(transport), dataFolder,
                                         [&app] { return app.utcMilliseconds(); })),
      queue_(*channel_),
      assets_(std::make_unique<AssetCatalog>(*this, dataFolder)) {}

// Defined here because the header only declares AssetCatalog, and unique_ptr needs the complete
// type to destroy it.
Client::~Client() = default;

Reply Client::Initialize(const ClientSettings& settings) {
  // Set before the call, so the hash is there even when the service cannot be reached.
  signingKeyHash_ = Sha256Hex(settings.signatureKey);
  // The smaller one wins: a configured 100 becomes 10 for this call, a configured 5 stays 5.
  channel_->SetTimeout(std::min(settings.timeoutSeconds, kFirstContactSeconds));
  Reply reply = Call({call::kInitialize,
                      json::Object({{"appId", settings.appId}, {"signatureKey", settings.signatureKey}})});
  channel_->SetTimeout(settings.timeoutSeconds);
  return reply;
}

Reply Client::Call(Request request) {
  const Channel::Outcome outcome = channel_->Start(std::move(request));
  // The channel fills the outcome in while it is pumped. Working the queue here keeps queued
  // requests moving during the wait.
  while (!outcome->has_value()) {
    channel_->WaitAndPump();
    queue_.Work();
  }
  return std::move(**outcome);
}

void Client::Enqueue(Request request, CallbackOwner owner, ReplyCallback callback) {
  queue_.Add(std::move(request), {owner, std::move(callback)});
}

void Client::Enqueue(Request request, ReplyCallback callback) {
  queue_.Add(std::move(request), {std::nullopt, std::move(callback)});
}

void Client::Send(Request request, CallbackOwner owner, ReplyCallback callback) {
  direct_.push_back({owner, std::move(callback), channel_->Start(std::move(request))});
}

void Client::Listen(std::string event, CallbackOwner owner,
                    std::function<void(const json::Value&)> listener) {
  // Listeners of destroyed owners are removed only when another one registers; until then
  // DeliverEvents skips them.
  std::erase_if(listeners_, [](const Listener& known) { return !known.owner; });
  listeners_.push_back({std::move(event), owner, std::move(listener)});
}

int Client::connectionCount() const { return channel_->transport().ConnectionCount(); }

bool Client::IsIdle() const {
  return direct_.empty() && queue_.unprocessed_.empty() && queue_.finished_.empty() && assets_->IsIdle();
}

const std::string& Client::accountId() const { return channel_->session().accountId(); }
const std::string& Client::nickname() const { return channel_->session().nickname(); }
std::string Client::guestId() const { return channel_->session().guestId(); }
void Client::DeleteGuestId() { channel_->session().DeleteGuest(); }

void Client::BeginFrame() {
  channel_->transport().Advance(engine::kStep);
  channel_->Pump();
  queue_.Work();
  assets_->RunCompletions();
  DeliverDirectReplies();
  DeliverEvents();
}

bool Client::HoldsScene() const {
  return queue_.HasWaitingOwner() || std::ranges::any_of(direct_, &PendingReply::ownerWaits);
}

void Client::DeliverDirectReplies() {
  std::vector<PendingReply> answered;
  // direct_ is emptied first and gets the unanswered ones back in order; callbacks run after the
  // loop, so one that calls Send can append to it. With A and C answered and B not, B stays, then
  // A and C run.
  for (PendingReply& pending : std::exchange(direct_, {})) {
    (pending.answered() ? answered : direct_).push_back(std::move(pending));
  }
  for (const PendingReply& pending : answered) engine::Guard([&] { pending.Deliver(); });
}

void Client::DeliverEvents() {
  for (const ServiceFrame& frame : channel_->TakeEvents()) {
    // A copy, since a listener may add another.
    for (const Listener& listener : std::vector(listeners_)) {
      // The owner is tested just before each call, since an earlier callback may have destroyed
      // it.
      if (listener.owner && listener.event == frame.event)
        engine::Guard([&] { listener.callback(frame.reply.body); });
    }
  }
}

}  // namespace backend
