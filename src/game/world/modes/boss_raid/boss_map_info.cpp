/*
 * Runs one boss fight, from the entrance to the repeat against the same boss. Set leaves the lobby
 * and starts BossSpawn, which holds everyone still for the close-up and then lets the fight begin;
 * the boss's death reaches KillCount, which starts ClearSequence for the rewards and the
 * countdown. The choice of boss, the rewards and the question of leaving or repeating belong to
 * the lobby, while clear, continued_ and inIntro_ record here how far the fight has come.
 * bossSpawn and autoStart hold the running routines, so that a new step can stop an old one.
 */
#include "game/world/modes/boss_raid/boss_map_info.h"

#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/player/player_controller.h"
#include "game/progression/quests/quest_boards.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/media/camera_controller.h"
#include "game/world/maps/map_manager.h"
#include "game/world/maps/party.h"
#include "game/world/modes/boss_raid/boss_manager.h"
#include "platform/engine/map_scene.h"

namespace game {
namespace {

constexpr float kSearchRadius = 1000;
constexpr float kBossHeading = 135;
constexpr double kIntroSeconds = 3;
constexpr double kClearBreathSeconds = 3;
constexpr float kIntroCameraSpeed = 2.5f;
constexpr float kUsualCameraSpeed = 5;
constexpr float kIntroCameraX = 2.35f, kIntroCameraZ = -4.4f;
const engine::Vec3 kIntroCameraRotation{7, -25.6f, 0};

BossManager& Lobby() { return BossManager::instance(); }

// The boss's name is the inverse of the interface: hiding the one shows the other, so a single
// call switches between fight and close-up.
void ShowInterface(bool shown) {
  GameSystem& hub = GameSystem::instance();
  hub.mainUI.SetActive(shown);
  hub.controllerUICanvas.enabled = shown;
  hub.joyStickCanvas.enabled = shown;
  BossManager::instance().ShowIntro(!shown);
}

}  // namespace

BossMap_Info::BossMap_Info() : DungeonRun("Boss_34", "Boss_35") {}

void BossMap_Info::Set() {
  BossManager& lobby = Lobby();
  // First, since closing the lobby brings back the canvases that the boss's entrance hides.
  lobby.DirectClose();
  DungeonManager::SetSearchRadius(kSearchRadius);
  GameSystem::instance().lightGroup.SetActive(false);
  const std::string& name = lobby.currentBoss.name;
  Announce(Localize("Boss_58"), name, Localize("Boss_45", name));
  // BossSpawn reads this copy, so a repeat of the fight keeps the choice made before entering.
  introSkip = lobby.introSkip;
  // The fight starts by hand.
  Party::StopAutoCombat();
  PlaceParty();
  StartEntrance();
}

void BossMap_Info::StartEntrance() {
  bossSpawn.Stop();
  bossSpawn = Start(BossSpawn());
}

engine::Routine BossMap_Info::BossSpawn() {
  Party::SetAllStop(true);
  Party::StandStill();
  EnemyController& boss = SpawnEnemy(Lobby().currentBoss, 0, map.Point("bossSpawnPoint"), true);
  boss.object().SetRotation(engine::Euler({0, kBossHeading, 0}));
  boss.allstop = true;
  currentBoss = boss;

  if (introSkip) {
    boss.PlayIdle();
  } else {
    // Raised before anything is hidden, so that EndIntro can undo a close-up that is cut short.
    inIntro_ = true;
    ShowInterface(false);
    const BossMonsterDB::BossMonster& row = Lobby().currentRow();
    CameraController& camera = CameraController::instance();
    camera.moveSpeed = kIntroCameraSpeed;
    camera.target = boss.object();
    camera.SetPosition(kIntroCameraX, row.camera_y, kIntroCameraZ);
    camera.SetRotation(kIntroCameraRotation.x, kIntroCameraRotation.y, kIntroCameraRotation.z);
    co_await engine::RealSeconds(kIntroSeconds);
    EndIntro();
  }

  // The boss may have gone during the wait, so the handle is tested again before it is used.
  if (!currentBoss) co_return;
  ShowBossBar(*currentBoss);
  Party::SetAllStop(false);
  currentBoss->allstop = false;
}

void BossMap_Info::EndIntro() {
  // Clearing the flag as it is read lets both the end of the close-up and OnLeave call this: a
  // second call, or one after a skipped entrance, changes nothing.
  if (!std::exchange(inIntro_, false)) return;
  ShowInterface(true);
  CameraController::instance().moveSpeed = kUsualCameraSpeed;
  Party::ResetCamera();
}

void BossMap_Info::KillCount(bool boss) {
  // Further boss kills during the same clear must not start another ClearSequence; they only
  // refresh the board.
  if (boss && !clear) {
    clear = true;
    continued_ = false;
    // A blow by another than the character's own target leaves the bar behind.
    Party::HideBossBar();
    autoStart.Stop();
    autoStart = Start(ClearSequence());
  }
  RefreshBoard();
}

std::optional<ModeObjective> BossMap_Info::Objective() const {
  return ModeObjective{.boss = true, .clear = clear, .bossName = Lobby().currentBoss.name};
}

engine::Routine BossMap_Info::ClearSequence() {
  Party::SetAllStop(true);
  engine::Handle<engine::Object> focus;
  if (currentBoss) focus = currentBoss->object();
  co_await Triumph(focus, kClearBreathSeconds);
  Lobby().RewardProvide();
  co_await CountDown(Lobby().t_AutoStart(), "Boss_44");
  Lobby().Restart();
}

void BossMap_Info::Exit() { Lobby().Exit(); }

void BossMap_Info::Restart() {
  // Set before the screen changes, so AwaitsContinuation turns false at once and does not wait for
  // screenSwitching.
  continued_ = true;
  // Ends a countdown that is still running, which would otherwise ask for a second restart when it
  // ran out.
  autoStart.Stop();
  LoadingManager::instance().Loading_On();
  Party::StandStill();
  Start(ChangeFloor([this] {
    AnnounceAgain();
    StartEntrance();
  }));
}

void BossMap_Info::AnnounceAgain() {
  const std::string mapName = Localize("Boss_45", Lobby().currentBoss.name);
  MapManager::instance().t_ThemeName.text = Localize("Boss_62");
  MapManager::instance().SetMapName(mapName);
  QuestDashBoard& board = QuestManager::instance().boards->dungeonBoardItem.board;
  board.t_QuestName.text = Localize("Boss_46") + " " + mapName;
  RefreshBoard();
}

void BossMap_Info::OnLeave() {
  DungeonRun::OnLeave();
  // Cut short, the close-up gives back what it took.
  EndIntro();
  Party::HideBossBar();
  Lobby().CloseClearPopup();
}

}  // namespace game
