/*
 * Drives the main scene through its screen controls and checks the pieces shared across it: number
 * formatting, the back key, menu windows, prompts, toasts, the busy overlay, scene changes, bars,
 * sound, camera and drop lines. Windows register on a common back stack, so many tests check its
 * count as well as what is visible. Several tests set the time scale to 0 to show that interface
 * motion runs on real time, while the camera test shows the opposite. Waits after a tap leave room
 * for closing animations.
 */
#include "game/shell/hub.h"

#include <set>

#include "game/save/data_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub/drop_alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/loading/loading_scene_manager.h"
#include "game/shell/localization/localizing_manager.h"
#include "game/shell/media/camera_controller.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/widgets/soft_bar.h"
#include "platform/engine/scenes.h"
#include "platform/engine/sound.h"
#include "platform/storage/storage.h"
#include "server/local/faults.h"
#include "support/game_test.h"

namespace game {
namespace {

using Hub = support::MainSceneTest;

TEST_F(Hub, NumbersAreContractedInUnitsOfTenThousand) {
  // At most two units are shown and the rest is rounded: 123456789 is 1억 2345만 6789, which gives
  // 2346만. Rounding may carry upwards, so 199999999 becomes 2억 and 999999999999 becomes 1조.
  // Negative values stay plain, and past the largest unit the leading figure just grows.
  const std::pair<double, const char*> cases[] = {
      {9999, "9999"},     {10000, "1만"},     {1234567, "123만 4567"}, {123456789, "1억 2346만"},
      {199999999, "2억"}, {-50000, "-50000"}, {999999999999, "1조"},   {1e72, "10000무량대수"},
  };
  for (const auto& [value, shown] : cases) EXPECT_EQ(GameSystem::TranslateNumber(value), shown);
  // This variant keeps a zero remainder, whereas ToLargeNumber drops empty groups: 1234500000001
  // has nothing in the 만 place, so 억 is followed directly by 1.
  EXPECT_EQ(GameSystem::ToLargeNumberWithDouble(10000), "1만 0");
  EXPECT_EQ(GameSystem::ToLargeNumber(1234500000001), "1조2345억1");
  EXPECT_EQ(GameSystem::ToLargeNumber(-10000), "-1만");
  EXPECT_EQ(GameSystem::RomanNumeralConversion(19), "XIX");
  // 21 is outside the range converted and gives the word null instead of a numeral.
  EXPECT_EQ(GameSystem::RomanNumeralConversion(21), "null");
  EXPECT_EQ(GameSystem::FloatToString(2.5f) + " " + GameSystem::FloatToString(3), "2.5 3");

  // The units are words of the language shown.
  LocalizingManager::instance().languageCode = LanguageCode::ZH;
  EXPECT_EQ(GameSystem::TranslateNumber(1234567), "123万 4567");
  EXPECT_EQ(GameSystem::TranslateNumber(1e72), "10000无量大数");
  EXPECT_EQ(GameSystem::ToLargeNumber(1234500000001), "1兆2345亿1");

  // Level 0 switches contraction off: the value is rounded to a whole number and grouped in
  // thousands.
  engine::Use<NumberStyle>().numberContractionLevel = 0;
  EXPECT_EQ(GameSystem::TranslateNumber(1234567.8), "1,234,568");
}

TEST_F(Hub, TheBackKeyClosesTheNewestWindowAndThenAsksToQuit) {
  game.Tap("hud/top/menu/open");
  // The menu is already open here. A second opening must not add a second entry to the back stack,
  // which the count of 0 further down would reveal.
  GameSystem::instance().mainMenuController.OpenMenu();
  game.Tap("mainMenu/entries/checkIn");
  GameSystem::instance().EnjoyRequestOpen();
  game.Back();
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("enjoy"));
  EXPECT_TRUE(game.Visible("checkIn"));
  game.Back();
  EXPECT_EQ(BackStack::Count(), 0);

