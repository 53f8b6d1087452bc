#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"

// Sound as plain state; the desktop's audio plays it. A clip is the name of a sound in docs/art.md.
namespace engine {

// Every other group also passes through `Master`.
enum class MixerGroup { Master, BGM, SFX, UISound };

class SoundSource;

// The one mixer of the App: `Use<Mixer>()`.
class Mixer {
 public:
  // At and below this a group is silent.
  static constexpr float kSilentDecibels = -80;

  void SetDecibels(MixerGroup group, float decibels);
  // Sets 20 x log10(level) decibels, as a volume slider does.
  void SetLevel(MixerGroup group, float level);
  float decibels(MixerGroup group) const { return decibels_[static_cast<int>(group)]; }
  // The factor on the samples of a source in that group.
  float Gain(MixerGroup group) const;

  // The sources that are switched on.
  const std::vector<SoundSource*>& sources() const { return sources_; }

 private:
  friend class SoundSource;

  std::array<float, 4> decibels_{};
  std::vector<SoundSource*> sources_;
  std::int64_t playbacks_ = 0;
};

// Plays one clip at a time, and only while it is live: switching it off stops the sound.
class SoundSource final : public Component {
 public:
  explicit SoundSource(MixerGroup group, std::string clip = {}) : group(group), clip(std::move(clip)) {}
  ~SoundSource() override;

  // From the start, cutting off what it was playing. An empty clip plays nothing.
  void Play() { PlayDelayed(0); }
  void Play(std::string_view newClip);
  void PlayDelayed(double realSeconds);
  void Stop();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }

  // Tells this start from every other in the App; 0 when stopped. It stays when the clip has run out.
  std::int64_t playback() const { return playback_; }
  // The real time at which the playback begins.
  double startTime() const { return startTime_; }
  bool paused() const { return paused_; }

  MixerGroup group;
  std::string clip;
  float volume = 1;
  bool loop = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  std::int64_t playback_ = 0;
  double startTime_ = 0;
  bool paused_ = false;
};

}  // namespace engine
