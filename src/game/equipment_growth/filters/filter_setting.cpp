/*
 * Builds a pop-up of tick boxes from a named list in the "decom" settings and ties each box to a
 * stored preference. The constructor and Open both load the stored values, a tap flips one box
 * through Check, and Store writes the whole list back. The four filters at the end differ only in
 * panel, layout, list name and whether a toggle is stored at once.
 */
#include "game/equipment_growth/filters/filter_setting.h"

#include "game/shell/hub.h"
#include "platform/content/content.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr int kGradeBoxes = 7;

}  // namespace

bool HasGradeBox(int grade) { return grade >= 0 && grade < kGradeBoxes; }

void FilterSetting::CheckBox::Set(bool checked) {
  check = checked;
  checkMark.SetActive(checked);
}

FilterSetting::FilterSetting(std::string panel, std::string layout, std::string_view boxes,
                             bool savesEachToggle)
    : popup(Windows(), std::move(panel), std::move(layout)), savesEachToggle_(savesEachToggle) {
  const json::Value settings = content::Settings("decom");
  for (const json::Value& entry : settings[boxes].items()) {
    // The capture reads the size before the box is added, so the first box gets 0, the second 1,
    // and a tap hands Check the box's own position.
    CheckBox& box = checkBoxes.Add([this, num = checkBoxes.size()] { Check(num); });
    box.name = entry["name"].AsText();
    box.saveKey = entry["saveKey"].AsText();
    box.defaultValue = entry["defaultValue"].AsBool();
  }
  Load();
}

void FilterSetting::Load() {
  for (CheckBox& box : checkBoxes)
    box.Set(storage::Load(storage::kPreferences, box.saveKey, box.defaultValue));
}

void FilterSetting::Open() {
  // Toggles that were closed without saving are still in `check`; loading again puts the stored
  // values back before the boxes are shown.
  Load();
  for (CheckBox& box : checkBoxes) box.label.text = Localize(box.name);
  popup.Open();
  BackStack::PushBackStack(this, &FilterSetting::Close);
}

void FilterSetting::Close() {
  popup.Close();
  BackStack::NormalPopBackStack(this, &FilterSetting::Close);
}

void FilterSetting::Check(int num) {
  CheckBox& box = checkBoxes[num];
  box.Set(!box.check);
  if (savesEachToggle_) Store();
}

void FilterSetting::SettingSave() {
  Store();
  if (!savesEachToggle_) Close();
}

void FilterSetting::Store() {
  for (const CheckBox& box : checkBoxes) storage::Save(storage::kPreferences, box.saveKey, box.check);
}

AutoLevelUpSetting::AutoLevelUpSetting()
    : FilterSetting("autoLevelUpSetting", "equipment_growth/AutoLevelUpFilter.qml", "autoLevelUp", false) {}

LevelUpBatchSetting::LevelUpBatchSetting()
    : FilterSetting("levelUpBatchSetting", "equipment_growth/LevelUpBatchFilter.qml", "levelUpBatch", false) {
}

AutoDecomSetting::AutoDecomSetting()
    : FilterSetting("autoDecomSetting", "equipment_growth/AutoDecomFilter.qml", "autoDecom", false) {}

DecomBatchingSetting::DecomBatchingSetting()
    : FilterSetting("decomBatchSetting", "equipment_growth/DecomBatchFilter.qml", "decomBatch", true) {}

}  // namespace game
