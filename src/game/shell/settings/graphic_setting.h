#pragma once

#include "game/shell/settings/level_taps.h"
#include "platform/engine/object.h"

namespace game {

// The graphics tab. Its choices belong to the device, and are applied when the window closes.
class GraphicSetting : public engine::Component {
 public:
  explicit GraphicSetting(ui::Widget& pages);

  void FrameSettingChnage(int level) { frame_level = level; }
  void ResoulutionSettingChnage(int level) { resolution_level = level; }
  void TextureSettingChnage(int level) { texture_level = level; }
  void ShadowSettingChnage(int level) { shadow_level = level; }
  void ScreenMoveSettingChnage(int level) { screenMove_level = level; }
  void DamageSettingChnage(int level) { damageFloating_level = level; }
  // Switches the vignette, the only after-effect that the renderer has. It is not stored.
  void PostProcessChange() { ppv.SetActive(!ppv.active()); }
  void SettingSave();

  // 0 is the best quality, and for the last three it is "on".
  int frame_level = 0;
  int resolution_level = 0;
  int texture_level = 0;
  int shadow_level = 0;
  int screenMove_level = 0;
  int damageFloating_level = 0;
  ui::Panel page;

 private:
  void OnFirstFrame() override;
  void ApplyFrameRate() const;
  void ApplyResolution() const;
  void ApplyTexture() const;
  // Level 1 is "on"; the lit button changes nothing.
  void PostProcessTap(int level);

  LevelTaps frameTaps{page, "frame", 4, [this](int level) { FrameSettingChnage(level); }};
  LevelTaps resolutionTaps{page, "resolution", 6, [this](int level) { ResoulutionSettingChnage(level); }};
  LevelTaps textureTaps{page, "texture", 3, [this](int level) { TextureSettingChnage(level); }};
  LevelTaps shadowTaps{page, "shadow", 2, [this](int level) { ShadowSettingChnage(level); }};
  LevelTaps screenMoveTaps{page, "screenMove", 2, [this](int level) { ScreenMoveSettingChnage(level); }};
  LevelTaps damageFloatingTaps{page, "damageFloating", 2, [this](int level) { DamageSettingChnage(level); }};
  LevelTaps postProcessTaps{page, "postProcess", 2, [this](int level) { PostProcessTap(level); }};
  // Between the world and the interface.
  ui::Canvas effectCanvas{"postProcess", 2};
  ui::Panel ppv{effectCanvas, "vignette", "shell/settings/Vignette.qml", ui::kHidden};
};

}  // namespace game
