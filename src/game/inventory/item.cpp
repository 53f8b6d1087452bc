/*
 * Derives a piece's abilities and combat power from its record and its table row, and sends a tap
 * on it to the right window. Item_Set binds the row and must come before anything that reads
 * `item_Info`; Refresh then recomputes the values and has to be called again after the record
 * changes.
 */
#include "game/inventory/item.h"

#include <numeric>

#include "game/characters/theme_growth/fog_manager.h"
#include "game/characters/totals/ability_manager.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/equipment_growth/level_up/level_up_box_manager.h"
#include "game/equipment_growth/level_up/level_up_manager.h"
#include "game/inventory/item_details.h"
#include "game/inventory/safe_box/safe_box_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/item_exp_db.h"

namespace game {

Item Item::DisplayCopy(ItemRecord record) {
  Item copy(std::move(record));
  // Makes Select open the overlay, so that a tap on a copy never reaches the windows that work on
  // the bag.
  copy.overay = true;
  copy.Item_Set();
  return copy;
}

void Item::Item_Set() {
  item_Info = &ItemDB::instance().items_info.at(itemCode);
  // Sizes the list before Refresh, because ApplyAbility fills only as many values as the list
  // already has.
  applyAbilitys.assign(item_Info->mainAbilitys.size(), 0);
  Refresh();
}

void Item::Refresh() {
  ++revision_;
  // The abilities are brought up to date before the piece is handed over for its combat power.
  ApplyAbility();
  combatPower = CombatPowerManager::GetItemCombatPower(*this);
  // The 64-bit zero sets the type of the sum; a plain 0 would add up in int and could overflow.
  totalCP = std::accumulate(combatPower.begin(), combatPower.end(), std::int64_t{0});
}

void Item::ApplyAbility() {
  for (int number = 0; number < std::ssize(applyAbilitys); ++number) {
    applyAbilitys[number] = AbilityManager::instance().GetAbility(*this, number);
  }
}

const std::string& Item::icon() const { return LookRow().image; }

ItemRecord Item::ToSave() const {
  // Without `stored` this is a plain copy of the record part, leaving out everything derived.
  return stored ? WithStoredValues(*this, stored->loaded, stored->saved) : ItemRecord(*this);
}

int Item::maxLevel() const {
  // Levels count from 0, so a grade with 31 entries in `needExp` ends at level 30.
  return static_cast<int>(ItemExpDB::instance().item_Exp_info.at(Code(item_Info->grade)).needExp.size()) - 1;
}

bool Item::IsLevelUpPiece() const { return item_Info->part == ItemPart::레벨업; }

bool Item::Wearable() const {
  const Job_limit limit = item_Info->job_limit;
  // Limits are numbered one higher than classes: a character with `_class` 0 wears pieces whose
  // limit has code 1.
  return limit == Job_limit::없음 || Code(limit) == DataManager::instance().currentCharacter()._class + 1;
}

// The first mode found open takes the tap, so the order of the checks is their priority, and the
// details open only when none is on. In decomposition, level-up, growth and the safe box a second
// tap takes the piece out again, as told by its own flag.
void Item::Select() {
  if (overay) return ItemDetails::instance().Overlay_Open_Detail(*this);
  AudioManager::instance().AudioPlay(UIManager::buttonSound);

  if (DecomManager& decomposition = DecomManager::instance(); decomposition.decom_on) {
    return decom_in ? decomposition.Remove_Item(*this) : decomposition.Add_Item(*this);
  }
  if (LevelUpManager& levelUp = LevelUpManager::instance(); levelUp.levelUp_On) {
    return material_in ? levelUp.Remove_Item(*this) : levelUp.Add_Item(*this);
  }
  if (BlackSmithsManager& blacksmith = BlackSmithsManager::instance(); blacksmith.on) {
    if (IsLevelUpPiece()) return Toast("레벨업 전용 장비는 대장간을 이용할 수 없습니다");
    return blacksmith.ItemSelect(*this);
  }
  if (FOGManager& growth = FOGManager::instance(); growth.fog_on) {
    return material_in ? growth.Remove_Item(*this) : growth.Add_Item(*this);
  }
  if (SafeBoxManager& safe = SafeBoxManager::instance(); safe.on) {
    return safeBox ? safe.Take(*this) : safe.Put(*this);
  }
  if (LevelUpBoxManager& boxes = LevelUpBoxManager::instance(); boxes.levelUp_On) {
    return boxes.AddTargetItem(*this);
  }
  ItemDetails::instance().Open_Detail(*this);
}

}  // namespace game
