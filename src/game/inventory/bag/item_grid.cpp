/*
 * Keeps a tile in step with an inventory entry. Each Follow call compares the entry and a
 * remembered revision or count with what was last drawn, and fills in pictures and texts only when
 * they differ. The marks are set on every call, so a flag that changes without a new revision or
 * count still shows.
 */
#include "game/inventory/bag/item_grid.h"

#include "game/inventory/etc_item.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/etc_item_db.h"

namespace game {

PieceTile::PieceTile(ui::Widget& parent, std::string name)
    : ItemTile(parent, std::move(name), [this] {
        if (item) item->Select();
      }) {}

void PieceTile::Follow(Item& piece) {
  // A reused tile can meet another piece with the same revision, so the identity is compared too.
  if (item != &piece || revision_ != piece.revision()) {
    item = piece;
    revision_ = piece.revision();
    Draw(piece);
    unwearableAlert.SetActive(!piece.Wearable());
  }
  lock_Mark.SetActive(piece.isLock);
  selectFrame.SetActive(piece.selectFrame);
  equipMark.SetActive(piece.equipMark);
  noti.SetActive(piece.noti);
}

MiscTile::MiscTile(ui::Widget& parent, std::string name)
    : Button(parent, std::move(name), [this] { item->Select(); }) {}

void MiscTile::Follow(EtcItem& entry) {
  const ErcItem_info& row = *entry.etc_Item_Info;
  if (item != &entry || count_ != row.count) {
    item = entry;
    count_ = row.count;
    background.picture = InventoryManager::instance().background_Images.at(Code(row.grade));
    item_Icon.picture = row.image;
    t_Count.text = GameSystem::Comma_Set(static_cast<double>(row.count));
  }
  selectFrame.SetActive(entry.selectFrame);
  useAlert.SetActive(entry.useAlert);
  equipMark.SetActive(entry.equipMark);
}

}  // namespace game
