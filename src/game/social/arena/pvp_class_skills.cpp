/*
 * Builds a fighter's effect objects from the settings and starts its skills by class.
 * PVPClassSkills::For makes the set for the class, lets PVPEffectBuilder create the objects and
 * register their strikes by name, and notes which areas StopAll must end. A cast then goes through
 * SkillOperate, which hands the skill to its strikes and starts it with a duration, with a
 * cool-down or with a clip. Effect numbers and strike names in the code must match the settings.
 */
#include "game/social/arena/pvp_class_skills.h"

#include <fmt/core.h>

#include "game/combat/effects/effect_controller.h"
#include "game/combat/skills/effects/skill_look.h"
#include "game/combat/skills/skill_manager.h"
#include "game/shell/media/sound_players.h"
#include "game/social/arena/fighter_settings.h"
#include "game/social/arena/pvp_ability.h"
#include "game/social/arena/pvp_controller.h"
#include "game/social/arena/pvp_skill_effects.h"
#include "game/social/arena/pvp_skill_operator.h"
#include "platform/content/content.h"
#include "platform/engine/animator.h"
#include "platform/engine/effect.h"
#include "platform/engine/sound.h"

namespace game {
namespace {

constexpr double kHealthCost = 0.1;

// The names are keys into the settings and stand in the order of the PlayerClass codes; a code
// outside the table throws.
const char* ClassName(PlayerClass playerClass) {
  constexpr std::array<const char*, kMemberCount<PlayerClass>> kNames{"warrior", "assassin", "magician",
                                                                      "hunter"};
  return kNames.at(Code(playerClass));
}

}  // namespace

// Arms the class's effect objects: pictures end by themselves, and the named ones strike.
struct PVPEffectBuilder {
  PVPController& fighter;
  PVPClassSkills& set;
  // The parent of the fighter's object. Detached effects are given it, so that they need not move
  // with the fighter.
  engine::Object* effectSpace;

  // The sound that the fighter plays with the object, if the object has none of its own.
  std::string Arm(engine::Object& object, const SkillLook& look, const json::Value& strikeList) {
    static const std::vector<json::Value> kNone;
    // A null list stands for an effect that is only a picture: it still gets its EffectController
    // and its sound, but no strike.
    const std::vector<json::Value>& strikes = strikeList.IsNull() ? kNone : strikeList.items();
    bool placed = false;
    // One strike of the kind "target" is enough to leave out the EffectController, since
    // PVPTargetSkill is given `effectSpace` itself.
    for (const json::Value& strike : strikes) placed |= strike["kind"].AsText() == "target";
    if (!placed) object.Add<EffectController>(look.time, look.detached ? effectSpace : nullptr);

    bool sounds = false;
    for (const json::Value& strike : strikes) {
      const std::string kind = strike["kind"].AsText();
      const std::string own = look.ownSound ? look.sound : "";
      engine::Component* added = nullptr;
      if (kind == "duration") {
        auto& area = object.Add<PVPDurationSkill>(fighter, strike);
        // An attached area moves with the fighter; a detached one gets no object to follow from
        // here.
        if (!look.detached) area.followTarget = fighter.object();
        added = &area;
      } else if (kind == "homing") {
        added = &object.Add<PVPSkillTrigger>(fighter, strike);
      } else if (kind == "target") {
        added = &object.Add<PVPTargetSkill>(fighter, strike, effectSpace);
      } else if (kind == "hit") {
        added = &object.Add<PVPHitSkill>(fighter, strike, own);
        // Hit and scatter strikes are handed the object's own sound, so no SoundController is
        // added below, which would bring the same sound in twice.
        sounds = true;
      } else if (kind == "scatter") {
        added = &object.Add<PVPScatterSkill>(fighter, strike, own);
        sounds = true;
      }
      // Hand, HandTimed and StopAll find a strike by this name. A name used again replaces the
      // earlier entry, as happens with the weapon specials, which all share one strike setting.
      if (added) set.named_[strike["name"].AsText()] = added;
    }
    if (look.ownSound && !sounds) object.Add<SoundController>(look.sound);
    // Empty when the object brings its own sound, so that Sound stays silent for this effect.
    return look.ownSound ? "" : look.sound;
  }

