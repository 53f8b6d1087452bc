/*
 * Holds the check boxes that decide which items the theme growth picks by itself. The boxes come
 * from the settings and their states from the device's preferences. `Check` flips a box in memory,
 * `SettingSave` writes them all, and `Admits` tests an item against the boxes as they stand.
 */
#include "game/characters/theme_growth/fog_batching_setting.h"

#include "game/inventory/item.h"
#include "game/shell/hub.h"
#include "game/tables/items/item_db.h"
#include "platform/content/content.h"
#include "platform/storage/storage.h"

namespace game {

void FOGBatchingSetting::CheckBox::Set(bool checked) {
  check = checked;
  checkMark.SetActive(checked);
}

FOGBatchingSetting::FOGBatchingSetting()
    : popup(Windows(), "themeGrowthBatch", "characters/ThemeGrowthBatch.qml") {
  const json::Value settings = content::Settings("theme_growth");
  for (const json::Value& entry : settings["checkBoxes"].items()) {
    // `num` is taken before the box is added, so it equals the new box's index. The settings must
    // list the boxes in the order of `FOGCheckBoxType`, by which `Admits` looks them up.
    CheckBox& box = checkBoxes.Add([this, num = checkBoxes.size()] { Check(num); });
    box.title = entry["name"].AsText();
    box.saveKey = entry["saveKey"].AsText();
    box.defaultValue = entry["defaultValue"].AsBool();
  }
  // Lets `Admits` work before the popup has ever been opened.
  Load();
}

void FOGBatchingSetting::Load() {
  for (CheckBox& box : checkBoxes)
    box.Set(storage::Load(storage::kPreferences, box.saveKey, box.defaultValue));
}

void FOGBatchingSetting::Open() {
  Load();
  // `title` stays a key and is translated at each opening, so the labels follow the current
  // language.
  for (CheckBox& box : checkBoxes) box.label.text = Localize(box.title);
  popup.Open();
  BackStack::PushBackStack(this, &FOGBatchingSetting::Close);
}

void FOGBatchingSetting::Close() {
  popup.Close();
  BackStack::NormalPopBackStack(this, &FOGBatchingSetting::Close);
}

void FOGBatchingSetting::SettingSave() {
  for (const CheckBox& box : checkBoxes) storage::Save(storage::kPreferences, box.saveKey, box.check);
  Close();
}

// Grade and kind must both be checked. The last two boxes matter only for items that are
// reinforced or enchanted; a plain item passes them either way.
bool FOGBatchingSetting::Admits(const Item& item) const {
  using enum FOGCheckBoxType;
  const int grade = Code(item.item_Info->grade);
  // The first seven boxes are the grades, so a higher grade would read the box of a kind instead.
  if (grade > Code(GradeMythic) || item.isLock || item.equip_status) return false;
  // The kinds follow from `KindWeapon`: type code 1 reads box 7 + 1, `KindArmor`.
  return checkBoxes[grade].check && checkBoxes[Code(KindWeapon) + Code(item.item_Info->type)].check &&
         (item.reinforce == 0 || checkBoxes[Code(Enhanced)].check) &&
         (item.magicGrant == 0 || checkBoxes[Code(Enchanted)].check);
}

}  // namespace game
