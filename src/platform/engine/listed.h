#pragma once

#include <map>

#include "platform/engine/object.h"

namespace engine {

// A component of a kind whose live members can be listed, which is how the view finds what to draw.
template <class T>
class Listed : public Component {
 public:
  // In the order in which they became live.
  static const std::vector<Handle<T>>& AllLive() { return Use<List>().members; }

 protected:
  void OnEnabled() override { Use<List>().members.push_back(static_cast<T*>(this)); }
  void OnDisabled() override { std::erase(Use<List>().members, static_cast<T*>(this)); }

 private:
  struct List {
    std::vector<Handle<T>> members;
  };
};

// The `T` of that name, which `T::Load` reads once for each App.
template <class T>
const T& Loaded(std::string_view name) {
  struct Shelf {
    std::map<std::string, T, std::less<>> items;
  };
  auto& items = Use<Shelf>().items;
  const auto found = items.find(name);
  return found != items.end() ? found->second : items.emplace(name, T::Load(name)).first->second;
}

// The nearest `T` on `object` or above it, or null.
template <class T>
T* FindAtOrAbove(const Object* object) {
  for (; object; object = object->parent()) {
    if (T* found = object->Find<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
