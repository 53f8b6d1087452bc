/*
 * Gives windows short functions for the hub's toasts, confirm dialog and canvases. The toast is a
 * handle set through SetSceneToast, so Toast and LongToast do nothing while it is empty. The other
 * calls go through GameSystem::instance() and need a scene that has a hub.
 */
#include "game/shell/hub.h"

#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/main_menu.h"

namespace game {
namespace {

struct SceneToast {
  engine::Handle<NoticeAnimation> toast;
};

}  // namespace

void Toast(std::string_view slug) {
  if (NoticeAnimation* toast = engine::Use<SceneToast>().toast.get()) toast->Notice(Localize(slug));
}

void LongToast(std::string_view slug) {
  if (NoticeAnimation* toast = engine::Use<SceneToast>().toast.get()) toast->NoticeDelay(Localize(slug));
}

void SetSceneToast(NoticeAnimation& toast) { engine::Use<SceneToast>().toast = toast; }

void Confirm(std::string name, std::string content, engine::Action ok) {
  // The empty braces are the cancel action, so cancelling only closes the dialog.
  GameSystem::instance().alertManager.ButtonAlert(std::move(name), {}, std::move(ok), std::move(content));
}

void CloseMainMenu() { GameSystem::instance().mainMenuController.CloseMenu(); }

ui::Widget& MainScreen() { return GameSystem::instance().mainUI; }
ui::Widget& Windows() { return GameSystem::instance().menuCanvas_F; }
ui::Widget& Overlays() { return GameSystem::instance().overlayCanvas; }

}  // namespace game
