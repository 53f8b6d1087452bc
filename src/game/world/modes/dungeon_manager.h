#pragma once

#include <optional>
#include <string>

#include "game/tables/enums.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// What the dungeon board shows of a run.
struct ModeObjective {
  int killCount = 0;
  int target = 0;
  // The boss has appeared, and has fallen.
  bool boss = false;
  bool clear = false;
  // Of a raid's boss.
  std::string bossName;
};

// The in-map object of a mode, as the rest of the game sees it. It becomes `DungeonManager::run` when its
// scene loads.
class ModeRun : public engine::Component {
 public:
  virtual void KillCount(bool /*boss*/) {}
  // The exit button, and the character's death.
  virtual void Exit() = 0;
  virtual void PlayerDied() = 0;
  // Nothing for a mode without a dungeon board.
  virtual std::optional<ModeObjective> Objective() const { return std::nullopt; }
};

// The router between the running mode and the rest of the game.
class DungeonManager : public engine::Manager<DungeonManager> {
 public:
  DungeonManager();

  void DungeonMapLoad(DungeonType /*dungeonType*/) {}  // UNBUILT
  void EnemyKill(bool boss);
  void DungeonExit();
  // Hides the exit button, and lets the mode end the run.
  void PlayerDied();

  DungeonType currentDungeonType = DungeonType::없음;
  engine::Handle<ModeRun> run;
  // UNBUILT: its layout.
  ui::Button exitButton;
};

}  // namespace game
