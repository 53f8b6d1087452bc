#pragma once

#include "game/social/arena/pvp_team.h"
#include "platform/engine/object.h"
#include "platform/json/value.h"

namespace engine {
class BoxTrigger;
class SoundSource;
}  // namespace engine

namespace game {

class EffectController;
class PVPController;
class PVPSKill;

// The effect objects through which arena skills strike: areas that tick, one that chases, one dropped on the
// target, a travelling hit and a delayed blast. Each is a component of one of the fighter's skill effect
// objects, which `content/settings/fighters.json` names and times. Switching the object on starts it; it
// ends by itself. Its hits are the victim's `PVPAbility::TakeDamage`, with the caster as attacker.

// Knows which fighters of the other side are inside its volume.
class PVPSkillArea : public engine::Component {
 public:
  PVPTeamList targets;

 protected:
  PVPSkillArea(PVPController& user, const json::Value& settings);

  // Only the living, each once; `skill` or else `damagePercent`.
  void StrikeAll(const PVPSKill* skill, float damagePercent);
  // Whether it lists a fighter that comes in.
  virtual bool Collects() const { return true; }

 public:
  PVPController& userController;
};

// An area that stays for a while and strikes all inside it at a fixed period of real time. It keeps to
// `followTarget`, if it has one.
class PVPDurationSkill : public PVPSkillArea {
 public:
  PVPDurationSkill(PVPController& user, const json::Value& settings);

  // Ends it at once, and with it its skill's duration. Nothing when it is not running.
  void ImmediatelyShutdown();

  float time_, repeatTime;
  PVPSKill* skill = nullptr;
  engine::Handle<engine::Object> followTarget;
  EffectController& effectController;

 protected:
  void OnEnabled() override;
  void OnFrame() override;
  // After each tick's hits.
  virtual void Ticked() {}
  virtual void Ended() {}

 private:
  engine::Routine Continuation();
  void End();

  engine::RoutineHandle Continuation_;
};

// An area that drifts from one fighter of the other side to another.
class PVPSkillTrigger final : public PVPDurationSkill {
 public:
  PVPSkillTrigger(PVPController& user, const json::Value& settings);

  bool cameraShake;
  // Distance a frame.
  float moveSpeed;
  engine::Handle<PVPController> target;

 private:
  void OnFrame() override;
  void Ticked() override;
  void Ended() override { target = nullptr; }
};

// An area dropped on the caster's target, which strikes a set number of times and goes.
class PVPTargetSkill final : public PVPSkillArea {
 public:
  PVPTargetSkill(PVPController& user, const json::Value& settings, engine::Object* effectSpace);

  void ImmediatelyShutdown();

  float attackDelayTime, DisableTime;
  bool attack = true;
  int attackCount;
  float attackInterval;
  PVPSKill* skill = nullptr;
  // A weapon's special has no skill, and deals `damagePercent`.
  bool specialSkill;
  float damagePercent;
  engine::Handle<engine::Object> originalSapce;

 private:
  bool Collects() const override { return attack; }
  void OnEnabled() override;
  engine::Routine Continuation();
  void Volley();
  void Disable();
  void GoHome();

  engine::Handle<engine::Object> effectSpace_;
  engine::Vec3 startPosition_;
  engine::Quat startRotation_;
  engine::Vec3 startScale_;
  engine::RoutineHandle Continuation_;
};

// Sends a volume straight ahead, which strikes every fighter of the other side that it touches, once a
// contact.
class PVPHitSkill final : public engine::Component {
 public:
  PVPHitSkill(PVPController& user, const json::Value& settings, std::string sound);

  void Init();
  void End();
  void Shake();

  PVPController& userController;
  float delay, time_, speed, cameraShakeTime;
  bool init = false;
  engine::BoxTrigger& trigger;
  engine::SoundSource& audio;
  PVPSKill* currentSkill = nullptr;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  engine::RoutineHandle pending_, shake_;
};

// Strikes all inside it once, `time_` after it was switched on.
class PVPScatterSkill final : public PVPSkillArea {
 public:
  PVPScatterSkill(PVPController& user, const json::Value& settings, std::string sound);

  void Attack();

  float time_;
  PVPSKill* currentSkill = nullptr;
  bool specialSkill;
  float damagePercent;
  float defaultVolume = 1;
  engine::SoundSource& sound;

 private:
  void OnEnabled() override;

  engine::RoutineHandle blast_;
};

}  // namespace game
