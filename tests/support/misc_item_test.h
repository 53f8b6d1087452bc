/*
 * Drives misc items the way a player does, from the bag through the item's details to the reveal
 * of what came out. `Give` stocks an item directly, `Press` and `UseAll` work through the windows,
 * and the reveal helpers read and close the result. The log and save helpers let a test check the
 * server's side as well.
 */
#pragma once

#include "game/characters/pets/pet_manager.h"
#include "game/characters/pets/pet_slot.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/reveal/box_item_manager.h"
#include "game/inventory/reveal/reward_reveal.h"
#include "game/tables/items/etc_item_db.h"
#include "platform/backend/wire.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/story_test.h"

namespace support {

// The main scene, with short ways to misc items, the reveal and the pets.
class MiscItemTest : public StoryTest {
 protected:
  static game::ErcItem_info& Row(game::EtcItems item) { return game::EtcItemDB::instance().Row(item); }
  static void Give(game::EtcItems item, std::int64_t count) { bag().EtcItem_Incerease(item, count, true); }
  static game::RewardReveal& reveal() { return *game::BoxItemManager::instance().popup; }
  static game::PetManager& pets() { return game::PetManager::instance(); }
  static game::Pet& Kind(int code) { return *pets().petList.at(code)->pet_Info; }

  // Opens the item's details in the bag, and presses a button there.
  void Press(game::EtcItems item, const std::string& button) {
    // A bag that is already open stays as it is, so presses can follow one another. Selecting the
    // slot has to come before the tap, since the buttons belong to the item's details.
    if (!bag().IsOpen()) OpenBag();
    Row(item).slot->Select();
    game.Tap("miscDetails/card/buttons/" + button);
  }
  void UseAll(game::EtcItems item) {
    Press(item, "use");
    game.Tap("batchUse/keypad/key/17");
    game.Tap("batchUse/ok");
  }
  void DismissReveal() {
    // During the animation one tap on close is not enough to dismiss the reveal, so an extra one
    // goes first.
    if (reveal().animationing) game.Tap("reveal/close");
    game.Tap("reveal/close");
    game.Wait(0.3);
  }
  // The counts on the tiles of the reveal, added up.
  static int Revealed() {
    int sum = 0;
    for (const game::Box_Item& tile : reveal().box_Items) {
      // A tile with a hidden count stands for a single item: tiles showing 3 and 5 and one without
      // a count add up to 9.
      sum += tile.t_Count.active() ? std::stoi(tile.t_Count.text) : 1;
    }
    return sum;
  }

  void ExpectToast(std::string_view slug) { EXPECT_EQ(LastToast(), game::Localize(slug)); }
  std::vector<server::PlayLogEntry> Logged(std::string title) {
    // Calls still under way could be missing from the log, so their replies are awaited first.
    game.WaitForReplies();
    return game.server().Operate().PlayLog({.title = std::move(title)});
  }
  int ServerSaves() {
    // Awaited so that the count takes in saves that are still on their way.
    game.WaitForReplies();
    return game.network().Count(backend::call::kTransaction);
  }
};

}  // namespace support
