/*
 * Turns local reward mails into one line of text and back. Writing blanks the separators in the
 * content first, so that splitting on them later finds the same fields again. ReadLocalPosts does
 * the reading and keeps damaged pieces visible to its caller, while ParseLocalPosts takes its
 * result and passes on the readable records alone.
 */
#include "game/progression/mail/local_posts.h"

#include <charconv>
#include <optional>

namespace game {
namespace {

constexpr char kRecordSeparator = '/';
constexpr char kFieldSeparator = '_';

// Empty pieces are kept: "a//b" gives three, and an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

std::optional<int> WholeNumber(std::string_view field) {
  int value = 0;
  const char* const last = field.data() + field.size();
  const auto [end, error] = std::from_chars(field.data(), last, value);
  // The number must fill the whole field, so "12x", an empty field and a value too large for an
  // int give nothing. A minus sign is accepted.
  if (field.empty() || error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace

std::string LocalPostContent(std::string_view content) {
  std::string clean(content);
  for (char& c : clean) {
    if (c == kRecordSeparator || c == kFieldSeparator) c = ' ';
  }
  return clean;
}

std::string FormatLocalPost(const LocalPostRecord& record) {
  // The content "a_b" with code 3 and count 10 is written as "a b_3_10".
  return LocalPostContent(record.content) + kFieldSeparator + std::to_string(record.itemCode) +
         kFieldSeparator + std::to_string(record.itemCount);
}

std::string FormatLocalPosts(const std::vector<LocalPostRecord>& records) {
  std::string text;
  for (const LocalPostRecord& record : records) {
    if (!text.empty()) text += kRecordSeparator;
    text += FormatLocalPost(record);
  }
  return text;
}

// `stored` points into the caller's text, so that text must outlive the result and stay unchanged.
std::vector<StoredLocalPost> ReadLocalPosts(std::string_view text) {
  std::vector<StoredLocalPost> posts;
  if (text.empty()) return posts;
  for (std::string_view piece : Split(text, kRecordSeparator)) {
    if (piece.empty()) continue;
    StoredLocalPost& post = posts.emplace_back(StoredLocalPost{piece, std::nullopt});
    const std::vector<std::string_view> fields = Split(piece, kFieldSeparator);
    // The piece is already in the result by now, so skipping here leaves it there without a
    // record.
    if (fields.size() != 3) continue;
    const std::optional<int> code = WholeNumber(fields[1]);
    const std::optional<int> count = WholeNumber(fields[2]);
    if (code && count) post.record = LocalPostRecord{std::string(fields[0]), *code, *count};
  }
  return posts;
}

std::vector<LocalPostRecord> ParseLocalPosts(std::string_view text) {
  std::vector<LocalPostRecord> records;
  for (StoredLocalPost& post : ReadLocalPosts(text)) {
    if (post.record) records.push_back(std::move(*post.record));
  }
  return records;
}

}  // namespace game
