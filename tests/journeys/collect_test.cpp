/*
 * Plays one long journey through the collection book, from an enemy's drop to a completed row and
 * its attack bonus. The game's singletons hold the state, so the test taps through the windows and
 * then reads bag, wallet, book and attack total directly. Attack is measured before wearing a
 * sword, after wearing it and after the row is full, which separates the sword's own share from
 * the bonus. The finished row must then survive a restart and a restore from the server.
 */
#include "driver/story.h"
#include "game/characters/totals/ability_manager.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/equipment_growth/collection/collect_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/item_db.h"
#include "game/tables/world/enemy_db.h"
#include "support/bag_test.h"

namespace game {
namespace {

using driver::GivePiece;
using enum Detail_Type;
using enum ItemGrade;

class CollectJourney : public support::BagTest {
 protected:
  static CollectManager& book() { return CollectManager::instance(); }
  // The live total, which a restart computes afresh from the book and not from the saved figures.
  static std::int64_t Attack() {
    return PlayerController::instance().ability.total_Ability[Code(Item_Ability_Type::공격력)];
  }
  // Reads the saved text itself, so a row that is complete only in memory would not pass.
  static std::string Stored(const std::string& key) {
    return storage::Load(data().itemCollect, key, std::string("none"));
  }

  // An enemy that drops the first C sword falls to one blow.
  Item& KillForASword() {
    DropASword(C);
    // Counts on the drop being the last item in the bag.
    return *bag().items.at(bag().items.size() - 1);
  }

  // Leaves the main menu open, and the later tap on the collection entry depends on that.
  bool MenuDot() {
    game.Tap("hud/top/menu/open");
    const bool lit = game.Visible("mainMenu/entries/collection/alert");
    return lit;
  }
};

TEST_F(CollectJourney, ADropLightsTheBookAndAFullRowAddsItsBonusOnceForGood) {
  driver::JumpToQuest(game, 2);
  const std::int64_t before = Attack();
  // A copy worn, which stays out of the book.
  const engine::Handle<Item> worn = Wear(GivePiece({.itemCode = driver::PieceCode(검, C), .reinforce = 1}));
  const std::int64_t wornAttack = Attack();
  const Item& sword = KillForASword();
  ASSERT_EQ(sword.itemCode, worn->itemCode);
  ASSERT_EQ(sword.item_Info->detailType, 검);
  ASSERT_EQ(sword.item_Info->grade, C);
  EXPECT_TRUE(game.Visible("hud/top/menu/open/alert"));
  EXPECT_TRUE(MenuDot());

  // The rest of the row at +1. The drop itself is reinforced into its slot.
  const std::vector<Item_info*>& row = ItemDB::instance().g_Katanas.at(0).items;
  // Handles turn false once their piece is gone, while the plain reference to the sword must not
  // be read after its hand-in.
  std::vector<engine::Handle<Item>> handedIn{const_cast<Item&>(sword)};
  for (const Item_info* kind : row) {
    // The drop already stands for its own kind, so a second copy would be left over.
    if (kind->code != sword.itemCode)
      handedIn.emplace_back(GivePiece({.itemCode = kind->code, .reinforce = 1}));
  }
  bag().EtcItem_Incerease(EtcItems::무기강화주문서, 5, true);
  wallet().Goods_Increase(Goods::Gold, 10000, true);
  const std::int64_t gold = wallet().GetGoods(Goods::Gold);

  game.Tap("mainMenu/entries/collection");
  EXPECT_TRUE(game.Visible("collect/tabs/categories/0/alert"));
  EXPECT_TRUE(game.Visible("collect/grades/0/alert"));
  EXPECT_TRUE(game.Visible("collect/rows/1/slots/0/making"));
  game.Tap("collect/rows/1/slots/0");
  game.Tap("collect/details/autoRegister");
  // Owned against needed: five scrolls and a price of one leave the four checked below.
  EXPECT_EQ(game.Text("collectAuto/t_AutoRegistMat"), "5 / 1");
  EXPECT_EQ(game.Text("collectAuto/t_AutoRegistGold"),
            GameSystem::Comma_Set(static_cast<double>(gold)) + " / 1,000");
  game.Tap("collectAuto/ok");
  game.Tap("confirm/ok");
  EXPECT_EQ(bag().GetEtcItemCount(EtcItems::무기강화주문서), 4);
  EXPECT_EQ(wallet().GetGoods(Goods::Gold), gold - 1000);
  EXPECT_FALSE(handedIn[0]);
  const auto bonusTint = [this] { return game.Get<ui::Text>("collect/rows/1/t_Ability").tint; };
  // Slot 0 was filled by the automatic registration. Each pass checks before it hands in, so the
  // last check sees a row with one slot open.
  for (int slot = 1; slot < std::ssize(row); ++slot) {
    EXPECT_EQ(Attack(), wornAttack) << "the row is not complete before its last slot";
    EXPECT_NE(bonusTint(), engine::kWhite);
    game.Tap("collect/rows/1/slots/" + std::to_string(slot));
    game.Tap("collect/details/register");
    game.Tap("confirm/ok");
  }
  for (const engine::Handle<Item>& piece : handedIn) EXPECT_FALSE(piece);
  EXPECT_TRUE(worn);
  EXPECT_TRUE(game.Visible("collect/rows/1/complete"));
  EXPECT_EQ(bonusTint(), engine::kWhite);
  EXPECT_FALSE(game.Visible("collect/tabs/categories/0/alert"));
  ASSERT_EQ(book().CompleteCollections.size(), 1u);
  const std::int64_t complete = Attack();
  EXPECT_GT(complete, wornAttack);
  EXPECT_GT(wornAttack, before);
  // A full recount would raise the total again if the bonus were added on top of itself.
  AbilityManager::instance().SetAll();
  EXPECT_EQ(Attack(), complete) << "the bonus enters once";
  EXPECT_EQ(game.Text("collect/t_Count"),
            Localize("Collect_12") + "  " + std::to_string(row.size()) + " / 1344");
  game.Back();
  EXPECT_EQ(BackStack::Count(), 0);

  const std::string flags = Stored("KatanaCollect_0_1");
  const int slots = static_cast<int>(row.size());
  EXPECT_EQ(flags, CollectionFlagText(std::vector<bool>(row.size(), true)));
  // Compares with plain values taken before the restart. A failed ASSERT leaves only this lambda,
  // in time to keep the next line from indexing an empty list.
  const auto expectTheSame = [&] {
    ASSERT_EQ(book().CompleteCollections.size(), 1u);
    EXPECT_EQ(book().CompleteCollections[0]->saveKey, "KatanaCollect_0_1");
    EXPECT_EQ(Attack(), complete);
    EXPECT_EQ(book().completeCount, slots);
    EXPECT_EQ(Stored("KatanaCollect_0_1"), flags);
  };
  game.Restart();
  game.EnterMainScene();
  expectTheSame();

  RestoreFromTheServer();
  expectTheSame();
}

}  // namespace
}  // namespace game
