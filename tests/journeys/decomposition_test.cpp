/*
 * Checks what becomes of swords the player does not need: dropped ones are fed to the worn piece,
 * turned into gold or kept, and spare ones are decomposed in a batch. Both tests turn the
 * automatic switches on and set the filter's boxes through its pop-up, then let enemies drop
 * swords of chosen grades. The gold held decides between the first two outcomes, so the first test
 * empties the wallet and the second fills it. Sums are exact, which makes the order of drops and
 * readings matter.
 */
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/equipment_growth/level_up/level_up_box_manager.h"
#include "game/equipment_growth/level_up/level_up_manager.h"
#include "game/inventory/etc_item.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/settings/setting_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/item_exp_db.h"
#include "game/tables/world/enemy_db.h"
#include "support/bag_test.h"
#include "support/settings_test.h"

namespace game {
namespace {

using driver::GivePiece;
using driver::TileOf;
using enum Detail_Type;
using enum ItemGrade;

// A universal level-up box of grade 2.
constexpr int kBox = 110;

class Decomposition : public support::BagTest {
 protected:
  static std::int64_t Gold() { return wallet().GetGoods(Goods::Gold); }
  // Takes the price from the sword of that grade, so it fits only as long as the pieces decomposed
  // here are swords.
  static int Price(ItemGrade grade) {
    return ItemDB::instance().items_info.at(driver::PieceCode(검, grade)).decom_Cost;
  }

  // An enemy that drops the first sword of that grade falls to one blow. Returns the pieces in the bag then.
  std::size_t KillForASword(ItemGrade grade) {
    DropASword(grade);
    // The count is taken one step after the kill, so that it shows what became of the drop.
    game.Step();
    return bag().items.size();
  }

