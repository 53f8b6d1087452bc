/*
 * Turns a map's JSON file into a lit scene. The constructor does all the work: it keeps the named
 * points and the environment, hangs a child with the model under its object, then hands the light
 * either to the enclosing stage or to the App. Later calls only look up what was read then.
 */
#include "platform/engine/map_scene.h"

#include <stdexcept>

#include "platform/content/content.h"
#include "platform/engine/model.h"
#include "platform/engine/nav_mesh.h"

namespace engine {
namespace {

std::string PathOf(std::string_view name) { return "maps/" + std::string(name); }

// The file stores x and z only, and the height becomes 0: [4, 7] gives (4, 0, 7).
Vec3 ReadPoint(const json::Value& point) { return {point[0].AsFloat(), 0, point[1].AsFloat()}; }

std::vector<Vec3> ReadPoints(const json::Value& list) {
  std::vector<Vec3> points;
  for (const json::Value& point : list.items()) points.push_back(ReadPoint(point));
  return points;
}

WalkableArea ReadArea(const json::Value& map) {
  WalkableArea area{.outline = ReadPoints(map["outline"])};
  for (const json::Value& circle : map["obstacles"].items()) {
    // An obstacle is three numbers: [4, 7, 2] is the place (4, 0, 7) with the size 2.
    area.obstacles.push_back({ReadPoint(circle), circle[2].AsFloat()});
  }
  return area;
}

Environment ReadEnvironment(const json::Value& map) {
  const auto color = [&](std::string_view name) { return Color::Parse(map[name].AsText()); };
  // Far land fades into the fog, so the sky has to meet it in the same colour.
  const Color haze = color("fogColor");
  return {.keyLight = {color("keyLightColor"), map["keyLightIntensity"].AsFloat()},
          .ambient = color("ambient"),
          .sky = {.below = haze, .horizon = haze, .top = color("skyColor"), .stars = map["night"].AsBool()},
          .fog = {.enabled = true,
                  .color = haze,
                  .start = map["fogStart"].AsFloat(),
                  .end = map["fogEnd"].AsFloat()}};
}

Stage* StageAround(const Object& object) {
  if (Stage* stage = object.Find<Stage>()) return stage;
  return object.parent() ? StageAround(*object.parent()) : nullptr;
}

}  // namespace

MapScene::MapScene(std::string_view name) : name_(name) {
  const json::Value map = content::ReadJson(PathOf(name) + ".json");
  for (const auto& [pointsName, list] : map["points"].members()) points_[pointsName] = ReadPoints(list);
  environment_ = ReadEnvironment(map);

  Object& scenery = object().AddChild("Scenery");
  scenery.Add<Model>(PathOf(name));
  // The object has to be in its place in the tree by now, since the search for a stage climbs its
  // parents once, here.
  if (Stage* stage = StageAround(object())) {
    stage->environment = environment_;
    // Leaving early keeps a preview from relighting the open world or adding a mesh to it.
    return;
  }
  Use<Environment>() = environment_;
  // A map with an empty outline has no ground to walk on, so it gets no mesh.
  if (map["outline"].size() > 0) scenery.Add<NavMesh>(ReadArea(map));
}

bool MapScene::Exists(std::string_view name) { return content::Exists(PathOf(name) + ".json"); }

const std::vector<Vec3>& MapScene::Points(std::string_view name) const {
  const auto found = points_.find(name);
  if (found == points_.end()) throw std::out_of_range(name_ + " has no point " + std::string(name));
  return found->second;
}

}  // namespace engine
