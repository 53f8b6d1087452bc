#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/equipment_growth/level_up/level_up_manager.h"
#include "game/shell/settings/setting_manager.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/item_exp_db.h"
#include "support/bag_test.h"
#include "support/settings_test.h"

namespace game {
namespace {

using driver::GivePiece;
using enum Detail_Type;
using enum ItemGrade;

class IdleDrops : public support::BagTest {
 protected:
  static std::int64_t Gold() { return wallet().GetGoods(Goods::Gold); }
  static int ExpOf(ItemGrade grade) { return ItemExpDB::instance().item_Exp_info.at(Code(grade)).value; }
  static int Price(ItemGrade grade) {
    return ItemDB::instance().items_info.at(driver::PieceCode(검, grade)).decom_Cost;
  }

  // An enemy beside the character falls to one blow and drops the first sword, or ring, of that grade.
  // Returns the pieces in the bag then.
  std::size_t Kill(ItemGrade grade, bool ring = false) {
    if (ring) {
      DropARing(grade);
    } else {
      DropASword(grade);
    }
    game.Step();
    return bag().items.size();
  }

  void SwitchesOn() { support::SwitchAutomaticGrowthOn(game); }
  // Sets boxes of a filter pop-up by its tick boxes, and saves them.
  void SetBoxes(const std::string& popup, const FilterSetting& filter,
                std::initializer_list<std::pair<int, bool>> boxes) {
    for (const auto& [box, ticked] : boxes) {
      if (filter.Checked(box) != ticked) game.Tap(popup + "/checkBoxes/" + std::to_string(box));
    }
    game.Tap(popup + "/save");
    game.Wait(0.3);
  }
};

// With both switches on, drops feed the worn pieces in the order of their slots, are decomposed without the
// gold to pay for that, and reach the bag when no box lets them through.
TEST_F(IdleDrops, DropsFeedWornSlotsInOrderAndTheRestIsDecomposedOrKept) {
  Item& sword = Wear(GivePiece(검, C));
  Item& necklace = Wear(GivePiece(목걸이, C));
  Item& ring = Wear(GivePiece(반지, C));
  wallet().Goods_Increase(Goods::Gold, 100000, true);
  SwitchesOn();

  // The level-up tab leads to the automatic boxes: rare drops are not fed.
  OpenBag();
  game.Tap("bag/slots/" + std::to_string(Code(ItemPart::무기)));
  game.Tap("itemDetails/actions/growth/levelUp");
  game.Tap("bag/side/blacksmith/menu/pages/levelUp/autoSetting");
  SetBoxes("autoLevelUpSetting", LevelUpManager::instance().autoLevelUpSetting, {{Code(A), false}});
  game.Tap("bag/side/blacksmith/menu/close");
  game.Wait(0.3);
  // Decomposition takes common drops and keeps better ones.
  game.Tap("bag/buttons/decompose");
  game.Tap("bag/side/decom/autoSetting");
  SetBoxes("autoDecomSetting", DecomManager::instance().autoDecomSetting,
           {{Code(C), true}, {Code(B), false}, {Code(A), false}});
  game.Tap("bag/decomButtons/decomRow/cancel");
  game.Tap("bag/close");

  const std::size_t pieces = bag().items.size();
  std::int64_t gold = Gold();
  EXPECT_EQ(Kill(B, true), pieces);
  EXPECT_TRUE(game.Visible("alerts/dropItem"));
  EXPECT_EQ(necklace.exp, ExpOf(B));
  EXPECT_EQ(ring.exp, 0);
  EXPECT_EQ(Gold(), gold - (1500 + 1500));
  // A necklace at its top leaves the next drop to the ring.
  necklace.level = necklace.maxLevel();
  EXPECT_EQ(Kill(C, true), pieces);
  EXPECT_EQ(ring.exp, ExpOf(C));
  EXPECT_EQ(Kill(B), pieces);
  EXPECT_EQ(sword.exp, ExpOf(B));
  EXPECT_EQ(sword.level, ItemExpDB::instance().LevelOf(Code(C), sword.exp));

  // Without the gold to feed it, a common drop is decomposed, and one of a grade that decomposition leaves
  // alone is kept; a rare one is neither fed nor decomposed.
  wallet().Goods_Decrease(Goods::Gold, Gold(), true);
  EXPECT_EQ(Kill(C), pieces);
  EXPECT_EQ(Gold(), Price(C));
  EXPECT_EQ(sword.exp, ExpOf(B));
  ASSERT_LT(Gold(), LevelUpManager::AutoLevelUpGold(Code(B)));
  EXPECT_EQ(Kill(B), pieces + 1);
  EXPECT_EQ(bag().items.back()->item_Info->grade, B);
  EXPECT_EQ(std::tuple(Gold(), sword.exp), std::tuple(Price(C), ExpOf(B)));
  wallet().Goods_Increase(Goods::Gold, 100000, true);
  gold = Gold();
  EXPECT_EQ(Kill(A), pieces + 2);
  EXPECT_EQ(bag().items.back()->item_Info->grade, A);
  EXPECT_EQ(Gold(), gold);

  // The boxes and the switch outlast a restart, and the pieces keep what they were fed.
  const ItemRecord fed = sword;
  game.Restart();
  game.EnterMainScene();
  EXPECT_FALSE(LevelUpManager::instance().autoLevelUpSetting.Checked(Code(A)));
  EXPECT_TRUE(LevelUpManager::instance().autoLevelUpSetting.Checked(Code(B)));
  EXPECT_EQ(SettingManager::instance().autoCombatSetting.autoLevelUp_level, 1);
  const AutoDecomSetting& decomBoxes = DecomManager::instance().autoDecomSetting;
  EXPECT_TRUE(decomBoxes.Checked(Code(C)));
  EXPECT_FALSE(decomBoxes.Checked(Code(B)));
  EXPECT_EQ(SettingManager::instance().autoCombatSetting.autoDecom_level, 1);
  EXPECT_EQ(static_cast<ItemRecord>(*WornIn(ItemPart::무기)), fed);
  EXPECT_EQ(Kill(A), pieces + 3);
}

}  // namespace
}  // namespace game
