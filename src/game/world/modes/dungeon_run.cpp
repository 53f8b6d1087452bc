/*
 * Supplies what runs of different modes share: the exit question, placing the party and enemies,
 * the clock, the victory close-up, the change of floor and the tidying up on leaving. The longer
 * sequences are routines, and `clear` and `screenSwitching` mark the phases in which the exit is
 * ignored. DungeonManager stops the run's routines before it calls OnLeave, so a routine may never
 * reach its own ending. Changes to the time scale and the camera are therefore remembered in
 * members, from which OnLeave can undo them.
 */
#include "game/world/modes/dungeon_run.h"

#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/enemy_health_bar.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/progression/quests/quest_boards.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/debug.h"
#include "game/save/server_notice.h"
#include "game/shell/hub.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/media/camera_controller.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/world/enemy.h"
#include "game/world/maps/map_manager.h"
#include "game/world/maps/party.h"
#include "platform/engine/map_scene.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr float kTick = 0.1f;
constexpr float kSlowMotion = 0.05f;
constexpr double kSlowMotionSeconds = 1.5;
constexpr float kCloseUpCameraSpeed = 10;
constexpr float kUsualCameraSpeed = 5;
constexpr int kCountDownFrom = 5;
const engine::Vec3 kCompanionOffset{-1, 0, -2};

bool PlayerLiesDead() { return PlayerController::instance().deathOn; }

void SetPace(float timeScale) {
  // A notice that has frozen the game keeps its time scale; setting a pace here would start the
  // game moving under it.
  if (!ServerNotice::instance().frozen()) engine::SetTimeScale(timeScale);
}

}  // namespace

DungeonRun::DungeonRun(std::string exitName, std::string exitQuestion)
    : map(object().Get<engine::MapScene>()),
      exitName_(std::move(exitName)),
      exitQuestion_(std::move(exitQuestion)),
      recordPopup(MainScreen(), "runClock", "modes/RunClock.qml", ui::kHidden) {}

void DungeonRun::Exit() {
  if (clear || screenSwitching) return;
  // The answer may come much later, so the callback holds no pointer to the run, and ExitOK looks
  // at the character's state afresh.
  Confirm(Localize(exitName_), Localize(exitQuestion_), [] { ExitOK(); });
}

void DungeonRun::ExitOK() {
  // A death has its own way out. Leaving ahead of it would take it along to the field.
  if (!PlayerLiesDead()) LeaveDungeon(false);
}

void DungeonRun::CancelExitQuestion() {
  AlertManager& dialog = GameSystem::instance().alertManager;
  // The dialog is shared, so it is recognised by its title; an alert with another title stays
  // open.
  if (dialog.buttonAlert_on && dialog.alertName == Localize(exitName_)) dialog.Cancel();
}

void DungeonRun::ClearToBlack() {
  engine::Camera& camera = GameSystem::instance().mainCamera;
  // Only the first call stores the field's background. A second one would store the black and lose
  // what OnLeave has to restore.
  if (!fieldClear_) fieldClear_.emplace(camera.clear, camera.clearColor);
  camera.clear = engine::Camera::Clear::Color;
  camera.clearColor = engine::kBlack;
}

void DungeonRun::OnLeave() {
  if (fieldClear_) {
    engine::Camera& camera = GameSystem::instance().mainCamera;
    // The exchange empties the store as it restores, so a repeated call leaves the camera alone.
    std::tie(camera.clear, camera.clearColor) = *std::exchange(fieldClear_, std::nullopt);
  }
  CancelExitQuestion();
  // Triumph may have been stopped during its wait, with time still slowed and the camera on the
  // fallen enemy.
  EndSlowMotion();
  recordPopup.Hide();
}

void DungeonRun::Announce(const std::string& themeName, const std::string& mapName,
                          const std::string& boardTitle, std::string_view boardPrefix) {
  MapManager::instance().t_ThemeName.text = themeName;
  MapManager::instance().SetMapName(mapName);
  QuestBoards& boards = *QuestManager::instance().boards;
  // A mode without a board title still begins here, but the board is neither filled nor refreshed.
  boards.BeginMode(!boardTitle.empty());
  if (boardTitle.empty()) return;
  QuestDashBoard& board = boards.dungeonBoardItem.board;
  board.t_QuestName.text = Localize(boardPrefix) + " " + boardTitle;
  board.t_QuestContent.tint = QuestDashBoard::questColors[1];
  RefreshBoard();
}

void DungeonRun::RefreshBoard() {
  QuestManager::instance().DungeonDashboardRefresh(DungeonManager::instance().currentDungeonType);
}

void DungeonRun::PlaceParty() {
  const engine::Vec3 start = map.Point("playerSpawnPoint");
  // From a start at (10, 0, 5) the companion stands at (9, 0, 3).
  Party::Place(start, start + kCompanionOffset);
  Debug::Log("맵 로드 완료");
}

void DungeonRun::FightByItself() {
  Party::StopAutoCombat();
  QuestManager& quests = QuestManager::instance();
  if (!quests.questAutoFighting) quests.boards->dungeonBoardItem.AutoMove(QuestboardItem::kDungeonCode);
}

