#pragma once

#include "platform/engine/object.h"

namespace engine {
class SoundSource;
}

// The sound players. A clip is the name of a sound in docs/art.md; volumes belong to the settings.
namespace game {

// The one source of music, which lasts for the run.
class MusicManager : public engine::Manager<MusicManager> {
 public:
  MusicManager();

  void IntroPlay() { BGMPlay(intro); }
  // The clip that is playing goes on undisturbed.
  void BGMPlay(std::string_view clip);

  static constexpr const char* intro = "music_intro";
  engine::SoundSource& audioSource;

 private:
  void OnFirstFrame() override;
};

// Sound effects, on a few sources in turn.
class SoundManager : public engine::Manager<SoundManager> {
 public:
  SoundManager();

  void Play(std::string_view clip);

 private:
  std::vector<engine::SoundSource*> audioSource;
  std::size_t count = 0;
};

// Interface sounds, one at a time. Every tap of a button clicks through it.
class AudioManager : public engine::Manager<AudioManager> {
 public:
  AudioManager();

  void AudioPlay(std::string_view clip);

  engine::SoundSource& ui_Source;
};

// Plays its sound, after a delay, whenever its object is switched on.
class SoundController : public engine::Component {
 public:
  explicit SoundController(std::string clip, float delay = 0);

  engine::SoundSource& audioSource;
  float delay;

 private:
  void OnEnabled() override;
};

}  // namespace game
