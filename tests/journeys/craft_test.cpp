/*
 * Follows crafting from an item's link through the recipe viewer, the planner, the material
 * exchange and a single craft, counting materials and gold after each. The long journey is one
 * chain: the stock given at its start is sized so that what a step leaves over is what the next
 * one expects, so changing an amount shifts the sums further down. A second, short journey opens a
 * recipe from a mode's lobby and checks that the lobby comes back unchanged.
 */
#include <fmt/format.h>

#include "driver/modes.h"
#include "game/equipment_growth/crafting/making_manager.h"
#include "game/equipment_growth/crafting/material_exchange_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/item.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/widgets/back_stack.h"
#include "game/tables/items/item_db.h"
#include "platform/engine/camera.h"
#include "support/misc_item_test.h"
#include "support/mode_test.h"

namespace game {
namespace {

using enum EtcItems;
using CraftJourney = support::MiscItemTest;

// The cast is unchecked, so the row must be a direct child of a list.
int IndexIn(const ui::Widget& row) { return static_cast<ui::ListBase*>(row.parent())->IndexOf(row); }

std::int64_t Gold() { return GoodsManager::instance().GetGoods(Goods::Gold); }

// Taps the main tab, the sub-tab and the entry of a craftable row.
void Choose(driver::Game& game, const Craftable& row) {
  // The row's link is its entry widget in the crafting window. The entry sits in a list that
  // itself sits in a list, so IndexIn serves twice: the list's place gives the sub-tab and the
  // entry's place the row. The fourth entry of the second list in category 2 is
  // crafting/pages/2/lists/1/3.
  const MakingItem& entry = *row.making_Link;
  const int list = IndexIn(*entry.parent());
  game.Tap(fmt::format("crafting/tabs/{}", entry.mainCategory));
  game.Tap(fmt::format("crafting/pages/{}/subTabs/{}", entry.mainCategory, list));
  game.Tap(fmt::format("crafting/pages/{}/lists/{}/{}", entry.mainCategory, list, IndexIn(entry)));
  // A failed assertion here leaves only this helper; the calling test goes on.
  ASSERT_EQ(MakingManager::instance().item->itemCode, row.code);
}

TEST_F(CraftJourney, FromALinkThroughTheViewerAndThePlannerToAPieceInAFullBag) {
  MakingManager& crafting = MakingManager::instance();
  GameSystem& hub = GameSystem::instance();
  GoodsManager::instance().Goods_Increase(Goods::Gold, 500'000, true);
  // One board is held on purpose: the blueprint takes two, so the planner has to use the one and
  // make the other.
  Give(질좋은체스판, 1);
  Give(찢어진양피지, 40);
  Give(나뭇잎, 12);
  Give(단단한삼나무, 9);
  Give(황동나사, 6);
  Give(유리조각, 6);
  // Iron plays no part in the blueprint and waits for the exchange further down.
  Give(최하급철, 7);

  // The board's details link to its recipe.
  OpenBag();
  Row(질좋은체스판).slot->Select();
  game.Tap("miscDetails/card/buttons/craft");
  ASSERT_TRUE(crafting.IsOpen());
  EXPECT_EQ(crafting.item->itemCode, Code(질좋은체스판));
  // Its low scroll is missing.
  EXPECT_FALSE(crafting.item->alert.active());
  // A dot looks only at a recipe's direct materials. Parchment and leaves are held, so the low
  // scroll can be made and is lit, while the board that needs it stays dark.
  EXPECT_TRUE(Row(하급재료제작스크롤).making_Link->alert.active());

  // Down the blueprint's recipe and back.
  Choose(game, Row(큐브설계도));
  EXPECT_FALSE(crafting.item->alert.active());
  game.Tap("crafting/details/view");
  // The viewer steps into the second material, the middle scroll, and remembers the way, so
  // previous and next walk between the two recipes.
  game.Tap("crafting/viewer/materials/1");
  game.Tap("crafting/details/view");
  EXPECT_EQ(crafting.targetContent[0].itemCode, Code(중급재료제작스크롤));
  game.Tap("crafting/viewer/previous");
  EXPECT_EQ(crafting.targetContent[0].itemCode, Code(큐브설계도));
  game.Tap("crafting/viewer/next");
  EXPECT_EQ(crafting.targetContent[0].itemCode, Code(중급재료제작스크롤));
  game.Tap("crafting/viewer/close");
  // Browsing in the viewer leaves the window's own choice alone, so the planner below still works
  // on the blueprint.
  EXPECT_EQ(crafting.item->itemCode, Code(큐브설계도));

  // The blueprint from its raw materials: one board is held; the other board, the middle scroll and three low
  // scrolls are made on the way.
  game.Tap("crafting/details/autoCraft");
  const std::int64_t gold = Gold();
  // Each craft on the way costs its own gold. Of the three low scrolls one goes into the board and
  // two into the middle scroll.
  const std::int64_t planned = Row(질좋은체스판).making_Cost + 3 * Row(하급재료제작스크롤).making_Cost +
                               Row(중급재료제작스크롤).making_Cost + Row(큐브설계도).making_Cost;
  EXPECT_EQ(crafting.requiredGold, planned);
  game.Tap("autoCraft/ok");
  EXPECT_EQ(Held(큐브설계도), 1);
  EXPECT_EQ(Gold(), gold - planned);
  // Nothing made on the way is left over, and the board held from the start is used up too.
  EXPECT_EQ(std::tuple(Held(질좋은체스판), Held(하급재료제작스크롤), Held(중급재료제작스크롤)),
            std::tuple(0, 0, 0));
  // Board: 3 cedar, 2 screws, a low scroll; the middle scroll: 2 low scrolls and 2 glass; each low scroll a
  // parchment and a leaf; 10 parchment for the blueprint itself.
  EXPECT_EQ(std::tuple(Held(찢어진양피지), Held(나뭇잎), Held(단단한삼나무), Held(황동나사), Held(유리조각)),
            std::tuple(40 - 10 - 3, 12 - 3, 9 - 3, 6 - 2, 6 - 2));
  EXPECT_FALSE(Row(큐브설계도).making_Link->alert.active());

  // Three iron for a leaf.
  game.Tap("crafting/tabs/4");
  MaterialExchangeManager& exchange = MaterialExchangeManager::instance();
  // Gives the entry's position in its list, or -1 when the item is not offered, which names no
  // entry in the paths below.
  const auto entryOf = [](const ui::List<MaterialExchangeBase>& list, EtcItems item) {
    for (const MaterialExchangeBase& entry : list) {
      if (entry.id == Code(item)) return IndexIn(entry);
    }
    return -1;
  };
  game.Tap(fmt::format("crafting/exchange/give/{}", entryOf(exchange.useMaterialContent, 최하급철)));
  game.Tap(
      fmt::format("crafting/exchange/getPanel/get/{}", entryOf(exchange.exchangeMaterialContent, 나뭇잎)));
  game.Tap("craftExchangeKeypad/keypad/key/17");
  game.Tap("craftExchangeKeypad/exchange");
  game.Tap("confirm/ok");
  // Two exchanges at three iron each: 7 - 6 leaves 1, and two leaves join the 9 that the crafts
  // left.
  EXPECT_EQ(std::tuple(Held(최하급철), Held(나뭇잎)), std::tuple(1, 9 + 2));

  // A piece, into a bag that is full.
  const auto piece = std::ranges::find_if(ItemDB::instance().items_info,
                                          [](const Item_info& row) { return !row.making_Recipe.empty(); });
  ASSERT_NE(piece, ItemDB::instance().items_info.end());
  // Tops each material up to exactly what the recipe takes: with 1 held and 5 needed it gives 4.
  // The check for zero after the craft depends on this.
  for (const Making_Material& material : piece->making_Recipe) {
    Give(EtcItems{material.itemType}, material.itemCount - Held(EtcItems{material.itemType}));
  }
  // GetInventoryLimit gives the room that is left, not the bag's size, so adding that many copies
  // fills the bag and brings it to 0.
  bag().ItemAdd_Code(piece->code, bag().GetInventoryLimit(), true);
  const std::size_t pieces = bag().items.size();
  ASSERT_EQ(bag().GetInventoryLimit(), 0);
  // The dots are counted again as the window opens.
  game.Back();
  EXPECT_FALSE(piece->making_Link->alert.active());
  OpenFromMenu("crafting");
  Choose(game, *piece);
  // A full bag does not put the dot out; only the materials count.
  EXPECT_TRUE(crafting.item->alert.active());
  const std::int64_t before = Gold();
  game.Tap("crafting/details/craft");
  ExpectToast("Making_5");
  // The crafted piece goes in although no room was left, one above the limit.
  EXPECT_EQ(bag().items.size(), pieces + 1);
  EXPECT_EQ(Gold(), before - piece->making_Cost);
  for (const Making_Material& material : piece->making_Recipe)
    EXPECT_EQ(Held(EtcItems{material.itemType}), 0);
  EXPECT_FALSE(crafting.item->alert.active());
  // The planner's six crafts (a board, three low scrolls, the middle scroll and the blueprint)
  // make a single entry under the automatic heading.
  EXPECT_EQ(Logged("장비 제작").size(), 1u);
  EXPECT_EQ(Logged("자동 제작").size(), 1u);

  // Out again, to the field's camera.
  game.Back();
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("crafting"));
  EXPECT_TRUE(hub.mainCamera.enabled());
  EXPECT_FALSE(hub.uiCamera.enabled());
  EXPECT_EQ(BackStack::Count(), 0);

  // After a crash only what was already saved can come back, so both crafts must have been stored
  // by now.
  CrashAndReturn();
  EXPECT_EQ(Held(큐브설계도), 1);
  EXPECT_EQ(bag().items.size(), pieces + 1);
}

using CraftFromLobby = support::ModeTest;

TEST_F(CraftFromLobby, TheStageTicketsRecipeOpensOverTheLobbyAndLeavesItAsItWas) {
  GameSystem& hub = GameSystem::instance();
  driver::OpenLobby(game, "farmingField");
  // The cameras' state is taken from the open lobby and compared later, so the test does not
  // depend on which camera a lobby uses.
  const auto cameras = std::pair(hub.mainCamera.enabled(), hub.uiCamera.enabled());
  game.Tap("farmingField/upgrade");
  EXPECT_EQ(MakingManager::instance().item->itemCode, Code(수확의신전단계상승권));
  game.Back();
  game.Wait(0.3);
  EXPECT_TRUE(game.Reachable("farmingField/upgrade"));
  EXPECT_EQ(std::pair(hub.mainCamera.enabled(), hub.uiCamera.enabled()), cameras);
}

}  // namespace
}  // namespace game
