#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/tables/enums.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace game {

class PVPController;
class PVPSKill;

// What each skill id of one class does in a fight, and the named effect objects that carry it out. The
// objects are the class's skill effects, with the strikes that content/settings/fighters.json gives them.
class PVPClassSkills {
 public:
  // Gives the fighter the effect objects of its class and of the weapon specials, and returns its set.
  static std::unique_ptr<PVPClassSkills> For(PVPController& fighter);
  virtual ~PVPClassSkills() = default;

  virtual void SkillOperate(PVPSKill& skill) = 0;
  // Shuts down the areas that may still be running.
  void StopAll();

  template <class T>
  T& Named(std::string_view name) const {
    return dynamic_cast<T&>(*named_.at(std::string(name)));
  }
  bool Has(std::string_view name) const { return named_.contains(std::string(name)); }

 protected:
  explicit PVPClassSkills(PVPController& fighter) : userController(fighter) {}

  // Effect object `index` of the class; switched on, or off and on again.
  void On(int index) const;
  void Restart(int index) const;
  // The class's skill sound `index`, on the buff source.
  void Sound(int index) const;
  void Animation(PVPSKill& skill) const;
  // At once, and then the cool-down.
  void Direct(PVPSKill& skill, int effect) const;
  // A lasting area that lives as long as the skill's duration.
  void HandTimed(std::string_view name, PVPSKill& skill) const;
  void Hand(std::string_view name, PVPSKill& skill) const;
  // Effect `effect` for the skill's duration, with the class's sound of that index or without one.
  void Timed(PVPSKill& skill, int effect) const;
  void SoundedTimed(PVPSKill& skill, int effect) const;

  PVPController& userController;

 private:
  friend struct PVPEffectBuilder;
  std::map<std::string, engine::Component*> named_;
  // Those that `StopAll` shuts down.
  std::vector<std::string> lasting_;
};

}  // namespace game
