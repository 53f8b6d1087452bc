/*
 * Fills a lobby entry from its table row, keeps its lock in step with the character's level, and
 * passes a tap on to ExpDungeonManager only while that level is reached. `floorCode` counts from
 * 0, so code 0 is labelled with the number 1.
 */
#include "game/world/modes/exp_dungeon/exp_dungeon_floor.h"

#include "game/characters/level/level_system.h"
#include "game/shell/hub.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_manager.h"

namespace game {

ExpDungeonFloor::ExpDungeonFloor(ui::Widget& parent, std::string name)
    : Button(parent, std::move(name), [this] { Select(); }) {}

void ExpDungeonFloor::Set(const ExpDungeonDB::ExpDungeon& row) {
  floor.name = row.name;
  floor.floorCode = row.floorCode;
  floor.enemy_info.Copy(row.enemy_info);
  floor.levelLimit = row.levelLimit;
  floor.exp = row.exp;
  t_Floor.text = Localize("ExpDungeon_Floor", floor.floorCode + 1);
  t_LevelLock.text = Localize("ExpDungeon_Level", floor.levelLimit);
  Refresh();
}

bool ExpDungeonFloor::Open() const {
  return LevelSystem::instance().LevelLimitCheck(LimitLevelType::레벨, floor.levelLimit);
}

// The lock is a snapshot: it follows a level-up only at the next call, while Select() checks the
// level afresh.
void ExpDungeonFloor::Refresh() { levelLock.SetActive(!Open()); }

void ExpDungeonFloor::RefuseLevel() const { Toast("ExpDungeon_LevelLock", floor.levelLimit); }

void ExpDungeonFloor::Select() {
  if (!Open()) return RefuseLevel();
  ExpDungeonManager::instance().SelectFloor(*this);
}

}  // namespace game
