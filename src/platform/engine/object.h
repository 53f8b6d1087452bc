#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/app.h"
#include "platform/engine/owner.h"

namespace engine {

class Object;

// Fills a fresh object with children and components. A scene is one, and so is anything made many times over,
// such as an enemy: every run of it wires the references of its own copy. No callback runs before it has
// returned.
using Template = std::function<void(Object&)>;

// A piece of behaviour on an object, made with `Object::Add`. Its constructor may already use `object()`, and
// any manager that was added before it; everything else in its scene exists by `OnCreated`.
class Component : public Owner {
 public:
  Object& object() const { return *object_; }
  // Enabled, on an object that is switched on along with all its ancestors.
  bool live() const { return live_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

 protected:
  Component();

  // Once, also when the object is switched off.
  virtual void OnCreated() {}
  // Each time it becomes live, or stops being so.
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  // Once, at the start of the first frame in which it is live.
  virtual void OnFirstFrame() {}
  // Each frame while live, in the order of first frames. The late call follows all tweens and routines. A
  // component that does not override these leaves the frame lists, so it costs nothing.
  virtual void OnFrame() { wantsFrame_ = false; }
  virtual void OnLateFrame() { wantsLateFrame_ = false; }
  virtual void OnDestroyed() {}
  // For live components.
  virtual void OnPaused() {}
  virtual void OnResumed() {}
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class World;
  void UpdateLive();

  Object* object_;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool wantsFrame_ = true;
  bool wantsLateFrame_ = true;
};

// A component of which the loaded scenes hold one, reached as `T::instance()`.
template <class T>
class Manager : public Component {
 public:
  // Null when the loaded scenes hold none.
  static T* find() { return static_cast<T*>(static_cast<Manager*>(Slot())); }
  // Throws when the loaded scenes hold none.
  static T& instance() {
    if (T* found = find()) return *found;
    ThrowMissing(typeid(T));
  }

 protected:
  Manager() { Slot() = this; }
  ~Manager() override {
    if (Slot() == this) Slot() = nullptr;
  }

 private:
  static void*& Slot() { return App::Current().Slot(TypeIndex<Manager>()); }
};

// A node of a scene: a place in space, an on/off switch, components and children.
class Object final : public Owner {
 public:
  ~Object() override;

  std::string name;
  std::string tag;
  // The placement within the parent.
  Vec3 localPosition{};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1};

  // The placement in the world.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 scale() const;
  Vec3 forward() const { return rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  Vec3 ToWorld(Vec3 local) const;
  Vec3 ToLocal(Vec3 world) const;

  // Its own switch, and whether that and the switches of all ancestors are on.
  bool active() const { return active_; }
  bool activeInScene() const { return activeInScene_; }
  // Switching off stops the routines of everything at and below this object.
  void SetActive(bool active);
  // Off, then on: starts an effect anew.
  void Restart();

  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  Object& AddChild(std::string name);
  Object& Instantiate(std::string name, const Template& fill);
  // The first object of that name at any depth below this one, or null.
  Object* FindChild(std::string_view name) const;
  void SetParent(Object& parent, bool keepWorldPlacement = true);
  // Destroys it, with all below it, at the end of the frame.
  void Destroy();

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    ExpectComponent();
    return static_cast<T&>(Adopt(new T(std::forward<Arguments>(arguments)...)));
  }
  // A new child that carries one `T`.
  template <class T, class... Arguments>
  T& AddChildWith(std::string name, Arguments&&... arguments) {
    return AddChild(std::move(name)).Add<T>(std::forward<Arguments>(arguments)...);
  }
  // Its first component of that type, or null.
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // The same, but throws when there is none.
  template <class T>
  T& Get() const {
    if (T* found = Find<T>()) return *found;
    ThrowMissing(typeid(T));
  }

 private:
  friend class World;
  Object(std::string name, Object* parent);
  void ExpectComponent();
  Component& Adopt(Component* component);
  std::unique_ptr<Object> Detach();
  void UpdateActive();
  void MarkActive(std::vector<Component*>& affected);

  Object* parent_;
  bool active_ = true;
  bool activeInScene_ = true;
  bool dying_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
};

}  // namespace engine
