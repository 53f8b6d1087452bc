#pragma once

#include "game/tables/world/enemy.h"
#include "platform/ui/controls.h"

namespace game {

// An enemy's portrait in a mode's lobby, which opens its details. combat/EnemyTile.qml shows it.
class EnemySlot : public ui::Button {
 public:
  EnemySlot(ui::Widget& parent, std::string name);

  void Set(const Enemy& row, bool isBoss);
  void DetailOpen();

  bool boss = false;
  Enemy enemy;
  ui::Image background{*this, "background"};
  ui::Image icon{*this, "image"};
  ui::Panel bossMark{*this, "bossMark", ui::kHidden};
};

}  // namespace game
