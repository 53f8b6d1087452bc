#include "game/social/arena/pvp_action_bar.h"

namespace game {

PVPActionBar::PVPActionBar(ui::Widget& parent, std::string name)
    : Panel(parent, std::move(name), "social/arena/PVPActionBar.qml", ui::kHidden) {
  // The names come from the accounts' own rows, which may hold anything.
  for (ui::Text* shown : {&t_RedNickname, &t_BlueNickname}) shown->markup = false;
}

}  // namespace game
