#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/environment.h"

namespace engine {

// Puts a built map (docs/art.md lists them and their points) into a scene: its ground and props, its
// navigation mesh, and its light, fog and sky. On a `Stage` it lights that stage, and has no mesh.
//
//   DefineScene("Field_3", [](Object& scene) { scene.Add<MapScene>("Field_3"); });
class MapScene final : public Component {
 public:
  // Throws when there is no such map.
  explicit MapScene(std::string_view name);
  static bool Exists(std::string_view name);

  bool Has(std::string_view points) const { return points_.contains(points); }
  // Both throw for a name that the map lacks. `Point` is the first of the list.
  const std::vector<Vec3>& Points(std::string_view name) const;
  Vec3 Point(std::string_view name) const { return Points(name).at(0); }

  // What it set when it was added, for whoever changes the light and has to put it back.
  const Environment& environment() const { return environment_; }

 private:
  std::string name_;
  std::map<std::string, std::vector<Vec3>, std::less<>> points_;
  Environment environment_;
};

}  // namespace engine
