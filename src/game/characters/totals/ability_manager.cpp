/*
 * Computes the player's ability totals and what a single piece of equipment gives. `SetAll` has
 * `SumAbilities` build the totals first, since the combat power and the save both read them from
 * the player's `Ability`. `GetAbilitys` runs the same sum on other stat points without touching
 * the player. The growth tables are loaded once, in the constructor.
 */
#include "game/characters/totals/ability_manager.h"

#include "game/characters/stats/status_manager.h"
#include "game/characters/totals/ability_sum.h"
#include "game/characters/totals/character_info_manager.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/combat/fighters/ability.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/save/data_manager.h"
#include "game/tables/items/item_db.h"
#include "platform/content/content.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// What a force scroll of the top grade has over all other pieces.
constexpr float kTopScrollGrowth = 20;
constexpr int kTopScrollBossPercent = 3;

}  // namespace

AbilityManager::AbilityManager()
    : playerInfoManager(object().Add<CharacterInfoManager>("characterInfo", "CharacterInfo_Title")) {
  const json::Value settings = content::Settings("totals");
  reinforceGrowValues = settings["reinforceGrowValues"].AsFloats();
  levelGrowValues = settings["levelGrowValues"].AsFloats();
}

void AbilityManager::SetAll() {
  Ability& ability = PlayerController::instance().ability;
  SetEquipItemAbility(ability);
  CombatPowerManager::instance().SetMyCombatPower(ability);
  // Only the second refresh clamps health and mana to their new maxima.
  ability.Refresh();

  DataManager& data = DataManager::instance();
  data.currentCharacter().abilitys = ability.total_Ability;
  storage::CachedFile file(data.abilitySaveFile);
  // The key is the number of the kind, so renumbering the kinds would change the meaning of values
  // already saved.
  for (std::size_t kind = 0; kind < ability.total_Ability.size(); ++kind)
    file.Save("Ability_" + std::to_string(kind), ability.total_Ability[kind]);
  file.Sync();
}

void AbilityManager::SetEquipItemAbility(Ability& ability) const {
  ability.total_Ability = SumAbilities(StatusManager::instance().status);
  ability.attack_Speed = 1;
  // The sums start from 0 on every call, otherwise the loop would add the same equipment again.
  ability.all_ItemCombatPower = 0;
  ability.scrollSpecialBossDamageProbability = 0;
  for (const Item* item : InventoryManager::instance().equipItems) {
    // The stored `totalCP` is used, so it has to be up to date before this runs.
    ability.all_ItemCombatPower += item->totalCP;
    if (item->item_Info->part == ItemPart::포스스크롤 && item->item_Info->grade >= ItemGrade::SSS)
      ability.scrollSpecialBossDamageProbability += kTopScrollBossPercent;
  }
  ability.Refresh();
  ability.SetDamage();
}

Totals AbilityManager::GetAbilitys(const StatPoints& status) const { return SumAbilities(status); }

std::int64_t AbilityManager::GetAbility(const Item& item, int number) const {
  return GetAbilityValueChange(*item.item_Info, number, item.reinforce, item.level);
}

std::int64_t AbilityManager::GetAbilityValueChange(const Item_info& item, int number, int reinforce,
                                                   int level) const {
  const auto standard = static_cast<float>(item.mainAbilitys.at(number).Standard_Ability);
  float levelGrowth = levelGrowValues.at(level);
  if (item.detailType == Detail_Type::포스스크롤 && item.grade == ItemGrade::SSS)
    levelGrowth += kTopScrollGrowth;
  return engine::Saturate<std::int64_t>(reinforceGrowValues.at(reinforce) * standard + standard +
                                        levelGrowth * standard);
}

}  // namespace game
