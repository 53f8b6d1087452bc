/*
 * Ties a recipe to an object and stamps each start with the game time and a run number, from which
 * a picture can be worked out.
 */
#include "platform/engine/effect.h"

#include <fmt/core.h>

#include "platform/content/content.h"
#include "platform/engine/scenes.h"

namespace engine {
namespace {

struct RunCounter {
  unsigned runs = 0;
};

}  // namespace

Effect::Effect(std::string_view recipe) : recipe_(recipe) {
  if (!Exists(recipe)) throw std::invalid_argument("there is no effect " + recipe_);
}

bool Effect::Exists(std::string_view recipe) {
  return content::Exists(fmt::format("effects/{}.json", recipe));
}

void Effect::OnEnabled() {
  Listed::OnEnabled();
  startTime_ = GameTime();
  // The counter is shared by the whole App and unsigned, so it wraps instead of overflowing; the
  // first start gets 1.
  run_ = static_cast<int>(++Use<RunCounter>().runs);
}

Object& AddEffect(Object& parent, std::string_view recipe, Vec3 localPosition) {
  Object& child = parent.AddChild(std::string(recipe));
  // Switched off before the component is added, so that adding it does not start the effect.
  child.SetActive(false);
  child.localPosition = localPosition;
  child.Add<Effect>(recipe);
  return child;
}

Effect& PlayEffect(std::string_view recipe, Vec3 position, float seconds) {
  // Without an active scene the effect hangs under the persistent root.
  Object& object = AddEffect(ActiveScene() ? *ActiveScene() : PersistentRoot(), recipe, position);
  object.SetActive(true);
  object.After(seconds, [&object] { object.Destroy(); });
  return object.Get<Effect>();
}

}  // namespace engine
