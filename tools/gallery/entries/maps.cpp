/*
 * Builds a scene for each map and shoots it with figures standing on the map's named points. A
 * View says which map, which theme's figures and where the camera goes; Shoot turns it into a
 * scene definition, loads it and waits for it before the picture. Populate works from the points
 * that a map has, so the same code serves fields, towns and special modes.
 */
#include "gallery/gallery.h"
#include "platform/engine/camera.h"
#include "platform/engine/effect.h"
#include "platform/engine/map_scene.h"
#include "platform/engine/model.h"
#include "platform/engine/scenes.h"

// The maps with figures standing on their points. They show no text, so one language is enough.
namespace {

using namespace engine;

// Fields, enemies and NPCs are numbered straight through the themes, so a theme's first number is
// the theme times the count. Theme 2 has Field_12 to Field_17, Enemy_20 to Enemy_29 and Npc_8 to
// Npc_11.
constexpr int kThemes = 10;
constexpr int kMapsPerTheme = 6;
constexpr int kEnemiesPerTheme = 10;
constexpr int kNpcsPerTheme = 4;

// The map's name also names the scene and the picture. The heroPoint must exist on the map, as it
// is looked up without a check, and the camera is placed relative to it.
struct View {
  std::string map;
  int theme = 0;
  std::string heroPoint = "playerSpawnPoint";
  Vec3 cameraOffset{11, 12, 0};
};

void Stand(Object& scene, const std::string& model, Vec3 position, float yaw) {
  Object& figure = scene.AddChild(model);
  figure.localPosition = position;
  figure.localRotation = Euler({0, yaw, 0});
  AddFigure(figure, model);
}

// Points that a map lacks are skipped. The enemy list is looked for under both spellings.
void Populate(Object& scene, const MapScene& map, int theme) {
  for (const char* list : {"EnemySpawnPoints", "enemySpawnPoints"}) {
    if (!map.Has(list)) continue;
    int number = 0;
    for (const Vec3& point : map.Points(list)) {
      // Wraps round within the theme when there are more points than enemies: in theme 3 the
      // thirteenth point has number 12 and gets Enemy_32.
      const int enemy = theme * kEnemiesPerTheme + number++ % kEnemiesPerTheme;
      Stand(scene, fmt::format("Enemy_{}", enemy), point, RandomFloat(20, 160));
    }
  }
  for (int npc = theme * kNpcsPerTheme; npc < (theme + 1) * kNpcsPerTheme; ++npc) {
    const std::string name = fmt::format("Npc_{}", npc);
    if (map.Has(name)) Stand(scene, name, map.Point(name), 90);
  }
  if (map.Has("bossSpawnPoint")) Stand(scene, "boss_0", map.Point("bossSpawnPoint"), 135);
  if (map.Has("enemySpawnPoint")) Stand(scene, "Hero_1", map.Point("enemySpawnPoint"), 180);
  if (map.Has("portal_Prev")) AddEffect(scene, "portal_back", map.Point("portal_Prev")).Restart();
  if (map.Has("portal_Next")) AddEffect(scene, "portal", map.Point("portal_Next")).Restart();
}

void Shoot(gallery::Stage& stage, driver::Game& game, const View& view) {
  if (stage.chinese()) return;
  // The callback holds its own copy of the view, since callers pass temporaries.
  DefineScene(view.map, [view](Object& scene) {
    const MapScene& map = scene.Add<MapScene>(view.map);
    const Vec3 hero = map.Point(view.heroPoint);
    Stand(scene, "Hero_0", hero, 60);
    Populate(scene, map, view.theme);
    scene.AddChildWith<Camera>("camera").Aim(hero + view.cameraOffset, hero + kUp);
  });
  LoadScene(view.map);
  game.WaitForScene(view.map);
  stage.Shoot(view.map);
}

View OpenWorld(int theme, int index, std::string heroPoint) {
  return {fmt::format("Field_{}", theme * kMapsPerTheme + index), theme, std::move(heroPoint)};
}

}  // namespace

GALLERY(map_towns) {
  for (int theme = 0; theme < kThemes; ++theme) Shoot(stage, game, OpenWorld(theme, 0, "EnemySpawnPoint"));
}

GALLERY(map_fields) {
  for (int theme = 0; theme < kThemes; ++theme) {
    // Odd themes show their map 5 and even ones map 2: Field_11 for theme 1, Field_14 for theme 2.
    Shoot(stage, game, OpenWorld(theme, theme % 2 ? 5 : 2, "EnemySpawnPoint"));
    Shoot(stage, game, OpenWorld(theme, 3, "playerSpawnPoints"));
  }
}

GALLERY(map_modes) {
  // Modes without a number take the figures of theme 0.
  const View modes[] = {{"LimitTower", 8}, {"BossRoom"},       {"Dungeon", 6},    {"FarmingField"},
                        {"IllusionMap"},   {"ChoiceTower", 9}, {"ExpDungeon", 1}, {"PVPRoom"},
                        {"GuildWar", 4},   {"GuildPVPRoom"},   {"Tutorial", 1}};
  for (const View& view : modes) Shoot(stage, game, view);
  Shoot(stage, game, {.map = "Title", .cameraOffset = {10, 2.6f, 0}});
  Shoot(stage, game, {.map = "CharacterSelect", .cameraOffset = {3.2f, 1.1f, 0}});
  Shoot(stage, game, {.map = "Preview", .cameraOffset = {8, 6, 0}});
}
