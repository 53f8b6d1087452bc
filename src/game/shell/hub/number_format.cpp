/*
 * Turns numbers into display text: grouped digits, groups of ten thousand with localized unit
 * names, or Roman numerals. TranslateNumber chooses between the first two by the player's
 * preference, while the ToLargeNumber functions use unit names whatever the preference says.
 */
#include <fmt/format.h>

#include <array>

#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localize.h"
#include "platform/storage/storage.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr int kUnit = 10000;
// The powers of ten thousand are named in the current language: 10^4 to 10^20 by "GameSystem_0" to
// "GameSystem_4", the larger ones by "Number_Unit6" to "Number_Unit17".
constexpr int kLastUnit = 17;
constexpr std::array kCommonUnits{"GameSystem_0", "GameSystem_1", "GameSystem_2", "GameSystem_3",
                                  "GameSystem_4"};

// Unit 0 has no name. Unit 5 is the last in the array, at index 4, and unit 6 asks for
// "Number_Unit6".
std::string UnitName(int unit) {
  if (unit == 0) return {};
  if (unit <= std::ssize(kCommonUnits)) return Localize(kCommonUnits[unit - 1]);
  return Localize(fmt::format("Number_Unit{}", unit));
}

std::string Contracted(double value, bool showZeroRest) {
  // Written as a negation so that NaN ends here too, along with negative values and those below
  // 10000.
  if (!(value >= kUnit)) return text::Fixed(value, 0);
  int unit = 0;
  // 123456789 is divided twice, to 1.23456789 at unit 2; head becomes 1 and rest 2346. At the last
  // unit the division stops, so head may then exceed 9999.
  for (; value >= kUnit && unit < kLastUnit; ++unit) value /= kUnit;

  double head = std::floor(value);
  double rest = std::round((value - head) * kUnit);
  // Rounding can fill the lower group. 99999999.9 gives head 9999 and rest 10000 at unit 1, which
  // carries to head 1 at unit 2.
  if (rest == kUnit) {
    rest = 0;
    if (++head == kUnit && unit < kLastUnit) {
      head = 1;
      ++unit;
    }
  }
  const std::string leading = text::Fixed(head, 0) + UnitName(unit);
  // The value was at least 10000, so unit is at least 1 here. 20000 shows its zero rest only with
  // showZeroRest.
  return rest == 0 && !showZeroRest ? leading : leading + " " + text::Fixed(rest, 0) + UnitName(unit - 1);
}

}  // namespace

NumberStyle::NumberStyle()
    : numberContractionLevel(storage::Load(storage::kPreferences, "NumberContraction", 1)) {}

std::string GameSystem::Comma_Set(double value) { return text::Grouped(value); }

std::string GameSystem::Comma_Set_decimal(double value) { return text::Grouped(value, 2); }

std::string GameSystem::TranslateNumber(double value) {
  return engine::Use<NumberStyle>().numberContractionLevel == 1 ? Contracted(value, false) : Comma_Set(value);
}

std::string GameSystem::ToLargeNumberWithDouble(double value) { return Contracted(value, true); }

std::string GameSystem::ToLargeNumber(std::int64_t value) {
  if (value == 0) return "0";
  std::string result;
  int unit = 0;
  for (std::int64_t rest = value; rest != 0; rest /= kUnit, ++unit) {
    // Empty groups are left out: 1200000345 becomes 12 with unit 2's name, then 345. Taking the
    // absolute value per group avoids negating the whole value, which would overflow for the
    // smallest int64.
    if (rest % kUnit != 0) result.insert(0, std::to_string(std::abs(rest % kUnit)) + UnitName(unit));
  }
  return value < 0 ? "-" + result : result;
}

std::string GameSystem::FloatToString(float value) {
  return std::fmod(value, 1.f) > 0 ? text::Fixed(value, 1) : text::ToText(value);
}

std::string GameSystem::RomanNumeralConversion(int value) {
  constexpr std::array kOnes{"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  constexpr int kHighest = 20;
  if (value < 0 || value > kHighest) return "null";
  // 14 gives one X and then IV; 0 gives an empty text.
  return std::string(value / 10, 'X') + kOnes[value % 10];
}

}  // namespace game
