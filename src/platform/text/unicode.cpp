/*
 * Decodes and encodes UTF-8 and measures text in UTF-16 units. One function takes a single
 * character off the front of a view, and the decoding and measuring loops call it until the view
 * is empty or the limit is passed. It removes at least one byte per call, so those loops end on
 * malformed input too.
 */
#include <bit>

#include "platform/text/text.h"

namespace text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

int Utf8Length(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }
int Utf16Units(char32_t code) { return code < 0x10000 ? 1 : 2; }
bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

// Removes the first character from `text` and returns it.
char32_t TakeCodePoint(std::string_view& text) {
  // The text must not be empty. The number of leading one bits in the first byte is the length of
  // the sequence, with 0 for ASCII; 1 marks a continuation byte, which cannot come first.
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // From here a failure has consumed only the lead byte, so the bytes after it are read afresh: E2
  // 82 41 gives two replacements and then "A".
  if (length == 1 || length > 4 || std::ssize(text) < length - 1) return kReplacement;

  // The mask keeps the payload bits of the lead byte. E2 82 AC starts with 2, then becomes 0x82
  // and finally 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (const unsigned char next : text.substr(0, length - 1)) {
    if (std::countl_one(next) != 1) return kReplacement;
    code = code << 6 | (next & 0x3F);
  }
  // Comparing lengths rejects characters written with more bytes than they need, such as C0 80 for
  // zero.
  if (Utf8Length(code) != length || IsSurrogate(code) || code > kLastCodePoint) return kReplacement;
  text.remove_prefix(length - 1);
  return code;
}

}  // namespace

std::u32string CodePoints(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += TakeCodePoint(text);
  return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t code : codePoints) {
    const int length = Utf8Length(code);
    // Only the low byte survives the cast below: for three bytes 0xFF00 >> 3 is 0x1FE0, which
    // leaves the lead mark 0xE0.
    const int leadMark = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(leadMark | code >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest)
      text += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
  }
  return text;
}

std::string ValidUtf8(std::string_view text) {
  const bool ascii = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
  // ASCII text needs no decoding. Valid text comes back unchanged from the round trip, while
  // malformed bytes turn into replacements on the way.
  return ascii ? std::string(text) : FromCodePoints(CodePoints(text));
}

int Utf16Length(std::string_view text) {
  int units = 0;
  while (!text.empty()) units += Utf16Units(TakeCodePoint(text));
  return units;
}

std::string Utf16Prefix(std::string_view text, int units) {
  std::string_view rest = text;
  // Grows only after a character has fitted completely, so a limit of 2 on "a" and a two-unit
  // character gives "a". The bytes are copied as they are, malformed ones included.
  std::size_t length = 0;
  while (!rest.empty() && (units -= Utf16Units(TakeCodePoint(rest))) >= 0) length = text.size() - rest.size();
  return std::string(text.substr(0, length));
}

bool IsNameLetter(char32_t letter, bool withIdeographs) {
  // Both ends belong to the range. Accented Latin letters and single Hangul jamo fall outside all
  // of them.
  const auto in = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
  return in('0', '9') || in('a', 'z') || in('A', 'Z') || in(U'가', U'힣') ||
         (withIdeographs && (in(0x4E00, 0x9FA5) || in(0xF900, 0xFAD9)));
}

}  // namespace text
