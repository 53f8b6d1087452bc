/*
 * Plays music, effects and interface sounds on sources of their own, which the constructors add to
 * the object under a mixer group. The managers take a clip name and start it at once, while
 * SoundController holds its clip and waits out a delay.
 */
#include "game/shell/media/sound_players.h"

#include "game/shell/hub/ui_manager.h"
#include "platform/engine/sound.h"
#include "platform/ui/screen.h"

namespace game {
namespace {

using engine::MixerGroup;
using engine::SoundSource;

constexpr int kEffectSources = 6;

}  // namespace

MusicManager::MusicManager() : audioSource(object().Add<SoundSource>(MixerGroup::BGM)) {
  audioSource.loop = true;
}

void MusicManager::OnFirstFrame() {
  // Music that was chosen before the first frame is kept.
  if (audioSource.clip.empty()) IntroPlay();
}

void MusicManager::BGMPlay(std::string_view clip) {
  if (audioSource.clip != clip) audioSource.Play(clip);
}

SoundManager::SoundManager() {
  for (int i = 0; i < kEffectSources; ++i) audioSource.push_back(&object().Add<SoundSource>(MixerGroup::SFX));
}

void SoundManager::Play(std::string_view clip) {
  audioSource[count]->Play(clip);
  // Wraps from 5 to 0, so a seventh effect takes the source that was used longest ago and cuts off
  // what still plays there.
  count = (count + 1) % audioSource.size();
}

AudioManager::AudioManager() : ui_Source(object().Add<SoundSource>(MixerGroup::UISound)) {
  ui::TheScreen().onTap = [] { instance().AudioPlay(UIManager::buttonSound); };
}

void AudioManager::AudioPlay(std::string_view clip) { ui_Source.Play(clip); }

SoundController::SoundController(std::string clip, float delay)
    : audioSource(object().Add<SoundSource>(MixerGroup::SFX, std::move(clip))), delay(delay) {}

void SoundController::OnEnabled() {
  // The source beside this component may become live only after it.
  Start([](SoundController* self) -> engine::Routine {
    // `self` is a parameter and not a capture, because the coroutine keeps its parameters while
    // the lambda is gone after this statement.
    co_await engine::Seconds(self->delay);
    self->audioSource.Play();
  }(this));
}

}  // namespace game
