#pragma once

#include <functional>

#include "game/combat/fighters/fighter_actor.h"
#include "platform/json/value.h"

namespace game {

// One effect object of a skill, as content/settings/skill_effects.json describes it. It says how the object
// looks and sounds, and nothing of who casts it or whom it hurts.
struct SkillLook {
  explicit SkillLook(const json::Value& entry);

  // The kind of component that strikes for it, or an empty text.
  std::string StrikeKind() const { return strike.IsNull() ? "" : strike["kind"].AsText(); }
  // A number of `strike`.
  float Value(std::string_view name) const { return strike[name].AsFloat(); }
  float Value(std::string_view name, float fallback) const { return strike.Get(name, fallback).AsFloat(); }

  int skill;
  std::string recipe, sound;
  // On the field the object plays its sound itself, rather than the fighter that shows it.
  bool ownSound;
  // Seconds until it goes by itself; 0 leaves that to its skill.
  float time;
  // It stays where it began instead of following the fighter.
  bool detached;
  // Metres in front of the fighter.
  float ahead;
  // The scene values of the component that strikes; null for a mere picture.
  json::Value strike;
};

// Adds the picture of a look below `fighter`, switched off.
engine::Object& AddSkillLook(engine::Object& fighter, const SkillLook& look);

// Adds all the looks of a class. `equip` gives each object what makes it end and strike, and returns the
// sound that the fighter is to play with it.
Effects AddSkillLooks(engine::Object& fighter, PlayerClass playerClass,
                      const std::function<std::string(engine::Object&, const SkillLook&)>& equip);

// What a weapon of the highest grade sets off now and then.
SkillLook WeaponSpecialLook();

}  // namespace game
