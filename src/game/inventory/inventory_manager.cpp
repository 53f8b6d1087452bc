/*
 * Owns the character's pieces of equipment and misc-item entries, and ties them to the save, the
 * worn slots and the indexes by type and part. OnCreated builds one entry per misc-item row;
 * OnFirstFrame then reads the saved pieces, before the counts and red dots that depend on them.
 * Pieces enter through Adopt, which files the same pointer in `items` and both indexes while
 * Holdings keeps the owner, and leave through ItemDelete, which undoes this. Inventory_Save does
 * nothing until the load has finished.
 */
#include "game/inventory/inventory_manager.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "game/characters/stats/status_manager.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/combat/fighters/ability.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/player/player_view_manager.h"
#include "game/equipment_growth/collection/collect_manager.h"
#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/inventory/bag/bag_screen.h"
#include "game/inventory/bag/storing.h"
#include "game/inventory/bag/worn_looks.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/inventory/safe_box/safe_box_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/server/log_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "platform/content/content.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

template <NamedEnum E>
void NameBuckets(std::array<InventoryManager::PartByItem, kMemberCount<E>>& buckets) {
  // Relies on the enum's codes running from 0 without gaps, as the loop turns each index straight
  // into a member.
  for (int code = 0; code < kMemberCount<E>; ++code) buckets[code].name = NameOf(E{code});
}

}  // namespace

struct InventoryManager::Holdings {
  // The owners, keyed by the address of the piece, so that ItemDelete can find one from a plain
  // reference. The lists hold bare pointers, and sorting or reordering them never moves a piece in
  // memory.
  std::unordered_map<const Item*, std::unique_ptr<Item>> pieces;
  // Deleted pieces wait here until OnLateFrame, so that a reference still in use during the frame
  // does not dangle.
  std::vector<std::unique_ptr<Item>> deleted;
  // A deque, because adding at its end leaves references to the other elements valid. `etc_Items`
  // points at them, which a growing vector would break.
  std::deque<EtcItem> entries;
  // The records of the save that name no row of the tables, or do not read: written back as they stand.
  KeptEntries kept{"인벤토리 로드 Exception"};
  bool loaded = false;
};

InventoryManager::InventoryManager()
    : screen(BagScreen::instance()),
      equipSlots(screen.equipSlots),
      inventoryTransform(screen.inventoryTransform),
      inventoryButtons(screen.inventoryButtons),
      fogButtons(screen.fogButtons),
      levelUpButtons(screen.levelUpButtons),
      decomButtons(screen.decomButtons),
      useButtonTutorial(screen.useButtonTutorial),
      autoEquipTutorial(screen.autoEquipTutorial),
      inventoryExitTutorial(screen.inventoryExitTutorial),
      holdings_(std::make_unique<Holdings>()) {
  const json::Value settings = content::Settings("inventory");
  qualityProbability = settings["qualityProbability"].AsInts();
  gacha_Probability = settings["gacha_Probability"].AsInts();
  jerath_Probability = settings["jerath_Probability"].AsInts();

  NameBuckets<Item_Type>(typeByItems);
  NameBuckets<ItemPart>(partByItems);
  mainSetOptions.push_back({"세트", std::vector<int>(kMemberCount<item_Set_Type>)});
  // Pushed from code 0 upwards, so the index of an entry is its grade code. Grades above SS get no
  // entry of their own, and whoever indexes by grade has to cap it at the last one.
  for (int grade = 0; grade <= Code(ItemGrade::SS); ++grade) {
    propertySetOptions.push_back(
        {std::string(NameOf(ItemGrade{grade})), std::vector<int>(kMemberCount<item_Property>)});
  }
}

InventoryManager::~InventoryManager() = default;

void InventoryManager::OnCreated() {
  const DataManager& data = DataManager::instance();
  // A stored value of 0 or less means that the wings are shown, which makes them visible when
  // nothing was saved.
  wingView = storage::Load(data.characterSubSaveFile, "WingView", 0) <= 0;
  if (!wingView) worn_looks::TakeOffWings();
  screen.ShowWingSwitch(wingView);
  CombatPowerManager::instance().t_CombatPower.push_back(screen.t_CombatPower);
  PlayerController::instance().preview.ShowIn(screen.playerView);

  inventoryLimit = storage::Load(data.inventorySaveFile, "InventoryLimit", 0);
  inventoryExtendLimit = storage::Load(data.inventorySaveFile, "InventoryExtend", 0);
  for (ErcItem_info& row : EtcItemDB::instance().etcItems_info) {
    EtcItem& entry = holdings_->entries.emplace_back(row);
    row.slot = entry;
    entry.Refresh();
    etc_Items.push_back(&entry);
  }
  screen.ArrangeMiscItems(etc_Items);
}

void InventoryManager::OnFirstFrame() {
  Inventory_Load();
  InventoryCount();
  FarmingFieldManager::instance().AIModeReward();
  screen.ShowTeleportScrolls(GetEtcItemCount(EtcItems::순간이동스크롤));
  AlertRefresh(true);
  EtcItemAlertRefresh();
}

