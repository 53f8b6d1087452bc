/*
 * Keeps one stored volume per mixer group in the preferences and copies them to the mixer on the
 * first frame.
 */
#include "game/shell/settings/audio_volume_manager.h"

#include "platform/engine/sound.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

using engine::MixerGroup;

const char* PreferenceOf(MixerGroup group) {
  // Indexed by the group's numeric value, so the order must follow the enumerators; at() throws
  // for a value past the last key.
  constexpr std::array kKeys{"MasterVolumeSetting", "BGMSetting", "SFXSetting", "UISoundSetting"};
  return kKeys.at(static_cast<int>(group));
}

}  // namespace

float AudioVolumeManager::StoredVolume(MixerGroup group) {
  // A volume that was never stored counts as 1, the top of the range.
  return storage::Load(storage::kPreferences, PreferenceOf(group), 1.f);
}

void AudioVolumeManager::StoreVolume(MixerGroup group, float volume) {
  storage::Save(storage::kPreferences, PreferenceOf(group), volume);
}

void AudioVolumeManager::ApplyStoredVolume(MixerGroup group) {
  engine::Use<engine::Mixer>().SetLevel(group, StoredVolume(group));
}

void AudioVolumeManager::OnFirstFrame() {
  for (MixerGroup group : {MixerGroup::Master, MixerGroup::BGM, MixerGroup::SFX, MixerGroup::UISound}) {
    ApplyStoredVolume(group);
  }
}

}  // namespace game
