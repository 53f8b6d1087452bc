#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One local reward mail as it is stored: what it says, and one misc item with its count.
struct LocalPostRecord {
  std::string content;
  int itemCode = 0;
  int itemCount = 0;

  bool operator==(const LocalPostRecord&) const = default;
};

// The stored text is records joined by "/", each "content_code_count". The two separators therefore never
// stand in a content: they become blanks.
std::string LocalPostContent(std::string_view content);
std::string FormatLocalPost(const LocalPostRecord& record);
std::string FormatLocalPosts(const std::vector<LocalPostRecord>& records);
// Each piece of the stored text, in stored order, with its record when it is a content and two whole numbers.
struct StoredLocalPost {
  std::string_view stored;
  std::optional<LocalPostRecord> record;
};
std::vector<StoredLocalPost> ReadLocalPosts(std::string_view text);
// The records in stored order. A piece that is not a content and two whole numbers is left out, so that one
// damaged record does not take the others with it.
std::vector<LocalPostRecord> ParseLocalPosts(std::string_view text);

}  // namespace game
