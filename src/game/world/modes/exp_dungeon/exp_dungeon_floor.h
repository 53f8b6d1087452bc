#pragma once

#include "game/tables/world/floor_dbs.h"
#include "platform/ui/controls.h"

namespace game {

// A floor in the lobby's list. A tap selects it, once the character has its level.
class ExpDungeonFloor : public ui::Button {
 public:
  ExpDungeonFloor(ui::Widget& parent, std::string name);

  void Set(const ExpDungeonDB::ExpDungeon& row);
  void Refresh();
  void Select();
  // Whether the character has the floor's level.
  bool Open() const;
  // Toasts the floor's level.
  void RefuseLevel() const;

  ExpDungeonDB::ExpDungeon floor;
  ui::Text t_Floor{*this, "t_Floor"};
  ui::Panel selectFrame{*this, "mark", ui::kHidden};
  ui::Panel levelLock{*this, "levelLock", ui::kHidden};
  ui::Text t_LevelLock{levelLock, "t_LevelLock"};
};

}  // namespace game
