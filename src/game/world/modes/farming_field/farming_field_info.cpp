/*
 * Carries one stay in the farming field from the dressing of the map to its leave. `Set` applies
 * the look, has the manager reset its run counters, starts the timers and places the enemies. The
 * line-up, the stage and the guardian's values are read from `FarmingFieldManager`, whose
 * `Refresh` fills them before the map is loaded. Two routines then go on side by side: one counts
 * the minutes and closes the yield windows, the other brings the guardians.
 */
#include "game/world/modes/farming_field/farming_field_info.h"

#include "game/combat/enemies/enemy_controller.h"
#include "game/progression/quests/quest_boards.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/world/maps/map_info.h"
#include "game/world/maps/map_manager.h"
#include "game/world/maps/party.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "platform/content/content.h"
#include "platform/engine/environment.h"
#include "platform/engine/map_scene.h"

namespace game {
namespace {

constexpr float kSearchRadius = 300;
constexpr double kMinute = 60;
// A window is three minutes: the record is taken when the count passes this.
constexpr int kMinutesPerWindowLess1 = 2;
constexpr int kGuardianSeconds = 60;
constexpr int kWarnedSeconds = 5;

FarmingFieldManager& Farm() { return FarmingFieldManager::instance(); }

}  // namespace

// Apart from the leaves, a poorer window also replaces the record: 900 exp followed by 400 leaves
// 400, while 7 leaves followed by 3 keep 7. The counters must be copied before they are zeroed.
void FarmingYields::RecordCheck() {
  maxExpPerMinute = expPerMinute;
  maxLowMatPerMinute = lowMatPerMinute;
  maxMiddleMatPerMinute = middleMatPerMinute;
  maxLowItemPerMinute = lowItemPerMinute;
  maxMiddleItemPerMinute = middleItemPerMinute;
  maxHighItemPerMinute = highItemPerMinute;
  maxLeafPerMinute = std::max(maxLeafPerMinute, leafPerMinute);
  expPerMinute = 0;
  lowMatPerMinute = middleMatPerMinute = 0;
  lowItemPerMinute = middleItemPerMinute = highItemPerMinute = 0;
  leafPerMinute = 0;
}

FarmingField_Info::FarmingField_Info() : DungeonRun("FarmingField_13", "FarmingField_14") {
  const json::Value settings = content::Settings("farming");
  maxSpawnCount = settings["maxSpawnCount"].AsInt();
  guardian = settings["guardian"].AsText();
  fog = settings["fog"].AsBool();
  fogColor = engine::Color::Parse(settings["fogColor"].AsText());
  stratValue = settings["fogStart"].AsFloat();
  endValue = settings["fogEnd"].AsFloat();
  keyLightColor = engine::Color::Parse(settings["keyLightColor"].AsText());
  keyLightIntensity = settings["keyLightIntensity"].AsFloat();
  shadowProjector = settings["shadowProjector"].AsBool();
}

// The cast gives null for a run of another type too, so callers test the result before they use
// it.
FarmingField_Info* FarmingField_Info::Running() {
  DungeonManager& modes = DungeonManager::instance();
  if (modes.currentDungeonType != DungeonType::파밍필드 || modes.leaving()) return nullptr;
  return dynamic_cast<FarmingField_Info*>(modes.run.get());
}

void FarmingField_Info::Set() {
  FarmingFieldManager& farm = Farm();
  DungeonManager::SetSearchRadius(kSearchRadius);
  Announce(Localize("Additional_292"), Localize("WeekDungeon_5", farm.currentStage));
  QuestManager::instance().boards->Hide();

  ApplyLook();
  // `BeginRun` comes before `Progress`, which writes the counts and the time to the panel ahead of
  // its first wait and would otherwise show those of the last run.
  farm.BeginRun();
  Start(Progress());
  if (farm.currentStage >= FarmingFieldManager::kGuardianStage) Start(GuardianCountdown());
  Party::StopAutoCombat();
  PlaceParty();
  MapManager::instance().mapLoadDone = true;
  Spawn();
  farm.DirectClose();
}

void FarmingField_Info::ApplyLook() {
  engine::Environment& air = engine::Use<engine::Environment>();
  air.fog.enabled = fog;
  // With the fog off only the flag is written; the colour and the distances stay as the
  // environment had them.
  if (fog) air.fog = {.enabled = true, .color = fogColor, .start = stratValue, .end = endValue};
  air.keyLight = {.color = keyLightColor, .intensity = keyLightIntensity};
  ClearToBlack();
}

void FarmingField_Info::ShadowSetting() const {
  if (shadowProjector) Map_Info::ShadowSetting();
}

void FarmingField_Info::Spawn() {
  const std::vector<Enemy>& lineUp = Farm().enemys;
  enemySpawnPoints = map.Points("enemySpawnPoints");
  MapManager::instance().SetWaypoints(enemySpawnPoints);
  // Leaving here keeps the waypoints but places no enemy; further down, an empty line-up would
  // make `kinds` -1.
  if (lineUp.empty()) return;
  // The last entry is the guardian's model, and is never spawned on its own; a line-up of one has no other.
  const int kinds = static_cast<int>(lineUp.size()) - 1;
  // The upper bound of the draw is left out: five entries give `kinds` 4 and draws from 0 to 3.
  // Enemy `index` takes point `index`, so the map must offer at least `maxSpawnCount` points.
  for (int index = 0; index < maxSpawnCount; ++index) {
    Enemy& entry = Farm().enemys.at(engine::RandomInt(0, kinds));
    SpawnEnemy(entry, index, enemySpawnPoints.at(index));
  }
}

void FarmingField_Info::GuardianSpawn() {
  const int points = static_cast<int>(enemySpawnPoints.size());
  // x and z come from two separate draws, so the guardian may stand where the column of one point
  // crosses the row of another, and not on a spawn point itself.
  const float x = enemySpawnPoints.at(engine::RandomInt(0, points)).x;
  const float z = enemySpawnPoints.at(engine::RandomInt(0, points)).z;
  Enemy& info = Farm().guardiaInfo;
  info.enemyPrefab = guardian;
  currentGuardian = SpawnEnemy(info, 0, {x, 0, z}, true);
}

engine::Routine FarmingField_Info::Progress() {
  FarmingFieldManager& farm = Farm();
  farm.ProgressRefresh();
  farm.ProgressTimeRefresh();
  int window = 0;
  while (true) {
    co_await engine::Seconds(kMinute);
    ++farm.progressTime;
    farm.ProgressTimeRefresh();
    // `window` is 1 and 2 after the first two minutes and passes the limit at 3, so every third
    // minute closes a window. One still open when the run ends is not recorded.
    if (++window > kMinutesPerWindowLess1) {
      RecordCheck();
      window = 0;
    }
  }
}

engine::Routine FarmingField_Info::GuardianCountdown() {
  int count = 0;
  while (true) {
    co_await engine::Seconds(1);
    // The count stands still while a guardian lives, so two of them never overlap through this
    // routine and the next wait starts only when the last one is gone.
    if (currentGuardian) continue;
    ++count;
    // The warnings go from 5 at the 55th second down to 0 at the 60th, when the guardian appears.
    if (kGuardianSeconds - count <= kWarnedSeconds) Toast("FarmingField_0", kGuardianSeconds - count);
    if (count >= kGuardianSeconds) {
      GuardianSpawn();
      count = 0;
    }
  }
}

void FarmingField_Info::OnLeave() {
  DungeonRun::OnLeave();
  // The log entry written here uses the run's time and counts, which stay in the manager until the
  // next `BeginRun`.
  Farm().EndRun();
}

}  // namespace game
