#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/tables/enums.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

class EnemyController;
class GuildPVPMap;
class PVPMap;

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
  // Its scene has loaded, behind the black screen; and the character may move.
  virtual void Set() {}
  virtual void OnReleased() {}
  // The run ends. Its routines have been stopped; here it closes whatever it has opened.
  virtual void OnLeave() {}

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
  // The Tower of Trials: whether the stage needs this dead enemy back. It counts each one that it takes.
  virtual bool TakeRespawn(const EnemyController& /*enemy*/) { return false; }
  // Nothing for a mode without a dungeon board.
  virtual std::optional<ModeObjective> Objective() const { return std::nullopt; }

  // Dead enemies return near these, by their `spawn_Id`.
  std::vector<engine::Vec3> enemySpawnPoints;
};

// Swaps the field for a mode's scene and back, and routes kills, the exit and death to the running mode. See
// docs/modes.md.
class DungeonManager : public engine::Manager<DungeonManager> {
 public:
  DungeonManager();

  // A lobby says which in-map object its mode's scene gets, beside the map.
  template <class Run>
  static void DefineMode(DungeonType type) {
    DefineMode(type, [](engine::Object& scene) -> ModeRun& { return scene.Add<Run>(); });
  }

  // Starts a run. Refusals and costs are the lobby's.
  void DungeonMapLoad(DungeonType dungeonType);
  void EnemyKill(bool boss);
  void DungeonExit();
  // Hides the exit button, and lets the mode end the run.
  void PlayerDied();
  // Ends the run and returns to the field. Without a run, or a second time, it does nothing.
  void Leave(bool death);
  bool leaving() const { return leaving_.running(); }
  // Ends once the way back to the field has ended and the mode's scene has gone; for what a mode shows after
  // it, started from inside the way back.
  static engine::Routine UntilBackOnField();

  // Health and mana of the character; and how far it and the companion look for enemies.
  static void Refill();
  static void SetSearchRadius(float radius);

  DungeonType currentDungeonType = DungeonType::없음;
  // Empty as soon as the mode's scene has gone.
  engine::Handle<ModeRun> run;
  // The same run, while it is an arena match or a guild league fight.
  engine::Handle<PVPMap> pvpMap;
  engine::Handle<GuildPVPMap> guildPVPMap;

  ui::Panel modeHud;
  ui::Button exitButton{modeHud, "exit", [this] { DungeonExit(); }, ui::kHidden};

 private:
  static void DefineMode(DungeonType type, std::function<ModeRun&(engine::Object&)> addRun);
  engine::Routine _DungeonMapLoad(std::string mapName);
  engine::Routine ReturnToField(bool death);

  engine::RoutineHandle leaving_;
};

}  // namespace game
