#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/inventory/item_palette.h"
#include "game/tables/enums.h"
#include "platform/engine/object.h"

namespace ui {
class Panel;
template <class Row>
class List;
}  // namespace ui

namespace game {

class BagScreen;
class EquipSlot;
class EtcItem;
class Item;
struct ErcItem_info;
struct ItemRecord;

// All that the character carries: the pieces of equipment, and the counts of misc items and runes. It is a
// front; the work is done in bag/, and the widgets are `BagScreen`'s. The pieces are loaded in its first
// frame, which is the last of the scene's start. See docs/inventory.md.
class InventoryManager : public engine::Manager<InventoryManager>, public ItemPalette {
 public:
  // The panels of the screen. The first three are numbered like `Item_Type`.
  enum class SlotType { 무기, 방어구, 악세사리, 소모품, 재료 };

  struct PartByItem {
    std::string name;
    std::vector<Item*> items;
  };
  // How many worn pieces there are of each set, or of each property.
  struct SetOption {
    std::string name;
    std::vector<int> counts;
  };

  InventoryManager();
  ~InventoryManager() override;

  // ---- Misc items and runes. With `sync` the Items file is written at once.

  // Currencies are included in all three, and go through the wallet.
  std::int64_t GetEtcItemCount(EtcItems code) const;
  bool EtcItem_Incerease(EtcItems code, std::int64_t itemCount, bool sync);
  // False, and nothing changes, when fewer are held.
  bool EtcItem_Decerease(EtcItems code, std::int64_t itemCount, bool sync);
  std::int64_t GetRuneCount(int runeCode) const;
  bool Rune_Incerease(int runeCode, int itemCount, bool sync);
  bool Rune_Decerease(int runeCode, int itemCount, bool sync);
  // Changes a count that is no currency, saves it and redraws its tile, but tells no quest, achievement or
  // lobby.
  void EtcItemChangeQuietly(ErcItem_info& row, std::int64_t change, bool sync);
  // Open material and draw boxes, and gold boxes. The caller has made sure that `count` are held.
  void EtcItemAddByBox(ErcItem_info& box, int count);
  void EtcItemAddByFateBox(ErcItem_info& box, int count);

  // ---- Making pieces. Each saves the bag.

  // Returns the last piece. Without `force` it refuses, with a toast, when they do not all fit.
  Item* ItemAdd_Code(int code, int count, bool force);
  // These two ignore the capacity. The second also takes the boxes.
  std::vector<Item*> ItemAddWithSpawn(int count);
  std::vector<Item*> ItemAddWithBox(const ErcItem_info& box, int count);
  // One piece of any code.
  void ItemAdd();
  // Makes nothing: draws the code of a drop of that grade for the character's class.
  int ItemDropByJob(int grade) const;

  // ---- Keeping pieces

  void Inventory_Save();
  // The caller saves. Handles are empty at once; the piece itself lasts until the end of the frame.
  void ItemDelete(Item& deleteItem);
  void MoveToEnd(Item& item);
  void Sort();

  // ---- Capacity

  int GetInventoryOnlyLimit() const { return defaultHaveLimit + inventoryLimit + inventoryExtendLimit; }
  // The free slots.
  int GetInventoryLimit() const { return GetInventoryOnlyLimit() - static_cast<int>(items.size()); }
  bool InventoryLimitCheck(int count) const { return GetInventoryLimit() >= count; }
  // Redraws the number of pieces.
  void InventoryCount();
  // Adds the slots of so many bag items, which the caller takes.
  void InventoryExtendCount(int count);
  // The pop-up that sells slots.
  void InventoryExtend();
  void ExtendRefresh();
  void ExtendOK();
  void ExtendCancel();

  // ---- Wearing

  void Equip(Item& item, bool setCombatPower, bool save);
  // For the piece that the details show.
  void EquipButton();
  void UnEquipButton();
  void AllUnEquip();
  void AutoEquip();
  // The strongest wearable piece of that part, or null.
  Item* GetHighCP_Item(ItemPart part, const Item* excluded) const;
  void WingViewChange();

  // ---- Red dots

  void AlertRefresh(bool autoEquip);
  // Whatever depends on that misc item, after its count has changed.
  void AlertRefreshCheck(EtcItems code);
  void EtcItemAlertRefresh();

  // ---- The screen

  void InventoryOn();
  void InventoryOff();
  bool IsOpen() const;
  void Categorization(SlotType type);

  // Every piece, in the order of the save and of the grid; then by `Item_Type`, and by `ItemPart`.
  std::vector<Item*> items;
  std::array<PartByItem, kMemberCount<Item_Type>> typeByItems;
  std::array<PartByItem, kMemberCount<ItemPart>> partByItems;
  // In the order in which they were put on.
  std::vector<Item*> equipItems;
  // By misc-item code.
  std::vector<EtcItem*> etc_Items;
  // One entry, counted by `item_Set_Type`.
  std::vector<SetOption> mainSetOptions;
  // By grade, with the last entry for all higher ones; counted by `item_Property`.
  std::vector<SetOption> propertySetOptions;

  int defaultHaveLimit = 30;
  // Slots from bag items, and slots bought.
  int inventoryLimit = 0;
  int inventoryExtendLimit = 0;
  // The text of the pieces, as last read or written.
  std::string inventoryData;
  SlotType current_Categori = SlotType::무기;
  bool wingView = true;
  // Whether a worn piece can be levelled up or promoted.
  bool onLevelUp = false;

  // Weights by `Item_Quality`; and descending thresholds per mille, for grades 1, 2... and for the draw box's
  // tiers.
  std::vector<int> qualityProbability, gacha_Probability, jerath_Probability;

  BagScreen& screen;
  // By `ItemPart`, up to the second force scroll (equip_slot.h).
  ui::List<EquipSlot>& equipSlots;
  // The list of items, and the rows of buttons under it, which the windows that borrow the list switch.
  ui::Panel& inventoryTransform;
  ui::Panel &inventoryButtons, &fogButtons, &levelUpButtons, &decomButtons;
  // The tutorial's pointers.
  ui::Panel &useButtonTutorial, &autoEquipTutorial, &inventoryExitTutorial;

 private:
  struct Holdings;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;

  void Inventory_Load();
  // Puts a piece into the list and the indexes. It still needs its `Item_Set`.
  Item& Adopt(ItemRecord record);
  Item& Adopt(std::unique_ptr<Item> owned);
  Item& Finish(ItemRecord record);
  void RefreshMainAlert();

  std::unique_ptr<Holdings> holdings_;
};

}  // namespace game
