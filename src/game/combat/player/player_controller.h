#pragma once

#include "game/combat/player/hero_controller.h"

namespace game {

class PetController;
class PlayerViewManager;
class SoldierController;

// The current character in the main scene. To a hero's fighting it adds potions, automatic routes, quest
// targets and the settings of automatic combat. Most of its state is in its base classes.
class PlayerController final : public HeroController {
 public:
  explicit PlayerController(CombatHud& hud);

  static PlayerController* find();
  static PlayerController& instance();

  void AutoCombat() override;
  void AttackButton() override;
  // Takes off both weapons; and shows the base weapon again.
  void WeaponViewInit();
  void WeaponViewReset();

  // Events of the clips.
  void RangeAttackKnockBack(float angle);
  engine::Routine HitStop();

  // The reaches in the farming field and the guild war.
  float farmingFieldDistance = 0, farmingFieldBossDistance = 0;
  // In automatic combat it stands still and only casts.
  bool onlySkill;
  // The turnable model of this character, for windows to show.
  PlayerViewManager& preview;
  engine::Handle<SoldierController> soldier;
  engine::Handle<PetController> pet;

 private:
  void OnCreated() override;
  void OnFrame() override;
  bool Automatic() const override;
  bool CastsByItself() const override;
  bool MayTarget(const EnemyController& enemy) const override;
  float ReachAgainst(const EnemyController& enemy) const override;

  void ShowSavedLook();
  void DrinkPotions();
  bool FollowRoute();
};

}  // namespace game
