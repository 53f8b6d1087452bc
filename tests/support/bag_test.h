#pragma once

#include "driver/pieces.h"
#include "game/inventory/equip_slot.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "platform/storage/storage.h"
#include "support/game_test.h"

namespace support {

// A new warrior in the main scene, with short ways to the bag and its save file.
class BagTest : public MainSceneTest {
 protected:
  static game::InventoryManager& bag() { return game::InventoryManager::instance(); }
  static game::GoodsManager& wallet() { return game::GoodsManager::instance(); }
  static game::DataManager& data() { return game::DataManager::instance(); }

  static game::Item* WornIn(game::ItemPart slot) { return bag().equipSlots[Code(slot)].item.get(); }
  static game::Item& Wear(game::Item& piece) {
    bag().Equip(piece, true, true);
    return piece;
  }
  static std::string Saved(std::string_view key) {
    return storage::Load(data().inventorySaveFile, key, "none");
  }

  void OpenBag() { game.Tap("hud/top/bag/open"); }
  // An enemy that drops the first sword of that grade falls to one blow, beside the character.
  void DropASword(game::ItemGrade grade) { DropAPiece(grade, false); }
  // The same, with the first ring of that grade.
  void DropARing(game::ItemGrade grade) { DropAPiece(grade, true); }
  // Saves to the server, and starts again on a device that has nothing but the sign-in.
  void RestoreFromTheServer();
  // Enters the main scene again, on a save that holds these records.
  void Reload(const std::string& records) {
    storage::Save(data().inventorySaveFile, "InventoryData", records);
    game.EnterMainScene();
  }

 private:
  void DropAPiece(game::ItemGrade grade, bool ring);
};

}  // namespace support
