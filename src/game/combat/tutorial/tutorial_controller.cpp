/*
 * Sets up a hero whose totals and looks come from the `tutorial` settings, and runs its frame:
 * first the attack input, then steering, and fighting only when it does not steer. It also has its
 * own hit stop, which works through the global time scale.
 */
#include "game/combat/tutorial/tutorial_controller.h"

#include "game/characters/looks/character_skin_controller.h"
#include "game/combat/fighters/combat_settings.h"
#include "game/combat/fighters/surroundings.h"
#include "game/combat/player/attack_button_controller.h"
#include "platform/engine/model.h"

namespace game {
namespace {

constexpr double kFrozenSeconds = 0.015;
constexpr double kCrawlSeconds = 0.03;
constexpr float kCrawlScale = 0.01f;

}  // namespace

TutorialController::TutorialController(CombatHud& hud)
    : HeroController(hud), autoSkill(CombatSettings("tutorial")["autoSkill"].AsBool()) {
  swingKnockBack = 1;
}

TutorialController& TutorialController::instance() {
  // Throws `std::bad_cast` if the present hero is of another kind, so call it only where the
  // tutorial's hero is in use.
  return dynamic_cast<TutorialController&>(HeroController::instance());
}

void TutorialController::OnCreated() {
  HeroController::OnCreated();
  const json::Value& hero = CombatSettings("tutorial")["hero"];
  for (const auto& [kind, value] : hero["totals"].members())
    ability.total_Ability[Code(MemberNamed<Item_Ability_Type>(kind).value())] = value.AsLong();
  ability.DefaultInit();
  ability.SetDamage();

  skin.Dress(
      {.playerClass = Code(playerClass), .hairColor = engine::Color::Parse(hero["hairColor"].AsText())});
  skin.wings.Change(hero["wing"].AsText());
  skin.wings.object().SetActive(true);
}

void TutorialController::OnFrame() {
  // Returns before the input is read, so a press while stopped or dead starts no attack.
  if (allStop || deathOn) return Halt();
  if (AttackButtonController::getButtonDown() || autoCombat) AttackButton();
  if (!Steer()) Fight();
}

void TutorialController::CurrentAnimSet(const std::string& state) {
  HeroController::CurrentAnimSet(state);
  // Read after the base call, so that the wings follow the new animation.
  WingStatusChange(currentAnim != AnimationState::Idle);
}

bool TutorialController::SkillHitsShake() const {
  return playerClass != PlayerClass::헌터 && HeroController::SkillHitsShake();
}

engine::Routine TutorialController::HitStop() {
  if (!MainCameraOn()) co_return;
  hitStop = true;
  engine::SetTimeScale(0);
  // Freezes for 0.015 seconds, then crawls at a hundredth of the speed for 0.03. Both waits are in
  // real time; a scaled one would never end while the time scale is 0.
  co_await engine::RealSeconds(kFrozenSeconds);
  engine::SetTimeScale(kCrawlScale);
  co_await engine::RealSeconds(kCrawlSeconds);
  engine::SetTimeScale(1);
  hitStop = false;
}

}  // namespace game