  void Build() {
    const PlayerClass playerClass = fighter.playerClass;
    const char* name = ClassName(playerClass);
    // The strikes of each effect object, by its index.
    std::map<int, json::Value> strikes;
    // Groups the flat list by effect: two entries with effect 3 become a list of two under 3. An
    // effect without entries reads as null further down, which Arm takes as no strikes.
    for (const json::Value& strike : FighterSettings("effects")[name].items())
      strikes[strike["effect"].AsInt()].Append(strike);

    Effects& effects = fighter.skillEffects.at(Code(playerClass));
    // Replaces whatever the class had before, so the lists filled below start empty and their
    // positions match the indexes in the settings.
    effects = Effects{.name = name};
    const json::Value looks = content::Settings("skill_effects")[name];
    for (int index = 0; index < looks.size(); ++index) {
      // Every index gets a place, even one without a look, or all later effect numbers would
      // shift. The place stays null, and On and Restart pass over it. The two references hold only
      // until the next turn grows the lists.
      engine::Object*& object = effects.attackEffect.emplace_back();
      std::string& sound = effects.attackSound.emplace_back();
      // An index that no skill uses.
      if (looks[index].IsNull()) continue;
      const SkillLook look(looks[index]);
      object = &AddSkillLook(fighter.object(), look);
      sound = Arm(*object, look, strikes[index]);
    }

    // Each line of weapons has the special in its own colour.
    const SkillLook special = WeaponSpecialLook();
    json::Value specialStrike = FighterSettings("weaponSpecial");
    for (const std::string& tint : content::Settings("looks")["weaponTints"].AsTexts()) {
      engine::Object& object = AddSkillLook(fighter.object(), special);
      object.Get<engine::Effect>().tint = engine::Color::Parse(tint);
      Arm(object, special, json::Array({specialStrike}));
      // Added in the order of `weaponTints`, so a position here is the position of its colour
      // there.
      fighter.specialSkillEffects.push_back(&object);
    }
  }
};

namespace {

using enum PlayerClass;

// Most cases pick one of three endings: SoundedTimed for a skill that lasts, Direct for one that
// strikes at once and cools down, Animation for one that runs a clip. Ids without a case of their
// own only run their clip.
class PVPSamuraiSkills final : public PVPClassSkills {
 public:
  explicit PVPSamuraiSkills(PVPController& fighter) : PVPClassSkills(fighter) {}

  void SkillOperate(PVPSKill& skill) override {
    switch (skill.info.id) {
      case 4:
        return SoundedTimed(skill, 9);
      case 10:
        return SoundedTimed(skill, 10);
      case 22:
        return SoundedTimed(skill, 12);
      case 16: {
        // The skill is paid for with a tenth of the health left, not of the maximum: at 1000 it
        // takes 100, at 500 it takes 50. The cost is below the health left, so HP_Consume does not
        // refuse it.
        PVPAbility& ability = userController.ability;
        ability.HP_Consume(
            engine::Saturate<std::int64_t>(static_cast<double>(ability.currentHp) * kHealthCost));
        return SoundedTimed(skill, 11);
      }
      case 12:
        // Names are only keys and need not carry the skill's id: skill 12 arms `skill_23_Trigger`,
        // and skill 23 arms `skill_12_Trigger`.
        HandTimed("skill_23_Trigger", skill);
        return SoundedTimed(skill, 7);
      case 23:
        HandTimed("skill_12_Trigger", skill);
        // Restart in place of the On that SoundedTimed would use, which is why sound and duration
        // are started separately here.
        Restart(3);
        Sound(3);
        return skill.DurationStart();
      case 24:
        Hand("skill_24_scatter", skill);
        return Direct(skill, 8);
      case 27:
        Hand("skill_27_Trigger", skill);
        return Direct(skill, 14);
      case 18:
        // While this is set, TakeDamage shows a text and takes no health.
        userController.ability.invincibility = true;
        return Animation(skill);
      default:
        return Animation(skill);
    }
  }
};

class PVPRougueSkills final : public PVPClassSkills {
 public:
  explicit PVPRougueSkills(PVPController& fighter) : PVPClassSkills(fighter) {}

