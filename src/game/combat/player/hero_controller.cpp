/*
 * Runs the combat of the hero that a person plays: it finds a target, closes in, swings, casts,
 * and turns clip events into hits. `AttackButton` and `Fight` merely raise the attack flag; the
 * hit lands when the clip calls back. `onJoystick` ties button, stick and chase together: a manual
 * press clears it, and a swing or a dropped target sets it again. A skill runs from `Skill_Start`
 * to `Skill_End`, which share `skillOn` and the skill volume.
 */
#include "game/combat/player/hero_controller.h"

#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/fighters/combat_settings.h"
#include "game/combat/fighters/movement.h"
#include "game/combat/fighters/surroundings.h"
#include "game/combat/player/combat_hud.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/skills/skill_operator.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/camera_controller.h"
#include "game/tables/world/enemy.h"
#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/effect.h"
#include "platform/engine/nav_agent.h"
#include "platform/engine/sound.h"
#include "platform/engine/trigger.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

using engine::CapsuleTrigger;
using engine::ClipEvent;

struct SceneHero {
  engine::Handle<HeroController> hero;
};

const engine::Vec3 kOpen{0, 1, 0};
// A parked volume stays on the object, but 100 above it and without a radius, out of reach of
// enemies on the ground.
const engine::Vec3 kParked{0, 100, 0};
constexpr float kAreaSwingRadius = 2;
constexpr float kSwingShakeMetres = 0.1f;
constexpr float kSwingShakeSeconds = 0.15f;
constexpr float kSlowMotionScale = 0.1f;

void Open(CapsuleTrigger& volume, float radius) {
  volume.center = kOpen;
  volume.radius = radius;
}

void Park(CapsuleTrigger& volume) {
  volume.center = kParked;
  volume.radius = 0;
}

// The skill effect at which a class's leap lands.
bool EndsInvincibility(PlayerClass playerClass, int effect) {
  return (playerClass == PlayerClass::전사 && effect == 6) ||
         (playerClass == PlayerClass::암살자 && effect == 10);
}

}  // namespace

// Null while no hero has entered itself; `instance` throws in that case.
HeroController* HeroController::find() { return engine::Use<SceneHero>().hero.get(); }

HeroController& HeroController::instance() {
  if (HeroController* hero = find()) return *hero;
  engine::ThrowMissing(typeid(HeroController));
}

HeroController::HeroController(CombatHud& hud)
    : FieldFighter(Users::플레이어, hud.healthBar, hud.manaBar),
      skillNum(CombatSettings("player")["skillNum"].AsInt()),
      skillRangeCollider(object().Add<CapsuleTrigger>("SkillTrigger", kParked, 0.0f)),
      attackRangeCollider(object().Add<CapsuleTrigger>("AttackTrigger", kParked, 0.0f)),
      hud(hud),
      targetHealthBar(hud.targetBar),
      bossHealthBar(hud.bossBar),
      autoTrail(engine::AddEffect(object(), "auto_trail")),
      skillSoundSource(object().Add<engine::SoundSource>(engine::MixerGroup::SFX)) {
  // From here on `find` returns this hero, although the subclass's part is still to be built.
  // Until then a `dynamic_cast` to the subclass gives null.
  engine::Use<SceneHero>().hero = this;
  CameraController::instance().target = object();
  hud.autoCombat.onClick = [this] { AutoCombat(); };

  // Read here, because the managers that follow ask for the class while they are made.
  const std::string& file = DataManager::instance().characterSaveFile;
  playerClass = storage::Load(file, "Class", PlayerClass::전사);
  classGrade = storage::Load(file, "ClassGrade", 1);

  anim.On("DefaultRangeAttack", [this](const ClipEvent& event) { DefaultRangeAttack(event.floatValue); });
  anim.On("RangeAttack", [this](const ClipEvent& event) { RangeAttack(event.floatValue); });
  anim.On("Skill_Start", [this](const ClipEvent& event) { Skill_Start(event.floatValue); });
  anim.On("Skill_Effect", [this](const ClipEvent& event) { Skill_Effect(event.intValue); });
  anim.On("Skill_End", [this](const ClipEvent& event) { Skill_End(event.intValue); });
  anim.On("CameraShake", [this] { CameraShake(); });
  anim.On("SlowMotion", [this] { SlowMotion(); });
}

void HeroController::OnCreated() { AnimSet(playerClass); }

void HeroController::AutoCombat() {
  autoCombat = !autoCombat;
  autoTrail.SetActive(autoCombat);
  hud.autoMark.SetActive(autoCombat);
}

void HeroController::AttackButton() {
  // A manual press rests the joystick, which lets `Fight` chase the target.
  if (!Automatic()) onJoystick = false;
  if (!target) {
    ChooseTarget();
    // With nobody to fight, a manual press still swings at the air, while automatic combat does
    // not. A target that was just found, or one out of reach, leads to the last line instead: the
    // flag drops and `Fight` closes the distance.
    if (!target && !Automatic()) return AttackAnimationOn();
  } else if (TargetInReach()) {
    return AttackAnimationOn();
  }
  AttackStatusChange(false);
}

void HeroController::ChooseTarget() {
  getClosestEnemy();
  if (!target) return;
  // Bosses and illusion monsters leave this bar untouched.
  if (!target->isBoss && !target->isIllusionMonster) {
    targetHealthBar.SetName(target->info->name);
    targetHealthBar.SetBar(target->currentHp, target->info->maxHealth);
    targetHealthBar.SetEnable(true);
  }
  if (target->targetUI) target->targetUI->SetActive(true);
}