EnemyController& DungeonRun::SpawnEnemy(Enemy& row, int spawnId, engine::Vec3 point, bool boss) {
  EnemyController& enemy = Spawner::instance().Place(row, spawnId, engine::Flat(point), boss);
  enemy.isDungeonMonster = true;
  return enemy;
}

EnemyController& DungeonRun::SpawnGiant(Enemy& row, engine::Vec3 point) {
  EnemyController& boss = SpawnEnemy(row, 0, point, true);
  // Size and reach are doubled together; at the old reach the larger body would have to come
  // relatively closer to strike.
  boss.object().localScale *= 2;
  boss.attackDistance *= 2;
  return boss;
}

void DungeonRun::ShowBossBar(const EnemyController& boss) {
  EnemyHealthBar& bar = PlayerController::instance().bossHealthBar;
  bar.SetName(boss.info->name);
  bar.SetBar(boss.currentHp, boss.info->maxHealth);
  bar.SetEnable(true);
}

void DungeonRun::ResetClock(float seconds) {
  timeCount = 0;
  t_TimeCount.text = Localize("GuildWar_14", text::Fixed(seconds, 0));
  timeCountSlider.fill = 1;
  recordPopup.Show();
}

// Ends when the time is up, so whoever awaits it treats its return as the loss. With 180 seconds,
// after 45 the text shows 135 and the bar stands at 0.75. The ticks are game time, so the clock
// slows down with slow motion.
engine::Routine DungeonRun::TimeLimit(float seconds) {
  ResetClock(seconds);
  while (timeCount < seconds) {
    co_await engine::Seconds(kTick);
    timeCount += kTick;
    // The ticks add up to slightly more than the limit at times, so the rest is held at 0.
    t_TimeCount.text = Localize("GuildWar_14", text::Fixed(std::max(seconds - timeCount, 0.f), 0));
    timeCountSlider.fill = std::max(1 - timeCount / seconds, 0.f);
  }
  // A character lying dead as the time runs out is waited for, so the time-out does not cut across
  // the death's own way out.
  co_await engine::Until([] { return !PlayerLiesDead(); });
}

engine::Routine DungeonRun::Triumph(engine::Handle<engine::Object> focus, double breathSeconds) {
  DungeonManager::instance().exitButton.Hide();
  CancelExitQuestion();
  // Set before the pace changes, so that a run ended during the wait below is still put right by
  // OnLeave.
  slowMotion_ = true;
  SetPace(kSlowMotion);
  CameraController& camera = CameraController::instance();
  camera.moveSpeed = kCloseUpCameraSpeed;
  // Without a focus the camera keeps its target, and focused_ stays false so that the end does not
  // reset it.
  if (focus) {
    focused_ = true;
    camera.target = focus;
  }
  camera.SetPosition(3, 3.6f, 0);
  // Counted in real time: at a time scale of 0.05, 1.5 game seconds would last 30.
  co_await engine::RealSeconds(kSlowMotionSeconds);
  EndSlowMotion();
  co_await engine::Seconds(breathSeconds);
}

void DungeonRun::EndSlowMotion() {
  // Called at the end of Triumph and again from OnLeave; the exchange lets only the first call
  // after a slow motion act.
  if (!std::exchange(slowMotion_, false)) return;
  SetPace(1);
  CameraController& camera = CameraController::instance();
  camera.moveSpeed = kUsualCameraSpeed;
  if (std::exchange(focused_, false)) camera.target = PlayerController::instance().object();
  camera.InitPostion();
}

engine::Routine DungeonRun::CountDown(ui::Text& text, std::string slug) {
  // Shows 5 down to 1 for a second each, then leaves 0 standing without a wait: five seconds in
  // all.
  for (int left = kCountDownFrom; left > 0; --left) {
    text.text = Localize(slug, left);
    co_await engine::Seconds(1);
  }
  text.text = Localize(slug, 0);
}

// Everything that would be seen to jump happens between the two fades. `prepare` runs on the black
// screen with the party already placed and healed, so it can set up the next floor around them.
engine::Routine DungeonRun::ChangeFloor(engine::Action prepare) {
  MapManager& maps = MapManager::instance();
  screenSwitching = true;
  Party::SetAllStop(true);
  Party::RemoveEnemies();
  maps.FadeOut();
  co_await engine::Seconds(MapManager::kFadeSeconds);

  DungeonManager::Refill();
  // Triumph has hidden the button, so each new floor brings it back.
  DungeonManager::instance().exitButton.Show();
  Party::StopSkills();
  // Reset while screenSwitching is still true, so Exit stays ignored until the screen is back.
  clear = false;
  PlaceParty();
  prepare();
  maps.FadeIn();
  LoadingManager::instance().Loading_Off();
  co_await engine::Seconds(MapManager::kFadeSeconds);

  Party::SetAllStop(false);
  screenSwitching = false;
}

bool DungeonRun::OpenAtThisHour(std::string_view refusal) {
  bool closed = false;
  if (WithServerTime([&] { closed = ServerTimeManager::instance().IsRankingCheckTime(); })) {
    if (!closed) return true;
    Toast(refusal);
  }
  // Reached both in the closed hours and, without the toast, when the clock cannot be read. The
  // run is already being left when false is returned, so the caller must start nothing more.
  LeaveDungeon(false);
  return false;
}

}  // namespace game
