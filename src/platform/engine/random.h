#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

// The source of every roll of one App: the same seed gives the same history.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // Uniform from `min` to `end` - 1; `min` when that range is empty.
  int Int(int min, int end);
  float Float(float min, float max);

  // The next rolls of exactly this range give `values`, in order. Rolls of other ranges, such as those of
  // wandering enemies, do not use them up.
  void Script(int min, int end, std::initializer_list<int> values);
  // Every roll of exactly this range gives `value`, until `ClearScript`.
  void Fix(int min, int end, int value);
  void ClearScript() { script_.clear(); }

 private:
  struct ScriptedRoll {
    int min, end, value;
    bool lasting;
  };

  std::uint64_t Next();

  std::uint64_t state_;
  std::vector<ScriptedRoll> script_;
};

// Rolls of the App being stepped. The upper bound of whole numbers is excluded: 0 to 1000 is `RandomInt(0,
// 1001)`.
int RandomInt(int min, int end);
float RandomFloat(float min, float max);

}  // namespace engine
