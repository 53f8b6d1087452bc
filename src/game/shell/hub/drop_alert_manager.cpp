/*
 * Shows drop messages in a fixed set of lines, moving the first line to the end for each new
 * message.
 */
#include "game/shell/hub/drop_alert_manager.h"

namespace game {

void DropAlert::Play(std::string text) {
  constexpr float kStaySeconds = 2.5f;
  dropText.text = std::move(text);
  // A reused line may still be fading, and its old tween would hide the new text.
  KillTweens();
  Show();
  alpha = 1;
  offset = {};
  From(offset, {60, 0}, 0.15f);
  To(alpha, 0, 0.5f).Delay(kStaySeconds).OnComplete([this] { Hide(); });
}

void DropAlertManager::Alert(std::string text) {
  dropAlerts.Move(0, kLines - 1);
  dropAlerts[kLines - 1].Play(std::move(text));
}

}  // namespace game
