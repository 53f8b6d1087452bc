/*
 * Holds the graphics choices as levels and turns some of them into engine values through small
 * tables. The first frame loads the stored levels, marks the strips and applies frame rate,
 * resolution and texture. Later taps change only the fields, until SettingSave stores the levels
 * that differ and applies those. The vignette stands apart: a tap switches it at once.
 */
#include "game/shell/settings/graphic_setting.h"

#include "game/world/maps/map_info.h"
#include "platform/device/device.h"
#include "platform/engine/environment.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// By level.
constexpr std::array kFrameRates{60, 50, 40, 30};
constexpr std::array kResolutionShares{1.f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
constexpr std::array kTextureLimits{0, 1, 2};

// A missing key reads as level 0.
int Stored(std::string_view key) { return storage::Load(storage::kPreferences, key, 0); }

// Returns whether the level is a new one.
bool StoreIfChanged(std::string_view key, int level) {
  // The comparison is with storage, not with the value in use. A key that was never stored counts
  // as 0, so choosing 0 then writes nothing.
  if (level == Stored(key)) return false;
  storage::Save(storage::kPreferences, key, level);
  return true;
}

// A level that the table lacks changes nothing.
void ApplyLevel(auto& target, const auto& table, int level) {
  if (level >= 0 && level < std::ssize(table)) target = table[level];
}

}  // namespace

GraphicSetting::GraphicSetting(ui::Widget& pages)
    : page(pages, "graphics", "shell/settings/GraphicsPage.qml", ui::kHidden) {}

void GraphicSetting::OnFirstFrame() {
  shadow_level = shadowTaps.Mark(Stored("ShadowSetting"));
  frame_level = frameTaps.Mark(Stored("FrameSetting"));
  resolution_level = resolutionTaps.Mark(Stored("ResolutionSetting"));
  texture_level = textureTaps.Mark(Stored("TextureSetting"));
  screenMove_level = screenMoveTaps.Mark(Stored("ScreenMoveSetting"));
  damageFloating_level = damageFloatingTaps.Mark(Stored("DamageFloatingSetting"));
  // The mark follows the panel's actual state, as there is no stored level for it.
  postProcessTaps.Mark(ppv.active() ? 1 : 0);
  ApplyFrameRate();
  ApplyResolution();
  ApplyTexture();
}

void GraphicSetting::SettingSave() {
  // Going from level 0 to 2 stores 2 and sets the target to 40; closing again without a change
  // skips both steps.
  if (StoreIfChanged("FrameSetting", frame_level)) ApplyFrameRate();
  if (StoreIfChanged("ResolutionSetting", resolution_level)) ApplyResolution();
  if (StoreIfChanged("TextureSetting", texture_level)) ApplyTexture();
  if (StoreIfChanged("ShadowSetting", shadow_level)) Map_Info::ShadowSetting();
  StoreIfChanged("ScreenMoveSetting", screenMove_level);
  StoreIfChanged("DamageFloatingSetting", damageFloating_level);
}

void GraphicSetting::PostProcessTap(int level) {
  // PostProcessChange is a toggle, so it may run only when the wanted state differs. Without the
  // test, tapping "on" twice would switch the effect off again.
  if ((level == 1) != ppv.active()) PostProcessChange();
}

void GraphicSetting::ApplyFrameRate() const {
  ApplyLevel(device::display().targetFrameRate, kFrameRates, frame_level);
}

void GraphicSetting::ApplyResolution() const {
  ApplyLevel(engine::Use<engine::Graphics>().renderScale, kResolutionShares, resolution_level);
}

void GraphicSetting::ApplyTexture() const {
  ApplyLevel(engine::Use<engine::Graphics>().textureLimit, kTextureLimits, texture_level);
}

}  // namespace game
