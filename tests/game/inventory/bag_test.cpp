/*
 * Plays the bag through its screen and its manager: adding, sorting, wearing, deleting and buying
 * room, and the alert dots that announce something to do. Pieces are made by helpers and then
 * reached by tile, slot or button, and the tests compare the lists, the worn slots, the saved text
 * and the toasts. Several lists hold the same pieces, so a change to one piece is checked in each
 * place where it should show. The dots are read mostly after a change in goods or pieces, since
 * that change has to refresh them.
 */
#include "support/bag_test.h"

#include "game/characters/looks/character_skin_controller.h"
#include "game/characters/looks/character_skin_manager.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/player/player_view_manager.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/inventory/bag/bag_screen.h"
#include "game/inventory/drop_item_alert.h"
#include "game/inventory/item_details.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/item_db.h"
#include "platform/engine/camera.h"
#include "platform/engine/model.h"

namespace game {
namespace {

using driver::GivePiece;
using driver::PieceCode;
using driver::TileOf;
using enum Detail_Type;
using enum ItemGrade;
using testing::ElementsAre;
using Bag = support::BagTest;

TEST_F(Bag, ItCoversTheFieldAndGivesItBack) {
  const GameSystem& hub = GameSystem::instance();
  const Item& sword = GivePiece(검, C);
  OpenBag();
  // The bag is already open here. Turning it on again must not call for a second close, or the
  // camera would stay off after the single tap below.
  bag().InventoryOn();
  EXPECT_FALSE(hub.mainCamera.enabled());
  EXPECT_FALSE(game.Reachable("hud/top/menu/open"));

  // Leaves the details open over the bag, so that closing the bag has to take them off the back
  // stack too.
  game.Tap(TileOf(sword));
  game.Tap("bag/close");
  EXPECT_TRUE(hub.mainCamera.enabled());
  EXPECT_TRUE(game.Reachable("hud/top/menu/open"));
  EXPECT_EQ(BackStack::Count(), 0);
}

// An unforced batch goes in whole or not at all: 28 + 3 would pass the limit of 30, so not even
// two are added. At 30 the count turns red and a plain ItemAdd adds nothing, while the forced
// piece makes it 31.
TEST_F(Bag, AFullBagRefusesAllButForcedPieces) {
  const auto& count = game.Get<ui::Text>("bag/list/t_InventoryCount");
  bag().ItemAdd_Code(0, 28, false);
  EXPECT_EQ(count.tint, engine::kWhite);
  EXPECT_EQ(bag().ItemAdd_Code(0, 3, false), nullptr);
  EXPECT_EQ(LastToast(), Localize("Inventory_9"));
  EXPECT_EQ(count.text, "28/30");

  bag().ItemAdd_Code(0, 2, false);
  EXPECT_EQ(count.tint, (engine::Color{1, 0, 0, 1}));
  bag().ItemAdd();
  const Item* forced = bag().ItemAdd_Code(0, 1, true);
  EXPECT_EQ(forced, bag().items.back());
  EXPECT_EQ(count.text, "31/30");
}

TEST_F(Bag, AHundredSlotsCanBeBoughtAndAreKept) {
  OpenBag();
  game.Tap("bag/list/extend");
  game.Tap("bagExtend/cancel");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("bagExtend"));
  game.Tap("bag/list/extend");
  // A slot costs 30 diamonds, so seven cost 210, which the empty wallet cannot pay.
  game.Slide("bagExtend/slider", 7);
  EXPECT_EQ(game.Text("bagExtend/t_ExtendPrice"), "210");
  game.Tap("bagExtend/ok");
  EXPECT_EQ(LastToast(), Localize("Artifact_8"));

  wallet().Goods_Increase(Goods::Diamond, 3001, true);
  game.Tap("bagExtend/ok");
  EXPECT_EQ(LastToast(), Localize("Inventory_3", 7));
  game.Tap("bag/list/extend");
  // Only 93 of the hundred slots are left, so the slider's 100 is cut to that. 93 x 30 = 2790, and
  // 3001 - 210 - 2790 leaves 1.
  game.Slide("bagExtend/slider", 100);
  game.Tap("bagExtend/ok");
  EXPECT_EQ(wallet().GetGoods(Goods::Diamond), 1);
  game.Tap("bag/list/extend");
  EXPECT_EQ(LastToast(), Localize("Inventory_0"));
  EXPECT_EQ(BackStack::Count(), 1);

