/*
 * Changes the settings window's sliders, strips and buttons and reads the effect from the engine,
 * the stored files and the game's managers. Volumes, the camera and the vignette follow the
 * control at once, while the graphics levels wait for Close, which also writes the stored choices.
 * Checks before Close therefore look at live values, and those after it at what was kept. A
 * restart, another character or a new entry into the main scene then shows which choices are read
 * back and whose they are.
 */
#include <array>
#include <functional>
#include <map>

#include "game/save/data_manager.h"
#include "game/scenes/scenes.h"
#include "game/shell/localization/localizing_manager.h"
#include "game/shell/media/camera_controller.h"
#include "game/shell/push/push_manager.h"
#include "game/shell/settings/alert_setting.h"
#include "game/shell/settings/battery_manager.h"
#include "game/world/maps/map_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/environment.h"
#include "platform/engine/sound.h"
#include "support/settings_test.h"

namespace game {
namespace {

using engine::MixerGroup;
using storage::kPreferences;
using SettingTabs = support::SettingsTest;

engine::Graphics& graphics() { return engine::Use<engine::Graphics>(); }
float Decibels(MixerGroup group) { return engine::Use<engine::Mixer>().decibels(group); }

TEST_F(SettingTabs, VolumesAndCameraChangeAtOnceAndAreStoredOnClosing) {
  Open("game");
  // The main camera is off while the window covers the field, and closing has to turn it on again.
  EXPECT_FALSE(hub().mainCamera.enabled());
  game.Slide("settings/pages/game/masterSlider", 0.5f);
  game.Slide("settings/pages/game/bgmSlider", 0.1f);
  game.Slide("settings/pages/game/sfxSlider", 0);
  game.Slide("settings/pages/game/uiSoundSlider", 0.01f);
  game.Slide("settings/pages/game/cameraSlider", 1);
  // A slider value v becomes 20 x log10(v) decibels: 0.5 gives -6.0206, 0.1 gives -20 and 0.01
  // gives -40. Zero has no logarithm, so it is given the floor of -80.
  EXPECT_NEAR(Decibels(MixerGroup::Master), -6.0206f, 1e-3f);
  EXPECT_FLOAT_EQ(Decibels(MixerGroup::BGM), -20);
  EXPECT_EQ(Decibels(MixerGroup::SFX), -80);
  EXPECT_FLOAT_EQ(Decibels(MixerGroup::UISound), -40);
  EXPECT_EQ(game.Text("settings/pages/game/t_MasterValue"), "50%");
  EXPECT_EQ(game.Text("settings/pages/game/t_BGMValue"), "10%");
  const CameraController& camera = CameraController::instance();
  // The full slider moves the camera by 2 in x and in y from its standard place and leaves z
  // alone.
  EXPECT_EQ(camera.follow, engine::Vec3(camera.standard_x + 2, camera.standard_y + 2, camera.standard_z));
  EXPECT_FALSE(storage::KeyExists(kPreferences, "BGMSetting"));

  Close();
  EXPECT_TRUE(hub().mainCamera.enabled());
  game.Restart();
  // One step is enough, and no character has been entered yet: the volumes belong to the device
  // and do not wait for the main scene.
  game.Step();
  EXPECT_FLOAT_EQ(Decibels(MixerGroup::BGM), -20) << "already on the title screen";
  game.EnterMainScene();
  EXPECT_EQ(CameraController::instance().start_y, CameraController::instance().standard_y + 2);
}

TEST_F(SettingTabs, GraphicsApplyOnClosingAndAreLiftedOutsideTheMainScene) {
  Open("graphics");
  // By their places in the strips these mean 30 frames, a render scale of 0.5, a texture limit of
  // 2 and no ground shadows.
  for (const char* choice : {"frame/level3", "resolution/level5", "texture/level2", "shadow/level1"}) {
    TapOnPage(std::string("graphics/") + choice);
  }
  const auto state = [] {
    return std::tuple(device::display().targetFrameRate, graphics().renderScale, graphics().textureLimit);
  };
  // Four presses have been made, but the engine still runs at its full settings until the window
  // closes.
  EXPECT_EQ(state(), std::tuple(60, 1.f, 0));
  Close();
  EXPECT_EQ(state(), std::tuple(30, 0.5f, 2));
  EXPECT_FALSE(graphics().groundShadows);

  Open("account");
  TapOnPage("account/characterSelect");
  game.WaitForScene(kCharacterSelectScene);
  // The limits hold in the main scene alone. They are lifted here without being forgotten, since
  // the next entry brings them back unasked.
  EXPECT_EQ(state(), std::tuple(60, 1.f, 0));
  game.EnterMainScene();
  EXPECT_EQ(state(), std::tuple(30, 0.5f, 2));
}

// Every level of every strip is stored as the place of the pressed tab once the window closes, in the
// device's preferences or the character's record; the graphics levels take effect as they say.
TEST_F(SettingTabs, EachLevelOfEachStripIsStoredOnClosingAndTheGraphicsApplied) {
  const std::string record = DataManager::instance().playrecordSaveFile, preferences(kPreferences);
  // The number of levels is the count of tabs, so the last valid level is one less. The file says
  // where the key is looked for.
  const struct {
    const char* strip;
    const char* key;
    int levels;
    std::string file;
  } strips[] = {{"game/saveMode", "SaveModeTime", 7, preferences},
                {"game/numberContraction", "NumberContraction", 2, preferences},
                {"graphics/frame", "FrameSetting", 4, preferences},
                {"graphics/resolution", "ResolutionSetting", 6, preferences},
                {"graphics/texture", "TextureSetting", 3, preferences},
                {"graphics/shadow", "ShadowSetting", 2, preferences},
                {"graphics/screenMove", "ScreenMoveSetting", 2, preferences},
                {"graphics/damageFloating", "DamageFloatingSetting", 2, preferences},
                {"autoCombat/skillAuto", "SkillAutoSetting", 2, record},
                {"autoCombat/combatJoin", "CombatJoinSetting", 2, record},
                {"autoCombat/autoLevelUp", "AutoLevelUpSetting", 2, record},
                {"autoCombat/autoDecom", "AutoDecomSetting", 2, record}};
  // Strips with a visible effect on the engine have a check here; the others are checked for their
  // stored value only. Resolution takes a tenth off per level, so level 5 gives 0.5.
  const std::map<std::string, std::function<void(int)>> applied = {
      {"graphics/frame",
       [](int level) {
         EXPECT_EQ(device::display().targetFrameRate, (std::array{60, 50, 40, 30}.at(level)));
       }},
      {"graphics/resolution",
       [](int level) { EXPECT_FLOAT_EQ(graphics().renderScale, 1 - 0.1f * static_cast<float>(level)); }},
      {"graphics/texture", [](int level) { EXPECT_EQ(graphics().textureLimit, level); }},
      {"graphics/shadow", [](int level) { EXPECT_EQ(graphics().groundShadows, level != 1); }}};
  for (const auto& [strip, key, levels, file] : strips) {
    // The tab's name is the part before the slash: "graphics/frame" opens "graphics".
    const std::string tab = std::string(strip).substr(0, std::string(strip).find('/'));
    // From the last level down, so that each press changes what is stored.
    for (int level = levels - 1; level >= 0; --level) {
      SCOPED_TRACE(fmt::format("{} {}", strip, level));
      Open(tab);
      TapOnPage(fmt::format("{}/level{}", strip, level));
      EXPECT_TRUE(game.Visible(fmt::format("settings/pages/{}/level{}/mark", strip, level)));
      Close();
      // The default of -1 is no level, so a key that was never written fails the comparison even
      // at level 0.
      EXPECT_EQ(storage::Load(file, key, -1), level);
      if (const auto check = applied.find(strip); check != applied.end()) check->second(level);
    }
  }
}

// The vignette's buttons switch it at once, pressing the lit one again changes nothing, and the choice
// lasts only as long as the main scene.
TEST_F(SettingTabs, TheVignetteButtonsSwitchItAtOnceWithoutStoringIt) {
  const std::string vignette = "vignette";
  Open("graphics");
  EXPECT_TRUE(game.Visible("settings/pages/graphics/postProcess/level0/mark"));
  EXPECT_FALSE(game.Visible(vignette));
  // Each pair is the pressed button and whether the vignette then shows. The repeated pairs press
  // a button that is already lit, which must not toggle it.
  for (const auto& [level, shown] : {std::pair(1, true), {1, true}, {0, false}, {0, false}, {1, true}}) {
    SCOPED_TRACE(level);
    TapOnPage(fmt::format("graphics/postProcess/level{}", level));
    EXPECT_EQ(game.Get(vignette).active(), shown);
    EXPECT_TRUE(game.Visible(fmt::format("settings/pages/graphics/postProcess/level{}/mark", level)));
    // There are two buttons, so 1 - level is the other one, and its mark must go out.
    EXPECT_FALSE(game.Visible(fmt::format("settings/pages/graphics/postProcess/level{}/mark", 1 - level)));
  }
  Close();
  EXPECT_TRUE(game.Get(vignette).active());

  Open("account");
  TapOnPage("account/characterSelect");
  game.WaitForScene(kCharacterSelectScene);
  game.EnterMainScene();
  Open("graphics");
  // The last press left the vignette on, yet the new main scene starts with it off and with the
  // first button lit.
  EXPECT_FALSE(game.Get(vignette).active());
  EXPECT_TRUE(game.Visible("settings/pages/graphics/postProcess/level0/mark"));
}

TEST_F(SettingTabs, StoredLevelsOutsideTheirStripsAreKeptAndNotApplied) {
  for (const char* key : {"TextureSetting", "FrameSetting", "ResolutionSetting", "SaveModeTime"}) {
    // The longest strip has seven levels, 0 to 6, so 9 lies outside all of these.
    storage::Save(kPreferences, key, 9);
  }
  game.EnterMainScene();
  Open("graphics");
  // Nothing is pressed between opening and closing, so the close must neither correct the stored 9
  // nor pass it to the engine.
  Close();
  EXPECT_EQ(storage::Load(kPreferences, "TextureSetting", 0), 9);
  EXPECT_EQ(graphics().textureLimit, 0);
  EXPECT_EQ(graphics().renderScale, 1);
}

TEST_F(SettingTabs, CombatChoicesBelongToTheCharacter) {
  Open("autoCombat");
  game.Slide("settings/pages/autoCombat/manaSlider", 0.2f);
  TapOnPage("autoCombat/autoDecom/level1");
  Close();
  // The second argument chooses the character. This one has made no choices, so it shows the
  // defaults of 0.5 and level 0 and not those of the first.
  game.EnterMainScene(0, 1);
  EXPECT_EQ(settings().autoCombatSetting.manaSlider.value(), 0.5f);
  EXPECT_EQ(settings().autoCombatSetting.autoDecom_level, 0);
  game.EnterMainScene(0, 0);
  EXPECT_EQ(settings().autoCombatSetting.manaSlider.value(), 0.2f);
  EXPECT_EQ(settings().autoCombatSetting.autoDecom_level, 1);
}

TEST_F(SettingTabs, LeavingForCharacterSelectDropsTheChangesOfThatVisit) {
  Open("game");
  TapOnPage("game/numberContraction/level0");
  game.Tap("settings/tabs/account");
  TapOnPage("account/characterSelect");
  game.WaitForScene(kCharacterSelectScene);
  game.EnterMainScene();
  // Level 0 was pressed, but the window was left through the character selection and never closed,
  // so nothing was written and 10000 is still shortened.
  EXPECT_EQ(GameSystem::TranslateNumber(10000), "1만");
}

TEST_F(SettingTabs, ReopeningDuringTheCloseLeavesTheWindowUp) {
  Open("graphics");
  settings().Close();
  // Three steps leave the closing under way. What remains of it must not hide the window that has
  // just been opened again.
  game.Step(3);
  settings().Open();
  game.Wait(1);
  // The window comes back on its game page, although graphics was the page showing when it closed.
  EXPECT_TRUE(game.Reachable("settings/pages/game/masterSlider"));
  EXPECT_EQ(game.Get("settings/popup").alpha, 1);
}

TEST_F(SettingTabs, PushAsksForThePermissionAndFollowsTheAnswer) {
  // Two questions follow the press: the game's own, which is accepted here, and then the
  // permission itself, which takes the given answer. The steps let that answer reach the setting.
  const auto switchOn = [this](const char* answer) {
    TapOnPage("alerts/push/level1");
    game.Tap("permission/ok");
    game.Tap(answer);
    game.Step(2);
  };
  Open("alerts");
  // A refusal puts the strip back to off, which is what allows the second press to ask again.
  switchOn("standIn/cancel");
  EXPECT_TRUE(game.Visible("settings/pages/alerts/push/level0/mark"));
  switchOn("standIn/complete");
  Close();
  EXPECT_EQ(storage::Load(DataManager::instance().familySaveFile, "PushSetting", 0), 1);
  EXPECT_EQ(PushManager::instance().pushLevel, 1);
}

TEST_F(SettingTabs, EachRefusalOfThePermissionSwitchesPushOffWithItsOwnWords) {
  Open("alerts");
  const std::pair<const char*, const char*> refusals[] = {
      {"standIn/cancel", "권한이 거부되어 알림이 꺼짐 상태로 전환됩니다"},
      {"standIn/fail", "권한이 거부되었습니다. 앱 설정에서 권한을 허용해주세요"}};
  for (const auto& [answer, toast] : refusals) {
    TapOnPage("alerts/push/level1");
    game.Tap("permission/ok");
    game.Tap(answer);
    game.Step(2);
    EXPECT_TRUE(game.Visible("settings/pages/alerts/push/level0/mark")) << answer;
    EXPECT_EQ(LastToast(), Localize(toast));
    // The default is 1 here, so a missing key would fail. The refusal writes its 0 without waiting
    // for the window to close.
    EXPECT_EQ(storage::Load(DataManager::instance().familySaveFile, "PushSetting", 1), 0);
    EXPECT_EQ(PushManager::instance().pushLevel, 0);
  }
}

TEST_F(SettingTabs, ALanguageChangeCanBeCancelledOrRefused) {
  const auto chooseChinese = [this](const char* answer) {
    TapOnPage("alerts/language/contents/items/1");
    game.Tap(answer);
  };
  Open("alerts");
  TapOnPage("alerts/language/open");
  chooseChinese("confirm/cancel");
  // In a dungeon even a confirmed change is refused, and neither the setting nor the shown
  // language may move.
  MapManager::instance().isDungeon = true;
  chooseChinese("confirm/ok");
  EXPECT_EQ(LastToast(), Localize("Setting_15"));
  EXPECT_EQ(settings().alertSetting.languageCode, 0);
  EXPECT_EQ(LocalizingManager::instance().languageCode, LanguageCode::KR);

  // Offline the scene stays, but the language holds.
  MapManager::instance().isDungeon = false;
  device::Current().host.internetReachable = [] { return false; };
  chooseChinese("confirm/ok");
  game.Wait(2);
  EXPECT_EQ(LastToast(), Localize("Setting_14"));
  // The change of scene fails for want of a connection, but the choice is already stored for the
  // next start.
  EXPECT_EQ(storage::Load(kPreferences, "LanguageSetting", 0), 1);
}

TEST_F(SettingTabs, TheBatteryGaugeShowsALevelOnlyWhileDischarging) {
  using enum device::Battery::Status;
  const auto gaugeAt = [this](device::Battery battery) {
    device::Current().host.battery = [battery] { return battery; };
    // The wait of a little over five seconds gives the gauge time to read the replaced battery.
    game.Wait(5.1);
    const auto& level = game.Get<ui::Image>("hud/clock/battery/level");
    return std::tuple(level.fill, level.tint.r == 1, game.Visible("hud/clock/battery/state"));
  };
  // The tint's red is full at 0.1 and no longer at 0.15, so the warning ends somewhere above 0.1
  // and at the latest at 0.15. While charging, the fill is 0 and the state mark shows instead.
  EXPECT_EQ(gaugeAt({0.1f, Discharging}), std::tuple(0.1f, true, false));
  EXPECT_EQ(gaugeAt({0.15f, Discharging}), std::tuple(0.15f, false, false));
  EXPECT_EQ(gaugeAt({0.1f, Charging}), std::tuple(0.f, false, true));
}

}  // namespace
}  // namespace game
