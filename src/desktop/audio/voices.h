#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace desktop {

// Turns the engine's sound sources into one stream of samples. The game's thread calls `Follow`, and the
// sound device's thread `Render`.
class Voices {
 public:
  // The rate at which all clips are built, in mono.
  static constexpr int kSampleRate = 22050;

  // Starts, stops and re-levels voices to match the current App's sources. A clip that cannot be read is
  // reported as a fault, once.
  void Follow();
  void Render(std::span<std::int16_t> samples);

 private:
  using Clip = std::vector<std::int16_t>;
  struct Voice {
    const Clip* clip = nullptr;
    std::size_t position = 0;
    // The level glides to its goal, because a jump would be heard as a click.
    float level = 0;
    float goal = 0;
    bool loop = false;
    bool paused = false;
    bool stopped = false;
  };

  const Clip& Load(const std::string& name);
  static void AddTo(std::vector<float>& sum, Voice& voice);

  std::map<std::string, Clip> clips_;
  std::mutex mutex_;
  std::map<std::int64_t, Voice> voices_;  // by playback
};

}  // namespace desktop
