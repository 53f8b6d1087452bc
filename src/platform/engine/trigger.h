#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"

namespace engine {

// A volume that notices others. It follows its object's position, scale and heading, and always stays
// upright.
//
//   auto& body = object().Add<CapsuleTrigger>("Enemy", Vec3{0, 1, 0}, 1.0f, 4.6f);
//   body.Watch("SkillTrigger", [this](Trigger& other) { ... }, [this](Trigger& other) { ... });
//
// Contacts are reported after the frame's logic, whatever brought them about: a move, a new size, a switch.
// A volume that is switched off forgets its contacts without a call, and meets them anew when switched on.
// Whoever watches it is told that it left. A destroyed volume is forgotten without a call.
class Trigger : public Component {
 public:
  using Callback = std::function<void(Trigger& other)>;

  ~Trigger() override;

  const std::string& tag() const { return tag_; }
  // Reports the volumes with that tag as they enter and leave. Either callback may be empty.
  void Watch(std::string_view tag, Callback onEnter, Callback onExit = {});

  // Within the object.
  Vec3 center{};

 protected:
  // A box with rounded edges, which covers both capsules and plain boxes.
  struct Volume {
    Vec3 center{};
    Vec3 halfSize{};
    float rounding = 0;
    Vec3 forward{0, 0, 1};
    // No part is farther from the center, seen from above. A volume without any touches nothing.
    float reach = 0;
  };

  Trigger(std::string tag, Vec3 center);
  virtual Volume Measure() const = 0;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Contacts;
  struct Contact {
    Handle<Trigger> other;
    int activation;
  };
  struct Watcher {
    const std::vector<Trigger*>* candidates;
    Callback onEnter, onExit;
    std::vector<Contact> contacts;
  };

  std::string tag_;
  std::vector<Watcher> watchers_;
  Volume volume_;
  // Counts switch-ons and switch-offs, so that off and on within one frame is still a new contact.
  int activation_ = 0;
};

class CapsuleTrigger final : public Trigger {
 public:
  // `height` includes both caps; a capsule no taller than it is wide is a ball.
  CapsuleTrigger(std::string tag, Vec3 center, float radius, float height = 0)
      : Trigger(std::move(tag), center), radius(radius), height(height) {}

  float radius;
  float height;

 private:
  Volume Measure() const override;
};

class BoxTrigger final : public Trigger {
 public:
  BoxTrigger(std::string tag, Vec3 center, Vec3 size) : Trigger(std::move(tag), center), size(size) {}

  Vec3 size;

 private:
  Volume Measure() const override;
};

}  // namespace engine
