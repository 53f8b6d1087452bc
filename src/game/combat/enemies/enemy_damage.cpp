// A hit on an enemy, from the attacker's damage base to the kill.
#include <algorithm>

#include "game/combat/companion/soldier_manager.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/enemy_health_bar.h"
#include "game/combat/enemies/kill_rewards.h"
#include "game/combat/fighters/damage_rules.h"
#include "game/combat/fighters/surroundings.h"
#include "game/combat/player/hero_controller.h"
#include "game/combat/skills/skill_manager.h"
#include "game/inventory/equip_slot.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/save/debug.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/items/item_db.h"
#include "game/tables/world/enemy.h"
#include "game/world/modes/dungeon_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/effect.h"
#include "platform/engine/model.h"
#include "platform/engine/overhead.h"
#include "platform/engine/trigger.h"

namespace game {
namespace {

using enum Item_Ability_Type;
using engine::RandomInt;
using engine::Saturate;

constexpr float kWoundedShare = 0.4f;
constexpr double kExtraDamageFactor = 1.5;
constexpr float kMostPenetration = 0.95f;
// Just under the 64-bit limit of about 9.2e18, so the conversion to an integer cannot overflow.
constexpr double kMostLifesteal = 8e18;
constexpr int kHunterBonusGrade = 4;
constexpr double kHunterBonusFactor = 1.26;
constexpr double kScrollSpecialFactor = 3;
constexpr int kWeaponSpecialOdds = 10;
constexpr float kFlashPower = 3;
constexpr float kFlashSeconds = 0.3f;
constexpr double kSlowSeconds = 3;
// Out of reach of every volume.
const engine::Vec3 kLifted{0, 100, 0};

// The arithmetic of one hit. The player's buffs count when the enemy is fighting the player, whoever struck;
// the skill-damage buff counts always.
struct Hit {
  const EnemyController& enemy;
  const Ability& attacker;
  const Skill_Item* skill;

  // Needs a target, which `React` has provided by the time a `Hit` is made.
  bool FightsPlayer() const { return enemy.target->user == Users::플레이어; }
  float Buff(SkillAbility kind) const { return FightsPlayer() ? BuffSum(kind) : 0; }
  // The total is already a fraction and the buff is in thousandths: a total of 0.1 with a buff of
  // 50 gives 0.15.
  float Share(Item_Ability_Type total, SkillAbility buff) const {
    return attacker.Share(total) + Buff(buff) * 0.001f;
  }

  // With 1000 full health, the attacker's "under 40" totals apply from 400 downwards, 400
  // included.
  double Base() const {
    const bool wounded = enemy.currentHp <= enemy.info->maxHealth * kWoundedShare;
    if (enemy.isBoss) return wounded ? attacker.totalUnder40BossDamage : attacker.totalBossDamage;
    return wounded ? attacker.totalUnder40Damage : attacker.totalDamage;
  }

  // A skill's own percentage replaces the one passed in. For 100 damage, 250 percent gives 250; a
  // skill-damage share of 0.2 and a buff of 30 then add half of that, for 375. A plain swing
  // returns early and gets no skill-damage bonus.
  double WithSkill(double damage, float percent) const {
    if (skill) {
      percent = SkillManager::GetAbilityValue(skill->skill_Info, skill->skill_Info.level).value_Float;
    } else if (percent <= 0) {
      return damage;
    }
    damage *= percent * 0.01f;
    return damage + damage * (attacker.Share(스킬데미지) + BuffSum(SkillAbility::스킬데미지) * 0.01f);
  }

  static bool RollExtraDamage() {
    const float chance = PassiveSum(SkillAbility::추가데미지150);
    return chance > 0 && RollPerMille() < Saturate<int>(chance);
  }

  bool RollCritical() const {
    // The buff is in percent and the roll in thousandths, hence the 10: a buff of 5 adds 50 to the
    // total.
    return RollPerMille() < attacker.Total(치명확률) + Saturate<int>(Buff(SkillAbility::치명확률) * 10);
  }

  // Penetration takes away a share of the defence: 0.3 leaves 700 of 1000. The cap means that
  // about a twentieth always remains.
  std::int64_t Defence() const {
    const float ignored = std::min(Share(방어관통력, SkillAbility::방어력감소), kMostPenetration);
    return enemy.info->def - Saturate<std::int64_t>(ignored * static_cast<float>(enemy.info->def));
  }