  // With no window left, the first press asks whether to quit and the second takes the question
  // away again. The third brings it back so that it can be confirmed.
  game.Back();
  game.Back();
  EXPECT_FALSE(game.Reachable("confirm/ok"));
  game.Back();
  game.Wait(0.3);
  game.Tap("confirm/ok");
  EXPECT_TRUE(game.app().quitRequested());
}

TEST_F(Hub, TheMenusOwnWindowsCloseByTheirButtonsAndByTheBackKey) {
  struct Case {
    const char* entry;
    const char* window;
    const char* close;
  };
  for (const Case& item :
       {Case{"checkIn", "checkIn", "checkIn/close"}, Case{"exit", "exit", "exit/cancel"}}) {
    SCOPED_TRACE(item.entry);
    for (const bool byButton : {true, false}) {
      game.Tap("hud/top/menu/open");
      game.Tap(std::string("mainMenu/entries/") + item.entry);
      game.Wait(0.3);
      EXPECT_FALSE(game.Visible("mainMenu"));
      EXPECT_TRUE(game.Visible(item.window));
      // One entry, not two: the menu leaves the stack when it gives way to the window opened from
      // it.
      EXPECT_EQ(BackStack::Count(), 1);
      byButton ? game.Tap(item.close) : game.Back();
      game.Wait(0.3);
      EXPECT_FALSE(game.Visible(item.window));
      EXPECT_EQ(BackStack::Count(), 0);
    }
  }
  EXPECT_FALSE(game.Visible("checkIn/link")) << "no address is set";

  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/outside");
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("mainMenu"));
  // Closing a menu that is already closed must leave the stack at 0 and not remove someone else's
  // entry.
  GameSystem::instance().mainMenuController.CloseMenu();
  EXPECT_EQ(BackStack::Count(), 0);

  // What the write-behind cache holds reaches the disk on the way out.
  FrequentDataManager::Save("ExitProbe", 7, FrequentDataManager::frequentSaveFile());
  // A copy of the path, because the value is read straight from storage after the restart. The
  // fallback there is 0, so a 7 can only come from the disk.
  const std::string cached = DataManager::instance().frequentSaveFile;
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/exit");
  game.Tap("exit/ok");
  EXPECT_TRUE(game.app().quitRequested());
  game.Restart();
  EXPECT_EQ(storage::Load(cached, "ExitProbe", 0), 7);
}

TEST_F(Hub, TheEnjoymentPromptIsAskedOnlyOnce) {
  GameSystem::instance().EnjoyRequestOpen();
  game.Tap("enjoy/yes");
  game.Tap("review/later");
  game.Restart();
  game.EnterMainScene();
  GameSystem::instance().EnjoyRequestOpen();
  EXPECT_FALSE(game.Visible("enjoy"));
}

// The hub's outbound buttons are hidden while the links leave their address empty, as shipped; once set, each
// opens its page in the browser.
TEST_F(Hub, TheCommunityStoreAndCheckInButtonsOpenTheirAddressesOnceSet) {
  const auto reviewStore = [&] {
    GameSystem::instance().EnjoyRequestOpen();
    game.Tap("enjoy/yes");
    return game.Visible("review/store");
  };
  EXPECT_FALSE(game.Visible("mainMenu/entries/community"));
  EXPECT_FALSE(reviewStore());
  game.Tap("review/later");

  const std::string community = "https://community.example/hearthline",
                    store = "https://store.example/hearthline", checkIn = "https://events.example/check-in";
  game.SetSetting("links", "community", community);
  game.SetSetting("links", "storePage", store);
  game.SetSetting("links", "checkInEvent", checkIn);
  // The hub is entered afresh so that the buttons are built with the addresses now set.
  game.Restart();
  game.EnterMainScene();
  const auto opened = [] { return device::Current().browserAddress; };

  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/community");
  EXPECT_EQ(opened(), community);
  game.Tap("mainMenu/close");
  game.Wait(0.3);

  // It was asked once, before the restart.
  GameSystem::instance().reviewComplete = false;
  ASSERT_TRUE(reviewStore());
  game.Tap("review/store");
  EXPECT_EQ(opened(), store);
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("review")) << "the request closes on its way to the store";

  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/checkIn");
  game.Tap("checkIn/link");
  EXPECT_EQ(opened(), checkIn);
  game.Tap("checkIn/close");
}

TEST_F(Hub, ADeclinedEnjoymentPromptIsNotAskedAgain) {
  GameSystem::instance().EnjoyRequestOpen();
  game.Tap("enjoy/no");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("enjoy") || game.Visible("review"));
  EXPECT_EQ(BackStack::Count(), 0);
  // Declining counts as an answer too, so a further request within the same run shows nothing.
  GameSystem::instance().EnjoyRequestOpen();
  EXPECT_FALSE(game.Visible("enjoy"));
}

