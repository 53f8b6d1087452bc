#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/object.h"

// Scenes of the current App. A scene is a root object filled by a template. Loads and unloads take effect at
// the end of a frame, in the order in which they were asked for.
namespace engine {

enum class LoadMode { Single, Additive };

struct SceneLoad {
  float progress = 0;
  bool done = false;
};

void DefineScene(std::string name, Template fill);
// A single load ends all loaded scenes first, once no service holds them. Throws for an unknown name.
std::shared_ptr<const SceneLoad> LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
std::shared_ptr<const SceneLoad> UnloadScene(std::string_view name);

// The root of a loaded scene, or null.
Object* FindScene(std::string_view name);
// The root of the scene of the last single load, or null before the first.
Object* ActiveScene();
// The root of the objects that outlive scenes.
Object& PersistentRoot();

}  // namespace engine
