#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/combat/skills/skill_controller.h"
#include "platform/engine/object.h"

namespace game {

class SkillViewManager;
struct SkillBook;

// One of a skill's values at some level, and how it is shown.
struct SkillValues {
  float value_Float = 0;
  std::string value_String;
};

// The character's skills: their levels and shortcuts, and the skill book in which both are changed.
class SkillManager : public engine::Manager<SkillManager> {
  const std::unique_ptr<SkillBook> book_;

 public:
  SkillManager();
  ~SkillManager() override;

  // Level 0 gives the value of level 1. Durations and cool-downs are seconds.
  static SkillValues GetAbilityValue(const Skill& skill, int level);
  static SkillValues GetDurationValue(const Skill& skill, int level);
  static SkillValues GetCooltimeValue(const Skill& skill, int level);
  static SkillValues GetConsomeMP_Value(const Skill& skill, int level);

  // ---- The book

  void Open();
  void Close();
  bool IsOpen() const;
  // Selects the first skill of that class grade.
  void AutoSelect(int tapCode);
  void SkillDetails(Skill_Item& entry, bool anim);
  void Refresh();
  // Follows the skill points and the class grade.
  void alertRefresh();

  // ---- Levels of the selected skill

  // The press of the button; and each repeat while it is held. Both say whether a level was bought.
  bool SkillLevelUp();
  bool SkillAutoLevelUp();
  // The end of the repeats, which saves them.
  void AutoLevelUpStop();

  void Skill_Init_Open();
  void Skill_Init_Close();
  void Skill_Initialize();

  // ---- Shortcuts

  void RegisterShortcuts_Open();
  void RegisterShortcuts_Close();
  // Slots count from 1.
  void RegisterShortcuts(int shortcutsCode);
  void DeleteRegister();
  void ShortcutsLoad();
  void ShortcutsSave() const;

  // By skill id.
  std::vector<Skill_Item*> all_SkillList;
  Skill_Item* currentSkill = nullptr;
  // Levels that a hold has bought are not saved yet.
  bool onAutoSkillLevelup = false;
  SkillController::Shortcuts shortcutsSkills{};
  // What an empty slot had stored when its skill is none of these sheets; saved again until a skill takes the
  // slot.
  std::array<std::string, SkillController::kSlots> keptShortcuts{};
  SkillController skillController;
  SkillViewManager& skillViewManager;
  // The hand that points at the level-up button.
  ui::Widget& skillLevelUpTutorial;

 private:
  void OnCreated() override;
  void OnFirstFrame() override { alertRefresh(); }
  void OnPaused() override { EndHold(); }
  void OnQuit() override { EndHold(); }

  void ShowStage(bool shown);
  bool BuyLevel(bool repeated);
  void SettleLevels();
  void EndHold();
  std::int64_t Refund() const;
  void EmptySlotOf(Skill_Item& entry);
};

}  // namespace game
