/*
 * Keeps the tree of objects: who owns whom, where things are, and which components are live. A
 * change of a switch or a parent goes through UpdateActive, which first marks the tree and then
 * lets each affected component compare its old and new state. Components are made between
 * ExpectComponent and Adopt, so that their constructors can already ask the world for their
 * object.
 */
#include "platform/engine/object.h"

#include <algorithm>

#include "platform/engine/world.h"

namespace engine {
namespace {

World& TheWorld() { return App::Current().world(); }

}  // namespace

Component::Component() : object_(&TheWorld().BeginComponent(*this)) {}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateLive();
}

void Component::UpdateLive() {
  const bool live = created_ && enabled_ && object_->activeInScene();
  // Only a real change gets a callback: disabling a component of an object that is already off
  // does nothing more. The new state is stored first, so a callback that leads back here sees it.
  if (live == std::exchange(live_, live)) return;
  if (live && !started_) TheWorld().AwaitFirstFrame(*this);
  Guard([&] { live ? OnEnabled() : OnDisabled(); });
}

Object::Object(std::string name, Object* parent)
    : name(std::move(name)), parent_(parent), activeInScene_(!parent || parent->activeInScene_) {}

// Later things lean on earlier ones, so they go first.
Object::~Object() {
  while (!children_.empty()) children_.back()->Detach();
  // Each component leaves the list before it is destroyed, so its destructor can no longer find it
  // there.
  while (!components_.empty()) {
    const std::unique_ptr<Component> last = std::move(components_.back());
    components_.pop_back();
  }
}

// Scene roots stay at the origin, which spares most objects any arithmetic.
Vec3 Object::position() const {
  return parent_ && parent_->parent_ ? parent_->ToWorld(localPosition) : localPosition;
}
Quat Object::rotation() const {
  return parent_ && parent_->parent_ ? parent_->rotation() * localRotation : localRotation;
}
Vec3 Object::scale() const { return parent_ ? parent_->scale() * localScale : localScale; }

void Object::SetPosition(Vec3 position) { localPosition = parent_ ? parent_->ToLocal(position) : position; }

void Object::SetRotation(Quat rotation) {
  // The conjugate undoes a rotation of unit length.
  localRotation = parent_ && parent_->parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation;
}

Vec3 Object::ToWorld(Vec3 local) const {
  return parent_ ? parent_->ToWorld(localPosition + localRotation * (localScale * local)) : local;
}

// Undoes ToWorld step by step in reverse, so no part of the scale may be zero. With position 10,
// scale 2 and no rotation, local 3 becomes world 16, and (16 - 10) / 2 is 3 again.
Vec3 Object::ToLocal(Vec3 world) const {
  return parent_ ? glm::conjugate(localRotation) * (parent_->ToLocal(world) - localPosition) / localScale
                 : world;
}

void Object::SetActive(bool active) {
  active_ = active;
  UpdateActive();
}

void Object::Restart() {
  SetActive(false);
  SetActive(true);
}

// The whole tree is marked before any callback runs, so that callbacks see it settled and may change it
// again.
void Object::UpdateActive() {
  std::vector<Component*> affected;
  MarkActive(affected);
  // Each looks at the state as it is at its turn, so if an earlier callback has switched the
  // object back, the later ones are not told of a change that no longer holds.
  for (Component* component : affected) component->UpdateLive();
}

void Object::MarkActive(std::vector<Component*>& affected) {
  const bool on = active_ && !dying_ && (!parent_ || parent_->activeInScene_);
  // What lies below depends on this object only through this flag, so an unchanged one spares the
  // whole branch.
  if (on == std::exchange(activeInScene_, on)) return;
  if (!on) StopRoutines();
  for (const auto& component : components_) {
    if (!on) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->MarkActive(affected);
}

Object& Object::AddChild(std::string name) {
  return *children_.emplace_back(new Object(std::move(name), this));
}

Object& Object::Instantiate(std::string name, const Template& fill) {
  Object& child = AddChild(std::move(name));
  TheWorld().Build(child, fill);
  return child;
}

Object* Object::FindChild(std::string_view name) const {
  // Goes depth first: a match deep below the first child wins over the second child itself.
  for (const auto& child : children_) {
    if (child->name == name) return child.get();
    if (Object* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

void Object::SetParent(Object& parent, bool keepWorldPlacement) {
  if (!parent_) throw std::logic_error("the scene " + name + " cannot have a parent");
  // Both checks come before any change, so a throw leaves the tree as it was. The walk starts at
  // the new parent, which rules out the object itself too.
  for (const Object* above = &parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(name + " cannot be put below itself");
  }
  // Read while the old parent still applies.
  const Vec3 oldPosition = position();
  const Quat oldRotation = rotation();
  const Vec3 oldScale = scale();
  parent.children_.push_back(Detach());
  parent_ = &parent;
  if (keepWorldPlacement) {
    SetPosition(oldPosition);
    SetRotation(oldRotation);
    localScale = oldScale / parent.scale();
  }
  UpdateActive();
}

std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent_->children_;
  // Searches from the back, because the destructor removes the last child first and so finds it at
  // once.
  const auto place =
      std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& one) { return one.get() == this; });
  std::unique_ptr<Object> self = std::move(*place);
  // The base of a reverse iterator lies one past its element, so the next one's base is the
  // element itself.
  siblings.erase(std::next(place).base());
  return self;
}

void Object::Destroy() { TheWorld().Doom(*this); }

void Object::ExpectComponent() { TheWorld().ExpectComponentOn(*this); }

Component& Object::Adopt(Component* component) {
  components_.emplace_back(component);
  TheWorld().EndComponent(*component);
  return *component;
}

}  // namespace engine
