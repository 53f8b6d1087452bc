#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The entries of a saved list that the current sheets cannot use: a row that an update removed or renumbered,
// one that a later update adds, or a record that cannot be read at all. They count for nothing, but they stay
// stored as they were: the next save of the list writes them back after the known ones, so that the sheets
// that know them find them again. Only the player's own action takes an entry out of a list.
//
//   kept.Clear();
//   for (...) if (!readable) kept.KeepUnreadable(entry);
//   storage::Save(file, key, kept.JoinedAfter(knownEntries, "/"));
class KeptEntries {
 public:
  // `logTitle` is the title of the play log's entry for a record that cannot be read.
  KeptEntries() = default;
  explicit KeptEntries(std::string logTitle) : logTitle_(std::move(logTitle)) {}

  // Before the list is read again. What was logged is not logged again.
  void Clear() { entries_.clear(); }
  // Keeps an entry that reads but that the sheets do not know. A reason goes to the console, the first time
  // that this list meets the entry.
  void Keep(std::string_view entry, std::string_view why = {});
  // Keeps a record that cannot be read at all; the play log has it the first time that this list meets it.
  void KeepUnreadable(std::string_view entry);

  const std::vector<std::string>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  // The known entries, then the kept ones, joined by `separator`.
  std::string JoinedAfter(std::vector<std::string> known, std::string_view separator) const;

 private:
  // Whether the entry is met for the first time.
  bool Add(std::string_view entry);

  std::string logTitle_;
  std::vector<std::string> entries_;
  std::set<std::string, std::less<>> logged_;
};

}  // namespace game
