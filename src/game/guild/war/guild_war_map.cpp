/*
 * Drives one guild war fight from set-up to leaving. Set prepares the screen, the party and the
 * enemies and starts a clock that ticks once a second; kills come in through ScoreCount, which
 * shares timeCount and score with that clock. The time-out and the character's death both call the
 * manager's Clear, while Settle shuts the fight down and lets that happen once.
 */
#include "game/guild/war/guild_war_map.h"

#include <algorithm>

#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/guild/directory/guild_manager.h"
#include "game/guild/war/guild_war_manager.h"
#include "game/guild/war/guild_war_rules.h"
#include "game/progression/quests/quest_boards.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/world/maps/map_info.h"
#include "game/world/maps/map_manager.h"
#include "game/world/maps/party.h"
#include "platform/content/content.h"
#include "platform/engine/map_scene.h"
#include "platform/engine/random.h"

namespace game {
namespace {

constexpr float kSearchRadius = 300;

GuildWarManager& War() { return GuildWarManager::instance(); }

}  // namespace

GuildWarMap::GuildWarMap() : DungeonRun("GuildWar_12", "GuildWar_13") {
  const json::Value settings = content::Settings("guild_gwar");
  maxSpawnCount = settings["maxSpawnCount"].AsInt();
  shadowProjector = settings["shadowProjector"].AsBool();
}

// The pointer is borrowed from the dungeon manager's run, so ask again rather than keep it past
// the leave.
GuildWarMap* GuildWarMap::Running() {
  DungeonManager& modes = DungeonManager::instance();
  if (modes.currentDungeonType != DungeonType::길드대전 || modes.leaving()) return nullptr;
  return dynamic_cast<GuildWarMap*>(modes.run.get());
}

void GuildWarMap::Set() {
  GuildWarManager& war = War();
  // The run keeps its own copy of the stage, and kills are scored by it.
  currentStage = war.currentStage;
  DungeonManager::SetSearchRadius(kSearchRadius);
  Announce(Localize(war.isPractice ? "GuildWar_18" : "GuildWar_17"), Localize("MagicGrant_7", currentStage));
  QuestManager::instance().boards->Hide();

  war.ShowRecord(0, 0);
  war.ShowRecordPanel(true);
  ProgressStart();
  ClearToBlack();
  ShadowSetting();
  PlaceParty();
  MapManager::instance().mapLoadDone = true;
  Spawn();
  PlayerController& player = PlayerController::instance();
  if (!player.autoCombat) player.AutoCombat();

  war.CloseForRun();
  GuildManager::instance().Close();
}

void GuildWarMap::ProgressStart() { progress = Start(Progress()); }

// A tick counts after its second has passed, so the panel shows the full time before Clear is
// called. Stopping the routine earlier skips that Clear.
engine::Routine GuildWarMap::Progress() {
  while (timeCount < GuildWarManager::kRunSeconds) {
    co_await engine::Seconds(1);
    ++timeCount;
    War().ShowRecord(timeCount, score);
  }
  War().Clear();
}

void GuildWarMap::ProgressStop() { progress.Stop(); }

void GuildWarMap::Spawn() {
  enemySpawnPoints = map.Points("enemySpawnPoints");
  MapManager::instance().SetWaypoints(enemySpawnPoints);
  std::vector<Enemy>& kinds = War().enemys;
  if (kinds.empty()) return;
  // The last kind only sets the recommended power; a war of one kind fights that one.
  const int spawned = std::max(static_cast<int>(kinds.size()) - 1, 1);
  // One enemy per point: with a limit of 30 and 12 points, 12 appear.
  const int count = std::min(maxSpawnCount, static_cast<int>(enemySpawnPoints.size()));
  for (int index = 0; index < count; ++index)
    SpawnEnemy(kinds.at(engine::RandomInt(0, spawned)), index, enemySpawnPoints.at(index));
}

void GuildWarMap::ScoreCount() {
  // Kills reported after the settlement no longer change the score.
  if (settled_) return;
  score = WarScoreAfterKill(score, currentStage);
  War().ShowRecord(timeCount, score);
}

void GuildWarMap::Exit() { War().Exit(); }

void GuildWarMap::PlayerDied() {
  // Set before Clear, so that the flag already holds when the manager is called.
  death = true;
  War().Clear();
}

bool GuildWarMap::Settle() {
  // The flag goes up before the other steps, so a second call returns here, even one made from
  // within them.
  if (std::exchange(settled_, true)) return false;
  ProgressStop();
  CancelExitQuestion();
  DungeonManager::instance().exitButton.Hide();
  Party::StandStill();
  Party::StopAutoCombat();
  Spawner::instance().RemoveAll();
  return true;
}

void GuildWarMap::ShadowSetting() const {
  if (shadowProjector) Map_Info::ShadowSetting();
}

void GuildWarMap::OnLeave() {
  DungeonRun::OnLeave();
  War().ShowRecordPanel(false);
  PlayerController& player = PlayerController::instance();
  // Without this, a character that died here would carry the death flag out of the run.
  if (player.deathOn) {
    player.deathOn = false;
    Party::PlayIdle();
  }
}

}  // namespace game
