/*
 * Moves the automatic-combat choices between the controls and the play-record save file. The first
 * frame fills sliders, labels and levels from the file, with a default for each missing key.
 * SettingSave writes the current values back under the same keys.
 */
#include "game/shell/settings/auto_combat_setting.h"

#include "game/save/data_manager.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr float kDefaultThreshold = 0.5f;

}  // namespace

AutoCombatSetting::AutoCombatSetting(ui::Widget& pages)
    : page(pages, "autoCombat", "shell/settings/AutoCombatPage.qml", ui::kHidden) {}

void AutoCombatSetting::OnFirstFrame() {
  const std::string& file = DataManager::instance().playrecordSaveFile;
  healthSlider.SetSilently(storage::Load(file, "HealthAutoSetting", kDefaultThreshold));
  manaSlider.SetSilently(storage::Load(file, "ManaAutoSetting", kDefaultThreshold));
  // The sliders were set silently, so their labels are written here; a stored 0.5 reads "50%".
  HealthSliderSetting();
  ManaSliderSetting();
  // Mark lights the tab and hands the level back, so the strip and the field start out equal.
  skillAuto_level = skillAutoTaps.Mark(storage::Load(file, "SkillAutoSetting", 0));
  combatJoin_level = combatJoinTaps.Mark(storage::Load(file, "CombatJoinSetting", 0));
  autoLevelUp_level = autoLevelUpTaps.Mark(storage::Load(file, "AutoLevelUpSetting", 0));
  autoDecom_level = autoDecomTaps.Mark(storage::Load(file, "AutoDecomSetting", 0));
}

void AutoCombatSetting::SettingSave() {
  const std::string& file = DataManager::instance().playrecordSaveFile;
  storage::Save(file, "HealthAutoSetting", healthSlider.value());
  storage::Save(file, "ManaAutoSetting", manaSlider.value());
  storage::Save(file, "SkillAutoSetting", skillAuto_level);
  storage::Save(file, "CombatJoinSetting", combatJoin_level);
  storage::Save(file, "AutoLevelUpSetting", autoLevelUp_level);
  storage::Save(file, "AutoDecomSetting", autoDecom_level);
}

}  // namespace game
