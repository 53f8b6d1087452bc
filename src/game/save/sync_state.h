#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/engine/app.h"

namespace game {

// What the savers, the restore and the quit must know of each other.
struct SyncState {
  static SyncState& instance() { return engine::Use<SyncState>(); }

  bool MaySave() const { return !restoring && !quitting; }

  // From the backup until it is back in place, or until the scene that played the old save has ended.
  bool restoring = false;
  bool quitting = false;
  // The transactions in the request queue.
  int unansweredSaves = 0;
  // The files whose rows those insert. Until the ids are back, no other save may insert these rows again.
  std::set<std::string> unansweredInserts;
  // The saves that wait for them.
  std::vector<std::function<void()>> waitingSaves;
};

}  // namespace game
