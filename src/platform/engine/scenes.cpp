/*
 * Forwards scene calls to the world of the current App, which holds the definitions and takes the
 * load requests.
 */
#include "platform/engine/scenes.h"

#include "platform/engine/world.h"

namespace engine {

void DefineScene(std::string name, Template fill) {
  App::Current().world().definitions[std::move(name)] = std::move(fill);
}

std::shared_ptr<const SceneLoad> LoadScene(std::string_view name, LoadMode mode) {
  return App::Current().world().Request(name, mode);
}

std::shared_ptr<const SceneLoad> UnloadScene(std::string_view name) {
  // No mode marks the request as an unload; it goes through the same call as loads.
  return App::Current().world().Request(name, std::nullopt);
}

Object* FindScene(std::string_view name) {
  // The first match wins if several loaded scenes share the name.
  for (const auto& scene : App::Current().world().scenes()) {
    if (scene->name == name) return scene.get();
  }
  return nullptr;
}

Object* ActiveScene() { return App::Current().world().activeScene.get(); }

Object& PersistentRoot() { return App::Current().world().persistent(); }

}  // namespace engine
