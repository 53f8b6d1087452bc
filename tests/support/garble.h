#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Seeded damage to the texts that the game reads: save files, sheets, rows, records and chat lines. Each case
// is one seed, so a failure names the seed that shows it again.
namespace support {

// The number of cases of a garbling test: `shortForm` in CI, or HEARTHLINE_GARBLE_CASES when it is set, for
// the long form.
inline int GarbleCases(int shortForm) {
  const char* cases = std::getenv("HEARTHLINE_GARBLE_CASES");
  if (cases == nullptr || *cases == '\0') return shortForm;
  const int wanted = std::atoi(cases);
  return wanted > 0 ? wanted : shortForm;
}

// Pieces that readers stumble on: numbers past every width, other kinds of value, separators and bytes that
// are no UTF-8.
inline const std::vector<std::string_view>& GarblePieces() {
  static const std::vector<std::string_view> pieces = {
      "99999999999999999999",
      "-9223372036854775809",
      "2147483648",
      "-2147483649",
      "-1",
      "0",
      "1e400",
      "-1e400",
      "nan",
      "1.5",
      "null",
      "true",
      "\"\"",
      "\"x\"",
      "[]",
      "{}",
      "[1,2]",
      "{\"__type\":\"int\"}",
      ",",
      "/",
      "_",
      "-",
      ":",
      "\"",
      "\\",
      "\n",
      "\r\n",
      "없음",
      "\xff\xfe",
      "\xed\xa0\x80",
      std::string_view("\0", 1),
  };
  return pieces;
}

class Garbler {
 public:
  explicit Garbler(std::uint64_t seed) : random_(seed) {}

  int Below(int bound) { return bound <= 0 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  bool OneIn(int chance) { return Below(chance) == 0; }
  template <class T>
  const T& Pick(const std::vector<T>& from) {
    return from.at(Below(static_cast<int>(from.size())));
  }

  // One to three random harms: a cut, a flipped bit, a lost or doubled stretch, or a foreign piece in place
  // of a number or at any byte.
  std::string Garble(std::string text) {
    for (int harms = 1 + Below(3); harms > 0; --harms) Harm(text);
    return text;
  }

 private:
  void Harm(std::string& text) {
    const int size = static_cast<int>(text.size());
    const int at = Below(size + 1);
    switch (Below(7)) {
      case 0:
        text.resize(at);
        break;
      case 1:
        if (size > 0) text[Below(size)] ^= static_cast<char>(1 << Below(8));
        break;
      case 2:
        text.erase(at, 1 + Below(16));
        break;
      case 3:
        text.insert(at, text.substr(at, 1 + Below(16)));
        break;
      case 4:
        text.insert(at, Pick(GarblePieces()));
        break;
      default:
        ReplaceNumber(text);
        break;
    }
  }

  // Numbers are where a sound-looking text goes wrong: a digit run becomes a piece of another kind or size.
  void ReplaceNumber(std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const bool digit = text[i] >= '0' && text[i] <= '9';
      if (digit && (i == 0 || text[i - 1] < '0' || text[i - 1] > '9')) starts.push_back(i);
    }
    if (starts.empty())
      return text.insert(Below(static_cast<int>(text.size()) + 1), Pick(GarblePieces())), void();
    const std::size_t start = Pick(starts);
    std::size_t end = start;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    text.replace(start, end - start, Pick(GarblePieces()));
  }

  std::mt19937_64 random_;
};

}  // namespace support
