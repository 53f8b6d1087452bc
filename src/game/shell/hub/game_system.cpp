/*
 * Sets up the main scene's hub and runs its clock and touch ring. The constructor creates the
 * cameras and managers first and the Screens last, since those take the finished hub. OnCreated
 * then loads the saved names into DataManager and the status text and starts the clock routine,
 * while OnFrame handles touches.
 */
#include "game/shell/hub/game_system.h"

#include "game/save/data_manager.h"
#include "game/shell/ads/primary_ad_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/drop_alert_manager.h"
#include "game/shell/hub/hub_screens.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "platform/content/content.h"
#include "platform/engine/camera.h"
#include "platform/engine/environment.h"
#include "platform/storage/storage.h"
#include "platform/ui/screen.h"

namespace game {
namespace {

// The main clock shows only hours and minutes, so it may lag by about ten seconds; the power-save
// clock shows seconds and is updated every second.
constexpr int kClockSeconds = 10;
constexpr float kTouchSeconds = 0.35f;

// The camera becomes a sibling of the hub, not its child, so the hub must already have a parent.
engine::Camera& AddCamera(engine::Object& hub, std::string name, bool enabled) {
  engine::Camera& camera = hub.parent()->AddChildWith<engine::Camera>(std::move(name));
  camera.SetEnabled(enabled);
  return camera;
}

// Searches the widget tree depth first and stops at the first held joystick.
bool JoystickHeld(const ui::Widget& widget) {
  if (widget.kind() == ui::Kind::Joystick) return static_cast<const ui::Joystick&>(widget).held();
  return std::ranges::any_of(widget.children(), [](const ui::Widget* child) { return JoystickHeld(*child); });
}

}  // namespace

GameSystem::Screens::Screens(GameSystem& hub) : hub(hub), links(content::Settings("links")) {
  // Names are shown literally, so markup characters in them have no effect.
  t_Nickname.markup = false;
  adRevival.onClick = [] { PrimaryAdManager::instance().ShowRewardedAd(PrimaryAdManager::kRevival); };
  checkInVideo.onPrepared = [this] { checkInVideo.PlayVideo(); };
  // An entry whose link is empty in the settings is hidden, here and in the next two lines.
  store.SetActive(!Link("storePage").empty());
  checkInLink.SetActive(!Link("checkInEvent").empty());
  communityIcon.SetActive(!Link("community").empty());
}

// Members are initialised in the order of their declaration, not of this list. The canvases must
// stay declared before `alertManager`, which takes `overlayCanvas`, and `mainMenuController`
// before `mainMenuTutorial`, which sits on its button.
GameSystem::GameSystem()
    : mainCamera(AddCamera(object(), "MainCamera", true)),
      subCamera(AddCamera(object(), "SubCamera", false)),
      skillCamera(AddCamera(object(), "SkillCamera", false)),
      uiCamera(AddCamera(object(), "UICamera", false)),
      lightGroup(object().AddChild("Lights")),
      keyLight(engine::Use<engine::Environment>().keyLight),
      alertManager(object().Add<AlertManager>(overlayCanvas)),
      uiManager(object().Add<UIManager>()),
      mainMenuController(object().Add<MainMenuController>()),
      dropAlertManager(std::make_unique<DropAlertManager>(alerts)),
      mainMenuTutorial(mainMenuController.menuButton, "tutorial", ui::kHidden) {
  object().Add<MainMenuAlert>(mainMenuController.menuButton);
  screens_ = std::make_unique<Screens>(*this);
  uiCamera.showsWorld = false;
  saveModeCanvas.enabled = pvpCanvas.enabled = false;
  menuCanvas_F.stacksWindows = overlayCanvas.stacksWindows = true;
  touchLock.blocking = true;
  SetSceneToast(noticeManager);
}

// Defined here because the header only forward-declares Screens and DropAlertManager, and
// unique_ptr needs complete types to delete them.
GameSystem::~GameSystem() = default;

void GameSystem::OnCreated() {
  DataManager& data = DataManager::instance();
  // The current value is passed as the default, so a name that was never saved stays as it is.
  data.familyName = storage::Load(data.familySaveFile, "FamilyName", data.familyName);
  data.nickname = storage::Load(data.characterSaveFile, "Nickname", data.nickname);
  reviewComplete = storage::Load(data.familySaveFile, "ReviewComplete", false);
  screens_->t_Nickname.text = data.familyName + " " + data.nickname;
  Start(CurrentTimeCount());
}

engine::Routine GameSystem::CurrentTimeCount() {
  for (;;) {
    screens_->t_time.text = ServerTimeManager::DeviceLocalTime().Format("HH:mm");
    for (int second = 0; second < kClockSeconds; ++second) {
      co_await engine::Seconds(1);
      if (saveModeCanvas.enabled && t_SaveModeTime)
        t_SaveModeTime->text = ServerTimeManager::DeviceLocalTime().Format("HH:mm:ss");
    }
  }
}

void GameSystem::OnFrame() {
  const std::optional<ui::Vec2>& touch = ui::TheScreen().touch();
  // Steering with the joystick is a touch too, and must not draw the ring.
  if (!touch || JoystickHeld(joyStickCanvas)) return;
  ui::Panel& ring = screens_->touchEffect;
  // One ring serves all touches. Without this, the end of an earlier animation would hide the ring
  // of a newer touch.
  ring.KillTweens();
  ring.offset = *touch;
  ring.Show();
  screens_->sparkle.Play();
  // As progress goes from 0 to 1 the ring grows from 0.3 to full size and fades out; at 0.5 its
  // scale is 0.65 and its alpha 0.5.
  const auto spread = [&ring](float progress) {
    ring.scale = ui::Vec2{0.3f + 0.7f * progress};
    ring.alpha = 1 - progress;
  };
  // The lambdas refer to the panel held by `screens_`, not to a local object, so they stay valid
  // after this method returns.
  ring.Animate(kTouchSeconds, spread).RealTime().OnComplete([&ring] { ring.Hide(); });
}

}  // namespace game
