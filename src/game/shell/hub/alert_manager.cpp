/*
 * Opens and closes two dialogs and keeps the back stack in step with them. Going back counts as
 * AlertOK in the alert and as Cancel in the confirm dialog. Both answers to the latter pass
 * through Answer, which runs the chosen action and then closes.
 */
#include "game/shell/hub/alert_manager.h"

#include "game/shell/widgets/back_stack.h"

namespace game {

void AlertManager::Alert(std::string content) {
  t_Content.text = std::move(content);
  BackStack::PushBackStack(this, &AlertManager::AlertOK);
  alertPopup.Open();
}

void AlertManager::AlertOK() {
  alertPopup.Close();
  BackStack::NormalPopBackStack(this, &AlertManager::AlertOK);
}

void AlertManager::ButtonAlert(std::string name, engine::Action cancel, engine::Action ok,
                               std::string content) {
  buttonAlert_on = true;
  alertName = std::move(name);
  cancelMethod = std::move(cancel);
  okMethod = std::move(ok);
  t_ButtonContent.text = std::move(content);
  buttonAlertPopup.Open();
  BackStack::PushBackStack(this, &AlertManager::Cancel);
}

// `action` is a copy, so it stays whole while it runs even if `okMethod` or `cancelMethod` is
// assigned meanwhile.
void AlertManager::Answer(engine::Action action) {
  buttonAlert_on = false;
  // A failing action must not leave the dialog stuck on the screen.
  if (action) engine::Guard(action);
  buttonAlertPopup.Close();
  BackStack::NormalPopBackStack(this, &AlertManager::Cancel);
}

}  // namespace game
