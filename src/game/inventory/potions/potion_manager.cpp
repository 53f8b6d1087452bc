/*
 * Drinks potions and runs the two shortcuts, one for health and one for mana. A table holds all
 * that differs between the two kinds, so the same code serves both by index. On creation the saved
 * grade picks the potion of each shortcut. PotionUse then checks stock, cooldown and a full bar
 * before Drink restores a share of the maximum, takes one potion, redraws the shortcuts and starts
 * the cooldown.
 */
#include "game/inventory/potions/potion_manager.h"

#include "game/combat/player/player_controller.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "platform/engine/effect.h"
#include "platform/storage/storage.h"
#include "platform/text/text.h"

namespace game {
namespace {

constexpr int kGrades = 3;
// The share of the maximum that a potion restores, by its grade.
constexpr std::array<float, kGrades> kRatios = {0.1f, 0.2f, 0.3f};
// 30 ticks of 0.1 seconds make a cooldown of 3 seconds.
constexpr int kCooltimeTicks = 30;
constexpr double kTickSeconds = 0.1;
constexpr int kPotionShopTab = 6;

// What sets one kind of potion apart. The pointers to members let the same lines read and raise
// either value: with the health entry, ability.*kind.current is currentHp. Potions stand in the
// order of their grades, lowest first. The save key names the stored choice, so renaming it would
// lose the choice already saved.
struct Kind {
  std::array<EtcItems, kGrades> potions;
  const char* saveKey;
  const char* fullToast;
  AchivementCategorie achievement;
  const char* effect;
  std::int64_t Ability::*current;
  std::int64_t Ability::*maximum;
  void (Ability::*recover)(std::int64_t);
};

// Indexed by kHealth and kMana, so each entry must stay at the index of its constant.
constexpr std::array<Kind, 2> kKinds = {{
    {.potions = {EtcItems::하급체력포션, EtcItems::상급체력포션, EtcItems::최상급체력포션},
     .saveKey = "HealthShortcuts",
     .fullToast = "Potion_0",
     .achievement = AchivementCategorie::체력포션사용,
     .effect = "heal",
     .current = &Ability::currentHp,
     .maximum = &Ability::maxHp,
     .recover = &Ability::HP_Recovery},
    {.potions = {EtcItems::하급마나포션, EtcItems::상급마나포션, EtcItems::최상급마나포션},
     .saveKey = "ManaShortcuts",
     .fullToast = "Potion_1",
     .achievement = AchivementCategorie::마나포션사용,
     .effect = "mana",
     .current = &Ability::currentMp,
     .maximum = &Ability::maxMp,
     .recover = &Ability::MP_Recovery},
}};

// A grade that names no potion gives the lowest.
ErcItem_info& PotionOf(const Kind& kind, int grade) {
  // The grade can come from the save file, so it is checked before it serves as an index: -1 and 3
  // both read potions[0].
  return EtcItemDB::instance().Row(kind.potions[grade >= 0 && grade < kGrades ? grade : 0]);
}

// The best potion of the kind that is held, so that the player can choose it; else the shop.
void OfferOtherPotions(const Kind& kind, const ErcItem_info& chosen) {
  // The window would open out of sight.
  if (SaveModeManager::instance().on) return;
  InventoryManager& bag = InventoryManager::instance();
  // From grade 2 down to 0, so the first one in stock is the best one held.
  for (int grade = kGrades - 1; grade >= 0; --grade) {
    const ErcItem_info& potion = PotionOf(kind, grade);
    if (potion.count <= 0) continue;
    bag.InventoryOn();
    bag.Categorization(InventoryManager::SlotType::소모품);
    potion.slot->Select();
    return;
  }
  // Reached only when no grade of this kind is in stock.
  ShopManager& shop = ShopManager::instance();
  shop.Open();
  shop.SelectTab(kPotionShopTab);
  // When the shop has not opened, a toast with the name of the chosen potion takes its place.
  if (!shop.IsOpen()) Toast("Item_192", chosen.name);
}

}  // namespace

PotionShortcuts::PotionShortcuts(std::string name, std::string layout, ui::Action press)
    : panel(GameSystem::instance().controllerUICanvas, std::move(name), std::move(layout)),
      button(panel, "drink", std::move(press)) {}

// Needs shortcuts_item, which OnCreated sets.
bool PotionShortcuts::Stocked() const { return shortcuts_item->count > 0; }

void PotionShortcuts::CooltimeStart() {
  cooltime_on = true;
  cooltime.fill = 1;
  cooltime.Show();
  // Drink does not look at the cooldown itself, so an earlier routine may still be running.
  // Without the stop, both would write the fill, and the older one would end the cooldown too
  // soon.
  _Cooltime.Stop();
  _Cooltime = Start(Cooltime());
}

// Lowers the fill from 1 to 0 in equal steps: after tick 15 of 30 it stands at 0.5, after the last
// at 0.
engine::Routine PotionShortcuts::Cooltime() {
  for (int tick = 1; tick <= kCooltimeTicks; ++tick) {
    co_await engine::RealSeconds(kTickSeconds);
    cooltime.fill = 1 - static_cast<float>(tick) / kCooltimeTicks;
  }
  CooltimeEnd();
}

void PotionShortcuts::CooltimeEnd() {
  cooltime_on = false;
  cooltime.Hide();
  Punch(button.scale, {0.15f, 0.15f}, 0.1f).RealTime();
}

void PotionManager::OnCreated() {
  for (int kind : {kHealth, kMana}) {
    // With nothing saved the grade is 0, the lowest potion.
    const int grade = storage::Load(DataManager::instance().playrecordSaveFile, kKinds[kind].saveKey, 0);
    Shortcut(kind).shortcuts_item = &PotionOf(kKinds[kind], grade);
    effects_[kind] = engine::AddEffect(PlayerController::instance().object(), kKinds[kind].effect);
  }
  SaveModeManager::instance().healthPotionUI = healthShortcuts.panel;
  SaveModeManager::instance().manaPotionUI = manaShortcuts.panel;
}

void PotionManager::OnFirstFrame() {
  for (int kind : {kHealth, kMana}) Shortcut(kind).shortcuts_item->slot->equipMark = true;
  RefreshShortcuts();
}

void PotionManager::RefreshShortcuts() {
  for (int kind : {kHealth, kMana}) Shortcut(kind).Icon.picture = Shortcut(kind).shortcuts_item->image;
  RefreshCount();
}

void PotionManager::RefreshCount() {
  for (int kind : {kHealth, kMana}) {
    Shortcut(kind).t_Count.text = std::to_string(Shortcut(kind).shortcuts_item->count);
  }
}

void PotionManager::SetShortcuts(const ErcItem_info& potion) {
  // A key without the words for a health potion counts as mana, so only potions may be passed in.
  const int kind = text::Contains(potion.localizeKey, "체력 포션") ? kHealth : kMana;
  storage::Save(DataManager::instance().playrecordSaveFile, kKinds[kind].saveKey, Code(potion.grade));
  // A reference to the pointer itself, so that the assignment below changes the shortcut. The mark
  // leaves the old slot before the pointer moves; if the same potion is chosen again, its mark
  // ends up set.
  ErcItem_info*& chosen = Shortcut(kind).shortcuts_item;
  chosen->slot->equipMark = false;
  chosen = &PotionOf(kKinds[kind], Code(potion.grade));
  chosen->slot->equipMark = true;
  RefreshShortcuts();
}

// Codes other than kHealth count as mana. Stock is checked before the cooldown, so an empty
// shortcut offers other potions even while the cooldown runs.
void PotionManager::PotionUse(int code) {
  const int index = code == kHealth ? kHealth : kMana;
  const Kind& kind = kKinds[index];
  const PotionShortcuts& shortcut = Shortcut(index);
  if (!shortcut.Stocked()) return OfferOtherPotions(kind, *shortcut.shortcuts_item);
  if (shortcut.cooltime_on) return;
  const Ability& ability = PlayerController::instance().ability;
  // With a full bar nothing is drunk, so the potion is kept.
  if (ability.*kind.current >= ability.*kind.maximum) return Toast(kind.fullToast);

  Drink(index, Users::플레이어, *shortcut.shortcuts_item);
  // Counted here and not in Drink, after all the checks have passed.
  AchivementManager::instance().AchivementCount(kind.achievement, 1, false);
}

void PotionManager::Drink(int kind, Users user, ErcItem_info& potion) {
  if (potion.count <= 0) return;
  // The upper check on the grade keeps the index into kRatios within its three entries.
  if (const int grade = Code(potion.grade); user == Users::플레이어 && grade < kGrades) {
    Ability& ability = PlayerController::instance().ability;
    // A share of the maximum, not of what is missing: with a maximum of 1250 and grade 1, a potion
    // restores about 250.
    const float amount = static_cast<float>(ability.*kKinds[kind].maximum) * kRatios[grade];
    (ability.*kKinds[kind].recover)(engine::Saturate<std::int64_t>(amount));
    effects_[kind]->Restart();
    SoundManager::instance().Play("potion");
  }
  InventoryManager::instance().EtcItem_Decerease(potion._enum, 1, false);
  // Follows the removal, so that the button shows the number that is left.
  RefreshShortcuts();
  Shortcut(kind).CooltimeStart();
}

}  // namespace game
