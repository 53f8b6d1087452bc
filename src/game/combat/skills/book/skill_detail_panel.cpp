/*
 * Shows the selected skill's texts and its values now and at the next level, and passes presses of
 * its buttons to the SkillManager. Draw fills the whole panel from one entry, while
 * DrawShortcutButtons can also be called alone when only the state of the slots has changed.
 * FadeIn and SlideIn both begin with Settle, so a new animation starts from the panel's resting
 * state.
 */
#include "game/combat/skills/book/skill_detail_panel.h"

#include "game/combat/skills/skill_manager.h"
#include "game/shell/localization/localize.h"

namespace game {
namespace {

constexpr float kSlideFadeSeconds = 0.5f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideDistance = 500;
constexpr RepeatButton::Pace kHoldPace{.slowest = 0.3, .fastest = 0.0375};

using Getter = SkillValues (*)(const Skill&, int);

// `pattern` puts the unit to a value.
void DrawRow(SkillLevelUI& row, bool applies, const Skill& skill, Getter valueAt, std::string_view pattern) {
  // At level 0 the row shows 0 now and the value of level 1 next. At level 3 of 10 it shows the
  // values of 3 and 4. At level 10 a text takes the place of the next value, so no value beyond
  // the maximum is asked for.
  row.SetActive(applies);
  if (!applies) return;
  const bool learnt = skill.level >= 1;
  row.t_CurrentLevel.text =
      FillPlaceholders(pattern, {learnt ? valueAt(skill, skill.level).value_String : "0"});
  row.t_NextLevel.text = learnt && skill.level >= skill.maxLevel
                             ? Localize("Skill_152")
                             : FillPlaceholders(pattern, {valueAt(skill, skill.level + 1).value_String});
}

}  // namespace

SkillDetailPanel::SkillDetailPanel(ui::Widget& parent, SkillManager& manager)
    : Panel(parent, "details"),
      skillLevelUpButton(
          *this, "levelUp", kHoldPace,
          [&manager](bool repeated) {
            return repeated ? manager.SkillAutoLevelUp() : manager.SkillLevelUp();
          },
          [&manager] { manager.AutoLevelUpStop(); }),
      registerButton(*this, "register", [&manager] { manager.RegisterShortcuts_Open(); }),
      deleteButton(*this, "remove", [&manager] { manager.DeleteRegister(); }),
      cancelButton(
          *this, "cancel", [&manager] { manager.RegisterShortcuts_Close(); }, ui::kHidden) {}

void SkillDetailPanel::Draw(const Skill_Item& entry) {
  const Skill& skill = entry.skill_Info;
  DrawShortcutButtons(&skill);
  icon.picture = entry.icon.picture;
  t_Name.text = entry.t_Name.text + " " + entry.t_Level.text;
  t_MaxLevel.text = "MAX Lv." + std::to_string(skill.maxLevel);
  t_Descript.text =
      FillPlaceholders(skill.descript, {SkillManager::GetAbilityValue(skill, skill.level).value_String,
                                        SkillManager::GetDurationValue(skill, skill.level).value_String});
  t_ConsomePoint.text = std::to_string(skill.consomePoint);
  maxLevelButton.SetActive(skill.level >= skill.maxLevel);
  MarkProperty(type_GO, skill.property);
  DrawValues(skill);
}

void SkillDetailPanel::DrawShortcutButtons(const Skill* skill) {
  // A null skill, an unlearnt one and a passive get neither button.
  const bool castable = skill && skill->level >= 1 && skill->property != SkillProperty::패시브;
  // An active cancel button means that the slot picker is open, so registering is not offered a
  // second time.
  registerButton.SetActive(castable && skill->slotNumber == 0 && !cancelButton.active());
  deleteButton.SetActive(castable && skill->slotNumber != 0);
}

void SkillDetailPanel::DrawValues(const Skill& skill) {
  const std::string seconds = Localize("GuildWar_14");
  DrawRow(passive_UI, skill.property == SkillProperty::패시브, skill, SkillManager::GetAbilityValue, "{0}");
  DrawRow(damage_UI, skill.property == SkillProperty::액티브, skill, SkillManager::GetAbilityValue, "{0}%");
  DrawRow(cooltime_UI, skill.cooltimeValue.value > 0, skill, SkillManager::GetCooltimeValue, seconds);
  DrawRow(duration_UI, skill.durationValue.value > 0, skill, SkillManager::GetDurationValue, seconds);
  DrawRow(cosomeMana_UI, skill.mpValue.value > 0, skill, SkillManager::GetConsomeMP_Value, "{0}");
}

void SkillDetailPanel::FadeIn(float seconds) {
  Settle();
  From(alpha, 0, seconds).RealTime();
}

void SkillDetailPanel::SlideIn() {
  // The fade comes first: its Settle kills the panel's tweens and would end a slide that had
  // already begun.
  FadeIn(kSlideFadeSeconds);
  From(offset, {-kSlideDistance, 0}, kSlideSeconds).RealTime();
}

void SkillDetailPanel::Settle() {
  KillTweens();
  // Killing a tween does not bring its value to the end, so both are set by hand. Otherwise the
  // panel could stay half faded or out of place.
  alpha = 1;
  offset = {};
}

}  // namespace game
