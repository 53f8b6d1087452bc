/*
 * Plays the game through its screen to check moving between maps, by walking or by teleport, and
 * what a map sets up on arrival. A change of map runs over many frames, so tests start it and then
 * wait until the map manager's flags say that it has ended. The current map's scene is replaced on
 * the way, and what was read from it before may be gone afterwards. Scrolls, toasts and the saved
 * map show what a move cost or why it was refused.
 */
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/map_db.h"
#include "game/world/maps/map_info.h"
#include "game/world/modes/dungeon_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/environment.h"
#include "platform/engine/scenes.h"
#include "platform/engine/sound.h"
#include "support/story_test.h"

namespace game {
namespace {

constexpr EtcItems kScroll = EtcItems::순간이동스크롤;

class Maps : public support::StoryTest {
 protected:
  // Six maps belong to a theme, so code 7 is entry 1 of theme 1.
  void Pick(int mapCode) {
    const std::string theme = fmt::format("mapView/themes/{}", mapCode / 6);
    game.Tap("hud/map/open");
    // A tap on an open theme would fold it, so the header is tapped just when the theme is closed.
    if (!game.Visible(theme + "/fold")) game.Tap(theme + "/header");
    game.Tap(fmt::format("{}/fold/maps/{}", theme, mapCode % 6));
  }
  static bool StandsAt(engine::Vec3 place) {
    // A small distance is allowed, because a walk does not end on the exact point.
    return engine::Distance(player().object().position(), place) < 0.2f;
  }
  // The reference belongs to the map that is loaded now. Call this again after a change of map and
  // do not keep the result.
  static const Map_Info& field() { return *maps().currentMapInfo; }
};

TEST_F(Maps, TheCharacterWalksThroughPortalsTeleportsBackAndStaysThereAfterARestart) {
  EXPECT_FALSE(storage::KeyExists(data().characterSaveFile, "CurrentMap"));
  // The first map has nothing before it, so its portal back is switched off.
  EXPECT_FALSE(field().portal_Prev.object().active());
  driver::ReachLevel(50);
  driver::GoToMap(game, 4);

  Pick(7);
  // The price is one scroll for each map of distance, 7 - 4 = 3. It is shown from level 50, which
  // was reached above.
  EXPECT_EQ(game.Text("hud/teleport/button/t_ScrollCount"), "3");
  // Both flags are needed: the walk may be over while the last map is still loading.
  game.WaitUntil([] { return !maps().autoMove && !maps().isMapLoading; }, 120, "the walk");
  const Map& goal = MapDB::instance().maps[7];
  EXPECT_EQ(maps().currentMapCode, 7);
  // Coming from a lower map, the character stands at point 0; the teleport back to map 3 further
  // down ends at point 1.
  EXPECT_TRUE(StandsAt(field().playerSpawnPoints[0]));
  EXPECT_EQ(game.Text("hud/map/t_MapName"), goal.name);
  EXPECT_EQ(game.Text("hud/mapBanner/t_Content"), goal.name);
  EXPECT_EQ(maps().t_ThemeName.text, MapDB::instance().mapThemes[1].name);
  EXPECT_EQ(MusicManager::instance().audioSource.clip, "music_forest");
  EXPECT_THAT(goal.enmeys, testing::Contains(Spawner::instance().UseList.at(0)->info->id));
  // The walk came through map 6, whose scene must be unloaded once the character is in map 7.
  EXPECT_FALSE(engine::FindScene("Field_6"));

  // From map 7 to map 3 costs 4, so 3 scrolls are refused. With 2 more there are 5, and 1 is left
  // after the jump.
  bag().EtcItem_Incerease(kScroll, 3, true);
  Pick(3);
  game.Tap("hud/teleport/button");
  EXPECT_EQ(LastToast(), Localize("Map_117"));
  bag().EtcItem_Incerease(kScroll, 2, true);
  game.Tap("hud/teleport/button");
  game.WaitForMap();
  EXPECT_EQ(Held(kScroll), 1);
  EXPECT_TRUE(StandsAt(field().playerSpawnPoints[1]));
  EXPECT_FALSE(maps().autoMove);

  // The map must have been saved on arrival, since a crash leaves no time to save on the way out.
  CrashAndReturn();
  EXPECT_EQ(maps().currentMapCode, 3);
}

TEST_F(Maps, ARefusedRequestChangesNothing) {
  // Valid codes run from 0 to 59, so these are the nearest ones outside.
  for (const int code : {-1, 60}) {
    EXPECT_FALSE(maps().MapChangeWithCode(code));
    EXPECT_EQ(LastToast(), Localize("Map_115"));
    EXPECT_TRUE(maps().mapLoadDone);
  }

  driver::ReachLevel(50);
  bag().EtcItem_Incerease(kScroll, 30, true);
  // A target far away puts the teleport button on the screen, so that it can be tapped while
  // another change is running.
  maps().AutoMove(20, false);
  maps().MapChangeWithCode(1);
  // Waits for the short time in which the scene is loaded but the change has not ended. A second
  // request must be refused there too, not just during the loading itself.
  game.WaitUntil([] { return maps().mapLoadDone; });
  ASSERT_TRUE(maps().isMapLoading);
  game.Tap("hud/teleport/button");
  EXPECT_FALSE(maps().MapChangeWithCode(30));
  EXPECT_TRUE(maps().mapLoadDone);
  EXPECT_EQ(game.Text("hud/map/t_MapName"), MapDB::instance().maps[1].name);
  game.WaitForMap();

  // Inside a dungeon the tap is answered with a toast, and no scrolls are taken.
  maps().isDungeon = true;
  game.Tap("hud/teleport/button");
  EXPECT_EQ(LastToast(), Localize("Map_114"));
  EXPECT_EQ(Held(kScroll), 30);

  // No map has this code. The game starts in map 0 instead but does not overwrite the saved value
  // yet.
  storage::Save(data().characterSaveFile, "CurrentMap", 777);
  game.EnterMainScene();
  EXPECT_TRUE(engine::FindScene("Field_0"));
  EXPECT_EQ(storage::Load(data().characterSaveFile, "CurrentMap", 0), 777) << "kept until the player moves";
}

TEST_F(Maps, AChangeToTheSameMapKeepsItsSceneUnlessAModeEnds) {
  driver::GoToMap(game, 59);
  // Map 59 is the last one, so there is no portal onward.
  EXPECT_FALSE(field().portal_Next.object().active());
  // A handle turns false once its object is destroyed, which tells a kept scene from one that was
  // loaded again under the same code.
  const engine::Handle<Map_Info> before = maps().currentMapInfo;
  driver::GoToMap(game, 59, MapChangeType::마지막);
  EXPECT_TRUE(before);

  // The last argument forces the reload even though the code is the same.
  maps().MapChangeWithCode(59, MapChangeType::기본, 0, true);
  game.WaitForMap();
  EXPECT_FALSE(before);
  EXPECT_TRUE(StandsAt(field().playerSpawnPoints[0]));
}

// A map puts its own switches on the camera, the sky and the fog when it loads.
TEST_F(Maps, AMapClearsToBlackOrToItsSkyAndMayKeepTheSkyBeforeIt) {
  const engine::Environment& air = engine::Use<engine::Environment>();
  const engine::Camera& camera = GameSystem::instance().mainCamera;
  const auto top = [&] { return std::pair(air.sky.top, air.sky.stars); };
  // The colour at the top together with the stars tells the two skies apart, as only the night has
  // stars.
  const std::pair day(maps().dayMaterial.top, false), night(maps().nightMaterial.top, true);
  EXPECT_EQ(top(), day);
  driver::GoToMap(game, 36);
  EXPECT_EQ(top(), night);
  // The horizon takes the fog's colour, so that fogged ground and sky meet without an edge.
  EXPECT_EQ(air.sky.horizon, field().fogColor);
  EXPECT_TRUE(air.fog.enabled);
  EXPECT_EQ(camera.clear, engine::Camera::Clear::Sky);

  Map_Info& map = *maps().currentMapInfo;
  // Changing the fields does nothing by itself; ApplyLook puts them on the camera, the sky and the
  // fog.
  map.flags = 4;
  map.fog = false;
  map.ApplyLook();
  EXPECT_EQ(camera.clear, engine::Camera::Clear::Color);
  EXPECT_EQ(camera.clearColor, engine::kBlack);
  // Night was showing a moment ago, so the map goes back to the sky it found when it loaded, which
  // was day.
  EXPECT_EQ(top(), day) << "a map that clears to black leaves the sky of the map before";
  EXPECT_FALSE(air.fog.enabled);
  map.flags = 1;
  // This type brings no sky of its own. The camera clears to the sky again, and that is still the
  // day from before this map.
  map.skyboxType = 2;
  map.ApplyLook();
  EXPECT_EQ(camera.clear, engine::Camera::Clear::Sky);
  EXPECT_EQ(top(), day) << "the sky of the map before";
}

// With the power-save screen on, arriving switches the shadow off before the player's choice is applied; a
// map without a projector does not apply that choice, and stays without.
TEST_F(Maps, ThePowerSaveScreenTakesTheShadowOfAMapWithoutAProjector) {
  // A reference to the live setting, so each check reads the value that Set_Default has just left.
  bool& shadows = engine::Use<engine::Graphics>().groundShadows;
  Map_Info& map = *maps().currentMapInfo;
  SaveModeManager::instance().SaveModeOn();
  map.Set_Default(true);
  EXPECT_TRUE(shadows);
  map.shadowProjector = false;
  map.Set_Default(true);
  EXPECT_FALSE(shadows);
  SaveModeManager::instance().SaveModeOff();
  // Set by hand first, so that the check below shows that without the power-save screen the
  // missing projector changes nothing.
  shadows = true;
  map.Set_Default(true);
  EXPECT_TRUE(shadows);
}

TEST_F(Maps, TheWalkToAMonsterEndsAtItsHuntingGround) {
  OpenFromMenu("monsterBook");
  game.Tap("monsterBook/enemies/0/walk");
  // The level has not been raised in this test, so the button shows a text in place of a price.
  EXPECT_EQ(game.Text("hud/teleport/button/t_ScrollCount"), Localize("Map_116"));
  game.WaitUntil([] { return !maps().autoMove; }, 60, "the walk");
  EXPECT_EQ(maps().currentMapCode, EnemyDB::instance().enemys[0].autoMoveMapCode);
  EXPECT_TRUE(maps().AtEnemySpawnPoint());
  // The button goes away with the walk, as no target is left to jump to.
  EXPECT_FALSE(game.Visible("hud/teleport/button"));
}

// Set off a step beside the goal and facing past it, a character that only turned as it ran would circle it.
TEST_F(Maps, AWalkThatStartsBesideItsGoalStillEndsOnIt) {
  // This first walk brings the character to the monster's map, so that the goal read below is the
  // right one.
  OpenFromMenu("monsterBook");
  game.Tap("monsterBook/enemies/0/walk");
  game.WaitUntil([] { return !maps().autoMove; }, 60, "the walk");
  for (const float metres : {0.15f, 0.3f, 0.6f}) {
    SCOPED_TRACE(metres);
    const engine::Vec3 goal = field().EnemySpawnPoint;
    player().object().SetPosition(goal + engine::kRight * metres);
    // The goal lies to the left of a character facing forward, at a right angle, which is the
    // hardest start for one that turns while it runs.
    player().object().SetRotation(engine::LookRotation(engine::kForward));
    OpenFromMenu("monsterBook");
    game.Tap("monsterBook/enemies/0/walk");
    // The limit is short on purpose: a character circling its goal would not finish and fails
    // here.
    game.WaitUntil([] { return !maps().autoMove; }, 10, "the walk");
    EXPECT_TRUE(maps().AtEnemySpawnPoint());
  }
}

TEST_F(Maps, EveryWayOutOfTheMapViewClosesItAndAModeKeepsItShut) {
  const std::vector<std::function<void()>> ways = {
      [&] { game.Tap("mapView/close"); }, [&] { game.Tap("mapView/outside"); }, [&] { game.Back(); }};
  for (std::size_t way = 0; way < ways.size(); ++way) {
    SCOPED_TRACE(way);
    game.Tap("hud/map/open");
    ASSERT_TRUE(game.Visible("mapView/themes/0/header"));
    ways[way]();
    // The view needs a moment to close, so checking right after the tap would still find it.
    game.Wait(0.5);
    EXPECT_FALSE(game.Visible("mapView"));
  }

  // The themes fold like an accordion: one open at a time, and a second tap folds it.
  game.Tap("hud/map/open");
  game.Tap("mapView/themes/0/header");
  EXPECT_TRUE(game.Visible("mapView/themes/0/fold"));
  game.Tap("mapView/themes/1/header");
  EXPECT_FALSE(game.Visible("mapView/themes/0/fold"));
  EXPECT_TRUE(game.Visible("mapView/themes/1/fold"));
  game.Tap("mapView/themes/1/header");
  EXPECT_FALSE(game.Visible("mapView/themes/1/fold"));
  game.Back();
  game.Wait(0.5);

  // The mode is set directly, without entering a tower, because the button looks at nothing but
  // this type to stay shut.
  DungeonManager::instance().currentDungeonType = DungeonType::천공의탑;
  game.Tap("hud/map/open");
  EXPECT_FALSE(game.Visible("mapView"));
  DungeonManager::instance().currentDungeonType = DungeonType::없음;
}

TEST_F(Maps, AFromLevelFiftyTeleportToAMonsterCostsTheDistanceAndEndsAtItsHuntingGround) {
  driver::ReachLevel(50);
  const auto& enemies = EnemyDB::instance().enemys;
  const auto far =
      std::ranges::find_if(enemies, [](const Enemy& enemy) { return enemy.autoMoveMapCode >= 5; });
  ASSERT_NE(far, enemies.end());
  bag().EtcItem_Incerease(kScroll, 10, true);
  // With `true` the number is an enemy's id, with `false` a map code.
  maps().AutoMove(far->id, true);
  EXPECT_EQ(game.Text("hud/teleport/button/t_ScrollCount"), std::to_string(far->autoMoveMapCode));
  game.Tap("hud/teleport/button");
  game.WaitForMap();
  EXPECT_EQ(maps().currentMapCode, far->autoMoveMapCode);
  EXPECT_EQ(Held(kScroll), 10 - far->autoMoveMapCode);
  // A teleport to a monster ends at the hunting ground, not at one of the points where the player
  // usually arrives.
  EXPECT_TRUE(StandsAt(field().EnemySpawnPoint));
  EXPECT_FALSE(game.Visible("hud/teleport/button"));
}

}  // namespace
}  // namespace game
