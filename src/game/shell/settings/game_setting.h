#pragma once

#include "game/shell/settings/level_taps.h"
#include "platform/engine/object.h"

namespace game {

// The game tab: volumes, camera distance, power-save delay and number contraction. They belong to the device.
class GameSetting : public engine::Component {
 public:
  // The level at which the power-save screen never comes up.
  static constexpr int kSaveModeNever = 6;

  explicit GameSetting(ui::Widget& pages);

  void MasterVolumeSliderSetting();
  void BGMSliderSetting();
  void SFXSliderSetting();
  void UISoundSliderSetting();
  void DistanceSetting();
  void SaveModeSettingChange(int level) { saveMode_level = level; }
  void NumberContractionChange(int level);
  void SettingSave();

  ui::Panel page;
  ui::Slider masterSlider{page, "masterSlider", [this](float) { MasterVolumeSliderSetting(); }};
  ui::Slider bgmSlider{page, "bgmSlider", [this](float) { BGMSliderSetting(); }};
  ui::Slider sfxSlider{page, "sfxSlider", [this](float) { SFXSliderSetting(); }};
  ui::Slider uiSoundSlider{page, "uiSoundSlider", [this](float) { UISoundSliderSetting(); }};
  ui::Slider cameraSlider{page, "cameraSlider", [this](float) { DistanceSetting(); }};
  int saveMode_level = 0;
  // The one that the hub's number formatters read.
  int& numberContractionLevel;
  // Set while the power-save screen or the shop has silenced the effects.
  bool mute = false;

 private:
  void OnFirstFrame() override;
  void ApplySaveModeTime() const;

  ui::Text t_MasterValue{page, "t_MasterValue"};
  ui::Text t_BGMValue{page, "t_BGMValue"};
  ui::Text t_SFXValue{page, "t_SFXValue"};
  ui::Text t_uiSoundValue{page, "t_uiSoundValue"};
  ui::Text t_CameraValue{page, "t_CameraValue"};
  LevelTaps saveModeTaps{page, "saveMode", kSaveModeNever + 1,
                         [this](int level) { SaveModeSettingChange(level); }};
  LevelTaps numberContractionTaps{page, "numberContraction", 2,
                                  [this](int level) { NumberContractionChange(level); }};
};

}  // namespace game
