#pragma once

#include "game/combat/player/hero_controller.h"

namespace game {

// The hero of the tutorial scene. It fights like the player, but has no potions, companion, quests or saved
// looks, and its blows knock enemies back.
class TutorialController final : public HeroController {
 public:
  explicit TutorialController(CombatHud& hud);

  static TutorialController& instance();

  void CurrentAnimSet(const std::string& state) override;
  // Freezes the world for a moment.
  engine::Routine HitStop();

  // Whether automatic combat also casts skills.
  bool autoSkill;
  bool hitStop = false;

 private:
  void OnCreated() override;
  void OnFrame() override;
  bool CastsByItself() const override { return autoSkill; }
  bool SkillHitsShake() const override;
};

// A mark for a skill button of the tutorial scene. It does nothing, and the scene, which has no skill
// buttons, carries none.
class TutorialSkillButton : public engine::Component {};

}  // namespace game
