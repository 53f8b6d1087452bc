/*
 * Slides the main menu in and out and keeps the red dot on its button in step with the entries'
 * dots. Opening and closing mirror each other: each finishes the other's animation first, flips
 * `on`, and then adds or removes one back stack entry. Entries register their dots once, at
 * construction, and SetAlert recomputes the shared one.
 */
#include "game/shell/hub/main_menu.h"

#include <algorithm>

#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/world/modes/dungeon_manager.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_manager.h"

namespace game {
namespace {

constexpr float kVeilSeconds = 0.15f;
constexpr float kSlideSeconds = 0.2f;
const ui::Vec2 kOffScreen{700, 0};

}  // namespace

MainMenuController::MainMenuController()
    : mainMenu(GameSystem::instance().menuCanvas_B, "mainMenu", "shell/MainMenu.qml", ui::kHidden),
      bar(GameSystem::instance().topIcon, "menu", "shell/MenuButton.qml") {
  mainMenu.blocking = true;
}

void MainMenuController::OpenMenu() {
  // A second call would push a second back stack entry for one menu.
  if (on) return;
  // Ends a running slide-out now, or its callback could hide the menu after Show.
  closeAnim.Complete();
  on = true;
  mainMenu.inert = false;
  mainMenu.Show();
  blur.OnBlur(kVeilSeconds);
  openAnim = Sequence()
                 .Then(From(popup.offset, kOffScreen, kSlideSeconds))
                 .With(From(popup.alpha, 0, kSlideSeconds));
  openAnim.RealTime();
  HandOverTutorial();
  BackStack::PushBackStack(this, &MainMenuController::CloseMenu);
}

void MainMenuController::HandOverTutorial() {
  if (!QuestManager::instance().MainQuestInProgress(QuestManager::kExpDungeonQuest)) return;
  if (DungeonManager::instance().currentDungeonType == DungeonType::경험치던전) return;
  GameSystem::instance().mainMenuTutorial.Hide();
  if (const auto& hint = ExpDungeonManager::instance().menuIconTutorial) hint->Show();
}

void MainMenuController::CloseMenu() {
  // Features call this whether or not the menu is open; when it is closed there is no entry to
  // pop.
  if (!on) return;
  openAnim.Complete();
  on = false;
  // The menu stays visible while it slides out, but must not take taps any more.
  mainMenu.inert = true;
  blur.OffBlur(kVeilSeconds);
  closeAnim =
      Sequence().Then(To(popup.offset, kOffScreen, kSlideSeconds)).With(To(popup.alpha, 0, kSlideSeconds));
  // The popup goes back to its resting place before it is hidden, because OpenMenu animates from
  // off screen to the values it finds. Left at offset 700 and alpha 0, the next opening would end
  // there too.
  closeAnim.RealTime().OnComplete([this] {
    popup.offset = {};
    popup.alpha = 1;
    mainMenu.Hide();
  });
  BackStack::NormalPopBackStack(this, &MainMenuController::CloseMenu);
}

MenuEntry::MenuEntry(std::string name, ui::Action open)
    : Button(GameSystem::instance().mainMenuController.entries, std::move(name), std::move(open)) {
  MainMenuAlert::instance().alerts.push_back(alert);
}

void MenuEntry::SetAlert(bool lit) {
  alert.SetActive(lit);
  MainMenuAlert::instance().Refresh();
}

// Handles that no longer point to a widget are skipped; with no entries at all the dot is off.
void MainMenuAlert::Refresh() {
  mainMenuAlert.SetActive(
      std::ranges::any_of(alerts, [](const auto& alert) { return alert && alert->active(); }));
}

}  // namespace game
