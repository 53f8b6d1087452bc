#pragma once

#include <array>

#include "game/inventory/bag/item_grid.h"
#include "game/inventory/currency_label.h"
#include "game/inventory/equip_slot.h"
#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"

namespace game {

// The widgets of the bag: the character with its slots on the left, the list on the right. `InventoryManager`
// runs them. It is made early in the scene, so that the windows that stand beside the list can move in.
class BagScreen : public engine::Manager<BagScreen> {
 public:
  BagScreen();

  void Enter();
  void Leave();
  void ShowPanel(int panel);
  void ShowWingSwitch(bool wingView);
  void ShowTeleportScrolls(std::int64_t count);
  // Fixes the order of the misc items: the highest grade first.
  void ArrangeMiscItems(std::vector<EtcItem*> entries);

  // The button on the main screen.
  ui::Panel shortcut;
  ui::Button openButton;
  ui::Panel mainAlert{openButton, "alert", ui::kHidden};

  ui::Panel root;
  ui::Button closeButton;
  ui::Panel inventoryExitTutorial{closeButton, "pointer", ui::kHidden};
  CurrencyLabel gold{root, "gold", Goods::Gold};
  CurrencyLabel diamond{root, "diamond", Goods::Diamond};
  // The misc-item details adopt it for their use button.
  ui::Panel useButtonTutorial{root, "useButtonTutorial", ui::kHidden};

  // ---- The character

  ui::Viewport playerView{root, "playerView"};
  ui::List<EquipSlot> equipSlots{root, "slots"};
  ui::Text t_CombatPower{root, "t_CombatPower"};
  ui::Button wingButton;
  ui::Panel wingOn{wingButton, "wingOn"};
  ui::Panel wingOff{wingButton, "wingOff", ui::kHidden};
  // Shows the layouts of its children over the character's side of the screen.
  ui::Panel side{root, "side"};

  // ---- The list

  ui::Panel inventoryTransform{root, "list"};
  struct Tab : ui::Button {
    using Button::Button;
    ui::Panel mark{*this, "mark", ui::kHidden};
    ui::Panel alert{*this, "alert", ui::kHidden};
  };
  // By `InventoryManager::SlotType`.
  ui::List<Tab> category_Actives{inventoryTransform, "tabs", 5};
  ui::Panel& consumablesAlert = category_Actives[3].alert;
  std::array<ui::List<PieceTile>, 3> pieceGrids{
      {{inventoryTransform, "weapons"}, {inventoryTransform, "armour"}, {inventoryTransform, "accessories"}}};
  std::array<ui::List<MiscTile>, 2> miscGrids{
      {{inventoryTransform, "consumables"}, {inventoryTransform, "materials"}}};
  ui::Text t_InventoryCount{inventoryTransform, "t_InventoryCount"};
  ui::Text t_TeleportScrollCount{inventoryTransform, "t_TeleportScrollCount"};
  ui::Button extendButton;
  ui::Button sortButton;

  // The usual row of buttons under the list. The others take its place, and show their children's layouts.
  ui::Panel inventoryButtons{root, "buttons"};
  ui::Button decomposeButton;
  ui::Button allOffButton;
  ui::Button autoEquipButton;
  ui::Panel autoEquipAlert{autoEquipButton, "alert", ui::kHidden};
  ui::Panel autoEquipTutorial{autoEquipButton, "pointer", ui::kHidden};
  ui::Panel fogButtons{root, "fogButtons", ui::kHidden};
  ui::Panel levelUpButtons{root, "levelUpButtons", ui::kHidden};
  ui::Panel decomButtons{root, "decomButtons", ui::kHidden};

  // ---- Buying slots

  PopupController_Blur inventoryExtend;
  ui::Text t_ExtendContent{inventoryExtend, "t_ExtendContent"};
  ui::Text t_ExtendPrice{inventoryExtend, "t_ExtendPrice"};
  ui::Slider extendSlider{inventoryExtend, "slider"};
  ui::Button extendOk;
  ui::Button extendCancel;

 private:
  void OnLateFrame() override { Follow(); }
  void Follow();

  int panel_ = 0;
  std::vector<EtcItem*> miscOrder_;
  engine::Tween entrance_;
};

}  // namespace game
