/*
 * Runs the effect objects of arena skills, from being switched on to their end. `OnEnabled` clears
 * what the last cast left and starts a routine or timer. Areas gather fighters in `targets`
 * through their trigger and hit them together through `StrikeAll`, while the travelling hit keeps
 * no list and strikes on contact. The skill pointer has to be set before the first strike; the
 * duration and target areas reset it to null when they end, so it must be set again for each cast.
 */
#include "game/social/arena/pvp_skill_effects.h"

#include <algorithm>

#include "game/combat/effects/effect_controller.h"
#include "game/combat/fighters/surroundings.h"
#include "game/shell/settings/setting_manager.h"
#include "game/social/arena/pvp_ability.h"
#include "game/social/arena/pvp_controller.h"
#include "game/social/arena/pvp_fight.h"
#include "game/social/arena/pvp_skill_operator.h"
#include "platform/engine/camera.h"
#include "platform/engine/random.h"
#include "platform/engine/sound.h"
#include "platform/engine/trigger.h"

namespace game {
namespace {

// How near the homing area must come before it picks its next fighter.
constexpr float kArrivalDistance = 0.2f;
constexpr float kDefaultInterval = 0.15f;
constexpr float kHitHeight = 2, kHitDepth = 1.5f;

// A missing entry counts as zero unless the caller gives another fallback.
float Setting(const json::Value& settings, std::string_view name, float fallback = 0) {
  return settings.Get(name, fallback).AsFloat();
}

void ShakeCamera() {
  if (MayShakeCamera()) engine::ShakeAll();
}

}  // namespace

// ---- Areas

PVPSkillArea::PVPSkillArea(PVPController& user, const json::Value& settings) : userController(user) {
  const auto enter = [this](engine::Trigger& body) {
    if (!Collects()) return;
    auto* fighter = body.object().Find<PVPController>();
    // A fighter already listed is not added again, or it would be struck twice in one volley.
    if (!fighter || std::ranges::find(targets, fighter, &engine::Handle<PVPController>::get) != targets.end())
      return;
    targets.push_back(fighter);
  };
  const auto leave = [this](engine::Trigger& body) {
    std::erase(targets, body.object().Find<PVPController>());
  };
  object()
      .Add<engine::CapsuleTrigger>("SkillEffect", engine::kUp, Setting(settings, "radius", 1))
      .Watch(user.VictimTag(), enter, leave);
}

// A copy of the list, as a death stops the skills that fill it.
void PVPSkillArea::StrikeAll(const PVPSKill* skill, float damagePercent) {
  // Handles of fighters that no longer exist read as null and are dropped first.
  std::erase(targets, nullptr);
  // An area without a skill is no weapon's special, and strikes nothing.
  if (!skill && damagePercent <= 0) return;
  for (const auto& fighter : PVPTeamList(targets)) {
    // Tested again for each fighter, as an earlier hit in this loop may have changed who still
    // stands. With a skill the percentage is passed as 0, so only one of the two sets the damage.
    if (fighter && !fighter->deathOn)
      fighter->ability.TakeDamage(userController, skill, skill ? 0 : damagePercent);
  }
}

// ---- Duration area

PVPDurationSkill::PVPDurationSkill(PVPController& user, const json::Value& settings)
    : PVPSkillArea(user, settings),
      time_(Setting(settings, "time")),
      repeatTime(Setting(settings, "repeatTime")),
      effectController(object().Get<EffectController>()) {}

// Switching it on again restarts the whole duration, with an empty list.
void PVPDurationSkill::OnEnabled() {
  targets.clear();
  Continuation_.Stop();
  Continuation_ = Start(Continuation());
}

void PVPDurationSkill::OnFrame() {
  if (!followTarget) return;
  const engine::Vec3 place = followTarget->position();
  // Follows on the ground plane only and keeps its own height.
  object().SetPosition({place.x, object().position().y, place.z});
}

// On real time.
engine::Routine PVPDurationSkill::Continuation() {
  // The first strike comes after one full period. With `time_` 1 and `repeatTime` 0.4 it strikes
  // at 0.4, 0.8 and 1.2, then ends, so the last strike may fall after `time_`. `repeatTime` must
  // be above zero, or `elapsed` would never grow.
  for (float elapsed = 0; elapsed < time_;) {
    co_await engine::RealSeconds(repeatTime);
    elapsed += repeatTime;
    StrikeAll(skill, 0);
    Ticked();
  }
  End();
}

// The skill is cleared last, so `Ended` can still read it. This does not tell the skill that its
// duration is over; only `ImmediatelyShutdown` does.
void PVPDurationSkill::End() {
  Continuation_.Stop();
  targets.clear();
  Ended();
  effectController.Disable();
  skill = nullptr;
}

void PVPDurationSkill::ImmediatelyShutdown() {
  if (!Continuation_) return;
  // Taken before `End`, which clears the field.
  PVPSKill* owner = skill;
  End();
  if (owner) owner->DurationEnd();
}

// ---- Homing area

PVPSkillTrigger::PVPSkillTrigger(PVPController& user, const json::Value& settings)
    : PVPDurationSkill(user, settings),
      cameraShake(settings.Get("cameraShake", false).AsBool()),
      moveSpeed(Setting(settings, "moveSpeed")) {}

void PVPSkillTrigger::Ticked() {
  if (cameraShake) ShakeCamera();
}

// Its speed is a distance a frame, whatever the frame's length.
void PVPSkillTrigger::OnFrame() {
  // Stays where it is while the red team has no fighters.
  if (PVPFight::RedTeam().empty()) return;
  if (target) {
    const engine::Vec3 goal = target->object().position();
    object().SetPosition(engine::MoveTowards(object().position(), goal, moveSpeed));
    // Keeps its target until it is within reach. Then it falls through to a new draw, which may
    // give the same fighter again.
    if (engine::Distance(object().position(), goal) >= kArrivalDistance) return;
  }
  const PVPTeamList& others = PVPFight::Opponents(userController.team);
  // Without opponents the target becomes null and the area waits in place.
  target = others.empty() ? nullptr : others[engine::RandomInt(0, static_cast<int>(others.size()))];
}

// ---- Target area

PVPTargetSkill::PVPTargetSkill(PVPController& user, const json::Value& settings, engine::Object* effectSpace)
    : PVPSkillArea(user, settings),
      attackDelayTime(Setting(settings, "attackDelayTime")),
      DisableTime(Setting(settings, "DisableTime")),
      attackCount(settings.Get("attackCount", 1).AsInt()),
      attackInterval(Setting(settings, "attackInterval", kDefaultInterval)),
      specialSkill(Setting(settings, "damagePercent") > 0),
      damagePercent(Setting(settings, "damagePercent")),
      originalSapce(object().parent()),
      effectSpace_(effectSpace),
      startPosition_(object().localPosition),
      startRotation_(object().localRotation),
      startScale_(object().localScale) {}

void PVPTargetSkill::OnEnabled() {
  targets.clear();
  // Brings back the original parent and local placement first, so that nothing of the last cast
  // carries over.
  GoHome();
  const PVPController& user = userController;
  // Without a target the area lands on the caster.
  const engine::Vec3 place = (user.target ? user.target->object() : user.object()).position();
  if (effectSpace_) object().SetParent(*effectSpace_);
  // Set after the change of parent, and in world terms, so the new parent's own place does not
  // shift it.
  object().SetPosition(place);
  // The caster's facing, with the effect's own starting rotation applied on top.
  object().SetRotation(user.object().rotation() * startRotation_);
  Continuation_.Stop();
  Continuation_ = Start(Continuation());
}

engine::Routine PVPTargetSkill::Continuation() {
  co_await engine::Seconds(attackDelayTime);
  Volley();
  for (int volleys = 1; volleys < attackCount; ++volleys) {
    co_await engine::Seconds(attackInterval);
    Volley();
  }
  co_await engine::Seconds(DisableTime);
  Disable();
}

// A skill takes precedence; the percentage counts only without one.
void PVPTargetSkill::Volley() {
  if (skill) return StrikeAll(skill, 0);
  if (specialSkill) StrikeAll(nullptr, damagePercent);
}

void PVPTargetSkill::GoHome() {
  // If the original parent is gone, the object stays where it is.
  if (!originalSapce) return;
  if (originalSapce != object().parent()) object().SetParent(*originalSapce, false);
  object().localPosition = startPosition_;
  object().localRotation = startRotation_;
  object().localScale = startScale_;
}

void PVPTargetSkill::Disable() {
  Continuation_.Stop();
  targets.clear();
  // Switched off before it is moved home, so that it does not make the jump as an active area.
  object().SetActive(false);
  GoHome();
  skill = nullptr;
}

void PVPTargetSkill::ImmediatelyShutdown() {
  if (!Continuation_) return;
  // Kept before `Disable` clears it, so that the skill can still be told to end its duration.
  PVPSKill* owner = skill;
  Disable();
  if (owner) owner->DurationEnd();
}

// ---- Travelling hit

PVPHitSkill::PVPHitSkill(PVPController& user, const json::Value& settings, std::string sound)
    : userController(user),
      delay(Setting(settings, "delay")),
      time_(Setting(settings, "time")),
      speed(Setting(settings, "speed")),
      cameraShakeTime(Setting(settings, "cameraShakeTime")),
      trigger(object().AddChildWith<engine::BoxTrigger>(
          "trigger", "SkillEffect", engine::kUp,
          engine::Vec3(Setting(settings, "width", 1), kHitHeight, kHitDepth))),
      audio(object().Add<engine::SoundSource>(engine::MixerGroup::SFX, std::move(sound))) {
  // Off until `Init`, so nothing is struck during the delay.
  trigger.SetEnabled(false);
  trigger.Watch(user.VictimTag(), [this](engine::Trigger& body) {
    auto* fighter = body.object().Find<PVPController>();
    // Strikes at the moment of contact. A fighter that leaves and enters again is struck again,
    // and without a skill nothing is.
    if (fighter && currentSkill && !fighter->deathOn)
      fighter->ability.TakeDamage(userController, currentSkill, 0);
  });
}

void PVPHitSkill::OnEnabled() {
  audio.Play();
  pending_.Stop();
  // Without a delay the flight starts within this call.
  if (delay <= 0) return Init();
  pending_ = After(delay, [this] { Init(); });
}

// A flight that is cut short must not go on from where it was at the next cast.
void PVPHitSkill::OnDisabled() {
  pending_.Stop();
  shake_.Stop();
  End();
}

void PVPHitSkill::Init() {
  trigger.SetEnabled(true);
  init = true;
  // `pending_` held the delay and now holds the flight's end, so stopping this one handle cancels
  // either phase. Both times count from the launch: a delay of 0.3 and a `time_` of 1 end it at
  // 1.3.
  pending_ = After(time_, [this] { End(); });
  shake_ = After(cameraShakeTime, [this] { Shake(); });
}

void PVPHitSkill::OnFrame() {
  // Distance a second, unlike the homing area: a speed of 10 moves it 0.2 in a frame of 0.02
  // seconds. The step is local, so it follows the object's facing.
  if (init) trigger.object().localPosition += engine::kForward * (speed * engine::DeltaTime());
}

void PVPHitSkill::Shake() { ShakeCamera(); }

// Takes back the volume but leaves the object switched on. A second call changes nothing more.
void PVPHitSkill::End() {
  trigger.SetEnabled(false);
  trigger.object().localPosition = {};
  init = false;
}

// ---- Delayed blast

PVPScatterSkill::PVPScatterSkill(PVPController& user, const json::Value& settings, std::string sound)
    : PVPSkillArea(user, settings),
      time_(Setting(settings, "time")),
      specialSkill(Setting(settings, "damagePercent") > 0),
      damagePercent(Setting(settings, "damagePercent")),
      sound(object().Add<engine::SoundSource>(engine::MixerGroup::Master, std::move(sound))) {}

void PVPScatterSkill::OnEnabled() {
  targets.clear();
  // Muting drops the sound only; the blast still comes.
  if (const GameSetting& setting = SettingManager::instance().gameSetting; !setting.mute) {
    // The source plays in the master group, not the effects group, so the effects slider is
    // multiplied in here, once for each cast.
    sound.volume = defaultVolume * setting.sfxSlider.value();
    sound.Play();
  }
  blast_.Stop();
  // Fighters may enter and leave until then; those inside when the time is up are struck.
  blast_ = After(time_, [this] { Attack(); });
}

void PVPScatterSkill::Attack() {
  // The special comes first here, whereas `PVPTargetSkill::Volley` puts the skill first.
  if (specialSkill) return StrikeAll(nullptr, damagePercent);
  StrikeAll(currentSkill, 0);
}

}  // namespace game
