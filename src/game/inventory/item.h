#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/inventory/item_record.h"
#include "platform/engine/handle.h"

namespace game {

class EquipSlot;

// One piece of equipment: its record, and what follows from that. It holds no widgets; an `ItemTile` shows
// it. The bag's pieces can be deleted at any time, so keep an `engine::Handle<Item>` to one.
//
// Whoever changes a piece of the bag does it inside a `PieceChange` (piece_change.h).
class Item : public ItemRecord, public engine::Tracked {
 public:
  Item() = default;
  explicit Item(ItemRecord record) : ItemRecord(std::move(record)) {}

  // A piece that is only looked at: another player's, a preview, a reward. It is bound and ready.
  static Item DisplayCopy(ItemRecord record);
  static Item DisplayCopy(int itemCode) { return DisplayCopy(ItemRecord{.itemCode = itemCode}); }

  // Binds it to the row of `itemCode`, and refreshes it.
  void Item_Set();
  // Recomputes its abilities and combat power, and has its tile in the bag redrawn.
  void Refresh();
  void ApplyAbility();
  // A tap on its tile, which goes to whichever window is picking pieces.
  void Select();

  // For a worn piece: each sets the red dot of its slot, and says whether that is lit.
  bool AlertRefresh();
  bool UpgradeAlertRefresh();

  // Its picture, in the chosen appearance.
  const std::string& icon() const;
  int maxLevel() const;
  // Whether it only serves as material for level-ups.
  bool IsLevelUpPiece() const;
  // Whether the current character's class may wear it.
  bool Wearable() const;
  // What the next save writes of it: the record, with any value that the tables lacked at the load kept
  // where nothing has changed it since.
  ItemRecord ToSave() const;
  // Counts the refreshes.
  int revision() const { return revision_; }

  Item_info* item_Info = nullptr;
  // The current value of each of the row's main abilities.
  std::vector<std::int64_t> applyAbilitys;
  std::int64_t totalCP = 0;
  // By `ItemCombatPowerType`.
  std::array<std::int64_t, 5> combatPower{};
  // While it is worn.
  EquipSlot* equipSlot = nullptr;

  // A display copy.
  bool overay = false;
  bool safeBox = false;
  // Chosen for decomposition, and as material.
  bool decom_in = false;
  bool material_in = false;

  // The marks of its tile in the bag, which follows them by itself. The bag lists a worn piece only while
  // `equipMark` is set.
  bool selectFrame = false;
  bool equipMark = false;
  bool noti = false;

  // Set for a piece of the player's own save that held values the tables lack: the record as it was saved
  // and as it was loaded.
  struct Stored {
    ItemRecord saved, loaded;
  };
  std::shared_ptr<const Stored> stored;

 private:
  friend class InventoryManager;

  int revision_ = 0;
};

}  // namespace game
