#pragma once

#include "game/tables/enums.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// The offer to jump to the goal of an automatic walk.
class TeleportManager : public engine::Manager<TeleportManager> {
 public:
  TeleportManager();

  void TeleportPopup(int targetMap, MapChangeType arrival, int targetNpc);
  void TeleportPopupOff() { teleportButton.Hide(); }
  void Teleport();
  // In the full-automatic quest mode, takes the offer that is showing.
  void TakeOfferAutomatically();

 private:
  int Price() const;

  int mapCode = 0;
  MapChangeType type = MapChangeType::기본;
  int npcCode = 0;

  ui::Panel panel;
  ui::Button teleportButton{panel, "button", [this] { Teleport(); }, ui::kHidden};
  ui::Text t_Destination{teleportButton, "t_Destination"};
  ui::Text t_ScrollCount{teleportButton, "t_ScrollCount"};
  ui::Image scroll{teleportButton, "scroll"};
  ui::Panel tutorial{teleportButton, "pointer", ui::kHidden};
};

}  // namespace game
