#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/backend/reply.h"
#include "platform/engine/owner.h"

namespace backend {

using ReplyCallback = std::function<void(const Reply&)>;
// Whose callback it is: `this` or `*this` of a component. Once it is destroyed the callback never runs,
// though the call still takes effect.
using CallbackOwner = engine::Handle<engine::Owner>;

// A callback waiting for its reply.
struct PendingReply {
  // Without one, the callback lasts as long as the App.
  std::optional<CallbackOwner> owner;
  ReplyCallback callback;
  // Null until the request is sent.
  std::shared_ptr<std::optional<Reply>> outcome;

  bool answered() const { return outcome && outcome->has_value(); }
  bool ownerWaits() const { return owner && *owner; }
  void Deliver() const {
    if (callback && (!owner || *owner)) callback(**outcome);
  }
};

}  // namespace backend
