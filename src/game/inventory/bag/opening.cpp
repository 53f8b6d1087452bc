// Opening and closing the bag's screen.

#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/equipment_growth/level_up/level_up_box_manager.h"
#include "game/inventory/bag/bag_screen.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item_details.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/whole_screen.h"

namespace game {

bool InventoryManager::IsOpen() const { return GameSystem::instance().inventoryCanvas.enabled; }

// An open bag returns early, so one opening pushes one entry on the back stack for InventoryOff to
// pop.
void InventoryManager::InventoryOn() {
  if (IsOpen()) return;
  SwitchWholeScreen(GameSystem::instance().inventoryCanvas, true);
  screen.Enter();
  BackStack::PushBackStack(this, &InventoryManager::InventoryOff);
}

// The screen leaves while its canvas is still on, the mirror of InventoryOn, and the pop names the
// same object and method that were pushed there. Each of the other windows is closed only if its
// own flag says it is on.
void InventoryManager::InventoryOff() {
  if (BlackSmithsManager& blacksmith = BlackSmithsManager::instance(); blacksmith.on) blacksmith.Close();
  if (LevelUpBoxManager& boxes = LevelUpBoxManager::instance(); boxes.levelUp_On) boxes.Close();
  // The details stand beside the list, and leave the screen's close button free.
  ItemDetails::instance().Close_Detail();
  EtcItemDetails::instance().Close_Detail();
  screen.Leave();
  SwitchWholeScreen(GameSystem::instance().inventoryCanvas, false);
  BackStack::NormalPopBackStack(this, &InventoryManager::InventoryOff);
  if (DecomManager& decomposition = DecomManager::instance(); decomposition.decom_on) decomposition.Close();

  // Leaving the bag trades its exit hint for the quest's own hint, but only while the box quest is
  // the current main quest.
  if (QuestManager& quests = QuestManager::instance(); quests.currentMainQuest == QuestManager::kBoxQuest) {
    inventoryExitTutorial.Hide();
    quests.questTutorial.Show();
  }
}

void InventoryManager::Categorization(SlotType type) {
  current_Categori = type;
  // The category's code doubles as the panel's index, so the order of SlotType and that of the
  // panels must agree.
  screen.ShowPanel(Code(type));
}

}  // namespace game