void HeroController::DropTarget() {
  // The marker is reached through the target, so it goes off before the handle is cleared. `Halt`
  // comes here on every frozen frame, so this must do no harm without a target.
  if (target && target->targetUI) target->targetUI->SetActive(false);
  target = nullptr;
  targetHealthBar.SetEnable(false);
  onJoystick = true;
}

void HeroController::AttackAnimationOn() {
  onJoystick = true;
  FieldFighter::AttackAnimationOn();
}

void HeroController::AttackSpeedRefresh() {
  // A buff sum of 25 gives 1.25, and no buff gives 1.
  anim.SetFloat("Speed", BuffSum(SkillAbility::공격속도) * 0.01f + 1);
}

void HeroController::OpenAttackRange() { Open(attackRangeCollider, kAreaSwingRadius); }

void HeroController::ParkAttackRange() { Park(attackRangeCollider); }

void HeroController::Halt() {
  DropTarget();
  StandStill();
}

bool HeroController::JoystickHeld() const { return hud.joystick.held() && onJoystick; }

bool HeroController::Steer() {
  if (!JoystickHeld()) return false;
  navAgent.isStopped = true;
  const engine::Vec2 axis = hud.joystick.axis();
  // A stick that is held but centred stops the agent without taking the frame.
  if (axis == engine::Vec2{}) return false;

  MoveStatusChange(true);
  // A dash that went on would never give way to the run.
  DashStatusChange(false);
  // The flags change at once, but the body waits for the run clip. During a skill it stays put,
  // and the frame still counts as taken.
  if ((currentAnim == AnimationState::Run || anim.InState("Run")) && !skillOn) {
    // Maps the stick to the field: an axis of (0, 1) heads for {-1, 0, 0}, and (1, 0) for {0, 0,
    // 1}.
    TurnAlong(object(), {-axis.y, 0, axis.x}, rotspeed * kQuickTurn);
    StepForward(object(), moveSpeed);
  }
  return true;
}

void HeroController::Fight() {
  // With manual control a target is pursued only while the joystick rests after a press; automatic
  // combat pursues it regardless.
  if (target && (!onJoystick || Automatic())) {
    if (TargetInReach()) {
      if (Automatic() && CastsByItself()) PickSkill();
      if (!skillOn) TurnToTarget();
      if (!attackOn) AttackAnimationOn();
    } else {
      Chase(target->object().position(), !skillOn);
      if (!skillOn) FollowPath();
    }
  } else if (attackOn) {
    // A manual swing comes here on the next frame, because starting it set `onJoystick` again.
    // `AttackButton` then keeps the flag up while the target is in reach. If it is not, the flag
    // drops, the joystick rests, and the next frame goes into the chase.
    if (!skillOn) TurnToTarget();
    AttackButton();
  } else {
    StandStill();
  }
}

void HeroController::PickSkill() {
  if (!SkillManager::find()) return;
  for (SkillButton& button : SkillManager::instance().skillController.skillButtons) {
    // At most one skill per call, and an earlier button wins over a later one that is also ready.
    if (button.Ready()) return button.Button();
  }
}

void HeroController::SwingFeedback() {
  PlayAttackSound();
  if (MayShakeCamera()) GameSystem::instance().mainCamera.Jolt(kSwingShakeMetres, kSwingShakeSeconds);
}

void HeroController::Attack() {
  // The target may have died or been dropped between the start of the clip and its hit.
  if (!target) return;
  if (rangeAttack) return DefaultRangeAttack(kAreaSwingDegrees);
  SwingFeedback();
  Strike(*target, swingKnockBack);
}

void HeroController::DefaultRangeAttack(float angle) {
  if (attackTargets.empty()) return;
  SwingFeedback();
  // `StrikeCone` takes the list by value, so enemies can leave `attackTargets` during the strikes
  // without disturbing its loop.
  StrikeCone(attackTargets, angle, swingKnockBack);
}

bool HeroController::SkillHitsShake() const {
  const bool steadySkill = (playerClass == PlayerClass::전사 && skillNum == 6) ||
                           (playerClass == PlayerClass::암살자 && skillNum == 5);
  // Outside a skill the number does not matter, and hits shake.
  return !(skillOn && steadySkill);
}

void HeroController::SkillHit(float angle, float knockBack) {
  if (skillTargets.empty()) return;
  PlayAttackSound();
  if (SkillHitsShake()) CameraShake();
  StrikeCone(skillTargets, angle, knockBack);
}

void HeroController::Skill_Start(float radius) {
  Open(skillRangeCollider, radius);
  skillOn = true;
}

void HeroController::Skill_Effect(int num) {
  if (EndsInvincibility(playerClass, num)) {
    ability.invincibility = false;
    if (!skillTargets.empty()) CameraShake();
  }
  const Effects& effects = skillEffects.at(Code(playerClass));
  // A null entry is a number without an effect, but a number past the end throws. The list of
  // sounds may be shorter, and an empty name there is silent.
  if (engine::Object* effect = effects.attackEffect.at(num)) effect->Restart();
  if (num < std::ssize(effects.attackSound) && !effects.attackSound[num].empty())
    skillSoundSource.Play(effects.attackSound[num]);
}

void HeroController::Skill_End(int type) {
  FinishSkill(type);
  skillOn = false;
  Park(skillRangeCollider);
}

void HeroController::CameraShake() {
  if (MayShakeCamera()) engine::ShakeAll();
}

void HeroController::SlowMotion() {
  // The exact comparison relies on getting back the very constant that was set. From any other
  // scale, such as 0.5, the first call slows to 0.1 and the second returns to 1.
  engine::SetTimeScale(engine::TimeScale() == kSlowMotionScale ? 1 : kSlowMotionScale);
}

}  // namespace game