  void SwitchesOn() { support::SwitchAutomaticGrowthOn(game); }
  // Ticks or clears the boxes of the automatic filter, by its pop-up in the decomposition panel.
  void SetAutomaticBoxes(std::initializer_list<std::pair<int, bool>> boxes) {
    OpenBag();
    game.Tap("bag/buttons/decompose");
    game.Tap("bag/side/decom/autoSetting");
    for (const auto& [box, ticked] : boxes) {
      // A tap flips a box, so only those that differ from the wanted state are tapped; the result
      // is then the same whatever was ticked before.
      if (DecomManager::instance().autoDecomSetting.Checked(box) != ticked) {
        game.Tap("autoDecomSetting/checkBoxes/" + std::to_string(box));
      }
    }
    game.Tap("autoDecomSetting/save");
    // The pop-up needs a moment to close before the panel's button beneath it can be tapped.
    game.Wait(0.3);
    // Cancel leaves the decomposition panel without decomposing anything; the filter has been
    // saved by then.
    game.Tap("bag/decomButtons/decomRow/cancel");
    game.Tap("bag/close");
  }
};

TEST_F(Decomposition, IdleDropsOfTickedGradesBecomeGoldAndTheRestReachTheBag) {
  Wear(GivePiece(검, C));
  SwitchesOn();
  SetAutomaticBoxes({{Code(A), true}, {Code(R), false}});
  // An empty wallet also lets the next checks compare the gold with the price itself instead of a
  // difference.
  wallet().Goods_Decrease(Goods::Gold, Gold(), true);

  // Without gold no worn piece is fed, so the drop is decomposed.
  const std::size_t before = bag().items.size();
  EXPECT_EQ(KillForASword(A), before);
  EXPECT_EQ(Gold(), Price(A));
  EXPECT_TRUE(game.Visible("alerts/dropItem"));
  EXPECT_EQ(KillForASword(R), before + 1);
  EXPECT_EQ(bag().items.back()->item_Info->grade, R);
  // The kept sword brought no gold, so the sum is still that of the one decomposed.
  EXPECT_EQ(Gold(), Price(A));
  // Grades without boxes of their own are kept, whatever is ticked.
  EXPECT_EQ(KillForASword(SSR), before + 2);

  game.Restart();
  game.EnterMainScene();
  // Read from the manager after the restart, so the boxes come from the save and not from the taps
  // above.
  const AutoDecomSetting& saved = DecomManager::instance().autoDecomSetting;
  EXPECT_TRUE(saved.Checked(Code(A)));
  EXPECT_FALSE(saved.Checked(Code(R)));
  EXPECT_EQ(SettingManager::instance().autoCombatSetting.autoDecom_level, 1);
  // The reloaded filter must also work: two kept swords are in the bag and this third drop of a
  // ticked grade adds none.
  EXPECT_EQ(KillForASword(A), before + 2);
}

TEST_F(Decomposition, BoxesLevelAWornPieceWhileDropsFallThenABatchIsDecomposed) {
  Item& worn = Wear(GivePiece(검, S));
  // Two of the spare swords have the same grade, so only the lock can keep this one out of the
  // batch.
  const engine::Handle<Item> locked = GivePiece({.itemCode = driver::PieceCode(검, B), .isLock = true});
  // This one is not locked; its grade has to keep it out of the batch.
  const engine::Handle<Item> seventh = GivePiece(검, SSR);
  const std::vector<ItemGrade> spare = {C, B, C, B};
  for (const ItemGrade grade : spare) GivePiece(검, grade);
  bag().EtcItem_Incerease(static_cast<EtcItems>(kBox), 20, true);
  wallet().Goods_Increase(Goods::Gold, 500000, true);
  SwitchesOn();
  SetAutomaticBoxes({{Code(A), true}});

  OpenBag();
  game.Tap("bag/list/tabs/3");
  game.Tap("bag/list/consumables/0");
  ASSERT_EQ(game.Text("miscDetails/card/t_ItemName"), EtcItemDB::instance().etcItems_info.at(kBox).name);
  game.Tap("miscDetails/card/buttons/directUse");
  game.Tap("bag/list/tabs/0");
  game.Tap(TileOf(worn));
  // The keys 1 and 2 enter twelve boxes, which leaves 8 of the 20.
  game.Tap("bag/side/boxLevelUp/keypad/key/1");
  game.Tap("bag/side/boxLevelUp/keypad/key/2");
  // The drop feeds the worn target, and is paid for, before the boxes are used.
  const std::int64_t beforeDrop = Gold();
  const std::size_t pieces = bag().items.size();
  // Grade A is ticked for decomposition, yet with gold at hand feeding the worn piece comes first:
  // the gold falls by the feeding cost instead of rising by a price.
  EXPECT_EQ(KillForASword(A), pieces);
  EXPECT_EQ(Gold(), beforeDrop - LevelUpManager::AutoLevelUpGold(Code(A)));
  EXPECT_EQ(worn.exp, 600);
  game.Tap("bag/side/boxLevelUp/use");

  const std::vector<int>& needExp = ItemExpDB::instance().item_Exp_info.at(Code(S)).needExp;
  // The drop gave 600 and each of the twelve boxes gives 600 as well, 7800 together.
  EXPECT_EQ(worn.exp, 13 * 600);
  EXPECT_EQ(worn.level, ItemExpDB::instance().LevelOf(Code(S), worn.exp));
  EXPECT_GT(worn.level, 0);
  // The table holds the total experience at which a level begins, so the piece must lie between
  // its own entry and the next. The next entry has to exist, so the amounts above must not take
  // the piece to the last level.
  EXPECT_LE(needExp.at(worn.level), worn.exp);
  EXPECT_LT(worn.exp, needExp.at(worn.level + 1));
  EXPECT_EQ(bag().GetEtcItemCount(static_cast<EtcItems>(kBox)), 8);
  game.Back();

  QuestManager::instance().currentMainQuest = 2;
  game.Tap("bag/buttons/decompose");
  game.Tap("bag/decomButtons/decomRow/autoBatch");
  std::int64_t sum = 0;
  for (const ItemGrade grade : spare) sum += Price(grade);
  // The panel shows the sum before anything is confirmed, in the game's short form for numbers, so
  // the expected value goes through the same conversion.
  EXPECT_EQ(game.Text("bag/side/decom/t_Reward_Gold"), GameSystem::TranslateNumber(static_cast<double>(sum)));
  const std::int64_t before = Gold();
  game.Tap("bag/decomButtons/decomRow/confirm");
  EXPECT_EQ(Gold(), before + sum);
  EXPECT_TRUE(locked && seventh);
  // Compared by address: it must still be the very piece put on at the start and not an equal one.
  EXPECT_EQ(WornIn(ItemPart::무기), &worn);
  // What is left is the worn sword, the locked one and the one of the high grade.
  EXPECT_EQ(bag().items.size(), 3);
}

}  // namespace
}  // namespace game