  void SkillOperate(PVPSKill& skill) override {
    switch (skill.info.id) {
      case 4:
        return SoundedTimed(skill, 19);
      case 10:
        return SoundedTimed(skill, 20);
      case 16:
        return SoundedTimed(skill, 21);
      case 22:
        return SoundedTimed(skill, 22);
      case 18:
        // The area gets its skill and length before the effect and the duration start, so it does
        // not run with the values of an earlier cast.
        HandTimed("skill_18_Trigger", skill);
        userController.Skill_Effect(2);
        return skill.DurationStart();
      case 17:
        userController.ability.invincibility = true;
        return Animation(skill);
      default:
        return Animation(skill);
    }
  }
};

// Its lasting skills go through Timed, so no sound is played from here for them. Several skills
// hand themselves to more than one strike before they start.
class PVPMagicianSkills final : public PVPClassSkills {
 public:
  explicit PVPMagicianSkills(PVPController& fighter) : PVPClassSkills(fighter) {}

  void SkillOperate(PVPSKill& skill) override {
    switch (skill.info.id) {
      case 4:
        return Timed(skill, 8);
      case 10:
        return Timed(skill, 9);
      case 16:
        return Timed(skill, 10);
      case 22:
        return Timed(skill, 11);
      case 27:
        // Cleared by hand, as in Direct, but the skill then runs for a duration instead of going
        // straight to its cool-down.
        skill.available = false;
        Hand("skill_27_Trigger", skill);
        Restart(12);
        return skill.DurationStart();
      case 5:
        Hand("skill_5_Trigger", skill);
        return Animation(skill);
      case 6:
        Hand("skill_6_Trigger", skill);
        return Animation(skill);
      case 11:
        Hand("skill_11_Trigger", skill);
        Hand("skill_11_scatter", skill);
        return Direct(skill, 2);
      case 17:
        // Skill 17 arms `skill_23_scatter`, while skill 23 below uses a strike of another name, so
        // the two don't overwrite each other's skill.
        Hand("skill_23_scatter", skill);
        return Direct(skill, 4);
      case 23:
        // Only the closing blast strikes. The drifting area of the same picture is handed no skill, and so
        // strikes nothing.
        Hand("skill_23_scatter_test", skill);
        return Direct(skill, 6);
      default:
        // Every id without a case of its own comes here, so both scatters carry whichever of those
        // skills was cast last.
        Hand("skill_24_scatter_1", skill);
        Hand("skill_24_scatter_2", skill);
        return Animation(skill);
    }
  }
};

class PVPHunterSkills final : public PVPClassSkills {
 public:
  explicit PVPHunterSkills(PVPController& fighter) : PVPClassSkills(fighter) {}

