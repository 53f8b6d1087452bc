/*
 * Runs one computer-driven fighter from its creation to its strikes. `OnFrame` picks the nearest
 * opponent, closes in by run or dash, and within reach casts a skill or swings. The clips then
 * raise the events registered in the constructor, and those land the blows and open and close a
 * skill phase. Trigger volumes link the two sides: a fighter that a volume touches enters itself
 * in the target lists of the volume's owner, and the area strikes read those lists.
 * `ability.currentSkill` lasts from the cast to `Skill_End` and goes along with each hit.
 */
#include "game/social/arena/pvp_controller.h"

#include <algorithm>

#include "game/characters/looks/character_skin_controller.h"
#include "game/characters/looks/look.h"
#include "game/combat/fighters/movement.h"
#include "game/combat/fighters/surroundings.h"
#include "game/inventory/item_record.h"
#include "game/shell/hub/game_system.h"
#include "game/social/arena/fighter_settings.h"
#include "game/social/arena/pvp_ability.h"
#include "game/social/arena/pvp_class_skills.h"
#include "game/social/arena/pvp_fight.h"
#include "game/social/arena/pvp_skill_operator.h"
#include "game/tables/items/item_db.h"
#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/nav_agent.h"
#include "platform/engine/random.h"
#include "platform/engine/sound.h"
#include "platform/engine/trigger.h"

