#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/calls.h"
#include "platform/backend/request_queue.h"
#include "platform/engine/app.h"

namespace backend {

class AssetCatalog;
class Transport;

struct ClientSettings {
  std::string appId;
  std::string signatureKey;
  double timeoutSeconds = 100;

  // Those of content/settings/backend.json.
  static ClientSettings Load();
};

// The game's way to the backend service. Any request, of calls.h or of another call header of this folder,
// can go in any of three ways:
//
//   backend::Client& client = backend::Client::instance();
//   const backend::Reply time = client.Call(backend::GetServerTime());
//   client.Enqueue(backend::GetOwnRows("Family", 1), this, [this](const backend::Reply& reply) { ... });
//   client.Send(backend::UseCoupon(code), this, [this](const backend::Reply& reply) { ... });
//
// Every request gets exactly one reply, 408 at the latest, and takes effect at most once. Callbacks run in
// the game's frame, never inside the call that was given them, nor inside a blocking call.
class Client final : public engine::Service {
 public:
  static Client& instance() { return engine::Use<Client>(); }
  // Gives the App its client. The guest credentials and the downloaded assets are kept in `dataFolder`.
  static Client& Install(engine::App& app, std::unique_ptr<Transport> transport,
                         const std::string& dataFolder);

  Client(engine::App& app, std::unique_ptr<Transport> transport, const std::string& dataFolder);
  ~Client() override;

  // Blocks. Fails when the service cannot be reached, or does not know this application.
  Reply Initialize(const ClientSettings& settings);

  // Blocks until the reply is there. It does not wait for its turn in the queue.
  Reply Call(Request request);
  // In order, through `queue()`; the callback runs in its `Poll`. A scene change waits while an owner does.
  void Enqueue(Request request, CallbackOwner owner, ReplyCallback callback);
  // The same for a callback that refers to no object, such as that of a log entry. No scene change waits for
  // it.
  void Enqueue(Request request, ReplyCallback callback = {});
  // At once, beside the queue; the callback runs at the start of a later frame. A scene change waits here
  // too.
  void Send(Request request, CallbackOwner owner, ReplyCallback callback);

  // `listener` gets the body of each such event that the service pushes, until its owner is destroyed.
  void Listen(std::string event, CallbackOwner owner, std::function<void(const json::Value&)> listener);

  RequestQueue& queue() { return queue_; }
  // Grows each time the line to the service is made anew; whatever it pushed in between is lost.
  int connectionCount() const;
  AssetCatalog& assets() { return *assets_; }
  // No request is under way, and no callback is waiting to run.
  bool IsIdle() const;

  // The account's row id, and its nickname. Empty before sign-in, the nickname also until it is created.
  const std::string& accountId() const;
  const std::string& nickname() const;
  // Kept across runs. Empty unless this device's last sign-in was as a guest.
  std::string guestId() const;
  void DeleteGuestId();
  // A desktop build has no signing certificate, so this is the hash of the signature key given to
  // `Initialize`.
  const std::string& signingKeyHash() const { return signingKeyHash_; }

  void BeginFrame() override;
  bool HoldsScene() const override;

 private:
  struct Listener {
    std::string event;
    CallbackOwner owner;
    std::function<void(const json::Value&)> callback;
  };

  void DeliverDirectReplies();
  void DeliverEvents();

  std::unique_ptr<Channel> channel_;
  RequestQueue queue_;
  std::unique_ptr<AssetCatalog> assets_;
  std::vector<PendingReply> direct_;
  std::vector<Listener> listeners_;
  std::string signingKeyHash_;
};

}  // namespace backend