  void SkillOperate(PVPSKill& skill) override {
    // The id is also used to build strike names: 12 gives `skill_12_Trigger` and
    // `skill_12_scatter`. An id added to these groups needs strikes of those names in the
    // settings, or Hand throws.
    const int id = skill.info.id;
    switch (id) {
      case 4:
        return Timed(skill, 15);
      case 10:
        return Timed(skill, 16);
      case 16:
        return Timed(skill, 17);
      case 22:
        return Timed(skill, 18);
      case 5:
      case 11:
      case 6:
        Hand(fmt::format("skill_{}_Trigger", id), skill);
        return Animation(skill);
      case 12:
      case 17:
      case 23:
        Hand(fmt::format("skill_{}_Trigger", id), skill);
        Hand(fmt::format("skill_{}_scatter", id), skill);
        return Animation(skill);
      case 18:
        Hand("skill_18_scatter", skill);
        return Animation(skill);
      case 27:
        Hand("skill_27_Trigger", skill);
        return Direct(skill, 19);
      default:
        return Animation(skill);
    }
  }
};

// The areas that may outlast the cast, by class.
const std::array<std::vector<std::string>, kMemberCount<PlayerClass>> kLasting{{
    {"skill_12_Trigger", "skill_23_Trigger"},
    {"skill_18_Trigger"},
    {"skill_5_Trigger", "skill_6_Trigger", "skill_11_Trigger", "skill_23_Trigger"},
    {"skill_5_Trigger", "skill_11_Trigger", "skill_12_Trigger", "skill_17_Trigger", "skill_23_Trigger"},
}};

std::unique_ptr<PVPClassSkills> Make(PVPController& fighter) {
  switch (fighter.playerClass) {
    case 전사:
      return std::make_unique<PVPSamuraiSkills>(fighter);
    case 암살자:
      return std::make_unique<PVPRougueSkills>(fighter);
    case 마법사:
      return std::make_unique<PVPMagicianSkills>(fighter);
    // A class that is none of the three above gets the hunter's set.
    default:
      return std::make_unique<PVPHunterSkills>(fighter);
  }
}

}  // namespace

std::unique_ptr<PVPClassSkills> PVPClassSkills::For(PVPController& fighter) {
  std::unique_ptr<PVPClassSkills> set = Make(fighter);
  engine::Object* effectSpace = fighter.object().parent();
  // Build writes into the set's `named_`, so the set has to exist first, and no skill may be cast
  // before this is done.
  PVPEffectBuilder{fighter, *set, effectSpace}.Build();
  set->lasting_ = kLasting.at(Code(fighter.playerClass));
  return set;
}

void PVPClassSkills::StopAll() {
  for (const std::string& name : lasting_) {
    // Each name in `lasting_` must have been registered by Build, since `at` throws on an unknown
    // one.
    engine::Component* area = named_.at(name);
    // The table holds plain components, so the cast finds out which kind of area it is. A strike
    // of neither kind is left alone.
    if (auto* lasting = dynamic_cast<PVPDurationSkill*>(area)) lasting->ImmediatelyShutdown();
    if (auto* dropped = dynamic_cast<PVPTargetSkill*>(area)) dropped->ImmediatelyShutdown();
  }
}

void PVPClassSkills::On(int index) const {
  engine::Object* effect =
      userController.skillEffects.at(Code(userController.playerClass)).attackEffect.at(index);
  // An index without a look has no object and does nothing; one past the end of the list has
  // already thrown.
  if (effect) effect->SetActive(true);
}

void PVPClassSkills::Restart(int index) const {
  engine::Object* effect =
      userController.skillEffects.at(Code(userController.playerClass)).attackEffect.at(index);
  if (effect) effect->Restart();
}

void PVPClassSkills::Sound(int index) const {
  const Effects& effects = userController.skillEffects.at(Code(userController.playerClass));
  // Played through the skill operator's source, and only for effects that have no sound of their
  // own.
  if (const std::string& sound = effects.attackSound.at(index); !sound.empty())
    userController.skillOperator.buffAudioSource.Play(sound);
}

// Blocks the skill and the whole operator while the clip is being run, and records the skill so
// that the clip can be traced back to it. Neither the duration nor the cool-down is started here.
void PVPClassSkills::Animation(PVPSKill& skill) const {
  if (skill.on_GO) skill.on_GO->Show();
  userController.ability.currentSkill = &skill;
  skill.available = false;
  userController.skillOperator.available = false;
  // The number is set before the flag, so that an animator reacting to `Skill_on` already finds
  // the right motion.
  userController.anim.SetInteger("Skill_num", skill.info.motionCode);
  userController.anim.SetBool("Skill_on", true);
}

// No clip runs, so only this skill is blocked. The operator stays available and the cool-down
// begins at once.
void PVPClassSkills::Direct(PVPSKill& skill, int effect) const {
  skill.available = false;
  Restart(effect);
  skill.CooltimeStart();
}

void PVPClassSkills::HandTimed(std::string_view name, PVPSKill& skill) const {
  auto& area = Named<PVPDurationSkill>(name);
  // The length comes from the skill's level at this cast, so it has to be written again each time.
  area.time_ = SkillManager::GetDurationValue(skill.info, skill.level).value_Float;
  area.skill = &skill;
}

// Gives a strike the skill on whose behalf it hits. Four kinds keep such a pointer under two
// different names, hence a cast for each. Must come before the effect starts, and throws when the
// name is not registered.
void PVPClassSkills::Hand(std::string_view name, PVPSKill& skill) const {
  engine::Component* effect = named_.at(std::string(name));
  if (auto* lasting = dynamic_cast<PVPDurationSkill*>(effect)) lasting->skill = &skill;
  if (auto* dropped = dynamic_cast<PVPTargetSkill*>(effect)) dropped->skill = &skill;
  if (auto* hit = dynamic_cast<PVPHitSkill*>(effect)) hit->currentSkill = &skill;
  if (auto* blast = dynamic_cast<PVPScatterSkill*>(effect)) blast->currentSkill = &skill;
}

void PVPClassSkills::Timed(PVPSKill& skill, int effect) const {
  // The effect is switched on before the duration begins to count.
  On(effect);
  skill.DurationStart();
}

void PVPClassSkills::SoundedTimed(PVPSKill& skill, int effect) const {
  On(effect);
  Sound(effect);
  skill.DurationStart();
}

}  // namespace game