void InventoryManager::OnLateFrame() { holdings_->deleted.clear(); }

void InventoryManager::Inventory_Load() {
  inventoryData = storage::Load(DataManager::instance().inventorySaveFile, "InventoryData", "");
  std::vector<Item*> worn;
  // All pieces are in the list before anything else can fail, so that no later save writes only some.
  for (std::unique_ptr<Item>& piece : ReadSavedPieces(inventoryData, holdings_->kept)) {
    // The worn flag is cleared and remembered apart, so that the piece enters the bag as unworn
    // and Equip below really puts it on.
    const bool flagged = std::exchange(piece->equip_status, false);
    Item& item = Adopt(std::move(piece));
    if (flagged) worn.push_back(&item);
  }
  holdings_->loaded = true;

  // Each piece is bound and computed before the first is put on. The two false arguments leave out
  // the combat power and the save for each piece; the combat power is set once, further down.
  for (Item* item : items) item->Item_Set();
  for (Item* item : worn) Equip(*item, false, false);
  if (!equipSlots[Code(ItemPart::무기)].item) worn_looks::TakeOff(ItemPart::무기);

  PlayerController& player = PlayerController::instance();
  // Init has to come first, as the combat power and the summary's abilities are both taken from
  // this object.
  player.ability.Init();
  CombatPowerManager::instance().SetMyCombatPower(player.ability);
  // The summary carries them to the boards and to other players, as it does the combat power.
  DataManager::instance().currentCharacter().abilitys = player.ability.total_Ability;
  StatusManager::instance().StatusCheck();
  CollectManager::instance().HaveItemAllCheck();
}

void InventoryManager::Inventory_Save() {
  // Before the load the list is not the whole bag, and would wipe the rest.
  if (!holdings_->loaded) return;
  // A failure is logged and goes no further, so callers carry on without learning that the bag was
  // not written.
  try {
    ItemRecordWriter worn;
    // The worn records follow the order of `items`, not the order in which they were put on.
    for (const Item* item : items) {
      if (item->equip_status) worn.Add(item->ToSave());
    }
    inventoryData = WritePieces(items, holdings_->kept);
    const std::string& file = DataManager::instance().inventorySaveFile;
    storage::Save(file, "InventoryData", inventoryData);
    storage::Save(file, "EquipItemData", worn.Finish());

    // A save closes an open safe box, but only after both texts have been handed to storage.
    if (SafeBoxManager& safeBox = SafeBoxManager::instance(); safeBox.on) {
      safeBox.Close();
      Toast("Inventory_13");
    }
    AlertRefresh(true);
  } catch (const std::exception& error) {
    LogManager::InsertLog("인벤토리 저장 Exception", {{"에러 내용 : ", error.what()}});
  }
}

Item& InventoryManager::Adopt(ItemRecord record) { return Adopt(std::make_unique<Item>(std::move(record))); }

// Binds the row before anything is filed, since the part and type that choose the indexes come
// from it. Moving the pointer leaves the piece where it is, so `item` stays valid.
Item& InventoryManager::Adopt(std::unique_ptr<Item> owned) {
  Item& item = *owned;
  item.item_Info = &ItemDB::instance().items_info.at(item.itemCode);
  holdings_->pieces.emplace(&item, std::move(owned));
  items.push_back(&item);
  partByItems.at(Code(item.item_Info->part)).items.push_back(&item);
  typeByItems.at(Code(item.item_Info->type)).items.push_back(&item);
  return item;
}

void InventoryManager::ItemDelete(Item& deleteItem) {
  // Taking the owner out doubles as the check: a piece that is not in the bag, or was already
  // deleted, is left alone.
  auto owned = holdings_->pieces.extract(&deleteItem);
  if (!owned) return;
  holdings_->deleted.push_back(std::move(owned.mapped()));
  // The steps from here on still read the piece and its row, which works because its owner has
  // only moved to `deleted`. The slot and the details let go of it first; Expire comes last, so
  // that handles reach it until then.
  if (deleteItem.equipSlot) deleteItem.equipSlot->UnEquip(true, false);
  if (ItemDetails& details = ItemDetails::instance(); details.item == &deleteItem) details.Close_Detail();

  std::erase(partByItems.at(Code(deleteItem.item_Info->part)).items, &deleteItem);
  std::erase(typeByItems.at(Code(deleteItem.item_Info->type)).items, &deleteItem);
  std::erase(items, &deleteItem);
  CollectManager::instance().DeleteItemCheck(deleteItem);
  deleteItem.Expire();
}

void InventoryManager::MoveToEnd(Item& item) {
  // A piece that is not in the list is not added, so this cannot bring a deleted one back.
  if (std::erase(items, &item) > 0) items.push_back(&item);
}

void InventoryManager::Sort() {
  // Refused while decomposition is on. Otherwise the new order is saved at once, as the list's
  // order is also that of the save.
  if (DecomManager::instance().decom_on) return Toast("Inventory_1");
  SortByGrade(items);
  Inventory_Save();
  Toast("Inventory_4");
}

}  // namespace game
