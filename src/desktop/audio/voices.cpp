/*
 * Mixes the playing clips into one 16-bit stream. `Follow` loads clips and sets each voice's goal
 * and flags; `Render` moves the voices along and adds them up. Both hold `mutex_` while they touch
 * `voices_`, whereas `clips_` is changed by `Follow` alone, before it locks. Voices point into
 * `clips_`, which works because a map's entries stay in place as others are added.
 */
#include "desktop/audio/voices.h"

#include <algorithm>
#include <cstring>

#include "platform/content/content.h"
#include "platform/engine/sound.h"

namespace desktop {
namespace {

constexpr std::size_t kWaveHeaderSize = 44;
constexpr float kFullScale = 32767;
// A full glide between 0 and 1 takes 10 ms, about 221 samples.
constexpr float kGlidePerSample = 1 / (0.01f * Voices::kSampleRate);
// Above this share of full scale a loud moment is squeezed instead of clipped.
constexpr float kKnee = 0.7f;

// The result stays within -1 and 1, so it fits 16 bits once scaled. An input of 1.0 is 0.3 over
// the knee and gives 0.7 + 0.3 * tanh(1), about 0.93.
float Limit(float sample) {
  const float excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

const Voices::Clip& Voices::Load(const std::string& name) {
  const auto [entry, isNew] = clips_.try_emplace(name);
  Clip& clip = entry->second;
  // A clip that failed to load stays in the map, empty, so it is silent and not read again.
  if (!isNew) return clip;
  engine::Guard([&] {
    const std::string file = content::Read("sounds/" + name + ".wav");
    const std::string_view samples = std::string_view(file).substr(kWaveHeaderSize);
    clip.resize(samples.size() / sizeof(std::int16_t));
    std::memcpy(clip.data(), samples.data(), clip.size() * sizeof(std::int16_t));
  });
  return clip;
}

void Voices::Follow() {
  const engine::Mixer& mixer = engine::Use<engine::Mixer>();
  // Files are read before the lock is taken, so the device never waits for the disk.
  std::vector<std::pair<const engine::SoundSource*, const Clip*>> sounding;
  for (const engine::SoundSource* source : mixer.sources()) {
    if (source->playback() == 0 || source->startTime() > engine::RealTime()) continue;
    sounding.emplace_back(source, &Load(source->clip));
  }

  const std::scoped_lock lock(mutex_);
  // A voice goes only after its source has gone and its level has reached 0. One that has played
  // out under a living source stays, or `try_emplace` below would start it again.
  std::erase_if(voices_, [](const auto& entry) { return entry.second.stopped && entry.second.level == 0; });
  for (auto& [playback, voice] : voices_) voice.stopped = true;
  for (const auto& [source, clip] : sounding) {
    const float level = source->volume * mixer.Gain(source->group);
    Voice& voice = voices_.try_emplace(source->playback(), Voice{.clip = clip}).first->second;
    voice.goal = level;
    voice.loop = source->loop;
    voice.paused = source->paused();
    voice.stopped = false;
  }
}

void Voices::Render(std::span<std::int16_t> samples) {
  std::vector<float> sum(samples.size());
  {
    const std::scoped_lock lock(mutex_);
    for (auto& [playback, voice] : voices_) AddTo(sum, voice);
  }
  std::ranges::transform(sum, samples.begin(), [](float sample) {
    return static_cast<std::int16_t>(Limit(sample / kFullScale) * kFullScale);
  });
}

void Voices::AddTo(std::vector<float>& sum, Voice& voice) {
  const Clip& clip = *voice.clip;
  const bool held = voice.paused || voice.stopped;
  const float goal = held ? 0 : voice.goal;
  // A clip begins at its full level: its attack is part of the sound.
  if (voice.position == 0) voice.level = goal;
  for (float& sample : sum) {
    if (voice.loop && voice.position == clip.size()) voice.position = 0;
    // A held voice keeps its position once it is silent, so a paused one resumes there. Level 0
    // also lets `Follow` drop a stopped voice.
    if (voice.position == clip.size() || (held && voice.level == 0)) {
      voice.level = 0;
      return;
    }
    voice.level += std::clamp(goal - voice.level, -kGlidePerSample, kGlidePerSample);
    sample += clip[voice.position++] * voice.level;
  }
}

}  // namespace desktop