  // Only from the enemy that the fighter it faces has chosen; the player also draws on any boss.
  std::int64_t Lifesteal(double damage) const {
    const float share = Share(흡혈, SkillAbility::흡혈);
    if (share <= 0) return 0;
    const bool chosen = FightsPlayer() ? enemy.isBoss || HeroController::instance().target == &enemy
                                       : SoldierManager::instance().soldier.target == &enemy;
    return chosen ? Saturate<std::int64_t>(std::min(damage * share, kMostLifesteal)) : 0;
  }

  bool HasHunterBonus() const {
    return InCrowdMode() && skill && skill->skill_Info.grade >= kHunterBonusGrade && FightsPlayer() &&
           HeroController::instance().playerClass == PlayerClass::헌터;
  }

  bool RollScrollSpecial() const {
    const int chance = attacker.scrollSpecialBossDamageProbability;
    // The roll runs from 0 to 99, so a chance of 5 wins on 0 to 4.
    return enemy.isBoss && chance >= 1 && RandomInt(0, 100) < chance;
  }
};

// A weapon of the highest grade now and then sets off an attack of its own.
void RollWeaponSpecial() {
  if (!InventoryManager::find()) return;
  const engine::Handle<Item>& weapon = InventoryManager::instance().equipSlots[Code(ItemPart::무기)].item;
  if (!weapon || weapon->item_Info->grade < ItemGrade::SSS) return;
  const std::vector<engine::Object*>& specials = HeroController::instance().specialSkillEffects;
  // The grade code picks the effect. A code past the end of the list, or an empty place in it,
  // means the weapon has none.
  if (weapon->item_Info->gradeCode >= std::ssize(specials)) return;
  engine::Object* special = specials[weapon->item_Info->gradeCode];
  // An effect that is still active is left to finish; otherwise one swing in ten sets it off.
  if (special && !special->active() && RandomInt(0, kWeaponSpecialOdds) == 0) special->SetActive(true);
}

void ShowNumber(double damage, engine::Vec3 position, bool critical, bool scrollSpecial) {
  // A scroll special shows its number even while the main camera is off, but the setting for
  // damage numbers still rules both.
  if (!DamageNumbersOn() || !(scrollSpecial || MainCameraOn())) return;
  const char* style = scrollSpecial ? "ScrollSpecial" : critical ? "critical" : "default";
  engine::Use<engine::FloatingTexts>().Show(GameSystem::TranslateNumber(damage), position, style);
}

}  // namespace

void EnemyController::TakeDamage(Ability& attacker, const Skill_Item* skill, float damagePercent,
                                 float knockBack) {
  const HeroController& hero = HeroController::instance();
  // Holds for the companion's blows as well: nothing is hurt while the hero is dead or frozen.
  if (hero.deathOn || hero.allStop) return;

  // Tells the killing blow from one that lands on a corpse, so the death motion starts once.
  const bool wasAlive = !death;
  // `Die` sets `death` before its other work. If that work throws, for instance while paying the
  // reward, the error is logged and the death motion below still starts, so the enemy does not
  // stay standing as a dead body.
  try {
    ApplyHit(attacker, skill, damagePercent, knockBack);
  } catch (const std::exception& error) {
    Debug::LogException(error, &object());
  }
  if (wasAlive && death) Start(DeathMotion());
}

void EnemyController::ApplyHit(Ability& attacker, const Skill_Item* skill, float damagePercent,
                               float knockBack) {
  // Must come before the arithmetic: it gives an enemy without a target the attacker, and
  // `FightsPlayer` reads that target unchecked.
  React(attacker, knockBack);
  if (damagePercent <= 0 && attacker.user == Users::플레이어) RollWeaponSpecial();

  const Hit blow{*this, attacker, skill};
  double damage = blow.WithSkill(blow.Base(), damagePercent);
  if (Hit::RollExtraDamage()) damage *= kExtraDamageFactor;
  const bool critical = blow.RollCritical();
  if (critical) damage += damage * attacker.Share(치명공격력);
  // However strong the defence, a blow takes at least 1.
  damage = std::max(AfterDefence(damage, blow.Defence()), 1.0);

  // A new slow replaces the running one, with its own share and a full three seconds. Enemies with
  // the plain player are not slowed.
  if (const float slow = blow.Share(슬로우, SkillAbility::슬로우); slow > 0 && anim) {
    slow_.Stop();
    slow_ = Start(Slow(slow));
  }
  // Lifesteal is taken here, before the last two factors. If 1000 is left after defence, it counts
  // from 1000, though the hunter bonus makes the blow 1260 and a scroll special then 3780.
  if (const std::int64_t stolen = blow.Lifesteal(damage); stolen > 0) attacker.HP_Recovery(stolen);
  if (blow.HasHunterBonus()) damage = std::trunc(damage * kHunterBonusFactor);
  const bool scrollSpecial = blow.RollScrollSpecial();
  if (scrollSpecial) damage *= kScrollSpecialFactor;

  // An illusion's health is left alone; its damage goes to the run's count instead.
  if (isIllusionMonster) {
    // A blow that lands as the barrier's map goes scores nowhere.
    if (const auto& run = DungeonManager::instance().run) run->DamageCount(damage);
  } else {
    currentHp -= damage;
    ShowHealth();
  }
  ShowNumber(damage, object().position(), critical, scrollSpecial);
  // Health may fall below zero, and a corpse can still be hit; the flag keeps the kill from being
  // paid twice.
  if (currentHp <= 0 && !death) Die();
}

void EnemyController::React(Ability& attacker, float knockBack) {
  HeroController& hero = HeroController::instance();
  if (!target) target = attacker;
  // Measured from the target to the spawn point: an enemy struck by someone standing outside its
  // range is not provoked.
  if (engine::Distance(target->object().position(), spawnPoint) < moveRange) hit = true;
  hero.fighting = true;

  if (hitEffect) hitEffect->Restart();
  if (!death && knockBack > 0 && !isIllusionMonster) {
    // Away from the hero, even when the companion struck.
    const engine::Vec3 away = engine::Normalized(object().position() - hero.object().position());
    object().SetPosition(object().position() + away * knockBack);
  }
  HitAnim();
}

void EnemyController::ShowHealth() {
  HeroController& hero = HeroController::instance();
  if (isBoss) {
    if (!hero.bossHealthBar.GetEnable()) hero.bossHealthBar.SetName(info->name);
    hero.bossHealthBar.SetEnable(true);
    // A boss's bar opens with its first hit. Other enemies fill the target bar only while the hero
    // has chosen them.
    hero.bossHealthBar.SetBar(currentHp, info->maxHealth);
  } else if (hero.target == this) {
    hero.targetHealthBar.SetBar(currentHp, info->maxHealth);
  }
}

void EnemyController::Die() {
  death = true;
  // Leaving the fighters' volumes makes the handlers set in `ListWhileInside` drop the enemy from
  // their lists.
  mainCollider->center = kLifted;
  engine::PlayEffect("kill", object().position());
  SoundManager::instance().Play(isBoss ? "boss_roar" : "enemy_death");

  HeroController& hero = HeroController::instance();
  if (hero.target == this) {
    if (isBoss) hero.bossHealthBar.SetEnable(false);
    hero.DeathEnemy();
  }
  // The tutorial has no companion, and pays nothing.
  SoldierManager* companions = SoldierManager::find();
  if (!companions) return;
  if (companions->soldier.target == this) companions->soldier.DeathEnemy();
  PayKill(*this);
}

void EnemyController::HitAnim() {
  const auto fade = [this](float progress) {
    for (engine::Model* renderer : renderers)
      renderer->material.rimLightColorPower = kFlashPower * (1 - progress);
  };
  // Two flashes at once would write the same value. The full glow is then set by hand, so it does
  // not wait for the animation's first step; halfway through it is down to 1.5.
  hitFlash_.Kill();
  fade(0);
  hitFlash_ = Animate(kFlashSeconds, fade);
}

// A share of 0.3 plays the clips at 0.7 speed, and 1 or more halts them. As the clips' events land
// the blows, the enemy also strikes less often. Needs `anim`, which the caller checks.
engine::Routine EnemyController::Slow(float share) {
  anim->speed = std::max(1 - share, 0.0f);
  co_await engine::Seconds(kSlowSeconds);
  anim->speed = 1;
}

}  // namespace game