TEST_F(Hub, ANewToastReplacesTheOldAndStaysItsFullTimeWhileFrozen) {
  engine::SetTimeScale(0);
  Toast("first");
  game.Wait(1);
  Toast("Boss_27", 5);
  // This is 2.7 seconds after the first toast and 1.7 after the second. The first toast's timer
  // must not have hidden the second, which disappears by 1.9 seconds of its own time.
  game.Wait(1.7);
  EXPECT_EQ(LastToast(), Localize("Boss_27", 5));
  EXPECT_TRUE(game.Visible("toast"));
  game.Wait(0.2);
  EXPECT_FALSE(game.Visible("toast"));
}

TEST_F(Hub, TheBusyOverlaySurvivesTheEndOfAnEarlierFade) {
  LoadingManager& overlay = LoadingManager::instance();
  overlay.Loading_On();
  overlay.Loading_Off();
  // Switched on again while the fade begun by the Off is still running. When that fade ends it
  // must not hide the overlay, which would let taps through to the hub.
  overlay.Loading_On();
  game.Wait(1);
  EXPECT_FALSE(game.Reachable("hud/top/menu/open"));
  overlay.Loading_Off();
  game.Tap("hud/top/menu/open");
}

TEST_F(Hub, TheBusyOverlaySpinsAndFadesOnRealTimeAndOneOffHidesIt) {
  LoadingManager& overlay = LoadingManager::instance();
  engine::SetTimeScale(0);
  overlay.Loading_On();
  // On is not counted: two calls are undone by one Off, as the end of this test shows.
  overlay.Loading_On();
  // A reference to the live fill, so the checks and the loop below see its current value after
  // each step.
  const float& turned = game.Get<ui::Image>("busy/loadingIcon").fill;
  game.Step(26);
  EXPECT_NEAR(turned, 0.5, 0.021);
  // One turn in 50 frames.
  int frames = 0;
  // From about half full the icon needs some 25 frames to fill up and start over, which is when
  // the value falls below a quarter. The limit of 30 ends the loop if the icon stands still.
  for (; turned >= 0.25 && frames < 30; ++frames) game.Step();
  EXPECT_NEAR(frames, 25.5, 1);
  overlay.Loading_Off();
  game.Wait(0.2);
  EXPECT_FALSE(game.Visible("busy"));
}

TEST_F(Hub, AHeldSceneChangeShowsItsLoadAsDone) {
  // The delayed transaction keeps the character save in flight, and the scene change waits for it.
  // After 1.5 the old scene is still active, although the progress already reads 100%.
  game.network().On(backend::call::kTransaction).Delay(3);
  DataManager::instance().CurrentCharacterSave(false);
  LoadingSceneManager::LoadingAsyncScene("CharacterSelect");
  game.Wait(1.5);
  EXPECT_EQ(engine::ActiveScene()->name, "MainScene");
  EXPECT_EQ(game.Text("loading/t_Progress"), "Now Loading 100%");
  EXPECT_EQ(game.Get<ui::Image>("loading/progressSlider").fill, 1);
  game.WaitForScene("CharacterSelect");
}

TEST_F(Hub, ASceneChangeTakesItsWindowsOffTheBackStack) {
  // Leaves the menu open on purpose: its entry would otherwise outlive the scene that owns the
  // window.
  game.Tap("hud/top/menu/open");
  LoadingSceneManager::LoadingAsyncScene("CharacterSelect");
  game.WaitForScene("CharacterSelect");
  EXPECT_EQ(BackStack::Count(), 0);
  EXPECT_TRUE(game.Visible("loading"));
  game.Wait(1.2);
  EXPECT_FALSE(game.Visible("loading"));
}

