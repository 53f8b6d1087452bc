#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "game/combat/skills/skill.h"
#include "game/combat/skills/skill_sums.h"
#include "game/tables/enums.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace engine {
class SoundSource;
}

namespace game {

class PVPActionBar;
class PVPClassSkills;
class PVPController;
class PVPSkillOperator;

// One shortcut skill of an arena fighter, with the slot of the fight's screen that shows it.
class PVPSKill {
 public:
  explicit PVPSKill(PVPSkillOperator& skillOperator) : skillOperator(skillOperator) {}

  // Binds slot `index` of the side's screen, or none for null.
  void UISet(PVPActionBar* hud, int index);
  // A request of the fighter's frame step.
  void Button();
  // Whether `Button` would cast now, mana permitting.
  bool Ready() const;

  void DurationStart();
  void DurationEnd();
  void CooltimeStart();
  void CooltimeEnd();

  bool IsBuff() const { return info.property == SkillProperty::버프; }

  PVPSkillOperator& skillOperator;
  // A row without a name is an empty slot.
  Skill info;
  int level = 0;
  bool available = true;
  bool cooltime = false;
  ui::Image* icon = nullptr;
  ui::Image* time_ = nullptr;
  ui::Text* t_Time = nullptr;
  // The slot's highlight, shown while its clip runs.
  ui::Widget* on_GO = nullptr;

 private:
  friend class PVPSkillOperator;
  engine::Routine Countdown(float seconds, bool duration);
  void ShowTime(float seconds, ui::Color color);

  engine::Owner clock_;
  engine::RoutineHandle Cooltime, Duration;
  // What the running buff has added to its sum.
  float buffAdded_ = 0;
  bool buffRunning_ = false;
};

// Casts an arena fighter's shortcut skills, and keeps the sums that skills add to its hits: of its passives,
// at its own class and levels, and of its running buffs.
class PVPSkillOperator : public engine::Component {
 public:
  explicit PVPSkillOperator(PVPController& owner);
  ~PVPSkillOperator() override;

  // `shortcuts` is a "SkillShortcuts" text: rows of the class's skill table joined by "/", "X" for an empty
  // slot. `levels` are by row; they also give the passives. Each slot is bound to the same slot of the side's
  // screen. A row outside the table, and a slot beyond the screen's, stay empty.
  void LoadSkills(std::string_view shortcuts, std::span<const int> levels, PVPActionBar* hud);
  // The class's effect objects; by `PVPController::Set`.
  void SetClass(PlayerClass playerClass);

  void Skill_Use(PVPSKill& skill);
  void Skill_Use_Cancel();
  void Skill_All_Stop();
  void SkillAbilityRefesh();
  // A buff has started or ended.
  void BuffChanged(SkillAbility kind, bool starts);

  PVPController& userController;
  bool available = true;
  std::vector<std::unique_ptr<PVPSKill>> shortcutSkills;
  // The rows of the fighter's class with its levels, from which the passives are summed.
  std::vector<Skill> passiveSkills;
  SkillSums skillAbilitys{}, buffAbilitys{};
  engine::SoundSource& buffAudioSource;
  std::unique_ptr<PVPClassSkills> classSkills;

 private:
  void OnCreated() override { SkillAbilityRefesh(); }
};

}  // namespace game