namespace game {
namespace {

using engine::CapsuleTrigger;
using engine::ClipEvent;

// A closed volume is not removed but lifted 100 units above the fighter and shrunk to radius zero,
// so that the bodies it overlapped leave it and the leave handlers in `WatchRanges` can take them
// off the lists.
const engine::Vec3 kOpen{0, 1, 0};
const engine::Vec3 kClosed{0, 100, 0};
constexpr float kAreaSwingRadius = 2;
constexpr float kAreaSwingDegrees = 135;
constexpr float kSwingShakeMetres = 0.1f;
constexpr float kSwingShakeSeconds = 0.15f;
// The lowest weapon grade code whose special can go off: a weapon of grade 7 is turned away in
// `TryWeaponSpecial`, one of grade 8 gets its roll.
constexpr int kSpecialGrade = 8;
// One hit in so many sets the weapon's special off.
constexpr int kSpecialOdds = 10;
constexpr float kBodyRadius = 0.5f, kBodyHeight = 2;

void Open(CapsuleTrigger& volume, float radius) {
  volume.center = kOpen;
  volume.radius = radius;
}

void Close(CapsuleTrigger& volume) {
  volume.center = kClosed;
  volume.radius = 0;
}

// Of the arena's classes: their reach, and for those that shoot the distance beyond which they dash.
struct Reach {
  // Both are plain distances, unlike `findEnemyDistance`, which is compared squared.
  float attack;
  std::optional<float> dash;
};
// Indexed by the class code, so the rows must follow the order of `PlayerClass`. A row without a
// dash distance keeps the one from the settings. With the third row a fighter swings up to 4, runs
// between 4 and 6 and dashes beyond 6.
constexpr std::array<Reach, kMemberCount<PlayerClass>> kReaches{{{2, {}}, {1.8f, {}}, {4, 6.0f}, {5, 7.0f}}};

// The clip's landing of a class's leap, which ends its invincibility.
bool EndsInvincibility(PlayerClass playerClass, int num) {
  return (playerClass == PlayerClass::전사 && num == 6) || (playerClass == PlayerClass::암살자 && num == 10);
}

bool Listed(const PVPTeamList& list, const PVPController& fighter) {
  return std::ranges::find(list, &fighter, &engine::Handle<PVPController>::get) != list.end();
}

}  // namespace

PVPController& PVPController::Spawn(engine::Object& parent, PVPTeam team, SoftBar* healthBar,
                                    SoftBar* manaBar) {
  const char* name = team == PVPTeam::RED ? "redFighter" : "blueFighter";
  // The controller is added inside the callback because its constructor already needs the object:
  // it hangs the ability, the skill operator and the volumes on it.
  engine::Object& fighter = parent.Instantiate(
      name, [&](engine::Object& object) { object.Add<PVPController>(team, healthBar, manaBar); });
  return fighter.Get<PVPController>();
}

PVPController::PVPController(PVPTeam team, SoftBar* healthBar, SoftBar* manaBar)
    : FighterActor(team == PVPTeam::RED ? Users::플레이어 : Users::PVP플레이어),
      team(team),
      user(team == PVPTeam::RED ? Users::플레이어 : Users::PVP플레이어),
      ability(object().Add<PVPAbility>(*this)),
      skillOperator(object().Add<PVPSkillOperator>(*this)),
      findEnemyDistance(FighterSettings("fighter")["findEnemyDistance"].AsFloat()),
      skillNum(FighterSettings("fighter")["skillNum"].AsInt()),
      currentWing(FighterSettings("fighter")["currentWing"].AsInt()),
      body(object().Add<CapsuleTrigger>(team == PVPTeam::RED ? "Player" : "Enemy", engine::kUp, kBodyRadius,
                                        kBodyHeight)),
      skillRangeCollider(object().Add<CapsuleTrigger>("SkillTrigger", kClosed, 0.0f)),
      attackRangeCollider(object().Add<CapsuleTrigger>("AttackTrigger", kClosed, 0.0f)),
      skillSoundSource(object().Add<engine::SoundSource>(engine::MixerGroup::SFX)) {
  const json::Value& settings = FighterSettings("fighter");
  rotspeed = settings["rotspeed"].AsFloat();
  moveSpeed = settings["moveSpeed"].AsFloat();
  dashDistance = settings["dashDistance"].AsFloat();
  // Frozen until the fight scene clears this. Meanwhile `OnFrame` stands still and
  // `getClosestEnemy` passes the fighter over, so neither side starts early.
  allStop = true;
  ability.healthBar = healthBar;
  ability.ManaBar = manaBar;

  // The event's number means something different for each handler: a cone angle for the strikes, a
  // radius for `Skill_Start`, an effect index for `Skill_Effect` and a kind of ending for
  // `Skill_End`.
  anim.On("DefaultRangeAttack", [this](const ClipEvent& event) { DefaultRangeAttack(event.floatValue); });
  anim.On("RangeAttack", [this](const ClipEvent& event) { RangeAttack(event.floatValue); });
  // The clips are the field's, whose last blow of some skills knocks enemies back. Fighters are not pushed.
  anim.On("RangeAttackKnockBack", [this](const ClipEvent& event) { RangeAttack(event.floatValue); });
  anim.On("Skill_Start", [this](const ClipEvent& event) { Skill_Start(event.floatValue); });
  anim.On("Skill_Effect", [this](const ClipEvent& event) { Skill_Effect(event.intValue); });
  anim.On("Skill_End", [this](const ClipEvent& event) { Skill_End(event.intValue); });
  anim.On("CameraShake", [this] { CameraShake(); });
  WatchRanges();
}

// A volume of the other side that reaches this fighter lists it among its owner's targets.
void PVPController::WatchRanges() {
  // The pointer to member lets one pair of handlers serve both lists. `this` is the fighter being
  // touched, and `other` owns the volume and the list that changes.
  const auto watch = [this](const char* tag, PVPTeamList PVPController::*list) {
    body.Watch(
        tag,
        [this, list](engine::Trigger& volume) {
          // Team mates, the dead and those already listed are turned away. A second entry would
          // make one swing hit the same fighter twice.
          auto* other = volume.object().Find<PVPController>();
          if (!other || other->team == team || deathOn || Listed(other->*list, *this)) return;
          (other->*list).push_back(this);
        },
        [this, list](engine::Trigger& volume) {
          // Leaving is handled without looking at side or death, so an entry goes whatever has
          // happened to the fighter since it came in.
          if (auto* other = volume.object().Find<PVPController>()) std::erase(other->*list, this);
        });
  };
  watch("SkillTrigger", &PVPController::skillTargets);
  watch("AttackTrigger", &PVPController::attackTargets);
}

void PVPController::Set(int gender, int playerClass, int /*classGrade*/, int hairCode,
                        const std::string& hairColor, int /*headCode*/) {
  const bool known = playerClass >= 0 && playerClass < kMemberCount<PlayerClass>;
  skin.HairChange(gender, hairCode);
  try {
    skin.SetHairColor(ReadHairColor(hairColor));
  } catch (const std::exception&) {
    // Another account's text: its hair keeps the default colour.
  }
  // An unknown class code still gets its hair, but it must not reach the cast or the table below.
  // Such a fighter keeps the distances from the settings.
  if (!known) return;

  AnimSet(static_cast<PlayerClass>(playerClass));
  const Reach& reach = kReaches[playerClass];
  attackDistance = reach.attack;
  if (reach.dash) dashDistance = *reach.dash;
  // `this->` reaches the member; the plain name is the integer parameter.
  skillOperator.SetClass(this->playerClass);
}

void PVPController::CharacterViewSet(int gender, const std::string& itemData, int wingView, int costumeCode,
                                     int hairCode, int headCode, engine::Color hairColor) {
  const int playerCode = Code(playerClass);
  // Everything is switched off and the basic weapon and armour parts are put on first, so that a
  // slot for which no equipped record follows has its basic look. `Set` must have run by now, as
  // the weapon depends on the class.
  skin.ObjectsAllOff();
  skin.EffectAllOff();
  skin.WeaponEquip(true, gender, playerCode, 0, 0, 0);
  if (costumeCode == Look::kNoCostume) {
    skin.CostumeRemove(gender);
  } else {
    skin.CostumeChange(costumeCode, hairCode, headCode, hairColor);
  }
  for (const ItemPart part : {ItemPart::상의, ItemPart::하의, ItemPart::장갑, ItemPart::신발})
    skin.LookChange(true, gender, Code(part), 0, 0);

  // The reader skips what is no record, or names no row, and the blank of an empty list.
  for (const ItemRecord& piece : ReadItemRecords(itemData)) {
    if (!piece.equip_status) continue;
    const Item_info& row = ItemDB::instance().items_info.at(piece.itemCode);
    // A secondary weapon falls through this branch and so replaces neither the model in the hand
    // nor `weaponCode`.
    if (row.type == Item_Type::무기 && row.part != ItemPart::보조무기) {
      // The item itself is remembered while the model comes from `LookRow`, so the special in
      // `TryWeaponSpecial` follows the weapon worn and not the look laid over it.
      weaponCode = piece.itemCode;
      const Item_info& shown = piece.LookRow();
      skin.WeaponEquip(false, gender, playerCode, Code(shown.grade), shown.gradeCode, piece.reinforce);
    } else if (row.type == Item_Type::방어구) {
      // A chosen appearance is stored one higher than its look code, with 0 for none: 3 shows look
      // 2, and 0 shows the row's own look.
      skin.LookChange(false, gender, Code(row.part), piece.itemCode,
                      piece.appearance >= 1 ? piece.appearance - 1 : row.lookDetailCode);
    } else if (row.part == ItemPart::날개 && wingView == 0) {
      skin.WingEquip(piece.itemCode);
    }
  }
}

void PVPController::AttackSpeedRefresh() {
  // The buff is a percentage on top of normal speed: 25 plays the clips at 1.25.
  anim.SetFloat("Speed", 1 + skillOperator.buffAbilitys[Code(SkillAbility::공격속도)] * 0.01f);
}

void PVPController::OpenAttackRange() { Open(attackRangeCollider, kAreaSwingRadius); }
void PVPController::CloseAttackRange() { Close(attackRangeCollider); }

std::optional<engine::Vec3> PVPController::TargetPosition() const {
  if (!target) return std::nullopt;
  return target->object().position();
}

// Compares squared distances throughout, which spares the roots: a `findEnemyDistance` of 100
// reaches just short of 10 units. Empty handles and dead or frozen fighters are skipped. When
// nobody qualifies, the old target is dropped.
void PVPController::getClosestEnemy() {
  const engine::Vec3 here = object().position();
  distanceInTarget = false;
  PVPController* nearest = nullptr;
  float best = 0;
  for (const auto& other : PVPFight::Opponents(team)) {
    if (!other || other->deathOn || other->allStop) continue;
    targetDistance = engine::SquaredLength(other->object().position() - here);
    if (targetDistance >= findEnemyDistance) continue;
    distanceInTarget = true;
    if (!nearest || targetDistance < best) {
      nearest = other.get();
      best = targetDistance;
    }
  }
  target = nearest;
}

void PVPController::AttackButton() {
  if (!autoCombat) return;
  // A target found here is not attacked in the same call. The swing is switched off, and the
  // distance is measured afterwards in `OnFrame`.
  if (!target) {
    getClosestEnemy();
    return AttackStatusChange(false);
  }
  if (DistanceBetween(*this, *target) <= attackDistance) return AttackAnimationOn();
  AttackStatusChange(false);
}

void PVPController::AttackAnimationOn() {
  navAgent.isStopped = true;
  MoveStatusChange(false);
  DashStatusChange(false);
  AttackStatusChange(true);
}

void PVPController::OnFrame() {
  if (allStop || deathOn) return StandStill();
  // Comes before the target is looked at, so that a fighter found in this call is already pursued
  // in this frame.
  if (autoCombat) AttackButton();

  if (target && autoCombat) {
    // The fight is over for this fighter. The rest of the frame still runs, but with `autoCombat`
    // off no skill is cast, and from the next frame on it stands still.
    if (target->deathOn) {
      autoCombat = false;
      allStop = true;
    }
    const engine::Vec3 goal = target->object().position();
    const float distance = engine::Distance(object().position(), goal);
    if (distance <= attackDistance) {
      if (autoCombat) TrySkills();
      // Checked after `TrySkills`, and a fighter in the middle of a skill keeps the direction in
      // which it began.
      if (!skillOn) TurnToTarget();
      if (!attackOn) AttackAnimationOn();
      return;
    }
    const bool dash = !skillOn && distance > dashDistance;
    DashStatusChange(dash);
    MoveStatusChange(!dash);
    navAgent.GoTo(goal);
    // The agent only plans the path; the steps are taken below. They wait until a run or dash is
    // under way, or the fighter would slide along in another pose.
    const bool running = currentAnim == AnimationState::Run || currentAnim == AnimationState::Dash ||
                         anim.InState("Run") || anim.InState("Dash");
    if (!running || skillOn) return;
    const engine::Vec3 steering = navAgent.steeringTarget();
    // A steering point directly above, below or at the fighter gives no direction to turn to, so
    // the step is left out.
    if (engine::SquaredLength(engine::Flat(steering - object().position())) <= 0) return;
    // Turning comes first because the step goes wherever the fighter faces.
    TurnTowards(object(), steering, rotspeed);
    StepForward(object(), moveSpeed);
    return;
  }

  // Reached without a target or with `autoCombat` off. In the first case `AttackButton` looks for
  // a new opponent and ends the swing.
  if (attackOn) {
    if (target) TurnToTarget();
    AttackButton();
  } else {
    StandStill();
  }
}

// In slot order; the first that may start now is cast, and no other this frame.
void PVPController::TrySkills() {
  for (const auto& skill : skillOperator.shortcutSkills) {
    if (skill->Ready()) return skill->Button();
  }
}

bool PVPController::Shakes() const { return IsPlayerSide() && MayShakeCamera(); }

void PVPController::SwingFeedback() {
  PlayAttackSound();
  if (Shakes()) GameSystem::instance().mainCamera.Jolt(kSwingShakeMetres, kSwingShakeSeconds);
}

void PVPController::Strike(PVPController& victim) {
  // `currentSkill` is null once `Skill_End` has cleared it, so a hit outside a skill is passed on
  // without one.
  victim.ability.TakeDamage(*this, ability.currentSkill, 0);
}

// The list is a copy, as a death empties the lists of its fighter.
void PVPController::StrikeCone(const PVPTeamList& victims, float angle) {
  // Compares cosines instead of angles. For 135 degrees the edge is cos 67.5, about 0.38: a victim
  // 60 degrees off the front gives 0.5 and is hit, one at 70 degrees gives 0.34 and is not. An
  // angle of zero or less hits all round.
  const float edge = std::cos(glm::radians(angle / 2));
  for (const auto& victim : PVPTeamList(victims)) {
    if (!victim) continue;
    const engine::Vec3 direction = engine::Normalized(victim->object().position() - object().position());
    if (angle <= 0 || edge < glm::dot(object().forward(), direction)) Strike(*victim);
  }
}

void PVPController::Attack() {
  if (!target) return;
  // While the sweeping buff runs, the blow goes to whoever is in the attack volume instead of to
  // `target` alone.
  if (rangeAttack) return DefaultRangeAttack(kAreaSwingDegrees);
  SwingFeedback();
  Strike(*target);
}

void PVPController::DefaultRangeAttack(float angle) {
  // A sweep that reaches nobody makes no sound and shakes nothing.
  if (attackTargets.empty()) return;
  SwingFeedback();
  StrikeCone(attackTargets, angle);
}

void PVPController::RangeAttack(float angle) {
  if (skillTargets.empty()) return;
  PlayAttackSound();
  if (Shakes()) {
    // Two classes each have one skill whose blows leave the camera still, and the last class does
    // not shake it here at all. A `CameraShake` event in a clip is not bound by this choice.
    bool shakes = false;
    switch (playerClass) {
      case PlayerClass::전사:
        shakes = !(skillOn && skillNum == 6);
        break;
      case PlayerClass::암살자:
        shakes = !(skillOn && skillNum == 5);
        break;
      case PlayerClass::마법사:
        shakes = true;
        break;
      case PlayerClass::헌터:
        shakes = false;
        break;
    }
    if (shakes) engine::ShakeAll();
  }
  StrikeCone(skillTargets, angle);
}

void PVPController::CameraShake() {
  if (Shakes()) engine::ShakeAll();
}

void PVPController::Skill_Start(float range) {
  // The strikes of this skill find their victims through this volume, so it has to open before the
  // first `RangeAttack` event.
  Open(skillRangeCollider, range);
  skillOn = true;
}

void PVPController::Skill_Effect(int num) {
  // Stands before the index check, so invincibility ends even if the class has no effect object
  // under this number.
  if (EndsInvincibility(playerClass, num)) {
    ability.invincibility = false;
    if (Shakes() && !skillTargets.empty()) engine::ShakeAll();
  }
  const Effects& effects = skillEffects.at(Code(playerClass));
  // The one check covers both arrays, so `attackSound` must be at least as long as `attackEffect`.
  if (num < 0 || num >= std::ssize(effects.attackEffect)) return;
  if (engine::Object* effect = effects.attackEffect[num]) effect->Restart();
  if (const std::string& sound = effects.attackSound[num]; !sound.empty()) skillSoundSource.Play(sound);
}

void PVPController::Skill_End(int type) {
  // Taking the skill out first means that a second end event finds none and cannot start the
  // cool-down again. Type 0 is a completed skill; with another type the skill is ready again at
  // once.
  if (PVPSKill* running = std::exchange(ability.currentSkill, nullptr)) {
    if (type == 0) {
      running->CooltimeStart();
    } else {
      running->available = true;
      running->cooltime = false;
    }
  }
  // Runs even when no skill was current, so a stray end event still unlocks casting and closes the
  // volume.
  skillOperator.available = true;
  skillOn = false;
  Close(skillRangeCollider);
  anim.SetBool("Skill_on", false);
}

void PVPController::CurrentAnimSet(const std::string& animName) {
  // Compared before the base class takes over the new name. The wings are then switched only on a
  // change: still when idle, beating otherwise.
  const bool changed = animName != currentAnimStr;
  FighterActor::CurrentAnimSet(animName);
  if (changed && currentWing != 0) WingStatusChange(currentAnim != AnimationState::Idle);
}

void PVPController::TryWeaponSpecial() {
  const std::vector<Item_info>& items = ItemDB::instance().items_info;
  if (weaponCode < 0 || weaponCode >= std::ssize(items)) return;
  const Item_info& weapon = items[weaponCode];
  if (weapon.gradeCode < 0 || weapon.gradeCode >= std::ssize(specialSkillEffects)) return;
  engine::Object& special = *specialSkillEffects[weapon.gradeCode];
  // A special still running is left alone rather than restarted, and the dice are rolled only for
  // a weapon that could set one off.
  if (special.active() || Code(weapon.grade) < kSpecialGrade) return;
  if (engine::RandomInt(0, kSpecialOdds) == 0) special.SetActive(true);
}

}  // namespace game
