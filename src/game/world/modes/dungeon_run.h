#pragma once

#include <optional>
#include <utility>

#include "game/world/modes/dungeon_manager.h"
#include "platform/engine/camera.h"

namespace engine {
class MapScene;
}

namespace game {

class EnemyController;
struct Enemy;

// A run in which the party fights enemies on the mode's map. It has the steps that all of them share, so that
// a mode states only what is its own. Its routines end when it leaves.
class DungeonRun : public ModeRun {
 public:
  // Asks first.
  void Exit() override;
  void PlayerDied() override { LeaveDungeon(true); }
  // Runs once, however often it is called.
  static void LeaveDungeon(bool death) { DungeonManager::instance().Leave(death); }
  // The answer to the exit question.
  static void ExitOK();

  // From the end of the fight until the next begins. The exit does nothing meanwhile.
  bool clear = false;

 protected:
  // The text keys of the exit question: its name and its text.
  DungeonRun(std::string exitName, std::string exitQuestion);

  // Overrides call this too.
  void OnLeave() override;
  void CancelExitQuestion();

  // The names on the main screen. With a title the dungeon board takes the quests' place, behind the text of
  // `boardPrefix`.
  void Announce(const std::string& themeName, const std::string& mapName, const std::string& boardTitle = {},
                std::string_view boardPrefix = "SkyTower_17");
  void RefreshBoard();
  void PlaceParty();
  // The main camera clears to black until the run leaves, which gives the field its own back.
  void ClearToBlack();
  // Lets the dungeon board, instead of the auto button, keep the character fighting.
  void FightByItself();
  EnemyController& SpawnEnemy(Enemy& row, int spawnId, engine::Vec3 point, bool boss = false);
  // Twice as large, with twice the reach.
  EnemyController& SpawnGiant(Enemy& row, engine::Vec3 point);
  static void ShowBossBar(const EnemyController& boss);

  // Shows the clock and counts `seconds` down on it. It does not end while the character lies dead.
  engine::Routine TimeLimit(float seconds);
  void ResetClock(float seconds);
  // The moment after a boss's death: slow motion from close up, then a breath. With a `focus` the camera
  // looks at that during the slow motion.
  engine::Routine Triumph(engine::Handle<engine::Object> focus = {}, double breathSeconds = 2);
  // Writes 5 to 0 into the text of `slug`, a second apart.
  static engine::Routine CountDown(ui::Text& text, std::string slug);
  // Behind a black screen: clears the map, restores the character, and lets `prepare` set the next fight up.
  engine::Routine ChangeFloor(engine::Action prepare);
  // Whether the next floor may begin at this hour. If not, it says so with `refusal`, and leaves.
  static bool OpenAtThisHour(std::string_view refusal);

  const engine::MapScene& map;
  float timeCount = 0;
  bool screenSwitching = false;

 private:
  void EndSlowMotion();

  std::string exitName_, exitQuestion_;
  bool slowMotion_ = false, focused_ = false;
  // What the field's camera cleared to, while the run clears to black.
  std::optional<std::pair<engine::Camera::Clear, engine::Color>> fieldClear_;
  ui::Panel recordPopup;
  ui::Text t_TimeCount{recordPopup, "t_TimeCount"};
  ui::Image timeCountSlider{recordPopup, "timeCountSlider"};
};

}  // namespace game
