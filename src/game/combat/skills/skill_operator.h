#pragma once

#include <memory>

#include "game/combat/skills/skill_sums.h"
#include "platform/engine/object.h"

namespace engine {
class SoundSource;
}

namespace game {

class ClassSkillOperate;
class ResurrectionPassive;
class SkillButton;

// Casts the player's skills, and keeps the sums of its passives and running buffs.
class SkillOperator : public engine::Manager<SkillOperator> {
 public:
  SkillOperator();
  ~SkillOperator() override;

  // Pays the mana and casts. The button has already checked that the skill is ready.
  void Skill_Use(SkillButton& button);
  // Breaks off the skill that is being performed, which is ready again at once.
  void Skill_Use_Cancel();
  // Ends the effect objects that are still striking, which starts their cool-downs.
  void Skill_All_Stop();
  // Makes every skill on the bar ready.
  void SkillAllInit();

  void SkillAbilityRefesh();
  // `amount` is a skill's value, as its sheet gives it.
  void AddBuff(SkillAbility kind, float amount) { ChangeBuff(kind, amount, true); }
  void RemoveBuff(SkillAbility kind, float amount) { ChangeBuff(kind, -amount, false); }

  // Whether the resurrection passive is learnt and ready; and its use.
  bool ResurectionCheck() const;
  void UseResurection();

  // No skill is being performed.
  bool available = true;
  SkillSums skillAbilitys{}, buffAbilitys{};
  engine::SoundSource& buffAudioSource;

 private:
  void OnCreated() override;
  void ChangeBuff(SkillAbility kind, float change, bool starts);

  // The sums have been computed once.
  bool init = false;
  std::unique_ptr<ClassSkillOperate> classOperate_;
  ResurrectionPassive& resurrection_;
};

}  // namespace game
