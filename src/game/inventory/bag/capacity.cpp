// How many pieces the bag holds, and the two ways to more room.

#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/inventory/bag/bag_screen.h"
#include "game/inventory/bag/storing.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/sound_players.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// Limits the slots bought over all purchases, as summed in inventoryExtendLimit, not those of one
// purchase.
constexpr int kMostSlotsSold = 100;
constexpr int kDiamondsPerSlot = 30;

int ChosenSlots(const BagScreen& screen) { return static_cast<int>(screen.extendSlider.value()); }

}  // namespace

void InventoryManager::InventoryCount() {
  ShowFill(screen.t_InventoryCount, static_cast<int>(items.size()), GetInventoryOnlyLimit());
}

// Adds room without payment, under a save key of its own, so it takes nothing from the slots that
// can still be bought.
void InventoryManager::InventoryExtendCount(int count) {
  inventoryLimit += count;
  storage::Save(DataManager::instance().inventorySaveFile, "InventoryLimit", inventoryLimit);
  InventoryCount();
  Toast("Inventory_3", count);
  AudioManager::instance().AudioPlay(unlockSound);
}

void InventoryManager::InventoryExtend() {
  if (DecomManager::instance().decom_on) return Toast("Inventory_1");
  if (inventoryExtendLimit >= kMostSlotsSold) return Toast("Inventory_0");
  // After 40 bought slots the slider runs from 1 to 60. The check above keeps the upper end at 1
  // or more.
  screen.extendSlider.SetLimits(1, static_cast<float>(kMostSlotsSold - inventoryExtendLimit));
  screen.extendSlider.SetSilently(1);
  // The slider was set silently, so the text and the price are written by hand.
  ExtendRefresh();
  screen.inventoryExtend.Open();
  BackStack::PushBackStack(this, &InventoryManager::ExtendCancel);
}

void InventoryManager::ExtendRefresh() {
  const int slots = ChosenSlots(screen);
  screen.t_ExtendContent.text = Localize("Inventory_2", slots);
  screen.t_ExtendPrice.text = GameSystem::Comma_Set(slots * kDiamondsPerSlot);
}

void InventoryManager::ExtendOK() {
  const int slots = ChosenSlots(screen);
  // Five slots cost 150 diamonds. When the payment fails, the limit does not change and the window
  // is not closed here.
  if (!PayForRoom(slots * kDiamondsPerSlot)) return;
  inventoryExtendLimit += slots;
  storage::Save(DataManager::instance().inventorySaveFile, "InventoryExtend", inventoryExtendLimit);
  InventoryCount();
  // Closes the window and takes its entry off the back stack, just as a cancel does.
  ExtendCancel();
  Toast("Inventory_3", slots);
}

void InventoryManager::ExtendCancel() {
  screen.inventoryExtend.Close();
  BackStack::NormalPopBackStack(this, &InventoryManager::ExtendCancel);
}

}  // namespace game
