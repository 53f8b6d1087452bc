#pragma once

#include "platform/engine/object.h"

namespace game {

// Binds the service's guild notifications to the game: an application to the player's guild lights the
// applicant dot, an approval of the player's own application loads the new guild and joins its chat, a
// rejection tells the player. They are bound and connected when the main scene starts.
class NotificationManager : public engine::Manager<NotificationManager> {
 public:
  // Hands the handlers to the notification client, replacing those bound before. Each handler runs on the
  // client's thread and only posts its effect to the game's frame.
  void NotificationHandler();

  // The effects, in the frame.
  static void OnApplied();
  static void OnApproved();
  static void OnRejected();

 private:
  void OnFirstFrame() override;
};

}  // namespace game
