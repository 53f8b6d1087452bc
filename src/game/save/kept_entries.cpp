/*
 * Collects entries that must survive the next save unchanged, and reports each distinct one once
 * per list, to the console or to the play log.
 */
#include "game/save/kept_entries.h"

#include <fmt/core.h>

#include "game/save/debug.h"
#include "game/shell/server/log_manager.h"
#include "platform/text/text.h"

namespace game {

bool KeptEntries::Add(std::string_view entry) {
  entries_.emplace_back(entry);
  // `entries_` takes duplicates, so none is lost on saving, while the set tells whether this text
  // was met before.
  return logged_.emplace(entry).second;
}

void KeptEntries::Keep(std::string_view entry, std::string_view why) {
  if (Add(entry) && !why.empty())
    Debug::ForceLog(fmt::format("\"{}\" is kept as it was stored: {}", entry, why));
}

void KeptEntries::KeepUnreadable(std::string_view entry) {
  if (Add(entry)) LogManager::InsertLog(logTitle_, {{"에러 내용 : ", std::string(entry)}});
}

std::string KeptEntries::JoinedAfter(std::vector<std::string> known, std::string_view separator) const {
  // With "a" and "b" known, "x" kept and "/" as separator, the result is "a/b/x".
  known.insert(known.end(), entries_.begin(), entries_.end());
  return text::Join(known, separator);
}

}  // namespace game
