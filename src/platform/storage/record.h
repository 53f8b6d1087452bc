#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/value.h"

namespace storage {

// The keys of one save file, in the order in which they were first saved.
class Record {
 public:
  struct Entry {
    std::string key;
    Value value;
    bool operator==(const Entry&) const = default;
  };

  // The raw form is one JSON object that maps each key to {"__type": ..., "value": ...}. Throws for other
  // text.
  static Record FromRaw(std::string_view raw);
  std::string ToRaw() const;

  // Null when the key is missing.
  const Value* Find(std::string_view key) const;
  // Both tell whether anything changed.
  bool Set(std::string_view key, Value value);
  bool Erase(std::string_view key);

  const std::vector<Entry>& entries() const { return entries_; }
  bool operator==(const Record& other) const { return entries_ == other.entries_; }

 private:
  std::vector<Entry> entries_;
  std::map<std::string, std::size_t, std::less<>> places_;
};

}  // namespace storage
