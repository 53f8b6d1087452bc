/*
 * Keeps the tree of objects and drives its components through their callbacks, which run through
 * `Guard`. A new component waits in `newborns_` until the outermost template or constructor is
 * done; one handed to `AwaitFirstFrame` gets its first frame in `RunFirstFrames`, which also
 * enters it in both frame lists. Dooming an object or requesting a scene only queues it, until
 * `DestroyDoomed` or `ChangeScenes` is called.
 */
#include "platform/engine/world.h"

#include <algorithm>

namespace engine {
namespace {

// What a load reports while it is ready and waits for its turn.
constexpr float kReadyProgress = 0.9f;

}  // namespace

World::World() : persistent_(new Object("Persistent", nullptr)) {}

void World::RunFirstFrames() {
  // The loop goes by index because `OnFirstFrame` may append to `starting_`; such late entries
  // still get their turn in this pass. A component listed twice starts once, and one that is not
  // live is dropped unstarted.
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i].get();
    if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
    frames_.push_back(component);
    lateFrames_.push_back(component);
    Guard([component] { component->OnFirstFrame(); });
  }
  starting_.clear();
}

void World::Run(std::vector<Handle<Component>>& list, void (Component::*callback)(),
                bool Component::*wanted) {
  // A component that is not live misses the callback but keeps its place. Entries that are gone or
  // no longer want the callback are removed after the loop, since erasing inside it would break
  // the iteration.
  bool stale = false;
  for (const Handle<Component>& entry : list) {
    Component* component = entry.get();
    if (component && component->live_) Guard([&] { (component->*callback)(); });
    stale |= !component || !(component->*wanted);
  }
  if (stale) std::erase_if(list, [wanted](const auto& entry) { return !entry || !(entry.get()->*wanted); });
}

void World::TellLive(void (Component::*callback)()) {
  std::vector<Component*> components;
  Collect(*persistent_, components);
  for (const auto& scene : scenes_) Collect(*scene, components);
  for (Component* component : components) {
    if (component->live_) Guard([&] { (component->*callback)(); });
  }
}

void World::Collect(const Object& object, std::vector<Component*>& components) {
  for (const auto& component : object.components_) components.push_back(component.get());
  for (const auto& child : object.children_) Collect(*child, components);
}

Object& World::BeginComponent(Component& component) {
  if (!expecting_) throw std::logic_error("components are made with Object::Add");
  newborns_.push_back({component});
  return *std::exchange(expecting_, nullptr);
}

// Constructors can nest. If A adds B in its constructor, `newborns_` holds A, B; B ends first and
// must wait, and when A ends, `OnCreated` runs for A and then for B.
void World::EndComponent(Component& component) {
  const auto newborn = std::find_if(newborns_.rbegin(), newborns_.rend(),
                                    [&](auto& one) { return one.component.get() == &component; });
  newborn->constructed = true;
  CreateNewborns();
}

void World::Build(Object& object, const Template& fill) {
  ++buildDepth_;
  try {
    fill(object);
  } catch (...) {
    // What was built so far stays, so that one broken feature does not take its whole scene along.
    --buildDepth_;
    CreateNewborns();
    throw;
  }
  // Lowered first, or `CreateNewborns` would return at once.
  --buildDepth_;
  CreateNewborns();
}

// Callbacks wait until the outermost template or constructor has finished.
void World::CreateNewborns() {
  const auto unfinished = [](const Newborn& newborn) { return newborn.component && !newborn.constructed; };
  if (buildDepth_ > 0 || std::ranges::any_of(newborns_, unfinished)) return;
  // The list is emptied before the callbacks, so a component that `OnCreated` adds goes into a
  // fresh list and does not disturb this loop.
  for (const Newborn& newborn : std::exchange(newborns_, {})) {
    Component* component = newborn.component.get();
    if (!component) continue;
    Guard([component] { component->OnCreated(); });
    component->created_ = true;
    component->UpdateLive();
  }
}

void World::DestroyDoomed() {
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    if (Object* object = doomed_[i].get()) DestroyNow(*object);
  }
  doomed_.clear();
}

// The whole subtree hears `OnDestroyed` while its objects still exist, and only then is it cut
// off. The persistent root has no parent and is not in `scenes_`, so it stays allocated here.
void World::DestroyNow(Object& object) {
  object.dying_ = true;
  object.UpdateActive();
  std::vector<Component*> components;
  Collect(object, components);
  for (Component* component : components) Guard([component] { component->OnDestroyed(); });

  if (object.parent_) {
    object.Detach();
  } else if (const auto scene = std::ranges::find(scenes_, &object, &std::unique_ptr<Object>::get);
             scene != scenes_.end()) {
    const std::unique_ptr<Object> ended = std::move(*scene);
    scenes_.erase(scene);
  }
}

void World::DestroyScenes() {
  while (!scenes_.empty()) DestroyNow(*scenes_.back());
  DestroyDoomed();
}

std::shared_ptr<const SceneLoad> World::Request(std::string_view name, std::optional<LoadMode> mode) {
  if (mode && !definitions.contains(name))
    throw std::invalid_argument("there is no scene " + std::string(name));
  requests_.push_back({std::string(name), mode, std::make_shared<SceneLoad>()});
  return requests_.back().load;
}

void World::ChangeScenes(const std::function<bool()>& held) {
  // Loads that a new scene asks for wait a frame, so that its first frame comes before them.
  for (std::size_t due = requests_.size(); due > 0 && !requests_.empty(); --due) {
    requests_.front().load->progress = kReadyProgress;
    const bool single = requests_.front().mode == LoadMode::Single;
    // A held single load stays in front with progress 0.9, and whatever was queued behind it waits
    // too.
    if (single && held()) return;
    const SceneRequest request = std::move(requests_.front());
    requests_.pop_front();
    Guard([&] { Perform(request); });
    *request.load = {.progress = 1, .done = true};
    if (single) return;
  }
}

void World::Perform(const SceneRequest& request) {
  if (!request.mode) {
    if (Object* scene = FindScene(request.name)) DestroyNow(*scene);
    return;
  }
  if (request.mode == LoadMode::Single) {
    // Additions that the old scenes asked for have nothing left to be added to.
    std::erase_if(requests_, [](const SceneRequest& later) {
      // The assignment doubles as the test: an addition or an unload is marked done and erased,
      // while a later single load stays queued with `done` false.
      return later.load->done = later.mode != LoadMode::Single;
    });
    DestroyScenes();
  }
  // The scene is listed, and for a single load made active, before its template runs, so that code
  // in the template can already reach it.
  Object& scene = *scenes_.emplace_back(new Object(request.name, nullptr));
  if (request.mode == LoadMode::Single) activeScene = scene;
  Build(scene, definitions.find(request.name)->second);
}

void World::Quit() {
  // `OnQuit` reaches the live components while everything still exists. The persistent objects go
  // last, so that scene objects can still use them in `OnDestroyed`.
  TellLive(&Component::OnQuit);
  DestroyScenes();
  DestroyNow(*persistent_);
}

void World::Abandon() {
  while (!scenes_.empty()) {
    const std::unique_ptr<Object> last = std::move(scenes_.back());
    scenes_.pop_back();
  }
  persistent_.reset();
}

}  // namespace engine
