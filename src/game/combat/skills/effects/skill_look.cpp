/*
 * Reads the effect settings and turns them into effect objects below a fighter. `AddSkillLooks`
 * goes through the entries of a class, makes a `SkillLook` and its picture from each, and leaves
 * the behaviour to the caller's `equip`, so the field and the preview can share the pictures.
 */
#include "game/combat/skills/effects/skill_look.h"

#include "platform/content/content.h"
#include "platform/engine/effect.h"

namespace game {
namespace {

// In the order of the `PlayerClass` codes. Each name is also the key of its class in the settings.
constexpr std::array<const char*, kMemberCount<PlayerClass>> kClassNames{"warrior", "assassin", "magician",
                                                                         "hunter"};

struct Settings {
  const json::Value all = content::Settings("skill_effects");
};

}  // namespace

SkillLook::SkillLook(const json::Value& entry)
    : skill(entry.Get("skill", 0).AsInt()),
      recipe(entry["recipe"].AsText()),
      sound(entry.Get("sound", "").AsText()),
      ownSound(entry.Get("ownSound", false).AsBool()),
      time(entry.Get("time", 0).AsFloat()),
      detached(entry.Get("detached", false).AsBool()),
      ahead(entry.Get("ahead", 0).AsFloat()),
      strike(entry.Get("strike", {})) {}

engine::Object& AddSkillLook(engine::Object& fighter, const SkillLook& look) {
  return engine::AddEffect(fighter, look.recipe, engine::kForward * look.ahead);
}

Effects AddSkillLooks(engine::Object& fighter, PlayerClass playerClass,
                      const std::function<std::string(engine::Object&, const SkillLook&)>& equip) {
  Effects effects{.name = kClassNames.at(Code(playerClass))};
  for (const json::Value& entry : engine::Use<Settings>().all[effects.name].items()) {
    // Both lists grow even for a null entry, which keeps the places aligned: with A, null, B, the
    // last stays at 2.
    engine::Object*& object = effects.attackEffect.emplace_back();
    std::string& sound = effects.attackSound.emplace_back();
    // An index that no skill uses.
    if (entry.IsNull()) continue;
    // Lives only for this turn of the loop, so `equip` must copy whatever its components keep.
    const SkillLook look(entry);
    object = &AddSkillLook(fighter, look);
    sound = equip(*object, look);
  }
  return effects;
}

SkillLook WeaponSpecialLook() { return SkillLook(engine::Use<Settings>().all["weaponSpecial"]); }

}  // namespace game
