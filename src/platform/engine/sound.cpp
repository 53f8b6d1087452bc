/*
 * Keeps the volume of each group and the playback state of each source, without producing sound
 * itself. A source registers with the mixer while it is switched on and draws its playback numbers
 * from it.
 */
#include "platform/engine/sound.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kDecibelsPerDecade = 20;

float GainOf(float decibels) {
  // -20 decibels give 0.1, and -80 gives exactly 0 instead of 0.0001.
  return decibels > Mixer::kSilentDecibels ? std::pow(10.0f, decibels / kDecibelsPerDecade) : 0;
}

}  // namespace

void Mixer::SetDecibels(MixerGroup group, float decibels) {
  decibels_[static_cast<int>(group)] = std::max(kSilentDecibels, decibels);
}

void Mixer::SetLevel(MixerGroup group, float level) {
  // Level 0 gives minus infinity, which the clamp in `SetDecibels` turns into -80.
  SetDecibels(group, kDecibelsPerDecade * std::log10(level));
}

float Mixer::Gain(MixerGroup group) const {
  const float master = GainOf(decibels(MixerGroup::Master));
  return group == MixerGroup::Master ? master : master * GainOf(decibels(group));
}

SoundSource::~SoundSource() {
  if (live()) OnDisabled();
}

void SoundSource::Play(std::string_view newClip) {
  clip = newClip;
  Play();
}

void SoundSource::PlayDelayed(double realSeconds) {
  // Comes before the checks, so a refused play still silences the old sound and clears a pause.
  Stop();
  // Not `live()`: an earlier component of an object that is being switched on may already play.
  if (clip.empty() || !enabled() || !object().activeInScene()) return;
  // Incremented first, so that no start gets 0, the mark of a stopped source.
  playback_ = ++Use<Mixer>().playbacks_;
  startTime_ = RealTime() + realSeconds;
}

void SoundSource::Stop() {
  playback_ = 0;
  paused_ = false;
}

void SoundSource::OnEnabled() { Use<Mixer>().sources_.push_back(this); }

void SoundSource::OnDisabled() {
  Stop();
  std::erase(Use<Mixer>().sources_, this);
}

}  // namespace engine
