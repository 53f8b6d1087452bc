/*
 * Builds the bag window and keeps its lists in step with the inventory. Button presses go on to
 * the inventory manager. Follow fills the lists: it runs on each late frame, and at once after
 * Enter and ShowPanel, and matches the tiles of the chosen panel to the manager's pieces or to the
 * order kept by ArrangeMiscItems. While the window is hidden it does nothing.
 */
#include "game/inventory/bag/bag_screen.h"

#include <algorithm>

#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "platform/content/content.h"

namespace game {
namespace {

using Bag = InventoryManager;

constexpr float kEntranceSeconds = 0.2f;
const ui::Vec2 kEntranceFrom{500, 0};

// The manager is looked up at the press and not when the button is made, so building this screen
// does not need it.
ui::Action Calls(void (Bag::*operation)()) {
  return [operation] { (Bag::instance().*operation)(); };
}

}  // namespace

BagScreen::BagScreen()
    : shortcut(GameSystem::instance().topIcon, "bag", "inventory/BagShortcut.qml"),
      openButton(shortcut, "open", Calls(&Bag::InventoryOn)),
      root(GameSystem::instance().inventoryCanvas, "bag", "inventory/Bag.qml", ui::kHidden),
      closeButton(root, "close", Calls(&Bag::InventoryOff)),
      wingButton(root, "wings", Calls(&Bag::WingViewChange)),
      extendButton(inventoryTransform, "extend", Calls(&Bag::InventoryExtend)),
      sortButton(inventoryTransform, "sort", Calls(&Bag::Sort)),
      decomposeButton(inventoryButtons, "decompose",
                      [] { DecomManager::instance().Decomposition_WithInventory(); }),
      allOffButton(inventoryButtons, "allOff", Calls(&Bag::AllUnEquip)),
      autoEquipButton(inventoryButtons, "autoEquip", Calls(&Bag::AutoEquip)),
      inventoryExtend(Overlays(), "bagExtend", "inventory/BagExtend.qml"),
      extendOk(inventoryExtend, "ok", Calls(&Bag::ExtendOK)),
      extendCancel(inventoryExtend, "cancel", Calls(&Bag::ExtendCancel)) {
  GameSystem::instance().inventoryCanvas.enabled = false;
  root.blocking = true;
  // A full bag takes long to lay out, and it is the window that is opened most.
  root.early = true;

  const json::Value settings = content::Settings("inventory");
  for (const json::Value& slot : settings["equipSlots"].items()) {
    equipSlots.Add(MemberNamed<ItemPart>(slot["itemPart"].AsText()).value(), slot["slot_Icon"].AsText());
  }
  // A tab's position is its SlotType, so the tabs must keep the order of that enum.
  for (int panel = 0; panel < category_Actives.size(); ++panel) {
    category_Actives[panel].onClick = [panel] { Bag::instance().Categorization(Bag::SlotType{panel}); };
  }
  // The root is still hidden, so this marks the first tab and its grid without reading the
  // inventory.
  ShowPanel(0);
  extendSlider.wholeNumbers = true;
  extendSlider.onChanged = [](float) { Bag::instance().ExtendRefresh(); };
}

void BagScreen::Enter() {
  // Shown first, since Follow returns at once for an inactive root and the list would start
  // unfilled.
  root.Show();
  Follow();
  entrance_ = Sequence()
                  .Then(From(root.alpha, 0, kEntranceSeconds))
                  .With(From(inventoryTransform.offset, kEntranceFrom, kEntranceSeconds));
  entrance_.RealTime();
}

void BagScreen::Leave() {
  // Ends an entrance still under way, so that it does not run on in a closed window.
  entrance_.Complete();
  root.Hide();
}

void BagScreen::ShowPanel(int panel) {
  panel_ = panel;
  // The same index picks tab and grid: 0 to 2 are pieces, 3 consumables and 4 materials.
  const std::array<ui::Widget*, 5> grids = {&pieceGrids[0], &pieceGrids[1], &pieceGrids[2], &miscGrids[0],
                                            &miscGrids[1]};
  for (int index = 0; index < std::ssize(grids); ++index) {
    category_Actives[index].mark.SetActive(index == panel);
    grids[index]->SetActive(index == panel);
  }
  Follow();
}

void BagScreen::ShowWingSwitch(bool wingView) {
  wingOn.SetActive(wingView);
  wingOff.SetActive(!wingView);
}

void BagScreen::ShowTeleportScrolls(std::int64_t count) {
  t_TeleportScrollCount.text = GameSystem::Comma_Set(static_cast<double>(count));
}

void BagScreen::ArrangeMiscItems(std::vector<EtcItem*> entries) {
  miscOrder_ = std::move(entries);
  // Equal grades keep the order they came in: grades 2, 5, 2 become 5 and then the two 2s as they
  // stood.
  std::ranges::stable_sort(miscOrder_, std::greater(),
                           [](const EtcItem* entry) { return entry->etc_Item_Info->grade; });
}

void BagScreen::Follow() {
  if (!root.active()) return;
  if (panel_ < std::ssize(pieceGrids)) {
    FollowEntries(pieceGrids.at(panel_), Bag::instance().items, [this](const Item& item) {
      // Item_Type's codes must match the first three panels. A worn piece is left out unless its
      // equipMark is set.
      return Code(item.item_Info->type) == panel_ && (!item.equip_status || item.equipMark);
    });
    return;
  }
  const bool consumables = panel_ == Code(Bag::SlotType::소모품);
  FollowEntries(miscGrids[consumables ? 0 : 1], miscOrder_, [consumables](const EtcItem& entry) {
    // Whatever is not a consumable falls to the materials grid.
    return entry.shown() && (entry.etc_Item_Info->type == EtcItem_Type::소모품) == consumables;
  });
}

}  // namespace game
