/*
 * Detects overlaps between upright volumes and tells their watchers who entered and left. Live
 * volumes are listed as a whole and by tag, and a watcher keeps a pointer to the list of its tag.
 * After the logic of a frame all volumes are measured, then compared with the contacts known so
 * far, and the resulting reports are delivered last. Activation numbers tell a contact or report
 * from an earlier switch-on apart from a current one.
 */
#include "platform/engine/trigger.h"

#include <algorithm>
#include <map>

namespace engine {

// Finds and reports the contacts of all live volumes. Only pairs that somebody watches are tested.
class Contacts final : public Service {
 public:
  // Creates an empty list for a new tag, so a tag can be watched before any volume carries it. Map
  // entries do not move, which keeps the pointers held by watchers valid as tags are added.
  std::vector<Trigger*>& Tagged(std::string_view tag) { return byTag_[std::string(tag)]; }

  void Add(Trigger& trigger) {
    live_.push_back(&trigger);
    Tagged(trigger.tag()).push_back(&trigger);
  }

  void Remove(Trigger& trigger) {
    if (std::erase(live_, &trigger) > 0) std::erase(Tagged(trigger.tag()), &trigger);
  }

  void AfterLogic() override {
    // All volumes are measured before the first comparison, so that every pair is judged by the
    // same moment.
    for (Trigger* trigger : live_) trigger->volume_ = trigger->Measure();
    for (Trigger* trigger : live_) {
      for (Trigger::Watcher& watcher : trigger->watchers_) Compare(*trigger, watcher);
    }
    // Only now, because callbacks move, switch and make volumes.
    for (const Report& report : std::exchange(reports_, {})) {
      // An earlier callback may have switched the watcher off, or off and on again; its older
      // reports are then dropped.
      const bool stillWatching = report.watcher && report.watcher->activation_ == report.activation;
      if (stillWatching && report.other) Guard([&] { report.callback(*report.other); });
    }
  }

 private:
  using Volume = Trigger::Volume;
  struct Report {
    Handle<Trigger> watcher;
    int activation;
    Handle<Trigger> other;
    Trigger::Callback callback;
  };

  void Compare(Trigger& trigger, Trigger::Watcher& watcher) {
    const auto report = [&](Trigger& other, const Trigger::Callback& callback) {
      if (callback) reports_.push_back({trigger, trigger.activation_, other, callback});
    };
    std::erase_if(watcher.contacts, [&](const Trigger::Contact& contact) {
      Trigger* other = contact.other.get();
      if (!other) return true;
      // If the other went off and on since, its number has grown by 2: the old contact is reported
      // as an exit here, and the loop below reports a fresh enter.
      if (other->activation_ == contact.activation && Touch(trigger.volume_, other->volume_)) return false;
      report(*other, watcher.onExit);
      return true;
    });
    for (Trigger* other : *watcher.candidates) {
      if (other == &trigger || !Touch(trigger.volume_, other->volume_)) continue;
      if (std::ranges::any_of(watcher.contacts, [&](auto& known) { return known.other == other; })) continue;
      watcher.contacts.push_back({other, other->activation_});
      report(*other, watcher.onEnter);
    }
  }

  static bool Touch(const Volume& a, const Volume& b) {
    const Vec3 offset = b.center - a.center;
    const float reach = a.reach + b.reach;
    // Cheap test of circles seen from above: reaches of 1 and 2 go on to the exact test only while
    // the centers are at most 3 apart.
    if (offset.x * offset.x + offset.z * offset.z > reach * reach || a.reach <= 0 || b.reach <= 0)
      return false;

    const float gapY = std::max(0.0f, std::abs(offset.y) - a.halfSize.y - b.halfSize.y);
    const float rounding = a.rounding + b.rounding;
    // Two boxes touch unless their heights are apart or a side direction of either one separates
    // them.
    if (rounding == 0) return gapY == 0 && !BesideBox(a, b) && !BesideBox(b, a);

    // Seen from above a capsule's core is a point, and the other's core a point or a rectangle.
    const Volume& frame = a.rounding == 0 ? a : b;
    // Measured along the axes of the box, if there is one. With a half width of 2, a capsule of
    // radius 1 that is 2.5 to the side leaves a gap of 0.5 and touches; at 3.5 the gap is 1.5 and
    // it does not.
    const float gapX = std::max(0.0f, std::abs(glm::dot(offset, RightOf(frame))) - frame.halfSize.x);
    const float gapZ = std::max(0.0f, std::abs(glm::dot(offset, frame.forward)) - frame.halfSize.z);
    return SquaredLength({gapX, gapY, gapZ}) <= rounding * rounding;
  }

  // Whether `other` lies wholly beyond one of the four sides of `box`.
  static bool BesideBox(const Volume& box, const Volume& other) {
    const auto beyond = [&](Vec3 axis, float half) {
      // Half the width of `other` as seen along the axis: a square with half sides of 1, turned by
      // 45 degrees, spreads about 1.41.
      const float spread = other.halfSize.x * std::abs(glm::dot(axis, RightOf(other))) +
                           other.halfSize.z * std::abs(glm::dot(axis, other.forward));
      return std::abs(glm::dot(other.center - box.center, axis)) > half + spread;
    };
    return beyond(RightOf(box), box.halfSize.x) || beyond(box.forward, box.halfSize.z);
  }

  // A quarter turn of the heading: forward {0, 0, 1} gives {1, 0, 0}.
  static Vec3 RightOf(const Volume& volume) { return {volume.forward.z, 0, -volume.forward.x}; }

  std::vector<Trigger*> live_;
  std::map<std::string, std::vector<Trigger*>> byTag_;
  std::vector<Report> reports_;
};

Trigger::Trigger(std::string tag, Vec3 center) : center(center), tag_(std::move(tag)) {}

Trigger::~Trigger() {
  if (live()) Use<Contacts>().Remove(*this);
}

void Trigger::Watch(std::string_view tag, Callback onEnter, Callback onExit) {
  watchers_.push_back({&Use<Contacts>().Tagged(tag), std::move(onEnter), std::move(onExit)});
}

void Trigger::OnEnabled() {
  ++activation_;
  Use<Contacts>().Add(*this);
}

void Trigger::OnDisabled() {
  // Makes the contacts that others hold with this volume out of date, so their next comparison
  // reports an exit.
  ++activation_;
  Use<Contacts>().Remove(*this);
  for (Watcher& watcher : watchers_) watcher.contacts.clear();
}

Trigger::Volume CapsuleTrigger::Measure() const {
  const Vec3 scale = glm::abs(object().scale());
  const float rounding = radius * std::max(scale.x, scale.z);
  // The half height is that of the core without the caps: radius 1 and height 4.6 at scale 1 give
  // 1.3. It is 0 for a ball.
  return {.center = object().ToWorld(center),
          .halfSize = {0, std::max(0.0f, height * scale.y / 2 - rounding), 0},
          .rounding = rounding,
          .reach = rounding};
}

Trigger::Volume BoxTrigger::Measure() const {
  const Vec3 halfSize = glm::abs(size * object().scale()) / 2.0f;
  // Flattened to keep the box upright; an object that faces straight up or down has no heading
  // left and gets `kForward`.
  const Vec3 heading = Normalized(Flat(object().forward()));
  return {.center = object().ToWorld(center),
          .halfSize = halfSize,
          .forward = heading == Vec3{} ? kForward : heading,
          .reach = glm::length(Flat(halfSize))};
}

}  // namespace engine
