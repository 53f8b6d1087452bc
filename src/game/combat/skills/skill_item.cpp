/*
 * Ties an entry of the book to its `Skill`, which it holds by reference, so that level and slot
 * are shared with whatever else uses that skill. A press is passed on to `SkillManager`, which
 * keeps the selection.
 */
#include "game/combat/skills/skill_item.h"

#include "game/combat/skills/skill_manager.h"
#include "game/save/data_manager.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr float kLevelUpSeconds = 0.45f;
constexpr float kLevelUpScale = 1.7f;

}  // namespace

void MarkProperty(ui::List<ui::Panel>& markers, SkillProperty property) {
  for (int code = 0; code < markers.size(); ++code) markers[code].SetActive(code == Code(property));
}

Skill_Item::Skill_Item(ui::Widget& parent, std::string name, Skill& skill)
    : ui::Button(parent, std::move(name), [this] { Button(true); }), skill_Info(skill) {
  Refresh();
}

void Skill_Item::Button(bool anim) { SkillManager::instance().SkillDetails(*this, anim); }

// Copies the present state into the widgets; a later change of level shows only after another
// call.
void Skill_Item::Refresh() {
  icon.picture = skill_Info.image;
  t_Level.text = "Lv." + std::to_string(skill_Info.level);
  t_Name.text = skill_Info.name;
  MarkProperty(type_GO, skill_Info.property);
}

void Skill_Item::LevelSave() const {
  storage::Save(DataManager::instance().skillSaveFile, skill_Info.saveKey, skill_Info.level);
}

void Skill_Item::SetSlot(int slotNumber) {
  skill_Info.slotNumber = slotNumber;
  shortcutMark.SetActive(slotNumber > 0);
}

void Skill_Item::PlayLevelUp() {
  // An earlier run may still be going. Its tweens would go on changing the size and alpha reset
  // here, and its end would hide the effect in the middle of the new run.
  levelUpEffect.KillTweens();
  levelUpEffect.alpha = 1;
  levelUpEffect.scale = ui::Vec2(1);
  levelUpEffect.Show();
  levelUpEffect.To(levelUpEffect.scale, ui::Vec2(kLevelUpScale), kLevelUpSeconds).RealTime();
  levelUpEffect.To(levelUpEffect.alpha, 0, kLevelUpSeconds)
      .RealTime()
      .Eased(engine::Ease::InQuad)
      .OnComplete([this] { levelUpEffect.Hide(); });
}

}  // namespace game
