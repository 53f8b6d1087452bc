/*
 * Two players' apps run side by side: the test reinforces a sword in `game` through the
 * blacksmith's page, then reads the world channel in `jun`. game.app() and jun.app() choose whose
 * app the following calls work on, so their order matters.
 */
#include "driver/pieces.h"
#include "game/equipment_growth/reinforcement/reinforce_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/tables/items/item_db.h"
#include "support/chat_test.h"

namespace game {
namespace {

using driver::GivePiece;
using driver::PieceCode;
using SmithBroadcast = support::ChatTest;

// A success that reaches +15 is told to the world channel, where another player reads it as the piece's
// line; a success to +14 is not.
TEST_F(SmithBroadcast, AReinforcementToFifteenReachesTheOtherPlayers) {
  game.app();
  ReinforceManager::instance().probability.assign(21, 100);
  Item& sword = GivePiece({.itemCode = PieceCode(Detail_Type::검, ItemGrade::C), .reinforce = 13});
  // The attempts from +13 and +14 use 14 + 15 scrolls.
  InventoryManager::instance().EtcItem_Incerease(EtcItems::무기강화주문서, 100, true);
  GoodsManager::instance().Goods_Increase(Goods::Gold, 100000, true);
  const std::string name = sword.item_Info->name;
  game.Tap("hud/top/bag/open");
  game.Tap(driver::TileOf(sword));
  game.Tap("itemDetails/actions/growth/blacksmith");
  // Makes one normal attempt, lets it settle and counts the other player's world lines that
  // contain the piece's name. It ends on game.app(), so that the next tap and the checks of the
  // sword meet their own app.
  const auto attempt = [&] {
    game.Tap("bag/side/blacksmith/menu/pages/reinforce/normal");
    Settle();
    jun.app();
    const std::vector<std::string> lines = Lines("world");
    game.app();
    return std::ranges::count_if(
        lines, [&](const std::string& line) { return line.find(name) != std::string::npos; });
  };

  const std::string me = FamilyName();
  EXPECT_EQ(attempt(), 0);
  ASSERT_EQ(sword.reinforce, 14);
  EXPECT_EQ(attempt(), 1);
  ASSERT_EQ(sword.reinforce, 15);
  jun.app();
  const std::string line = Newest("world");
  EXPECT_TRUE(line.starts_with(me + Localize("Chat_27"))) << line;
  EXPECT_TRUE(line.ends_with(Localize("Chat_40", 15, name))) << line;
}

}  // namespace
}  // namespace game
