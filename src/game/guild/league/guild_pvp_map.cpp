#include "game/guild/league/guild_pvp_map.h"

#include "game/combat/player/player_controller.h"
#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/league/guild_pvp_rules.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/camera_controller.h"
#include "game/social/arena/pvp_ability.h"
#include "game/social/arena/pvp_action_bar.h"
#include "game/social/arena/pvp_controller.h"
#include "game/social/arena/pvp_manager.h"
#include "game/social/arena/pvp_map.h"
#include "game/world/maps/map_manager.h"
#include "platform/engine/map_scene.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

GuildPVPManager& League() { return GuildPVPManager::instance(); }
PVPManager& Arena() { return PVPManager::instance(); }

}  // namespace

GuildPVPMap::GuildPVPMap() { DungeonManager::instance().guildPVPMap = this; }

void GuildPVPMap::Set() {
  GuildPVPManager& league = League();
  DataManager& data = DataManager::instance();
  const DataManager::Character_Info& own = data.characters.at(league.characterSlot);
  PVPActionBar& hud = league.actionBar();
  const engine::MapScene& map = object().Get<engine::MapScene>();
  playerSpawnPoint = map.Point("playerSpawnPoint");
  enemySpawnPoint = map.Point("enemySpawnPoint");

  league.EnterFight();
  duel::SwitchScreen(true);
  const std::string title = Localize("Additional_395");
  MapManager::instance().t_ThemeName.text = title;
  MapManager::instance().SetMapName(title);

  const int health = GuildPVPHealthMultiple(own.level, league.currentEnemy.level);
  PVPController& red = duel::SpawnOwn(object(), league.characterSlot, health, hud);
  player = red;
  duel::Place(red, playerSpawnPoint, enemySpawnPoint);
  league.redTeamPlayers.push_back(player);
  CameraController& camera = CameraController::instance();
  camera.target = red.object();
  camera.InitPostion();

  MapManager::instance().mapLoadDone = true;
  EnemySpawn(health);
  countDown_ = Start(CountDown());
  hud.t_Time.text = std::to_string(kSeconds);

  // From here on, a game that ends before the result has lost this fight.
  storage::Save(data.familySaveFile, "guildPVPStatus", 1);
  data.GuildPVPSave_Start();
}

void GuildPVPMap::EnemySpawn(int healthMultiple) {
  GuildPVPManager& league = League();
  PVPController& blue = duel::SpawnRival(object(), league.currentEnemy, healthMultiple, league.actionBar());
  enemy = blue;
  duel::Place(blue, enemySpawnPoint, playerSpawnPoint);
  league.blueTeamPlayers.push_back(enemy);
}

engine::Routine GuildPVPMap::CountDown() {
  co_await duel::CountDown(&Arena().countDownPanel(), &Arena().t_CountDown());
  duel::Release({player, enemy}, true);
  _TimeCount = Start(TimeCount());
}

void GuildPVPMap::StopCountDown() {
  if (!countDown_) return;
  countDown_.Stop();
  Arena().countDownPanel().Hide();
}

engine::Routine GuildPVPMap::TimeCount() {
  co_await duel::Clock(&League().actionBar().t_Time);
  duel::Release({player, enemy}, false);
  const float red = player ? player->ability.GetHPRatio() : 0;
  const float blue = enemy ? enemy->ability.GetHPRatio() : 0;
  League().Result(PVPTimeOutVictory(red, blue, playerDamage, enemyDamage), false);
}

void GuildPVPMap::StopTimeCount() { _TimeCount.Stop(); }

void GuildPVPMap::Exit() { League().Exit(); }

void GuildPVPMap::LeaveDungeon() {
  League().Refresh();
  DungeonManager::instance().Leave(false);
}

void GuildPVPMap::OnLeave() {
  GuildPVPManager& league = League();
  StopCountDown();
  StopTimeCount();
  duel::SwitchScreen(false);
  // A fighter that fell just before the way out leaves no lock on the screen.
  GameSystem::instance().touchLock.Hide();
  CameraController::instance().target = PlayerController::instance().object();
  duel::DestroyFighters(league.redTeamPlayers, league.blueTeamPlayers);
  league.isProgress = false;
  league.AfterFight();
}

}  // namespace game
