#pragma once

#include "platform/engine/object.h"

namespace game {

// The road from the start of the game to character select. A sign-in reply calls
// `ServerRestore::ExpectSaveReadable`, and an error inside it ends in `ServerRestore::ShowLocalDataBroken`,
// also when the report mail fails.
class LoginManager : public engine::Manager<LoginManager> {
 public:
  // When a restore begins: the status line shows "Save_Restoring", and the restore offer and the newer-copy
  // offer close.
  void ShowRestoreRunning() {}  // UNBUILT
  // A failed restore returns to the first of these steps, and a completed one to the second.
  void ServerDataCheck() {}  // UNBUILT
  void AgreeTermsCheck() {}  // UNBUILT
};

}  // namespace game