  // Slots given this way are not held to the hundred that can be bought: 30 + 100 + 4 = 134, which
  // must survive the restart.
  bag().InventoryExtendCount(4);
  game.Restart();
  game.EnterMainScene();
  EXPECT_EQ(bag().GetInventoryOnlyLimit(), 134);
}

// The weaker piece is added first and so holds the first tile. The refused sort has to leave it
// there, and the allowed one puts the higher grade in front in both the grid and the save.
TEST_F(Bag, SortingOrdersTheGridAndTheSaveButWaitsForDecomposition) {
  const Item& low = GivePiece(검, B);
  const Item& high = GivePiece(검, SS);
  OpenBag();
  DecomManager::instance().decom_on = true;
  game.Tap("bag/list/sort");
  EXPECT_EQ(LastToast(), Localize("Inventory_1"));
  EXPECT_EQ(TileOf(low), "bag/list/weapons/0");

  DecomManager::instance().decom_on = false;
  game.Tap("bag/list/sort");
  EXPECT_EQ(TileOf(high), "bag/list/weapons/0");
  EXPECT_EQ(Saved("InventoryData"), WriteItemRecord(high) + "/" + WriteItemRecord(low));
}

TEST_F(Bag, AReplacedPieceGoesLastAndTakesItsCountsAlong) {
  Item& old = Wear(GivePiece({.itemCode = PieceCode(검, SSS), .property = 2}));
  Item& spare = GivePiece(장갑, C);
  // References into the live counters, so the second comparison sees what replacing the piece did
  // to them.
  const int& ofSet = bag().mainSetOptions[0].counts[Code(old.item_Info->set_Type)];
  const int& ofProperty = bag().propertySetOptions.at(6).counts[2];
  EXPECT_EQ(std::pair(ofSet, ofProperty), std::pair(1, 1));

  Item& fresh = Wear(GivePiece(검, C));
  EXPECT_EQ(std::pair(ofSet, ofProperty), std::pair(0, 0));
  EXPECT_THAT(bag().items, ElementsAre(&spare, &fresh, &old));
  EXPECT_THAT(bag().equipItems, ElementsAre(&fresh));
  EXPECT_EQ(Saved("EquipItemData"), WriteItemRecord(fresh));

  OpenBag();
  // Worn pieces are left out of the grid. Only the old sword is in it now, and both swords are
  // once everything is taken off.
  EXPECT_EQ(BagScreen::instance().pieceGrids[0].size(), 1);
  game.Tap("bag/buttons/allOff");
  EXPECT_EQ(BagScreen::instance().pieceGrids[0].size(), 2);
  // With nothing worn the save holds a single space, not an empty text.
  EXPECT_EQ(Saved("EquipItemData"), " ");
}

TEST_F(Bag, TheEquipButtonSaysWhyItRefuses) {
  // Both ring slots are filled first, so the third ring finds no room even though its grade is
  // higher. The other two cases fail for what the piece is and for the class it belongs to.
  Wear(GivePiece(반지, C));
  Wear(GivePiece(반지, C));
  const std::pair<Item*, std::string> cases[] = {
      {&GivePiece(반지, S), Localize("Inventory_7")},
      {&GivePiece(레벨업, S), Localize("Inventory_5")},
      {&GivePiece(스태프, S), Localize("Inventory_6", Localize("마법사"))},
  };
  OpenBag();
  for (const auto& [piece, refusal] : cases) {
    piece->Select();
    game.Tap("itemDetails/actions/equip");
    EXPECT_EQ(LastToast(), refusal);
    EXPECT_FALSE(piece->equip_status);
  }

  // Taking off the second ring must not shift the first one or empty its slot.
  game.Back();
  game.Tap("bag/slots/9");
  game.Tap("itemDetails/actions/unequip");
  EXPECT_NE(WornIn(ItemPart::반지), nullptr);
  EXPECT_EQ(WornIn(ItemPart::반지2), nullptr);
}

// The S ring moves to the first slot and the A ring pushes out the worn C one. Of two equal swords
// the earlier is taken, the SSS bow is passed over because it does not suit the class, and a
// level-up piece is not worn at all. A single scroll fills only the first of its slots.
TEST_F(Bag, AutomaticEquipmentTakesTheBestThatTheClassCanWear) {
  Wear(GivePiece(반지, C));
  const Item& best = Wear(GivePiece(반지, S));
  const Item& second = GivePiece(반지, A);
  const Item& sword = GivePiece(검, C);
  GivePiece(검, C);
  GivePiece(활, SSS);
  const Item& scroll = GivePiece(포스스크롤, C);
  GivePiece(레벨업, SS);
  bag().autoEquipTutorial.Show();

  OpenBag();
  game.Tap("bag/buttons/autoEquip");
  EXPECT_EQ(LastToast(), Localize("Inventory_11"));
  EXPECT_THAT(bag().equipItems, ElementsAre(&sword, &best, &second, &scroll));
  EXPECT_EQ(WornIn(ItemPart::반지), &best);
  EXPECT_EQ(WornIn(ItemPart::포스스크롤2), nullptr);
  EXPECT_TRUE(game.Visible("bag/close/pointer"));
  // With the best already worn, a second press changes nothing and says so with another message.
  game.Tap("bag/buttons/autoEquip");
  EXPECT_EQ(LastToast(), Localize("Inventory_12"));
}

TEST_F(Bag, HiddenWingsStayOffTheModelUntilTheyAreShown) {
  const auto wingsSeen = [] {
    return CharacterSkinManager::instance().skinControllers.at(0)->wings.object().active();
  };
  OpenBag();
  game.Tap("bag/wings");
  Wear(GivePiece(날개, S));
  EXPECT_FALSE(wingsSeen());

  // The choice to hide the wings has to outlast entering the scene again. In the save, 0 is the
  // state in which they show.
  game.EnterMainScene();
  EXPECT_FALSE(wingsSeen());
  OpenBag();
  game.Tap("bag/wings");
  EXPECT_TRUE(wingsSeen());
  EXPECT_EQ(storage::Load<int>(data().characterSubSaveFile, "WingView"), 0);
}

TEST_F(Bag, TakingOffASubWeaponKeepsTheWeaponAndTakingOffTheWeaponShowsTheBaseOne) {
  const auto weaponModel = [] { return PlayerController::instance().preview.skin.rightWeapon.name(); };
  OpenBag();
  Wear(GivePiece(검, A));
  Wear(GivePiece(보조무기, C));
  const std::string sword = weaponModel();
  // If the worn sword had the base model, the last check could not tell whether the model had
  // changed.
  ASSERT_NE(sword, "Katana_0");

  game.Tap("bag/slots/3");
  game.Tap("itemDetails/actions/unequip");
  EXPECT_EQ(WornIn(ItemPart::보조무기), nullptr);
  EXPECT_EQ(weaponModel(), sword);

  game.Tap("bag/slots/2");
  game.Tap("itemDetails/actions/unequip");
  EXPECT_EQ(weaponModel(), "Katana_0");
}

TEST_F(Bag, ADeletedPieceLeavesEveryListAndEmptiesItsHandles) {
  const engine::Handle<Item> shown = GivePiece(검, C), kept = GivePiece(검, B),
                             worn = Wear(GivePiece(장갑, C));
  OpenBag();
  game.Tap(TileOf(*shown));
  // One deleted piece is open in the details and the other is still worn, so deleting must also
  // close the window and empty the worn list. The handles turn empty by themselves, where plain
  // pointers would dangle.
  bag().ItemDelete(*shown);
  bag().ItemDelete(*worn);
  EXPECT_FALSE(shown || worn || ItemDetails::instance().IsOpen());
  EXPECT_THAT(bag().items, ElementsAre(kept.get()));
  EXPECT_THAT(bag().typeByItems[0].items, ElementsAre(kept.get()));
  EXPECT_THAT(bag().partByItems[Code(ItemPart::무기)].items, ElementsAre(kept.get()));
  EXPECT_TRUE(bag().equipItems.empty());

  game.Step();
  game.Tap("bag/list/weapons/0");
  EXPECT_EQ(ItemDetails::instance().item, kept);
}

TEST_F(Bag, TheBlacksmithRefusesALevelUpPiece) {
  BlackSmithsManager::instance().on = true;
  GivePiece(레벨업, A).Select();
  EXPECT_EQ(LastToast(), "레벨업 전용 장비는 대장간을 이용할 수 없습니다");
  EXPECT_FALSE(ItemDetails::instance().IsOpen());
}

TEST_F(Bag, ASecondDropRestartsTheToast) {
  DropItemAlert::instance().Open(GivePiece(검, C));
  game.Wait(1.5);
  DropItemAlert::instance().OpenWithCode(5);
  game.Wait(2.1);
  EXPECT_EQ(game.Text("alerts/dropItem/t_ItemName"), ItemDB::instance().items_info[5].name);
  EXPECT_TRUE(game.Visible("alerts/dropItem"));
  game.Wait(0.2);
  EXPECT_FALSE(game.Visible("alerts/dropItem"));
}

using BagDots = support::BagTest;

TEST_F(BagDots, AutomaticEquipmentIsOfferedForAnEmptyFirstSlotOrABetterPiece) {
  const ui::Widget& dot = game.Get("bag/buttons/autoEquip/alert");
  GivePiece(레벨업, A);
  EXPECT_FALSE(dot.active());
  Item& ring = GivePiece(반지, A);
  EXPECT_TRUE(game.Visible("hud/top/bag/open/alert"));
  Wear(ring);
  // The second ring slot is still empty, yet a C ring does not light the dot: only an empty first
  // slot or a better piece does.
  GivePiece(반지, C);
  EXPECT_FALSE(dot.active());
  GivePiece(반지, S);
  EXPECT_TRUE(dot.active());
}

TEST_F(BagDots, ALevelUpNeedsGoldAndSomethingToFeed) {
  Item& sword = Wear(GivePiece(검, A));
  Item& shield = Wear(GivePiece(보조무기, C));
  Item& spare = GivePiece(검, C);
  wallet().Goods_Increase(Goods::Gold, 2999, false);
  EXPECT_FALSE(sword.AlertRefresh());
  // The last gold piece comes in through the bag, and the dot is read without asking for a
  // refresh. The shield stays dark because a spare sword cannot feed it.
  bag().EtcItem_Incerease(EtcItems::골드, 1, false);
  EXPECT_TRUE(sword.equipSlot->noti.active());
  EXPECT_FALSE(shield.AlertRefresh());

  // A locked piece does not count as food, while a level-up piece feeds both the sword and the
  // shield.
  spare.isLock = true;
  EXPECT_FALSE(sword.AlertRefresh());
  GivePiece(레벨업, A);
  EXPECT_TRUE(sword.AlertRefresh() && shield.AlertRefresh());
}

TEST_F(BagDots, APromotionNeedsTheStonesOfItsKindAndGrade) {
  struct Case {
    Detail_Type kind;
    ItemGrade grade;
    int stone, count;
  };
  const Case cases[] = {
      {검, R, 16, 70},          {상의, S, 106, 40},         {목걸이, SS, 127, 15}, {검, SSR, 137, 10},
      {날개, SR, 107, 160},     {날개, SS, 127, 30},        {날개, SSR, 139, 30},  {보조무기, SR, 124, 160},
      {보조무기, SS, 124, 500}, {보조무기, SSR, 124, 1500},
  };
  wallet().Goods_Increase(Goods::Gold, 80000, false);
  for (const auto& [kind, grade, stone, count] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", NameOf(kind), NameOf(grade)));
    Item& piece = Wear(GivePiece(kind, grade));
    piece.level = piece.maxLevel();
    // One stone short must keep the dot off, and the next one must light it without a call to
    // refresh.
    bag().EtcItem_Incerease(EtcItems{stone}, count - 1, false);
    EXPECT_FALSE(piece.equipSlot->noti.active());
    bag().EtcItem_Incerease(EtcItems{stone}, 1, false);
    EXPECT_TRUE(piece.equipSlot->noti.active());
    // Leaves 9999 plus 10000 times the grade's code, which must be too little. A code of 7 takes 1
    // and leaves 79999. The gold is put back and the stones are taken away, so the next case
    // starts level.
    wallet().Goods_Decrease(Goods::Gold, 70001 - 10000 * Code(grade), false);
    EXPECT_FALSE(piece.UpgradeAlertRefresh());
    wallet().Goods_Increase(Goods::Gold, 70001 - 10000 * Code(grade), false);
    bag().EtcItem_Decerease(EtcItems{stone}, count, false);
  }
  // Wings are promoted only from grade 5 to 7, even where a row names a promotion.
  Item& wing = Wear(GivePiece(날개, S));
  // Gives the S wing a row that names a promotion. With full level, gold and plenty of stones, its
  // grade is the one thing left to refuse it.
  wing.item_Info->upgradeCode = driver::PieceCode(날개, SR);
  wing.level = wing.maxLevel();
  bag().EtcItem_Incerease(EtcItems::제라스의장신구승급석, 10000, false);
  EXPECT_FALSE(wing.UpgradeAlertRefresh());
}

}  // namespace
}  // namespace game
