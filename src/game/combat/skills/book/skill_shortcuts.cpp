// The part of `SkillManager` that puts skills on the shortcut bar.
#include "game/combat/skills/book/skill_book.h"
#include "game/combat/skills/skill_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "platform/storage/storage.h"
#include "platform/text/text.h"

namespace game {
namespace {

constexpr std::string_view kShortcutsKey = "SkillShortcuts";
// Not a number, so loading reads it as -1, which is an empty slot.
constexpr const char* kEmptySlot = "X";
constexpr float kPickerFadeSeconds = 0.2f;

}  // namespace

void SkillManager::ShortcutsLoad() {
  // The save is a list in slot order: "3/X/12" puts skill 3 on slot 1, leaves slot 2 empty and
  // puts skill 12 on slot 3. Ids are used as indices into all_SkillList, so that list must be
  // filled first.
  const std::vector<std::string> items =
      text::Split(storage::Load(DataManager::instance().skillSaveFile, kShortcutsKey, kEmptySlot), '/');
  keptShortcuts = {};
  // A shorter save leaves the remaining slots unread, and items beyond the last slot are ignored.
  for (int slot = 0; slot < std::min<int>(SkillController::kSlots, std::ssize(items)); ++slot) {
    const int id = text::TryParseInt(items[slot]).value_or(-1);
    // A skill that these sheets lack keeps its place; what is no skill at all is an empty slot.
    if (id >= std::ssize(all_SkillList)) keptShortcuts[slot] = items[slot];
    if (id < 0 || id >= std::ssize(all_SkillList)) continue;
    Skill_Item& entry = *all_SkillList[id];
    // Only a damaged save names a passive, or one skill twice.
    if (entry.skill_Info.property == SkillProperty::패시브 || entry.skill_Info.slotNumber != 0) continue;
    // The slot number counts from 1 and the array from 0. Setting it here is also what lets the
    // check above catch a repeated id.
    entry.SetSlot(slot + 1);
    shortcutsSkills[slot] = &entry;
  }
}

void SkillManager::ShortcutsSave() const {
  std::vector<std::string> items;
  for (int slot = 0; slot < SkillController::kSlots; ++slot) {
    const Skill_Item* entry = shortcutsSkills[slot];
    const std::string& kept = keptShortcuts[slot];
    // A skill on the slot wins over a kept text, and a kept text over the empty mark. An id that
    // could not be resolved on loading is thus written back unchanged.
    items.push_back(entry ? std::to_string(entry->skill_Info.id) : kept.empty() ? kEmptySlot : kept);
  }
  storage::Save(DataManager::instance().skillSaveFile, kShortcutsKey, text::Join(items, "/"));
}

void SkillManager::RegisterShortcuts_Open() {
  if (!currentSkill || currentSkill->skill_Info.level < 1) return;
  for (int slot = 0; slot < SkillController::kSlots; ++slot) {
    ui::Image& image = book_->shortcuts_Images[slot].image;
    image.SetActive(shortcutsSkills[slot] != nullptr);
    if (shortcutsSkills[slot]) image.picture = shortcutsSkills[slot]->skill_Info.image;
  }
  ui::Panel& picker = book_->shortcuts_GO;
  picker.Show();
  picker.alpha = 0;
  picker.To(picker.alpha, 1, kPickerFadeSeconds).RealTime();
  book_->details.registerButton.Hide();
  book_->details.cancelButton.Show();
  BackStack::PushBackStack(this, &SkillManager::RegisterShortcuts_Close);

  // The tutorial's pointer moves on from the register button to the slots.
  if (book_->details.equipTutorial.active()) {
    book_->details.equipTutorial.Hide();
    book_->shortcutsTutorial.Show();
  }
}

void SkillManager::RegisterShortcuts_Close() {
  book_->shortcuts_GO.KillTweens();
  book_->shortcuts_GO.Hide();
  // Must be hidden before the next call, which keeps the register button hidden while this one is
  // active.
  book_->details.cancelButton.Hide();
  book_->details.DrawShortcutButtons(currentSkill ? &currentSkill->skill_Info : nullptr);
  BackStack::NormalPopBackStack(this, &SkillManager::RegisterShortcuts_Close);
}

void SkillManager::RegisterShortcuts(int shortcutsCode) {
  if (currentSkill && currentSkill->skill_Info.level > 0) {
    // A reference into the array, so the assignment below fills the slot itself. Codes run from 1
    // to kSlots.
    Skill_Item*& slot = shortcutsSkills.at(shortcutsCode - 1);
    if (slot && !slot->skill_Info.available) return Toast("Skill_161");
    // The old occupant must learn that it is off the bar, or it would still count as registered.
    if (slot) slot->SetSlot(0);
    // Without this, the kept id would return to the save once the new skill is taken off.
    keptShortcuts.at(shortcutsCode - 1).clear();
    // Any earlier slot of this skill is not emptied here. The register button is offered only for
    // a skill whose slot number is 0.
    slot = currentSkill;
    slot->SetSlot(shortcutsCode);
    skillController.Refresh(shortcutsSkills, true);
    RegisterShortcuts_Close();
  }
  if (QuestManager::instance().currentMainQuest == QuestManager::kSkillQuest) {
    book_->shortcutsTutorial.Hide();
    book_->skillExitTutorial.Show();
  }
}

void SkillManager::DeleteRegister() {
  if (!currentSkill || currentSkill->skill_Info.slotNumber == 0) return;
  if (!currentSkill->skill_Info.available) return Toast("Skill_161");
  EmptySlotOf(*currentSkill);
  Refresh();
  skillController.Refresh(shortcutsSkills, true);
}

void SkillManager::EmptySlotOf(Skill_Item& entry) {
  // Number 0 would give the index -1. Only the array and the entry change here, so callers refresh
  // the bar themselves.
  if (entry.skill_Info.slotNumber == 0) return;
  shortcutsSkills.at(entry.skill_Info.slotNumber - 1) = nullptr;
  entry.SetSlot(0);
}

}  // namespace game
