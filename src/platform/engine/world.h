#pragma once

#include <deque>
#include <map>
#include <optional>

#include "platform/engine/scenes.h"

namespace engine {

// The engine's own side of objects and scenes: it holds them and runs their callbacks. Game code uses
// `Object` and the functions of scenes.h.
class World {
 public:
  World();

  void RunFirstFrames();
  void RunFrame() { Run(frames_, &Component::OnFrame, &Component::wantsFrame_); }
  void RunLateFrame() { Run(lateFrames_, &Component::OnLateFrame, &Component::wantsLateFrame_); }
  void DestroyDoomed();
  void ChangeScenes(const std::function<bool()>& held);
  void TellPaused() { TellLive(&Component::OnPaused); }
  void TellResumed() { TellLive(&Component::OnResumed); }
  void Quit();
  // Deletes everything without a callback.
  void Abandon();

  void ExpectComponentOn(Object& object) { expecting_ = &object; }
  Object& BeginComponent(Component& component);
  void EndComponent(Component& component);
  void Build(Object& object, const Template& fill);
  void AwaitFirstFrame(Component& component) { starting_.push_back(component); }
  void Doom(Object& object) { doomed_.push_back(object); }

  // Without a mode the scene is unloaded.
  std::shared_ptr<const SceneLoad> Request(std::string_view name, std::optional<LoadMode> mode);
  const std::vector<std::unique_ptr<Object>>& scenes() const { return scenes_; }
  Object& persistent() { return *persistent_; }

  std::map<std::string, Template, std::less<>> definitions;
  Handle<Object> activeScene;

 private:
  struct SceneRequest {
    std::string name;
    std::optional<LoadMode> mode;
    std::shared_ptr<SceneLoad> load;
  };
  // A component whose constructor has begun, and whose `OnCreated` has not run.
  struct Newborn {
    Handle<Component> component;
    bool constructed = false;
  };

  void Run(std::vector<Handle<Component>>& list, void (Component::*callback)(), bool Component::*wanted);
  void TellLive(void (Component::*callback)());
  void CreateNewborns();
  void Perform(const SceneRequest& request);
  void DestroyScenes();
  void DestroyNow(Object& object);
  static void Collect(const Object& object, std::vector<Component*>& components);

  std::unique_ptr<Object> persistent_;
  std::vector<std::unique_ptr<Object>> scenes_;
  std::deque<SceneRequest> requests_;
  std::vector<Newborn> newborns_;
  std::vector<Handle<Component>> starting_, frames_, lateFrames_;
  std::vector<Handle<Object>> doomed_;
  Object* expecting_ = nullptr;
  int buildDepth_ = 0;
};

}  // namespace engine
