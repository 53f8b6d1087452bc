/*
 * Runs one fighter's health and mana in an arena fight. Init copies the totals and starts the
 * recovery timer, SetDamage works out the attack figures in advance, and TakeDamage, called on the
 * fighter who is hit, reads those of the attacker. When health runs out, Die stops the fighter and
 * DeathMotion reports the result. SetDamage must run again after the totals or passives change,
 * since hits use its stored values.
 */
#include "game/social/arena/pvp_ability.h"

#include <algorithm>
#include <exception>

#include "game/combat/effects/effect_controller.h"
#include "game/combat/fighters/surroundings.h"
#include "game/combat/skills/skill_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localize.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/widgets/soft_bar.h"
#include "game/social/arena/pvp_controller.h"
#include "game/social/arena/pvp_fight.h"
#include "game/social/arena/pvp_skill_operator.h"
#include "platform/engine/animator.h"
#include "platform/engine/overhead.h"
#include "platform/engine/random.h"

namespace game {
namespace {

using enum Item_Ability_Type;
using engine::Saturate;

constexpr double kRecoverySeconds = 5;
constexpr float kRecoveryShare = 0.02f;
constexpr float kHealingShare = 0.5f;
// Only this share of a skill's mana, less the cost reduction, is taken.
constexpr float kManaPaidShare = 0.2f;
constexpr float kSpendSlideSeconds = 0.15f;
constexpr float kHitSlideSeconds = 0.3f;
constexpr double kLowHealthShare = 0.4;
// Rolls run from 0 to 1000, so this cap lets about one hit in five land however high the evasion
// is.
constexpr std::int64_t kMostEvasion = 800;
// A buff's evasion or critical chance, a percentage, in per mille; in single precision, as the buff sums
// are, so that 0.7 counts as 7.
constexpr float kBuffChanceScale = 10;
constexpr double kMostPenetration = 0.8;
constexpr double kMostReduction = 0.8;
// A tenth of the defence is weighed against this, so that a defence of 30000 halves the damage.
constexpr double kDefenceScale = 3000;
constexpr double kExtraDamageShare = 0.5;
// Only warriors and hunters get it, on skills of the fourth class grade and above.
constexpr int kBonusSkillGrade = 4;
constexpr double kSkillBonus = 1.26;
constexpr double kLyingSeconds = 3;
constexpr const char* kHitRecipe = "hit_hero";  // an effect, so not content of the sounds
constexpr int kHitEffects = 3;
constexpr float kHitEffectSeconds = 0.5f;

// From 0 to `end` - 1.
int Roll(int end) { return engine::RandomInt(0, end); }
// A per-mille total as a fraction: in single precision for the regeneration and the mana cost, in double
// precision within a hit.
float PerMille(std::int64_t total) { return static_cast<float>(total) * 0.001f; }
double Share(std::int64_t total) { return static_cast<double>(total) * 0.001; }

std::int64_t Multiplied(std::int64_t total, std::int32_t factor) {
  return Saturate<std::int64_t>(static_cast<double>(total) * static_cast<double>(factor));
}

float Sum(const SkillSums& sums, SkillAbility kind) { return sums[Code(kind)]; }

}  // namespace

PVPAbility::PVPAbility(PVPController& owner) : userController(owner) {
  for (int i = 0; i < kHitEffects; ++i)
    hitEffects.push_back(&AddTimedEffect(object(), kHitRecipe, kHitEffectSeconds, "hurt"));
}

void PVPAbility::Init(const AbilityTotals& totals) {
  total_Ability = totals;
  currentHp = maxHp = Multiplied(Total(체력), healthMultiple);
  currentMp = maxMp = Total(마나);
  if (healthBar) {
    healthBar->Initialize(static_cast<float>(maxHp), static_cast<float>(currentHp));
    if (ManaBar) ManaBar->Initialize(static_cast<float>(maxMp), static_cast<float>(currentMp));
  }
  Every(kRecoverySeconds, [this] { NatureRecovery(); });
}

void PVPAbility::DefaultInit() {
  currentHp = maxHp = Multiplied(Total(체력), healthMultiple);
  currentMp = maxMp = Total(마나);
  if (healthBar) healthBar->DirectRferesh(static_cast<float>(maxHp), static_cast<float>(currentHp));
  if (ManaBar) ManaBar->DirectRferesh(static_cast<float>(maxMp), static_cast<float>(currentMp));
}

void PVPAbility::Refresh() {
  currentHp = std::min(currentHp, maxHp);
  currentMp = std::min(currentMp, maxMp);
  maxHp = Total(체력);
  maxMp = Total(마나);
  ShowHealth();
  ShowMana();
}

void PVPAbility::HP_Initialize(float ratio) {
  currentHp = Saturate<std::int64_t>(static_cast<float>(maxHp) * ratio);
  ShowHealth();
}

void PVPAbility::MP_Initialize() {
  currentMp = maxMp;
  ShowMana();
}

// Needs a `maxHp` above 0, so it means something only after Init or DefaultInit. The casts keep
// the fraction that an integer division would drop.
float PVPAbility::GetHPRatio() const { return static_cast<float>(currentHp) / static_cast<float>(maxHp); }

void PVPAbility::ShowHealth() const {
  if (healthBar) healthBar->DirectValueChange(maxHp, currentHp, 0, false);
}

void PVPAbility::ShowMana() const {
  if (ManaBar) ManaBar->DirectValueChange(maxMp, currentMp, 0, false);
}

// Passive sums count as fractions here. An attack of 1000 with 0.2 for 피해량 gives 1200, and a
// further 0.1 for 체력40이하추가피해 gives 1300 against a wounded defender; both shares are taken of the
// plain attack, not of each other.
void PVPAbility::SetDamage() {
  const SkillSums& passives = userController.skillOperator.skillAbilitys;
  const auto attack = Saturate<std::int64_t>(engine::RoundHalfToEven(static_cast<float>(Total(공격력))));
  const auto base = static_cast<float>(attack);
  totalDamage = attack + Saturate<std::int64_t>(Sum(passives, SkillAbility::피해량) * base);
  totalUnder40Damage =
      totalDamage + Saturate<std::int64_t>(Sum(passives, SkillAbility::체력40이하추가피해) * base);
}

// With 10000 maximum health and a 체력회복 of 500 per mille, the 2 percent base of 200 grows to 300,
// of which HP_Recovery gives 150. Mana is worked out the same way but is not halved.
void PVPAbility::NatureRecovery() {
  const PVPController& fighter = userController;
  if (fighter.deathOn || !fighter.autoCombat || fighter.allStop) return;
  const float health = static_cast<float>(maxHp) * kRecoveryShare;
  HP_Recovery(Saturate<std::int64_t>(health + health * PerMille(Total(체력회복))));
  const float mana = static_cast<float>(maxMp) * kRecoveryShare;
  MP_Recovery(Saturate<std::int64_t>(mana + mana * PerMille(Total(마나회복))));
}

void PVPAbility::HP_Recovery(std::int64_t recoveryValue) {
  if (userController.deathOn || !userController.autoCombat) return;
  if (currentHp < maxHp) {
    const float half = static_cast<float>(recoveryValue) * kHealingShare;
    // The sum is tested before it is stored, so health stops exactly at the maximum.
    if (static_cast<float>(currentHp) + half < static_cast<float>(maxHp)) {
      currentHp += Saturate<std::int64_t>(half);
    } else {
      currentHp = maxHp;
    }
  }
  ShowHealth();
}

void PVPAbility::MP_Recovery(std::int64_t recoveryValue) {
  if (currentMp >= maxMp) return;
  currentMp = std::min(currentMp + recoveryValue, maxMp);
  ShowMana();
}

bool PVPAbility::HP_Consume(std::int64_t consomeValue) {
  // A cost equal to the health left is refused too, so paying for a skill can't kill the fighter.
  if (consomeValue >= currentHp) return false;
  currentHp -= consomeValue;
  if (healthBar) healthBar->ValueChange(maxHp, currentHp, 0, kSpendSlideSeconds, false);
  return true;
}

// The refusal weighs the whole cost, but only a fifth of the reduced cost is taken.
bool PVPAbility::MP_Consume(std::int64_t consomeValue) {
  if (consomeValue >= currentMp) return false;
  const auto cost = static_cast<float>(consomeValue);
  // With a cost of 100 and a reduction of 100 per mille, 90 remains and 18 is taken, though more
  // than 100 mana had to be there.
  currentMp -= Saturate<std::int64_t>((cost - cost * PerMille(Total(마나소모))) * kManaPaidShare);
  if (ManaBar) ManaBar->ValueChange(maxMp, currentMp, 0, kSpendSlideSeconds, false);
  return true;
}

void PVPAbility::ShowText(std::string text, const char* style) const {
  if (MayShowNumbers())
    engine::Use<engine::FloatingTexts>().Show(std::move(text), object().position(), style);
}

// Here `target` is the attacker and this object belongs to the defender. The steps build on each
// other: evasion, base damage, skill, extra damage, critical, defence, life steal, reduction,
// class bonus. Moving one changes the numbers of those after it. A weapon special's hit comes with
// a `damagePercent` above 0 and so can't set off another special.
void PVPAbility::TakeDamage(PVPController& target, const PVPSKill* skill, float damagePercent) {
  PVPController& defender = userController;
  // Die sets `deathOn` and `allStop`, so strikes that land afterwards end here and can't start a
  // second DeathMotion.
  if (target.deathOn || defender.deathOn || defender.allStop) return;
  if (invincibility) return ShowText(Localize("Additional_339"), "playerDefault");

  const PVPAbility& attacker = target.ability;
  const SkillSums& defenderBuffs = defender.skillOperator.buffAbilitys;
  const SkillSums& attackerBuffs = target.skillOperator.buffAbilitys;
  const SkillSums& attackerPassives = target.skillOperator.skillAbilitys;

  // The weapon's special may go off even on a hit that then misses.
  if (damagePercent <= 0) target.TryWeaponSpecial();

  // Both parts are brought to per mille: a total of 50 and a buff of 5 percent make 100.
  const std::int64_t evasion =
      Total(회피율) + Saturate<std::int64_t>(Sum(defenderBuffs, SkillAbility::회피율) * kBuffChanceScale);
  if (std::min(evasion, kMostEvasion) >= Roll(1001))
    return ShowText(Localize("Additional_341"), "playerDefault");

  // The defender's health decides which of the attacker's totals applies. Of 1000 health, 400
  // still counts as wounded and 401 does not.
  const bool wounded = static_cast<double>(currentHp) <= kLowHealthShare * static_cast<double>(maxHp);
  // A hit starts from a tenth of the total with the fraction dropped: 1005 gives 100.
  double damage =
      std::trunc(static_cast<double>(wounded ? attacker.totalUnder40Damage : attacker.totalDamage) * 0.1);

  if (skill || damagePercent > 0) {
    // A skill's own value wins over `damagePercent`. A base of 100 at 250 percent becomes 250; a
    // 스킬데미지 total of 200 per mille and a buff of 10 percent then add 0.3 of that, giving 325.
    const float percent =
        skill ? SkillManager::GetAbilityValue(skill->info, skill->level).value_Float : damagePercent;
    damage = damage * (percent * 0.01);
    damage = damage + damage * (Share(attacker.Total(스킬데미지)) +
                                Sum(attackerBuffs, SkillAbility::스킬데미지) * 0.01);
  }

  const float extra = Sum(attackerPassives, SkillAbility::추가데미지150);
  // The sum is a chance in per mille: 150 wins on rolls 0 to 149. The test for above 0 spares the
  // roll when there is no such passive.
  if (extra > 0 && extra > static_cast<float>(Roll(1001))) damage = damage + damage * kExtraDamageShare;

  const std::int64_t criticalChance =
      attacker.Total(치명확률) +
      Saturate<std::int64_t>(Sum(attackerBuffs, SkillAbility::치명확률) * kBuffChanceScale);
  const bool critical = criticalChance > Roll(1001);
  // The critical total is added on top of the hit: 1500 per mille turns 100 into 250.
  if (critical) damage = engine::RoundHalfToEven(damage + damage * Share(attacker.Total(치명공격력)));

  // Penetration removes a share of the defence, at most 80 percent. A defence of 10000 with 300
  // per mille leaves 7000, and the hit keeps 3000 / 3700, about 81 percent.
  const double penetration =
      std::min(Share(attacker.Total(방어관통력)) + Sum(attackerBuffs, SkillAbility::방어력감소) * 0.001,
               kMostPenetration);
  const std::int64_t defence =
      Total(방어력) - Saturate<std::int64_t>(penetration * static_cast<double>(Total(방어력)));
  // Without defence the damage passes unchanged. The test also keeps a negative total from raising
  // the damage or bringing the divisor to zero.
  if (defence >= 1) damage = damage * (kDefenceScale / (static_cast<double>(defence) * 0.1 + kDefenceScale));

  double loss = damage > 0 ? damage : 1;

  // Taken from the loss before reduction and class bonus, so the defender's 피해감소 does not lessen
  // it. A loss of 200 at 50 per mille asks for 10, of which HP_Recovery gives 5.
  const double lifeSteal = Share(attacker.Total(흡혈)) + Sum(attackerBuffs, SkillAbility::흡혈) * 0.001;
  if (lifeSteal > 0)
    target.ability.HP_Recovery(std::max<std::int64_t>(1, Saturate<std::int64_t>(loss * lifeSteal)));

  const double reduction =
      std::min(Share(Total(피해감소)) + Sum(defenderBuffs, SkillAbility::피해감소) * 0.01, kMostReduction);
  // The cap leaves a fifth of the loss: even a reduction of 90 percent turns 100 into 20, not 10.
  loss = loss - loss * reduction;

  const bool bonusClass = target.playerClass == PlayerClass::전사 || target.playerClass == PlayerClass::헌터;
  if (skill && skill->info.grade >= kBonusSkillGrade && bonusClass) loss = loss * kSkillBonus;

  ShowText(GameSystem::TranslateNumber(loss), critical ? "critical" : "default");
  currentHp -= Saturate<std::int64_t>(loss);
  // The whole loss is counted, even where it exceeds the health that was left.
  PVPFight::AddDamageTaken(defender.team, loss);

  // The effects take turns, so a quick second hit shows on the next object and leaves the first
  // one's picture running.
  hitEffects[hitCount]->Restart();
  hitCount = (hitCount + 1) % hitEffects.size();

  // Die comes before the bar is redrawn, because it puts health back to 1 and the bar should slide
  // to that value, not to one below zero.
  if (currentHp <= 0) Die();
  if (healthBar) healthBar->ValueChange(maxHp, currentHp, 1, kHitSlideSeconds, false);
}

// The two flags go up first, so that the fighter already counts as dead while its skills are being
// ended.
void PVPAbility::Die() {
  PVPController& fighter = userController;
  fighter.allStop = true;
  fighter.deathOn = true;
  fighter.anim.Play("Death");
  currentHp = 1;
  // An exception while the skills are ended is only logged. DeathMotion still starts, without
  // which the fight would get no result from this death.
  try {
    if (fighter.skillOn) fighter.Skill_End(0);
    fighter.skillOperator.Skill_All_Stop();
    fighter.skillOperator.Skill_Use_Cancel();
    GameSystem::instance().touchLock.Show();
  } catch (const std::exception& error) {
    LogManager::InsertLog("플레이어 죽음 Exception", {{"에러 내용 : ", error.what()}});
  }
  Start(DeathMotion());
}

engine::Routine PVPAbility::DeathMotion() {
  // The clock stops before the wait, so it does not run on while the fallen fighter lies there.
  PVPFight::StopTimeCount();
  co_await engine::Seconds(kLyingSeconds);
  // The player wins when the opponent is the one who fell.
  PVPFight::Result(userController.user == Users::PVP플레이어);
  GameSystem::instance().touchLock.Hide();
}

}  // namespace game
