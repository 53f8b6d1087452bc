/*
 * Applies volumes, camera distance and number contraction as soon as the player changes them, and
 * stores them only in SettingSave. The power-save delay differs: a tap just changes its field, and
 * the delay is set on the first frame and again on saving. Number contraction is loaded in the
 * constructor, the other values on the first frame.
 */
#include "game/shell/settings/game_setting.h"

#include "game/characters/totals/combat_power_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/camera_controller.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/shell/settings/audio_volume_manager.h"
#include "platform/engine/sound.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

using engine::MixerGroup;
using storage::kPreferences;

// By level.
constexpr std::array<float, GameSetting::kSaveModeNever + 1> kSaveModeSeconds{
    60, 180, 300, 600, 1800, 3600, SaveModeManager::kNever};
// How much farther out and higher up the camera rests at the slider's end.
constexpr float kCameraRange = 2;
constexpr float kDefaultCameraDistance = 0.5f;

// Shared by the volume handlers: a slider at 0.75 sets the group's level to 0.75 and the label to
// "75%". Nothing is stored here.
void ApplyVolume(MixerGroup group, const ui::Slider& slider, ui::Text& value) {
  engine::Use<engine::Mixer>().SetLevel(group, slider.value());
  value.text = PercentText(slider);
}

}  // namespace

// The level is a reference bound to the shared NumberStyle, so the assignment in the body writes
// there directly. With nothing stored it becomes 1.
GameSetting::GameSetting(ui::Widget& pages)
    : page(pages, "game", "shell/settings/GamePage.qml", ui::kHidden),
      numberContractionLevel(engine::Use<NumberStyle>().numberContractionLevel) {
  // Before anything of the scene formats a number: the last scene may have left a choice that was not stored.
  numberContractionLevel = numberContractionTaps.Mark(storage::Load(kPreferences, "NumberContraction", 1));
}

void GameSetting::OnFirstFrame() {
  masterSlider.SetSilently(AudioVolumeManager::StoredVolume(MixerGroup::Master));
  bgmSlider.SetSilently(AudioVolumeManager::StoredVolume(MixerGroup::BGM));
  sfxSlider.SetSilently(AudioVolumeManager::StoredVolume(MixerGroup::SFX));
  uiSoundSlider.SetSilently(AudioVolumeManager::StoredVolume(MixerGroup::UISound));
  cameraSlider.SetSilently(storage::Load(kPreferences, "CameraDistanceSetting", kDefaultCameraDistance));
  // These calls read the sliders, so they must come after the loading above. They carry the values
  // to the mixer and the camera and fill in the labels.
  MasterVolumeSliderSetting();
  BGMSliderSetting();
  SFXSliderSetting();
  UISoundSliderSetting();
  DistanceSetting();

  saveMode_level = saveModeTaps.Mark(storage::Load(kPreferences, "SaveModeTime", 0));
  ApplySaveModeTime();
}

void GameSetting::MasterVolumeSliderSetting() {
  ApplyVolume(MixerGroup::Master, masterSlider, t_MasterValue);
}

void GameSetting::BGMSliderSetting() { ApplyVolume(MixerGroup::BGM, bgmSlider, t_BGMValue); }

void GameSetting::SFXSliderSetting() { ApplyVolume(MixerGroup::SFX, sfxSlider, t_SFXValue); }

void GameSetting::UISoundSliderSetting() { ApplyVolume(MixerGroup::UISound, uiSoundSlider, t_uiSoundValue); }

void GameSetting::DistanceSetting() {
  CameraController& camera = CameraController::instance();
  // Counted from the standard position and not from the last result, so repeated calls do not add
  // up. At 0.5 the camera rests 2 * 0.5 = 1 beyond the standard on both axes.
  camera.start_x = camera.standard_x + kCameraRange * cameraSlider.value();
  camera.start_y = camera.standard_y + kCameraRange * cameraSlider.value();
  camera.InitPostion();
  t_CameraValue.text = PercentText(cameraSlider);
}

void GameSetting::NumberContractionChange(int level) {
  // Set before the refresh, so that the redrawn combat power finds the new level.
  numberContractionLevel = level;
  CombatPowerManager::instance().RefreshCombatPowerUI();
}

void GameSetting::SettingSave() {
  AudioVolumeManager::StoreVolume(MixerGroup::Master, masterSlider.value());
  AudioVolumeManager::StoreVolume(MixerGroup::BGM, bgmSlider.value());
  AudioVolumeManager::StoreVolume(MixerGroup::SFX, sfxSlider.value());
  AudioVolumeManager::StoreVolume(MixerGroup::UISound, uiSoundSlider.value());
  storage::Save(kPreferences, "CameraDistanceSetting", cameraSlider.value());
  storage::Save(kPreferences, "SaveModeTime", saveMode_level);
  storage::Save(kPreferences, "NumberContraction", numberContractionLevel);
  ApplySaveModeTime();
}

void GameSetting::ApplySaveModeTime() const {
  // Keeps a stored level outside the table from indexing past it; the delay then stays as it was.
  // Level 2 gives 300 seconds, and level 6 gives kNever.
  if (saveMode_level < 0 || saveMode_level > kSaveModeNever) return;
  SaveModeManager::instance().TimeSet(kSaveModeSeconds[saveMode_level]);
}

}  // namespace game
