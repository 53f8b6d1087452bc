#pragma once

#include <cstdint>

#include "game/shell/widgets/banner.h"
#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"

namespace engine {
class Camera;
struct Light;
}  // namespace engine

namespace game {

class AlertManager;
class DropAlertManager;
class MainMenuController;
class UIManager;

// Whether large numbers are shown in units of 10^4. The settings change it: `engine::Use<NumberStyle>()`.
struct NumberStyle {
  NumberStyle();
  int numberContractionLevel;
};

// The hub of the main scene: its canvases, cameras and shared dialogs, and a few small flows of its own. Most
// windows need only game/shell/hub.h.
class GameSystem : public engine::Manager<GameSystem> {
 public:
  GameSystem();
  ~GameSystem() override;

  // 1,234,568
  static std::string Comma_Set(double value);
  // 1,234.5
  static std::string Comma_Set_decimal(double value);
  // "123만 4567", or `Comma_Set` when the player has switched contraction off.
  static std::string TranslateNumber(double value);
  // Always contracted, and always with its remainder: "1만 0".
  static std::string ToLargeNumberWithDouble(double value);
  // Every digit, in groups of four with the current language's unit words.
  static std::string ToLargeNumber(std::int64_t value);
  static std::string FloatToString(float value);
  static std::string RomanNumeralConversion(int value);

  void DeathPopupOpen();
  void DeathPopupClose();
  void Resurrection(bool town, float hpRatio);
  void ResurrectionTown() { Resurrection(true, 1); }

  void EnjoyRequestOpen();
  void EnjoyRequestClose();
  void ReviewOK();
  void ReviewRequestOpen();
  void ReviewRequestClose();
  void GoToGooglePlay();
  void GoToProbability();
  void GoToEventLink(const std::string& link);
  void OpenCheckInEvent();
  void CloseCheckInEvent();
  void ExitOpen();
  void ExitOK();
  void ExitCancel();

  // From back to front. The first two hold no widgets: their flags hide the bars and numbers in the world.
  ui::Canvas healthBarCanvas{"healthBar", 0};
  ui::Canvas floatingCanvas{"floating", 1};
  ui::Canvas joyStickCanvas{"joystick", 10};
  ui::Canvas controllerUICanvas{"controller", 11};
  ui::Canvas mainCanvas{"main", 20};
  ui::Canvas pvpCanvas{"pvp", 25};
  ui::Canvas menuCanvas_B{"menu_B", 30};
  ui::Canvas inventoryCanvas{"inventory", 35};
  ui::Canvas soldierCanvas{"soldier", 36};
  ui::Canvas menuCanvas_F{"menu_F", 40};
  ui::Canvas OtherPlayerCanvas{"otherPlayer", 45};
  ui::Canvas saveModeCanvas{"saveMode", 50};
  ui::Canvas overlayCanvas{"overlay", 60};
  ui::Canvas noticeCanvas{"notice", 80};

  // The main screen, and its groups: each covers the screen and shows the layouts of its children.
  ui::Panel mainUI{mainCanvas, "hud", kLayer};
  // Portrait, name, level, bars and combat power.
  ui::Panel infomationLeftBar{mainUI, "status", kLayer};
  // The menu button and the shortcuts below it.
  ui::Panel topIcon{mainUI, "top", kLayer};
  // Lines and banners that come and go beside the fight.
  ui::Panel alerts{mainCanvas, "alerts", kLayer};

  NoticeAnimation noticeManager{noticeCanvas, "toast"};
  NoticeAnimation warningManager{noticeCanvas, "warning", "shell/WarningToast.qml"};
  NoticeAnimation JobUpgradeAlertManager{noticeCanvas, "promotion", "shell/PromotionToast.qml"};
  ui::Panel touchLock{overlayCanvas, "touchLock", kLayer, ui::kHidden};
  PopupController_Blur deathPopup{overlayCanvas, "death", "shell/Death.qml"};

  engine::Camera& mainCamera;
  engine::Camera& subCamera;
  engine::Camera& skillCamera;
  engine::Camera& uiCamera;
  engine::Object& lightGroup;
  engine::Light& keyLight;

  AlertManager& alertManager;
  UIManager& uiManager;
  MainMenuController& mainMenuController;
  const std::unique_ptr<DropAlertManager> dropAlertManager;
  ui::Panel mainMenuTutorial;
  // Set by the power-save screen, which lays it out.
  engine::Handle<ui::Text> t_SaveModeTime;

  bool reviewComplete = false;

  // The layout of a panel that only shows the layouts of its children.
  static constexpr const char* kLayer = "shell/Layer.qml";

 private:
  struct Screens;

  void OnCreated() override;
  void OnFrame() override;
  engine::Routine CurrentTimeCount();
  engine::Routine Revive(bool town, float hpRatio);

  std::unique_ptr<Screens> screens_;
};

}  // namespace game
