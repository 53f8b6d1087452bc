#include "game/social/arena/pvp_action_bar.h"

namespace game {

PVPActionBar::PVPActionBar(ui::Widget& parent, std::string name)
    : Panel(parent, std::move(name), "social/arena/PVPActionBar.qml", ui::kHidden) {}

}  // namespace game
