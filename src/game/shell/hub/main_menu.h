#pragma once

#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// The menu that slides in from the right, and its button on the main screen.
class MainMenuController : public engine::Component {
 public:
  MainMenuController();

  void OpenMenu();
  // Every feature's window calls this when it opens.
  void CloseMenu();

  bool on = false;
  ui::Panel mainMenu;
  // Holds the features' `MenuEntry` buttons.
  ui::Panel entries{mainMenu, "entries"};
  ui::Panel bar;
  ui::Button menuButton{bar, "open", [this] { OpenMenu(); }};

 private:
  void HandOverTutorial();

  BlurController blur{mainMenu, "background"};
  ui::Panel popup{mainMenu, "popup"};
  ui::Button outside{mainMenu, "outside", [this] { CloseMenu(); }};
  ui::Button closeButton{mainMenu, "close", [this] { CloseMenu(); }};
  engine::Tween openAnim, closeAnim;
};

// A feature's button in the main menu, reached as "mainMenu/entries/<name>". The feature has it as a member,
// and gives it a line in shell/MainMenu.qml.
class MenuEntry : public ui::Button {
 public:
  MenuEntry(std::string name, ui::Action open);

  // Lighting or clearing the dot refreshes the menu button's too.
  ui::Panel alert{*this, "alert", ui::kHidden};
  ui::Panel tutorial{*this, "tutorial", ui::kHidden};
  void SetAlert(bool lit);
};

// The red dot on the menu button.
class MainMenuAlert : public engine::Manager<MainMenuAlert> {
 public:
  explicit MainMenuAlert(ui::Widget& menuButton) : mainMenuAlert(menuButton, "alert", ui::kHidden) {}

  // Lights it when any of `alerts` is lit.
  void Refresh();

  ui::Panel mainMenuAlert;
  std::vector<engine::Handle<ui::Widget>> alerts;
};

}  // namespace game
