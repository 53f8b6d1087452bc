#include "game/world/modes/dungeon_manager.h"

#include "game/combat/companion/soldier_controller.h"
#include "game/combat/fighters/ability.h"
#include "game/combat/player/player_controller.h"
#include "game/progression/quests/quest_boards.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/media/sound_players.h"
#include "game/world/maps/map_manager.h"
#include "game/world/maps/party.h"
#include "platform/engine/map_scene.h"
#include "platform/engine/scenes.h"

namespace game {
namespace {

constexpr std::array<const char*, kMemberCount<DungeonType>> kScenes{
    "",        "LimitTower", "BossRoom",    "Dungeon",      "FarmingField", "IllusionMap",
    "PVPRoom", "GuildWar",   "ChoiceTower", "GuildPVPRoom", "ExpDungeon"};
constexpr float kFieldSearchRadius = 150;
constexpr double kSettleSeconds = 0.1;

}  // namespace

DungeonManager::DungeonManager() : modeHud(MainScreen(), "mode", "world/ModeExit.qml") {}

void DungeonManager::DefineMode(DungeonType type, std::function<ModeRun&(engine::Object&)> addRun) {
  const char* name = kScenes.at(Code(type));
  engine::DefineScene(name, [name, addRun](engine::Object& scene) {
    scene.Add<engine::MapScene>(name);
    instance().run = addRun(scene);
  });
}

void DungeonManager::Refill() {
  Ability& ability = PlayerController::instance().ability;
  ability.HP_Initialize(1);
  ability.MP_Initialize();
}

void DungeonManager::SetSearchRadius(float radius) {
  PlayerController& player = PlayerController::instance();
  player.findEnemyDistance = player.soldier->findEnemyDistance = radius;
}

void DungeonManager::DungeonMapLoad(DungeonType dungeonType) {
  if (dungeonType == DungeonType::없음) return;
  LoadingManager::instance().Loading_On();
  Party::StopAutomaticMovement();
  MapManager::instance().isDungeon = true;
  currentDungeonType = dungeonType;
  Start(_DungeonMapLoad(kScenes.at(Code(dungeonType))));
}

engine::Routine DungeonManager::_DungeonMapLoad(std::string mapName) {
  MapManager& maps = MapManager::instance();
  // The way back from the last run, or through a portal, would bring its field in on top of the mode.
  co_await engine::Until([&] { return !leaving_ && !maps.isMapLoading; });
  Party::SetAllStop(true);
  Party::StandStill();
  maps.FadeOut();
  co_await engine::Seconds(MapManager::kFadeSeconds);

  Party::HideTargetBar();
  Refill();
  exitButton.Show();
  maps.ThemeViewClose();
  Party::StopSkills();
  co_await engine::Seconds(kSettleSeconds);

  Party::RemoveEnemies();
  maps.UnloadField();
  const auto load = engine::LoadScene(mapName, engine::LoadMode::Additive);
  while (!load->done) co_await engine::NextFrame();
  // Whatever goes wrong in the mode, the screen comes back and the exit works.
  engine::Guard([this] { run->Set(); });
  maps.mapLoadDone = true;
  maps.FadeIn();
  co_await engine::Seconds(MapManager::kFadeSeconds);

  MusicManager::instance().BGMPlay(maps.bgmClips.at(MapManager::kModeMusic));
  Party::SetAllStop(false);
  LoadingManager::instance().Loading_Off();
  if (run) run->OnReleased();
}

void DungeonManager::EnemyKill(bool boss) {
  if (run && !leaving_) run->KillCount(boss);
}

void DungeonManager::DungeonExit() {
  if (run && !leaving_) run->Exit();
}

void DungeonManager::PlayerDied() {
  exitButton.Hide();
  if (run && !leaving_) run->PlayerDied();
}

void DungeonManager::Leave(bool death) {
  // The mode's scene lasts until the end of the frame in which the way back has begun, and must not begin it
  // again.
  if (!run || leaving_ || currentDungeonType == DungeonType::없음) return;
  leaving_ = Start(ReturnToField(death));
}

engine::Routine DungeonManager::UntilBackOnField() {
  // Started inside the way back, before the framework holds it.
  co_await engine::NextFrame();
  co_await engine::Until(
      [] { return !DungeonManager::instance().leaving() && !MapManager::instance().isMapLoading; });
  // The mode's scene goes at the end of the frame in which the way back ends.
  co_await engine::NextFrame();
}

engine::Routine DungeonManager::ReturnToField(bool death) {
  MapManager& maps = MapManager::instance();
  const std::string mapName = kScenes.at(Code(currentDungeonType));
  exitButton.Hide();
  run->StopRoutines();
  engine::Guard([this] { run->OnLeave(); });
  currentDungeonType = DungeonType::없음;
  maps.isDungeon = false;
  Party::RemoveEnemies();
  Party::SetAllStop(true);
  maps.FadeOut();
  co_await engine::Seconds(MapManager::kFadeSeconds);

  if (!death) Party::StopSkills();
  Refill();
  SetSearchRadius(kFieldSearchRadius);
  QuestManager::instance().boards->EndMode();
  GameSystem::instance().lightGroup.SetActive(true);
  engine::UnloadScene(mapName);
  maps.MapChangeWithCode(maps.currentMapCode, MapChangeType::기본, 0, true);
}

}  // namespace game