TEST_F(Hub, ABarTrailsALossAndCopesWithNothingToShow) {
  SoftBar bar{MainScreen(), "bar"};
  bar.finishHide = true;
  bar.Initialize(200, 200);
  bar.ValueChange(200, 200, 100, 0.3f, true);
  // The text takes the new value at once, while the second bar is still on its way from 1 to 0.5
  // and stands at 0.75 halfway.
  EXPECT_EQ(bar.t_Value.text + " " + bar.t_Percentage.text, "100 / 200 50%");
  game.Step(14);
  EXPECT_NEAR(bar.subBar.fill, 0.75, 0.001);
  game.Wait(1);
  // A maximum of 0 must give an empty bar and not a division by zero. With finishHide set, the
  // emptied bar then hides itself.
  bar.ValueChange(0, 0, 0, 0.001f, false);
  EXPECT_EQ(bar.mainBar.fill, 0);
  game.Step(2);
  EXPECT_FALSE(bar.active());

  // The experience bar's second bar follows in ten steps, also while the game is frozen.
  BarController experience{MainScreen(), "expBar"};
  experience.originalBar.fill = 0.5f;
  experience.Initialized(3, 150);
  engine::SetTimeScale(0);
  // The range is 100 to 200, so 150 is a fill of 0.5 and 120 is 0.2. Ten steps of 0.03 cover the
  // difference: five give 0.35. The stored experience stays at 150 until the last step is done.
  experience.Start(experience.ValueChange(3, 100, 200, 120, 1));
  game.Wait(0.55);
  EXPECT_NEAR(experience.subBar.fill, 0.35f, 0.001) << "five steps down of a loss of 30 in 100";
  EXPECT_EQ(experience.exp, 150);
  game.Wait(0.5);
  EXPECT_NEAR(experience.subBar.fill, 0.2f, 0.001);
  EXPECT_EQ(experience.exp, 120);
}

TEST_F(Hub, MusicGoesOnEffectsTakeTheirSourcesInTurnAndTheCameraGlidesOnGameTime) {
  MusicManager& music = MusicManager::instance();
  music.BGMPlay("music_meadow");
  // The playback number changes when a clip is started, so equal numbers mean that the music ran
  // on without a break.
  const std::int64_t playback = music.audioSource.playback();
  game.Wait(0.5);
  music.BGMPlay("music_meadow");
  EXPECT_EQ(music.audioSource.playback(), playback) << "the same clip is not started again";
  music.IntroPlay();
  EXPECT_NE(music.audioSource.playback(), playback);

  // One more effect than there are sources cuts off the oldest.
  constexpr int kEffects = 7;
  for (int effect = 0; effect < kEffects; ++effect)
    SoundManager::instance().Play("pool" + std::to_string(effect));
  std::set<std::string> sounding;
  for (const engine::SoundSource* source : engine::Use<engine::Mixer>().sources()) {
    // A source may still name a clip it no longer plays, so only those with a running playback are
    // counted.
    if (source->clip.starts_with("pool") && source->playback() != 0) sounding.insert(source->clip);
  }
  EXPECT_EQ(sounding.size(), kEffects - 1);
  EXPECT_FALSE(sounding.contains("pool0"));

  CameraController& camera = CameraController::instance();
  const engine::Vec3 offset{0, 30, -30};
  const auto travelled = [&](float timeScale) {
    camera.DirectSetPosition(camera.start_x, camera.start_y, camera.start_z);
    camera.SetPosition(offset.x, offset.y, offset.z);
    // The destination is the target's position plus the offset, available before the camera has
    // moved. The lambda returns how much of the distance to it one step covers.
    const engine::Vec3 settle = camera.GetFinalPostion();
    EXPECT_EQ(settle, camera.target->position() + offset) << "known before the camera gets there";
    const float before = glm::distance(camera.object().position(), settle);
    engine::SetTimeScale(timeScale);
    game.Step();
    engine::SetTimeScale(1);
    return before - glm::distance(camera.object().position(), settle);
  };
  const float atFullSpeed = travelled(1);
  EXPECT_GT(atFullSpeed, 0);
  // At a twentieth of the speed one step covers a twentieth of the way, so multiplying by 20 must
  // match full speed within one percent.
  EXPECT_NEAR(travelled(0.05f) * 20, atFullSpeed, atFullSpeed * 0.01f);
}

TEST_F(Hub, TheNewestDropLineTakesOverTheOldest) {
  for (int i = 0; i <= DropAlertManager::kLines; ++i)
    GameSystem::instance().dropAlertManager->Alert(std::to_string(i));
  EXPECT_EQ(game.Text("alerts/drops/dropAlerts/0/dropText"), "1");
  EXPECT_EQ(game.Text("alerts/drops/dropAlerts/4/dropText"), "5");
}

}  // namespace
}  // namespace game
