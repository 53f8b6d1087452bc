/*
 * Turns a quest's destination into calls on the managers that own the windows. Nothing is stored
 * here; a function opens its window first and then picks the tab, item, skill or boss inside it.
 * Several build on one another: the blacksmith's tabs go through Blacksmith, which itself opens
 * the bag first. The order of the calls matters most for the weapon links, where the tap on the
 * worn piece has to reach the right window.
 */
#include "game/progression/feature_links.h"

#include <algorithm>

#include "game/characters/pets/pet_manager.h"
#include "game/characters/staged_growth/pog_manager.h"
#include "game/combat/skills/skill_item.h"
#include "game/combat/skills/skill_manager.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/level_up/level_up_manager.h"
#include "game/equipment_growth/promotion/upgrade_manager.h"
#include "game/inventory/equip_slot.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/summon/item_spawn_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/social/arena/pvp_manager.h"
#include "game/tables/items/item_db.h"
#include "game/world/modes/boss_raid/boss_manager.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "game/world/modes/illusion/illusion_manager.h"

namespace game {
namespace {

using SlotType = InventoryManager::SlotType;

constexpr int kFreeShopTab = 8;

InventoryManager& OpenBag() {
  InventoryManager::instance().InventoryOn();
  return InventoryManager::instance();
}

// Taps it, for whichever window is picking pieces.
bool SelectWornWeapon() {
  const engine::Handle<Item> weapon = InventoryManager::instance().equipSlots[Code(ItemPart::무기)].item;
  if (weapon) weapon->Select();
  return static_cast<bool>(weapon);
}

}  // namespace

void FeatureLinks::Consumables() { OpenBag().Categorization(SlotType::소모품); }

void FeatureLinks::Consumable(EtcItems item) {
  Consumables();
  // The item's code is its position in the list; a code outside it throws.
  InventoryManager::instance().etc_Items.at(Code(item))->Select();
}

void FeatureLinks::Piece(int itemCode) {
  InventoryManager& bag = OpenBag();
  const auto found = std::ranges::find(bag.items, itemCode, &Item::itemCode);
  // Without such a piece the bag stays open at the category it came up with.
  if (found == bag.items.end()) return;
  // The cast relies on the item types and the bag's categories sharing their numbers. The category
  // is changed first, so that the piece is selected with its own category on show.
  bag.Categorization(static_cast<SlotType>((*found)->item_Info->type));
  (*found)->Select();
}

void FeatureLinks::Skill(int skillId) {
  SkillManager::instance().Open();
  // The skill's id is its position in the list, and one outside it throws.
  SkillManager::instance().all_SkillList.at(skillId)->Button(false);
}

void FeatureLinks::Eggs() {
  PetManager::instance().Open();
  PetManager::instance().SelectTab(PetManager::kEggTab);
}

void FeatureLinks::Summon() { ItemSpawnManager::instance().Open(); }

void FeatureLinks::StagedGrowth() { POGManager::instance().Open(); }

void FeatureLinks::Blacksmith() {
  OpenBag();
  BlackSmithsManager::instance().BlackSmithOpen();
}

void FeatureLinks::MagicGrant() {
  Blacksmith();
  BlackSmithsManager::instance().SelectTab(BlackSmithsManager::kMagicGrantTab);
}

void FeatureLinks::ReinforceWeapon() {
  Blacksmith();
  BlackSmithsManager::instance().SelectTab(BlackSmithsManager::kReinforceTab, TapMenu::kSlide);
  // The weapon is tapped last, since the tap goes to the window that is picking pieces by then.
  // With no weapon worn the tab still opens, empty-handed.
  SelectWornWeapon();
}

void FeatureLinks::LevelUpWeapon() {
  InventoryManager& bag = OpenBag();
  // Here the tap comes first and the level-up window opens after it, and just when a weapon is
  // worn. Otherwise the player is left in the bag, which moves to the accessories either way.
  if (SelectWornWeapon()) LevelUpManager::instance().Open();
  bag.Categorization(SlotType::악세사리);
}

void FeatureLinks::PromoteWeapon() {
  InventoryManager& bag = OpenBag();
  // The same order as in LevelUpWeapon: pick the weapon, then open the window for it.
  if (SelectWornWeapon()) UpgradeManager::instance().Open();
  bag.Categorization(SlotType::악세사리);
}

void FeatureLinks::BossRaid() { BossManager::instance().Open(); }

void FeatureLinks::Boss(int bossCode) {
  BossRaid();
  // Opening may leave the window shut, so the boss is picked after a look at whether it is open.
  if (BossManager::instance().IsOpen()) BossManager::instance().SelectBoss(bossCode);
}

void FeatureLinks::IllusionBarrier() { IllusionManager::instance().Open(); }

void FeatureLinks::FarmingField() { FarmingFieldManager::instance().Open(); }

void FeatureLinks::Arena() { PVPManager::instance().Open(); }

void FeatureLinks::FreeShop() {
  ShopManager::instance().Open();
  ShopManager::instance().SelectTab(kFreeShopTab);
}

// A quest number that matches none of the three shows no hint.
void FeatureLinks::PointAtGoal(int mainQuest) {
  if (mainQuest == QuestManager::kBoxQuest) InventoryManager::instance().useButtonTutorial.Show();
  if (mainQuest == QuestManager::kPetQuest) PetManager::instance().hatchingTutorial.Show();
  if (mainQuest == QuestManager::kSkillQuest) SkillManager::instance().skillLevelUpTutorial.Show();
}

}  // namespace game
