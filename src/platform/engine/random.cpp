/*
 * Draws rolls from a single 64-bit state, with a list of scripted results that whole-number rolls
 * look through first. One-time entries stand ahead of lasting ones in that list, so queued values
 * are used up before a fixed one shows. A scripted roll leaves the state where it was, and float
 * rolls ignore the script.
 */
#include "platform/engine/random.h"

#include <algorithm>

#include "platform/engine/app.h"

namespace engine {

// SplitMix64. The standard distributions are avoided because their results differ between libraries.
std::uint64_t Random::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Random::Int(int min, int end) {
  const auto scripted = std::ranges::find_if(
      script_, [&](const ScriptedRoll& roll) { return roll.min == min && roll.end == end; });
  if (scripted != script_.end()) {
    const int value = scripted->value;
    if (!scripted->lasting) script_.erase(scripted);
    return value;
  }
  if (end <= min) return min;
  // Widened before subtracting, because the span may not fit an int: -2000000000 to 2000000000
  // spans 4000000000.
  const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float min, float max) {
  constexpr int kFloatBits = 24;
  // The top 24 bits fit a float exactly, so the fraction runs from 0 to 16777215/16777216.
  return min + (max - min) * (static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits));
}

void Random::Script(int min, int end, std::initializer_list<int> values) {
  const auto firstLasting = std::ranges::find(script_, true, &ScriptedRoll::lasting) - script_.begin();
  auto place = script_.begin() + firstLasting;
  // Going on from the returned iterator keeps the values in order and stays valid when the
  // insertion reallocates.
  for (const int value : values) place = script_.insert(place, {min, end, value, false}) + 1;
}

void Random::Fix(int min, int end, int value) {
  std::erase_if(script_, [&](const ScriptedRoll& roll) { return roll.min == min && roll.end == end; });
  script_.push_back({min, end, value, true});
}

int RandomInt(int min, int end) { return App::Current().random().Int(min, end); }
float RandomFloat(float min, float max) { return App::Current().random().Float(min, max); }

}  // namespace engine
