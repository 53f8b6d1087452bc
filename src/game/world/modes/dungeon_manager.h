#pragma once

#include <optional>
#include <string>
#include <vector>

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
  // Two seconds before `PlayerDied`, as the character falls: whatever scores by itself stops here.
  virtual void PlayerFell() {}
  // The damage of each hit on an Illusion monster.
  virtual void DamageCount(double /*damage*/) {}
  // The EXP dungeon: what a kill on this floor is worth, and what one has paid with all bonuses.
  virtual std::int64_t FloorExp() const { return 0; }
  virtual void AddExp(std::int64_t /*exp*/) {}
  // The Tower of Trials: whether the stage needs a dead enemy back. It counts each one that it asks for.
  virtual bool TakeRespawn() { return false; }
  // Nothing for a mode without a dungeon board.
  virtual std::optional<ModeObjective> Objective() const { return std::nullopt; }

  // Dead enemies return near these, by their `spawn_Id`.
  std::vector<engine::Vec3> enemySpawnPoints;
};

// The router between the running mode and the rest of the game.
class DungeonManager : public engine::Manager<DungeonManager> {
 public:
  DungeonManager();

  // A run's start must stop all automatic movement (`QuestManager::StopAutomation`,
  // `MapManager::StopAutoMove`), and has `MapManager::UnloadField`, `Party` and `QuestBoards::BeginMode` for
  // the rest.
  void DungeonMapLoad(DungeonType /*dungeonType*/) {}  // UNBUILT
  void EnemyKill(bool boss);
  void DungeonExit();
  // Hides the exit button, and lets the mode end the run.
  void PlayerDied();

  DungeonType currentDungeonType = DungeonType::없음;
  engine::Handle<ModeRun> run;
  ui::Panel modeHud;
  ui::Button exitButton{modeHud, "exit", [this] { DungeonExit(); }, ui::kHidden};
};

}  // namespace game
