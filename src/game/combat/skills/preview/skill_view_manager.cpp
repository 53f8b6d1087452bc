/*
 * Furnishes and runs the stage on which the skill book shows a skill. The first `SetShown(true)`
 * builds the map, the dummy and the class's effects; `SkillView` then either plays a clip, whose
 * events call `Effect`, or calls `Effect` directly. The effects get only controllers that time or
 * move them, in place of the components that strike on the field. `effects_` remembers which skill
 * each controller belongs to, so that a single skill can be stopped.
 */
#include "game/combat/skills/preview/skill_view_manager.h"

#include "game/characters/looks/character_skin_manager.h"
#include "game/combat/effects/effect_controller.h"
#include "game/combat/player/hero_controller.h"
#include "game/combat/skills/cast_plan.h"
#include "game/combat/skills/effects/skill_look.h"
#include "game/combat/skills/preview/skill_view_trigger.h"
#include "game/combat/skills/skill.h"
#include "game/shell/hub/game_system.h"
#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/map_scene.h"
#include "platform/engine/model.h"
#include "platform/engine/sound.h"

namespace game {
namespace {

// How long a lasting skill is shown; and an effect on the dummy, which has no time of its own.
constexpr float kLastingSeconds = 3;
constexpr float kTargetSeconds = 2;
constexpr float kMeleeDistance = 2.2f, kRangedDistance = 5;
const engine::Vec3 kCameraPosition{8.6f, 6.6f, 1.6f};
const engine::Vec3 kCameraTarget{0, 0.8f, 0};

PlayerClass CurrentClass() { return HeroController::instance().playerClass; }

}  // namespace

SkillViewManager::SkillViewManager()
    : model(object().AddChild("model")),
      anim(model.Add<engine::Animator>()),
      soundSource(object().Add<engine::SoundSource>(engine::MixerGroup::SFX)) {
  object().SetActive(false);
  object().Add<engine::Stage>();
  CharacterSkinManager::instance().Register(model.Add<CharacterSkinController>(Users::뷰));
  // The clip decides when its effect appears; the event's number is a place in `skillEffects`.
  anim.On("Effect", [this](const engine::ClipEvent& event) { Effect(event.intValue); });

  engine::Camera& camera = GameSystem::instance().skillCamera;
  camera.object().SetParent(object());
  camera.Aim(kCameraPosition, kCameraTarget);
}

void SkillViewManager::SetShown(bool shown) {
  // No effects yet means that the stage is still bare, so later openings skip this.
  if (shown && effects_.empty()) Furnish();
  // What was playing when the book closed would otherwise start again with the stage.
  for (const Shown& effect : effects_) effect.controller->Disable();
  object().SetActive(shown);
}

// Left until the book is first opened, which most visits to the main scene never do.
void SkillViewManager::Furnish() {
  const PlayerClass playerClass = CurrentClass();
  const bool ranged = playerClass == PlayerClass::마법사 || playerClass == PlayerClass::헌터;
  // Model and dummy stand equally far from the middle, at which the camera is aimed: a ranged
  // class has 2.5 to each side, the others 1.1.
  const engine::Vec3 halfway = engine::kForward * (ranged ? kRangedDistance : kMeleeDistance) / 2.0f;
  object().Add<engine::MapScene>("Preview");
  model.localPosition = -halfway;
  anim.SetController(FighterActor::ControllerOf(playerClass) + "_preview");

  engine::Object& dummy = object().AddChild("dummy");
  dummy.localPosition = halfway;
  dummy.localRotation = engine::LookRotation(-halfway);
  engine::AddFigure(dummy, "TrainingDummy");
  // The sound is returned even for a look with `ownSound`, because here the stage's own source
  // plays it.
  skillEffects = AddSkillLooks(model, playerClass, [&](engine::Object& effect, const SkillLook& look) {
    Equip(effect, look, dummy);
    return look.sound;
  });
}

void SkillViewManager::Equip(engine::Object& effect, const SkillLook& look, engine::Object& dummy) {
  const std::string kind = look.StrikeKind();
  // The effect was added below the model, so one that belongs on the target has to be moved to the
  // dummy.
  if (kind == "target") effect.SetPosition(dummy.position());
  effects_.push_back(
      {look.skill, &effect.Add<EffectController>(kind == "target" ? kTargetSeconds : look.time)});
  if (kind != "duration" && kind != "homing") return;

  auto& trigger = effect.Add<SkillViewTrigger>();
  trigger.time = kLastingSeconds;
  trigger.moveSpeed = look.Value("moveSpeed", 0);
  if (kind == "homing") trigger.target = dummy;
}

void SkillViewManager::SkillView(const Skill& skill) {
  if (skill.property == SkillProperty::패시브) return;
  // Takes the same plan as a real cast, but only its form and effect: no health is spent and no
  // cool-down starts.
  const CastPlan plan = CastPlan::Of(CurrentClass(), skill.id);
  if (plan.form == CastPlan::Form::Animation) return AnimationWithCode(skill.motionCode);
  Effect(plan.effect);
}

// A skill may have several effects, so the search does not stop at the first match.
void SkillViewManager::ImmediatelyShutdown(const Skill& skill) {
  anim.Play("Idle");
  for (const Shown& effect : effects_) {
    if (effect.skill == skill.id) effect.controller->Disable();
  }
}

void SkillViewManager::Effect(int code) {
  // `code` must name a filled slot, since an unused one holds a null pointer.
  skillEffects.attackEffect.at(code)->Restart();
  if (const std::string& sound = skillEffects.attackSound.at(code); !sound.empty()) soundSource.Play(sound);
}

void SkillViewManager::AnimationWithCode(int code) {
  const std::string state = "Skill_" + std::to_string(code);
  // A code without a state of its own leaves the model doing what it was.
  if (anim.HasState(state)) anim.Play(state);
}

}  // namespace game
