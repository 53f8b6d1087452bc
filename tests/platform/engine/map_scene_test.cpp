/*
 * Loads the real map files and proves that their named points can be reached on foot. One walker
 * with a navigation agent goes from point to point on each map, and the map is destroyed before
 * the next is placed. A second test checks where a map puts its lighting, depending on whether it
 * stands in the world or on a Stage.
 */
#include "platform/engine/map_scene.h"

#include "platform/content/content.h"
#include "platform/engine/nav_agent.h"
#include "support/bare_app_test.h"

namespace engine {
namespace {

// Where the game sets the player down beside an NPC.
const Vec3 kBesideNpc{1.18f, 0, 1.11f};

class MapSceneTest : public BareAppTest {
 protected:
  // The names of the maps that can be walked on, each with all its named points.
  static std::map<std::string, std::vector<std::string>> WalkableMaps() {
    std::map<std::string, std::vector<std::string>> maps;
    for (const std::string& file : content::List("maps")) {
      if (!file.ends_with(".json")) continue;
      const json::Value map = content::ReadJson("maps/" + file);
      // A map without an outline has no ground to walk on. One with an outline but no points is
      // left out as well, because an entry is made only when a point list is added.
      if (map["outline"].size() == 0) continue;
      for (const auto& points : map["points"].members())
        maps[file.substr(0, file.find('.'))].push_back(points.name);
    }
    return maps;
  }

  // Walks as the game's actors do: turning by degrees, and always straight ahead.
  bool Walk(Vec3 goal) {
    // The limit is 30 seconds of frames at 0.09 a step, about 160 units of walking; a walker still
    // on its way by then counts as stuck.
    for (int frame = 0; frame < 30 * kFramesPerSecond; ++frame) {
      if (Distance(walker.position(), goal) < 0.5f) return true;
      agent.GoTo(goal);
      // Turns only 15% of the way each frame and then moves along its own heading, not towards the
      // target. It therefore swings wide at corners, which a walker following the path exactly
      // would never reveal.
      walker.SetRotation(
          Slerp(walker.rotation(), LookRotation(agent.steeringTarget() - walker.position()), 0.15f));
      walker.SetPosition(walker.position() + walker.forward() * 0.09f);
      app.Step();
    }
    return false;
  }

  Object& walker = Place();
  NavAgent& agent = walker.Add<NavAgent>();
};
using MapSceneSlow = MapSceneTest;

TEST_F(MapSceneSlow, EveryPointOfEveryMapIsReachedOnFoot) {
  const auto maps = WalkableMaps();
  // Guards against an empty or shortened listing, with which the loop below would pass without
  // testing much.
  EXPECT_EQ(maps.size(), 60u + 10 + 1);
  for (const auto& [name, lists] : maps) {
    const MapScene& map = Place().Add<MapScene>(name);
    for (const std::string& list : lists) {
      for (Vec3 point : map.Points(list)) {
        if (list.starts_with("Npc_")) point += kBesideNpc;
        // Walk is content within 0.5 of its goal, so this separate check is what catches a point
        // lying slightly off the ground.
        EXPECT_LT(Distance(NavMesh::instance().Nearest(point).position, point), 0.01f) << name << " " << list;
        EXPECT_TRUE(Walk(point)) << name << " " << list << ": stuck at " << walker.position().x << ", "
                                 << walker.position().z;
      }
    }
    map.object().Destroy();
    // Lets the destruction take effect, so that the next map does not meet this one's ground.
    app.Step();
  }
}

TEST_F(MapSceneTest, LightsTheWorldOrElseTheStageThatItStandsOn) {
  const MapScene& field = Place().Add<MapScene>("Field_1");
  const NavMesh* ground = NavMesh::find();
  ASSERT_NE(ground, nullptr);
  EXPECT_THROW(field.Point("bossSpawnPoint"), std::out_of_range);

  Stage& stage = Place().Add<Stage>();
  // The backdrop stands below a Stage, so its starry sky goes to the stage's environment. The
  // world keeps the fog and the starless sky of Field_1, and the field's mesh remains the one that
  // is found.
  stage.object().AddChildWith<MapScene>("Backdrop", "BossRoom");
  EXPECT_TRUE(stage.environment.sky.stars);
  EXPECT_TRUE(Use<Environment>().fog.enabled);
  EXPECT_FALSE(Use<Environment>().sky.stars);
  EXPECT_EQ(NavMesh::find(), ground);
}

}  // namespace
}  // namespace engine
