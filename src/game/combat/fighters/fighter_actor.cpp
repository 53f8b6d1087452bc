/*
 * Turns clip events and steering requests into a hero's animator flags, rotation, position, sounds
 * and swing effects. The animator keeps the time: its clips call back into the handlers bound in
 * the constructor, and the state they report decides when a swing ends and whether the legs may
 * move. Chasing takes two calls, one for the flags and the agent's destination, and one that moves
 * the body by hand along the agent's path. A class has to be set with `AnimSet` before a swing
 * effect can play, since that builds them.
 */
#include "game/combat/fighters/fighter_actor.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/characters/looks/character_skin_controller.h"
#include "game/combat/effects/effect_controller.h"
#include "game/combat/fighters/combat_settings.h"
#include "game/combat/fighters/movement.h"
#include "game/combat/player/attack_button_controller.h"
#include "platform/engine/animator.h"
#include "platform/engine/model.h"
#include "platform/engine/nav_agent.h"
#include "platform/engine/sound.h"

namespace game {
namespace {

using engine::ClipEvent;
using engine::MixerGroup;
using engine::SoundSource;

constexpr float kWalkSpeed = 5;
constexpr float kEffectSeconds = 0.7f;
constexpr float kFootstepVolume = 0.35f;
constexpr int kFootsteps = 4;
// From a shot's effect to its hit, and how far one flies that is aimed at nothing.
constexpr float kFlightSeconds = 0.11f;
constexpr float kStrayShotMetres = 6;

struct ClassReach {
  float normal, boss;
  // Of the classes that shoot; the others dash from the scene's distance.
  std::optional<float> dash;
};
// Indexed by the class's code, so the rows must keep the order of the enum. A third number also
// marks a class as one that shoots, which `Effect` relies on to let the effect fly.
constexpr std::array<ClassReach, kMemberCount<PlayerClass>> kReaches{
    {{1.8f, 3}, {1.5f, 2.8f}, {5, 5, 7.0f}, {6, 6, 8.0f}}};

bool Shoots(PlayerClass playerClass) { return kReaches.at(Code(playerClass)).dash.has_value(); }

// A name that is not listed counts as an attack. A new state that should let the actor rest or
// walk has to be added here.
AnimationState KindOf(std::string_view state) {
  if (state == "Idle") return AnimationState::Idle;
  if (state == "Run") return AnimationState::Run;
  if (state == "Dash") return AnimationState::Dash;
  return state == "Skill" ? AnimationState::Skill : AnimationState::Attack;
}

}  // namespace

std::string FighterActor::ControllerOf(PlayerClass playerClass) {
  return "hero_" + CombatSettings("classes")[Code(playerClass)]["name"].AsText();
}

std::string FighterActor::IconOf(PlayerClass playerClass) {
  return CombatSettings("classes")[Code(playerClass)]["icon"].AsText();
}

// The reaches of row 0 are placeholders until `AnimSet` runs. `Attack` is virtual, so its event
// ends up in the subclass.
FighterActor::FighterActor(Users user)
    : defaultDistance(kReaches[0].normal),
      bossDistance(kReaches[0].boss),
      dashDistance(CombatSettings("fighter")["dashDistance"].AsFloat()),
      rotspeed(CombatSettings("fighter")["rotspeed"].AsFloat()),
      moveSpeed(kWalkSpeed),
      anim(object().Add<engine::Animator>()),
      navAgent(object().Add<engine::NavAgent>()),
      skin(object().Add<CharacterSkinController>(user)),
      audioSource(object().Add<SoundSource>(MixerGroup::SFX)),
      footSoundSource(object().Add<SoundSource>(MixerGroup::SFX)),
      dashEffect(AddTimedEffect(object(), "dash", kEffectSeconds, "dash")) {
  footSoundSource.volume = kFootstepVolume;
  anim.On("CurrentAnimSet", [this](const ClipEvent& event) { CurrentAnimSet(event.text); });
  anim.On("Attack", [this] { Attack(); });
  anim.On("AttackStart", [this] { AttackStart(); });
  anim.On("AttackInit", [this] { AttackInit(); });
  anim.On("Effect", [this](const ClipEvent& event) { Effect(event.intValue); });
  anim.On("DashOn", [this](const ClipEvent& event) { DashOn(event.floatValue); });
  anim.On("DashOff", [this] { DashOff(); });
  anim.On("FootSoundPlay", [this] { FootSoundPlay(); });
}

void FighterActor::AnimSet(PlayerClass newClass) {
  // A code outside the table leaves the former class in place instead of indexing past the end.
  if (Code(newClass) < 0 || Code(newClass) >= kMemberCount<PlayerClass>) return;
  playerClass = newClass;
  const ClassReach& reach = kReaches[Code(playerClass)];
  defaultDistance = reach.normal;
  bossDistance = reach.boss;
  // A companion can change class in the scene: a warrior after a magician dashes from the scene's distance
  // again.
  if (!sceneDashDistance_) sceneDashDistance_ = dashDistance;
  // If the scene's distance is 4, a change to the third class gives 7, and a change back to the
  // first gives 4 again.
  dashDistance = reach.dash.value_or(*sceneDashDistance_);
  anim.SetController(ControllerOf(playerClass));
  BuildEffects();
}

// Only for the classes that it comes to play.
void FighterActor::BuildEffects() {
  Effects& effects = attackEffects[Code(playerClass)];
  // Effects are kept once built, so a return to an earlier class does not add a second set to the
  // object.
  if (!effects.attackEffect.empty()) return;
  const json::Value& settings = CombatSettings("classes")[Code(playerClass)];
  effects.name = settings["name"].AsText();
  effects.attackSound = settings["attackSound"].AsTexts();
  for (const std::string& sound : settings["swingSound"].AsTexts()) {
    // The size before the push is the number of the swing: a class named x with two swing sounds
    // gets x_attack_0 and x_attack_1. `Effect` looks them up by that same index.
    const std::string recipe = fmt::format("{}_attack_{}", effects.name, effects.attackEffect.size());
    effects.attackEffect.push_back(&AddTimedEffect(object(), recipe, kEffectSeconds, sound));
  }
}

// The animator is told every time: leaving a dash clears `dashOn` behind its back.
void FighterActor::MoveStatusChange(bool on) { anim.SetBool("Move_on", moveOn = on); }
void FighterActor::DashStatusChange(bool on) { anim.SetBool("Dash_on", dashOn = on); }
void FighterActor::AttackStatusChange(bool on) { anim.SetBool("Attack_on", attackOn = on); }

void FighterActor::StandStill() {
  MoveStatusChange(false);
  DashStatusChange(false);
  AttackStatusChange(false);
}

void FighterActor::AttackAnimationOn() {
  navAgent.isStopped = true;
  MoveStatusChange(false);
  DashStatusChange(false);
  AttackStatusChange(true);
}

void FighterActor::Place(engine::Vec3 position, engine::Quat rotation) {
  // The agent is off while the object jumps, and is switched on again at the new place.
  navAgent.SetEnabled(false);
  object().SetPosition(position);
  object().SetRotation(rotation);
  navAgent.SetEnabled(true);
}

void FighterActor::CurrentAnimSet(const std::string& state) {
  const AnimationState kind = KindOf(state);
  const bool atEase = kind == AnimationState::Idle || kind == AnimationState::Run;
  // Stands before the early return, so that a repeated report of Idle or Run still ends the fight.
  if (atEase) fighting = false;
  // Compares names, not kinds: going from one attack state to another is a change, a second report
  // of the same state is not.
  if (state == currentAnimStr) return;

  // Restores the walking speed even if the dash clip was cut off before its own `DashOff` event.
  // It has to come before `currentAnim` is overwritten.
  if (currentAnim == AnimationState::Dash) DashOff();
  currentAnimStr = state;
  currentAnim = kind;
  // Lowers the swing flag in case the attack clip was left before its `AttackInit` event.
  if (atEase) AttackInit();
}

void FighterActor::AttackStart() {
  const std::optional<engine::Vec3> position = TargetPosition();
  if (!position) return;
  const engine::Vec3 direction = engine::Normalized(engine::Flat(*position - object().position()));
  // A target straight above or below gives no direction on the ground, so the actor keeps its
  // rotation.
  if (direction != engine::Vec3{}) object().SetRotation(engine::LookRotation(direction));
}

void FighterActor::AttackInit() {
  // While the button is held the flag stays up and the next swing follows on.
  if (!AttackButtonController::getButtonDown()) AttackStatusChange(false);
}

void FighterActor::Effect(int index) {
  effectNum = index;
  engine::Object& effect = *attackEffects[Code(playerClass)].attackEffect.at(index);
  // The last shot left the effect at its target, so it returns to the body before it restarts.
  effect.localPosition = {};
  effect.Restart();
  if (!Shoots(playerClass)) return;

  const std::optional<engine::Vec3> position = TargetPosition();
  // The effect moves by its local position, so the target is converted to the actor's own space.
  // Without a target the shot ends 6 straight ahead.
  const engine::Vec3 end = position ? object().ToLocal(*position) : engine::kForward * kStrayShotMetres;
  // Ends a flight of the same effect that is still under way, which would otherwise pull against
  // the new one.
  effect.KillTweens();
  effect.To(effect.localPosition, end, kFlightSeconds).Eased(engine::Ease::Linear);
}

void FighterActor::DashOn(float speed) {
  // Sets the field alone; the animator's flag is left to `DashStatusChange`.
  dashOn = true;
  dashEffect.Restart();
  moveSpeed = speed;
}

void FighterActor::DashOff() {
  dashOn = false;
  moveSpeed = kWalkSpeed;
}

void FighterActor::FootSoundPlay() {
  // The upper bound is exclusive, so this plays step_1 to step_4.
  footSoundSource.Play("step_" + std::to_string(engine::RandomInt(1, kFootsteps + 1)));
}

void FighterActor::PlayAttackSound() {
  const std::vector<std::string>& sounds = attackEffects[Code(playerClass)].attackSound;
  if (!sounds.empty()) audioSource.Play(sounds[engine::RandomInt(0, static_cast<int>(sounds.size()))]);
}

void FighterActor::WingStatusChange(bool moving) {
  if (auto* wings = skin.wings.object().Find<engine::Animator>()) wings->SetBool("Move", moving);
}

void FighterActor::TurnToTarget() {
  if (const auto position = TargetPosition()) TurnTowards(object(), *position, rotspeed * kQuickTurn);
}

void FighterActor::Chase(engine::Vec3 position, bool mayDash) {
  // Exactly one of the two flags ends up on. With a dash distance of 7, a target 9 away is dashed
  // at, while one at 7, or any when `mayDash` is false, is run at.
  const bool dash = mayDash && engine::Distance(object().position(), position) > dashDistance;
  DashStatusChange(dash);
  MoveStatusChange(!dash);
  navAgent.GoTo(position);
}

void FighterActor::FollowPath() {
  // Either the last reported state or the animator's present one will do. Without the check the
  // body would slide along while another clip plays.
  const bool running = currentAnim == AnimationState::Run || currentAnim == AnimationState::Dash ||
                       anim.InState("Run") || anim.InState("Dash");
  if (!running) return;
  const engine::Vec3 corner = navAgent.steeringTarget();
  const float left = engine::Distance(engine::Flat(corner), engine::Flat(object().position()));
  // Within its turning circle an actor that turned no faster would run round the corner for ever, so there it
  // faces the corner at once; and the last step ends on it.
  if (left * rotspeed < moveSpeed) {
    // With a turning rate of 10 and a speed of 5, a corner 0.4 away gives 4 < 5 and is faced at
    // once. On the corner itself there is no direction to face.
    if (left > 0) object().SetRotation(engine::LookRotation(engine::Flat(corner - object().position())));
  } else {
    TurnTowards(object(), corner, rotspeed);
  }
  // At speed 5 a frame of 0.02 seconds covers 0.1. With 0.04 left the speed is cut to 0.04 / 0.02
  // = 2, and the step ends on the corner.
  StepForward(object(), std::min(moveSpeed, left / engine::DeltaTime()));
}

}  // namespace game
