/*
 * Builds the hero's effect objects and gives them the components that make them end, strike and
 * sound. `Arm` chooses these by the kind of strike in the look; `GiveSkillEffects` runs it on the
 * looks of the hero's class, and then on one weapon special for each tint.
 */
#include "game/combat/skills/effects/field_effects.h"

#include "game/combat/effects/effect_controller.h"
#include "game/combat/player/hero_controller.h"
#include "game/combat/skills/effects/hit_skill.h"
#include "game/combat/skills/effects/lasting_skills.h"
#include "game/combat/skills/effects/scatter_skill.h"
#include "game/combat/skills/effects/skill_look.h"
#include "game/combat/skills/effects/target_skill.h"
#include "game/shell/media/sound_players.h"
#include "platform/content/content.h"
#include "platform/engine/effect.h"

namespace game {
namespace {

std::string Arm(engine::Object& object, const SkillLook& look, engine::Object& effectSpace) {
  const std::string kind = look.StrikeKind();
  if (kind == "target") {
    object.Add<TargetSkill>(look, &effectSpace);
  } else {
    // Must come before the duration and homing components, whose constructor fetches the
    // `EffectController` from the object. A target area gets none, because it switches itself off.
    object.Add<EffectController>(look.time, look.detached ? &effectSpace : nullptr);
  }
  if (kind == "duration") object.Add<DurationSkill>(look).followTarget = object.parent();
  if (kind == "homing") object.Add<SkillTrigger>(look);

  // These two have sound sources of their own.
  if (kind == "scatter") {
    object.Add<ScatterSkill>(look);
  } else if (kind == "hit") {
    object.Add<HitSkill>(look);
  } else if (look.ownSound) {
    object.Add<SoundController>(look.sound);
  }
  return look.ownSound ? "" : look.sound;
}

}  // namespace

void GiveSkillEffects(HeroController& hero, engine::Object& effectSpace) {
  hero.skillEffects.at(Code(hero.playerClass)) = AddSkillLooks(
      hero.object(), hero.playerClass, [&effectSpace](engine::Object& object, const SkillLook& look) {
        return Arm(object, look, effectSpace);
      });

  // Each line of weapons has the special in its own colour.
  const SkillLook special = WeaponSpecialLook();
  for (const std::string& tint : content::Settings("looks")["weaponTints"].AsTexts()) {
    // Each tint needs an object of its own, since the colour is set on the object's effect. They
    // are appended in the order of the settings.
    engine::Object& object = AddSkillLook(hero.object(), special);
    object.Get<engine::Effect>().tint = engine::Color::Parse(tint);
    Arm(object, special, effectSpace);
    hero.specialSkillEffects.push_back(&object);
  }
}

}  // namespace game
