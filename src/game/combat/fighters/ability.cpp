/*
 * Holds a fighter's health and mana and works out hits in both directions. Init or DefaultInit
 * copies the totals into the maxima and fills the bars, Refresh follows later changes, and
 * SetDamage prepares the values for the fighter's own blows. An enemy's blow enters through
 * TakeDamage, which passes evasion, critical roll and protection before health is lost, and ends
 * in Die when none is left. The player and the companion share this code, but only the player gets
 * the skill passives and buffs.
 */
#include "game/combat/fighters/ability.h"

#include <algorithm>

#include "game/characters/totals/ability_manager.h"
#include "game/combat/effects/effect_controller.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/fighters/damage_rules.h"
#include "game/combat/fighters/surroundings.h"
#include "game/combat/player/hero_controller.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localize.h"
#include "game/shell/widgets/soft_bar.h"
#include "game/tables/world/enemy.h"
#include "platform/engine/overhead.h"

namespace game {
namespace {

using enum Item_Ability_Type;
using engine::Saturate;

constexpr double kRecoverySeconds = 5;
constexpr float kRecoveryShare = 0.02f;
constexpr float kSpendSlideSeconds = 0.15f;
constexpr float kHitSlideSeconds = 0.3f;
constexpr std::int64_t kMostEvasion = 800;
constexpr float kMostReduction = 0.8f;
constexpr double kEnemyCriticalBonus = 0.5;
constexpr const char* kHitRecipe = "hit_hero";  // an effect, so not content of the sounds
constexpr int kHitEffects = 3;
constexpr float kHitEffectSeconds = 0.5f;

bool PlayerIsDead() { return HeroController::instance().deathOn; }

// Adds no more than what is missing: 950 of 1000 with 80 to add ends at 1000. A value at or above
// the maximum stays as it is, and the bar is told in either case.
void Fill(std::int64_t& current, std::int64_t maximum, std::int64_t amount, SoftBar& bar) {
  if (current < maximum) current += std::min(amount, maximum - current);
  bar.DirectValueChange(maximum, current, 0, false);
}

// A maximum of 10,000 gives 200, and a bonus of 0.5 raises that to 300 for each round of recovery.
std::int64_t NaturalGain(std::int64_t maximum, float bonus) {
  const float base = static_cast<float>(maximum) * kRecoveryShare;
  return Saturate<std::int64_t>(base + base * bonus);
}

}  // namespace

Ability::Ability(Users user, SoftBar& healthBar, SoftBar& manaBar)
    : user(user), healthBar(healthBar), ManaBar(manaBar) {
  for (int i = 0; i < kHitEffects; ++i)
    hitEffects.push_back(&AddTimedEffect(object(), kHitRecipe, kHitEffectSeconds, "hurt"));
}

void Ability::Init() {
  // Must come first, because the maxima below are read from the totals. DefaultInit leaves out
  // this step and starts no recovery.
  AbilityManager::instance().SetEquipItemAbility(*this);
  currentHp = maxHp = Total(체력);
  currentMp = maxMp = Total(마나);
  healthBar.Initialize(static_cast<float>(maxHp), static_cast<float>(currentHp));
  ManaBar.Initialize(static_cast<float>(maxMp), static_cast<float>(currentMp));
  Every(kRecoverySeconds, [this] { NatureRecovery(); });
}

void Ability::DefaultInit() {
  currentHp = maxHp = Total(체력);
  currentMp = maxMp = Total(마나);
  Refresh();
}

// Growing maxima do not heal: full health of 1,000 stays 1,000 when the maximum becomes 1,200. The
// damage values are not touched; SetDamage works them out separately.
void Ability::Refresh() {
  currentHp = std::min(currentHp, maxHp);
  currentMp = std::min(currentMp, maxMp);
  maxHp = Total(체력);
  maxMp = Total(마나);
  healthBar.DirectRferesh(static_cast<float>(maxHp), static_cast<float>(currentHp));
  ManaBar.DirectRferesh(static_cast<float>(maxMp), static_cast<float>(currentMp));
}

// The bonuses are added up before they multiply the attack. With an attack of 1000, 0.2 from
// passives, 0.1 against common enemies and 0.3 against the wounded, a hit deals 1300, or 1600 on a
// wounded enemy. These are stored results, so a changed total shows only after another call.
void Ability::SetDamage() {
  const bool isPlayer = user == Users::플레이어;
  const double always = isPlayer ? PassiveSum(SkillAbility::피해량) : 0;
  const double onWounded = isPlayer ? PassiveSum(SkillAbility::체력40이하추가피해) : 0;
  const auto attack = static_cast<double>(Total(공격력));
  totalDamage = (always + Share(일반마물데미지)) * attack + attack;
  totalBossDamage = (always + Share(보스데미지)) * attack + attack;
  totalUnder40Damage = onWounded * attack + totalDamage;
  totalUnder40BossDamage = (always + onWounded + Share(보스데미지)) * attack + attack;
}

void Ability::NatureRecovery() {
  // Asks about the player even for the companion. Mana depends on this test, since MP_Recovery has
  // none of its own.
  if (PlayerIsDead()) return;
  HP_Recovery(NaturalGain(maxHp, Share(체력회복)));
  MP_Recovery(NaturalGain(maxMp, Share(마나회복)));
}

void Ability::HP_Recovery(std::int64_t amount) {
  if (!PlayerIsDead()) Fill(currentHp, maxHp, amount, healthBar);
}

void Ability::MP_Recovery(std::int64_t amount) { Fill(currentMp, maxMp, amount, ManaBar); }

// Works on the dead too, unlike HP_Recovery, so it can set the health of a fighter that gets up
// again.
void Ability::HP_Initialize(float ratio) {
  // Single precision can round a large maximum upwards.
  currentHp = std::min(Saturate<std::int64_t>(static_cast<float>(maxHp) * ratio), maxHp);
  healthBar.DirectValueChange(maxHp, currentHp, 0, false);
}

void Ability::MP_Initialize() {
  currentMp = maxMp;
  ManaBar.DirectValueChange(maxMp, currentMp, 0, false);
}

bool Ability::HP_Consume(std::int64_t cost) {
  // Paying cannot kill: with 100 health a cost of 100 is refused, and 99 leaves 1.
  if (cost >= currentHp) return false;
  currentHp -= cost;
  healthBar.ValueChange(maxHp, currentHp, 0, kSpendSlideSeconds, false);
  return true;
}

bool Ability::MP_Consume(std::int64_t cost) {
  // The full cost is tested, before any saving: 100 mana does not pay for a cost of 100, even if a
  // 20 % saving would make it 80.
  if (cost >= currentMp) return false;
  const auto whole = static_cast<float>(cost);
  // The lower limit of 0 keeps a saving of more than 100 % from giving mana back.
  currentMp -= std::max<std::int64_t>(Saturate<std::int64_t>(whole - Share(마나소모) * whole), 0);
  ManaBar.ValueChange(maxMp, currentMp, 0, kSpendSlideSeconds, false);
  return true;
}

bool Ability::Evades() const {
  std::int64_t evasion = Total(회피율);
  // The buff is in percent and the total per mille, hence the factor: 150 and a buff of 5 make
  // 200.
  if (user == Users::플레이어) evasion += Saturate<int>(BuffSum(SkillAbility::회피율) * 10);
  return std::min(evasion, kMostEvasion) >= RollPerMille();
}

double Ability::AfterProtection(double damage, int penetration) const {
  const auto defence = static_cast<float>(Total(방어력));
  // Penetration takes away a per-mille share of the defence, not of the reduction. With a defence
  // of 40,000 and a penetration of 250, 30,000 remain and a blow of 1000 becomes 500; a reduction
  // of 0.2 then leaves 400.
  damage = AfterDefence(damage,
                        Saturate<std::int64_t>(defence - static_cast<float>(penetration) * 0.001f * defence));

  float reduction = Share(피해감소);
  // The buff is in percent. The limit of 0.8 is applied to the player's sum only.
  if (user == Users::플레이어)
    reduction = std::min(reduction + BuffSum(SkillAbility::피해감소) * 0.01f, kMostReduction);
  return damage - damage * reduction;
}

void Ability::TakeDamage(const EnemyController& attacker) {
  if (PlayerIsDead()) return;
  const auto say = [this](std::string text, bool critical = false) {
    // Hides only the text; the blow counts all the same.
    if (!MayShowNumbers()) return;
    engine::Use<engine::FloatingTexts>().Show(std::move(text), object().position(),
                                              critical ? "playerCritical" : "playerDefault");
  };
  if (invincibility) return say(Localize("무적"));
  if (Evades()) return say(Localize("Additional_341"));

  const Enemy& row = *attacker.info;
  const bool critical = row.critical >= RollPerMille();
  // A critical blow is half as strong again, and halves go to the even number: 103 gives 154.5 and
  // so 154.
  const double blow =
      critical ? engine::RoundHalfToEven(row.damage + row.damage * kEnemyCriticalBonus) : row.damage;
  const double damage = AfterProtection(blow, row.penetration);
  const auto loss = Saturate<std::int64_t>(damage);
  // A blow that protection has used up costs no health and restarts no hit effect.
  if (loss <= 0) return say(Localize("Additional_340"));

  say(GameSystem::TranslateNumber(damage), critical);
  currentHp -= loss;
  // The effects take turns, so that quick hits do not cut each other short.
  hitEffects[hitCount]->Restart();
  hitCount = (hitCount + 1) % hitEffects.size();
  // Goes before the bar, because Die sets the health that the bar then shows.
  if (currentHp <= 0) Die();
  // The dead keep 1 health, so the bar shows one less.
  healthBar.ValueChange(maxHp, currentHp, 1, kHitSlideSeconds, false);
}

}  // namespace game
