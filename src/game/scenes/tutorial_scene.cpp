// A practice ground that needs neither an account nor the sheets, and saves nothing.
#include "game/combat/enemies/spawner.h"
#include "game/combat/fighters/combat_settings.h"
#include "game/combat/player/combat_hud.h"
#include "game/combat/tutorial/tutorial_controller.h"
#include "game/save/data_manager.h"
#include "game/scenes/scenes.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localize.h"
#include "game/shell/media/camera_controller.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/world/enemy.h"
#include "platform/engine/camera.h"
#include "platform/engine/map_scene.h"

namespace game {
namespace {

// Holds the kinds of enemy, and puts everyone in place.
class TutorialGround : public engine::Component {
 public:
  // Turns the settings into Enemy records once, up front. `map` is kept as a reference, so the
  // MapScene must live as long as this component; BuildTutorialScene adds both to the same scene
  // object.
  explicit TutorialGround(const engine::MapScene& map) : map_(map) {
    for (const json::Value& kind : CombatSettings("tutorial")["enemies"].items()) {
      kinds_.push_back({.name = Localize(kind["name"].AsText()),
                        .enemyPrefab = kind["model"].AsText(),
                        .maxHealth = kind["maxHealth"].AsDouble(),
                        .damage = kind["damage"].AsDouble()});
    }
  }

 private:
  // Uses the hero, the camera and the spawner through `instance()`, so they must exist by now.
  // BuildTutorialScene ensures it by adding this component last.
  void OnFirstFrame() override {
    TutorialController::instance().Place(map_.Point("playerSpawnPoint"), engine::Euler({0, 0, 0}));
    CameraController& camera = CameraController::instance();
    camera.DirectSetPosition(camera.start_x, camera.start_y, camera.start_z);

    std::vector<Enemy*> kinds;
    // These pointers lead into `kinds_`, which is filled in the constructor. Adding to it later
    // could move its elements and leave the pointers dangling.
    for (Enemy& kind : kinds_) kinds.push_back(&kind);
    // The limit is set before Fill, so that it already holds when the spawner is given its kinds
    // and points.
    Spawner::instance().maxSpawn = CombatSettings("tutorial")["maxSpawn"].AsInt();
    Spawner::instance().Fill(kinds, map_.Points("enemySpawnPoints"));
    MusicManager::instance().BGMPlay("music_meadow");
  }

  const engine::MapScene& map_;
  std::vector<Enemy> kinds_;
};

}  // namespace

void BuildTutorialScene(engine::Object& scene) {
  // The hero is of the current character's class, or of the first one's.
  DataManager& data = DataManager::instance();
  if (data.characterSaveFile.empty()) data.ChooseSlot(0);

  // The hub comes first because the next lines use its main camera and its top icons.
  GameSystem& hub = scene.AddChildWith<GameSystem>("GameSystem");
  hub.mainCamera.object().Add<CameraController>();
  hub.topIcon.Hide();
  const auto& map = scene.Add<engine::MapScene>("Tutorial");
  // The CombatHud is an argument here, so it is built before the hero's controller that receives
  // it.
  scene.AddChildWith<TutorialController>("Hero", scene.AddChildWith<CombatHud>("CombatHud"));
  scene.AddChildWith<Spawner>("Spawner");
  scene.Add<TutorialGround>(map);
}

}  // namespace game
