/*
 * Exercises feeding pieces to another piece, by hand and by drops, and compares the outcome with
 * the game's experience tables. By hand, the blacksmith's level-up tab opens on one piece, taps or
 * the batch mark others as materials, the page previews the result, and confirming spends gold and
 * destroys the materials. Drops take a separate path, AutoLevelUp, which picks a worn piece by
 * itself and needs no open tab. Both paths share the level-up manager, the wallet and the
 * achievement count, so a drop can change the piece whose preview is on screen.
 */
#include "game/characters/totals/combat_power_manager.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/level_up/level_up_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/inventory/piece_change.h"
#include "game/progression/feature_links.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/settings/setting_manager.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/item_exp_db.h"
#include "game/tables/progress/achivement_db.h"
#include "server/local/local_service.h"
#include "support/smith_test.h"

namespace game {
namespace {

using driver::GivePiece;
using driver::PieceCode;
using driver::TileOf;
using enum Detail_Type;
using enum ItemGrade;

// Both paths end in a slash and sit in different places: the page belongs to the blacksmith panel,
// the button row to the bag.
constexpr std::string_view kPage = "bag/side/blacksmith/menu/pages/levelUp/";
constexpr std::string_view kRow = "bag/levelUpButtons/levelUpRow/";

class LevelUp : public support::SmithTest {
 protected:
  static LevelUpManager& levelUp() { return LevelUpManager::instance(); }
  static std::int64_t Gold() { return wallet().GetGoods(Goods::Gold); }
  // What a fresh material of this grade gives. Experience already fed to the material adds a third
  // of itself on top.
  static int ExpOf(ItemGrade grade) { return ItemExpDB::instance().item_Exp_info.at(Code(grade)).value; }
  // Levels count from 0 while the page shows them from 1, so texts are compared with this value
  // plus 1.
  static int LevelOf(const Item& piece, int exp) {
    return ItemExpDB::instance().LevelOf(Code(piece.item_Info->grade), exp);
  }
  static std::int64_t Achieved() { return SmithTest::Achieved(AchivementCategorie::장비레벨업); }
  std::string Page(std::string_view path) { return game.Text(std::string(kPage) + std::string(path)); }
  void ExpectToast(std::string_view slug) { EXPECT_EQ(LastToast(), Localize(slug)); }

  // Opens the tab from the piece's details, with the bag open; a worn piece is found in its slot.
  void WorkOn(const Item& piece) {
    // With the blacksmith open a tap on a tile picks a material or changes the worked piece
    // instead of opening the details, so it is closed first.
    if (smith().on) game.Tap(In("close"));
    if (!game.Visible("bag")) OpenBag();
    game.Tap(piece.equipSlot ? "bag/slots/" + std::to_string(Code(piece.item_Info->part)) : TileOf(piece));
    game.Tap("itemDetails/actions/growth/levelUp");
  }
  // On the bag's panel of the piece's kind.
  void Pick(const Item& piece) {
    // The tab must be turned before the tile is tapped. Picking the same piece twice puts it back.
    game.Tap("bag/list/tabs/" + std::to_string(Code(piece.item_Info->type)));
    game.Tap(TileOf(piece));
  }
  void Confirm() { game.Tap(std::string(kRow) + "levelUp"); }
  void Batch() { game.Tap(std::string(kRow) + "autoBatch"); }
  // Writes the boxes directly, past the pop-up. It serves the batch's boxes and those for drops
  // alike, since both are filters.
  static void AllBoxes(FilterSetting& filter, bool ticked) {
    for (int box = 0; box < filter.checkBoxes.size(); ++box) filter.checkBoxes[box].Set(ticked);
  }
};

TEST_F(LevelUp, PickedPiecesFeedTheWornPieceAndVanish) {
  Item& sword = Wear(GivePiece(검, C));
  // Handles instead of references, because confirming destroys these two pieces; a handle then
  // turns false, which is checked below.
  const engine::Handle<Item> fed = GivePiece({.itemCode = PieceCode(검, C), .exp = 31});
  const engine::Handle<Item> bow = GivePiece(활, B);
  wallet().Goods_Increase(Goods::Gold, 10000, true);
  Quest& main = *QuestManager::instance().CurrentMainQuest();
  main.questContent = {Quest_Type::장비레벨업, 0, 10};
  main.questStatus = QuestStatus::퀘스트진행중;
  main.questCount = 0;
  const std::int64_t gold = Gold(), power = CombatPowerManager::instance().combatPower;

  WorkOn(sword);
  ASSERT_TRUE(smith().IsOpenOn(BlackSmithsManager::kLevelUpTab));
  EXPECT_TRUE(levelUp().levelUp_On);
  EXPECT_TRUE(game.Visible("bag/levelUpButtons"));
  EXPECT_FALSE(game.Visible("bag/buttons"));
  EXPECT_EQ(Page("preview/t_TotalExp"), "+0");
  EXPECT_EQ(Page("preview/t_Next_ItemLevel"), "Lv.1");
  Pick(*fed);
  Pick(*bow);
  // A third of what a material has been fed comes along.
  const int gained = ExpOf(C) + 31 / 3 + ExpOf(B);
  EXPECT_TRUE(fed->material_in && fed->selectFrame);
  EXPECT_EQ(Page("preview/t_TotalExp"), "+" + GameSystem::Comma_Set(gained));
  EXPECT_EQ(Page("t_GoldCount"), GameSystem::TranslateNumber(1000 + 2000));
  EXPECT_EQ(Page("preview/t_Prev_ItemLevel"), "Lv.1");
  EXPECT_EQ(Page("preview/t_Next_ItemLevel"), "Lv." + std::to_string(LevelOf(sword, gained) + 1));
  // The option row shows the value that the previewed level brings.
  const std::string promised = Page("options/0/t_Next");
  EXPECT_NE(promised, Page("options/0/t_Prev"));
  // A second tap puts a material back.
  Pick(*bow);
  EXPECT_FALSE(bow->material_in || bow->selectFrame);
  EXPECT_EQ(Page("t_GoldCount"), GameSystem::TranslateNumber(1000));
  // Picked again so that both materials go into the level-up, for 1000 + 2000 gold.
  Pick(*bow);

  Confirm();
  ExpectToast("LevelUp_10");
  EXPECT_FALSE(fed || bow);
  EXPECT_EQ(sword.exp, gained);
  EXPECT_EQ(sword.level, LevelOf(sword, gained));
  EXPECT_GT(sword.level, 0);
  EXPECT_EQ(Gold(), gold - 3000);
  EXPECT_GT(CombatPowerManager::instance().combatPower, power);
  // The achievement and the quest count the materials eaten, here two, and not the confirmation.
  EXPECT_EQ(Achieved(), 2);
  EXPECT_EQ(main.questCount, 2);
  EXPECT_EQ(Saved("EquipItemData"), WriteItemRecord(sword));
  // The picking goes on, with nothing picked.
  EXPECT_TRUE(levelUp().levelUp_On && levelUp().material_Items.empty());
  EXPECT_EQ(Page("preview/t_TotalExp"), "+0");
  // The preview now starts from the level just reached. With nothing picked, the option shows the
  // same value before and after.
  EXPECT_EQ(Page("preview/t_Prev_ItemLevel"), "Lv." + std::to_string(sword.level + 1));
  EXPECT_EQ(Page("options/0/t_Prev"), promised);
  EXPECT_EQ(Page("options/0/t_Next"), promised);

  game.WaitForReplies();
  const auto logged = game.server().Operate().PlayLog({.title = "장비 레벨 업"});
  // One confirmation writes one entry, which carries the experience of both materials together.
  ASSERT_EQ(logged.size(), 1);
  EXPECT_EQ(logged[0].values["장비 이름"].AsText(), sword.item_Info->localizeKey);
  EXPECT_EQ(logged[0].values["증가 경험치"].AsInt(), gained);
}

TEST_F(LevelUp, RefusedMaterialsStayInTheBagAndCostNothing) {
  Item& shield = GivePiece(보조무기, C);
  Item& sword = GivePiece(검, C);
  const Item& worn = Wear(GivePiece(검, B));
  const Item& top = GivePiece(상의, C);
  const Item& locked = GivePiece({.itemCode = PieceCode(검, B), .isLock = true});
  const Item& seventh = GivePiece(검, SSR);
  const Item& eighthFeeder = GivePiece(레벨업, SSS);
  const Item& otherShield = GivePiece(보조무기, B);

  // A sub-weapon does not take a weapon, though a weapon takes a sub-weapon further down.
  WorkOn(shield);
  Pick(sword);
  ExpectToast("LevelUp_1");
  Pick(otherShield);
  EXPECT_TRUE(otherShield.material_in);

  // Turning to another piece closes the tab on the way, which lets the picked sub-weapon go.
  WorkOn(sword);
  EXPECT_FALSE(otherShield.material_in);
  // One piece for each refusal: another kind, the worked piece itself, a worn piece, a locked one
  // and one of grade SSR. The references let the loop read each piece's live mark after the tap.
  const struct {
    const Item& piece;
    std::string_view refusal;
  } cases[] = {{top, "LevelUp_2"},
               {sword, "LevelUp_3"},
               {worn, "LevelUp_7"},
               {locked, "LevelUp_6"},
               {seventh, "LevelUp_5"}};
  for (const auto& [piece, refusal] : cases) {
    SCOPED_TRACE(refusal);
    Pick(piece);
    ExpectToast(refusal);
    EXPECT_FALSE(piece.material_in);
  }
  EXPECT_TRUE(levelUp().material_Items.empty());
  // Nothing was accepted, so confirming has no material to work with.
  Confirm();
  ExpectToast("LevelUp_9");

  // A weapon eats a sub-weapon, which is of its kind, and a level-up piece of any grade. That one reaches the
  // top, and then nothing more is taken, before anything else is asked.
  Pick(otherShield);
  EXPECT_TRUE(otherShield.material_in);
  Pick(eighthFeeder);
  EXPECT_TRUE(eighthFeeder.material_in);
  EXPECT_EQ(Page("preview/t_itemExp"), "MAX");
  // The locked sword was refused with LevelUp_6 above. It now gets LevelUp_4, which shows that the
  // top level is checked before the lock.
  Pick(locked);
  ExpectToast("LevelUp_4");

  // Empties the wallet. The refusal must leave the sword at level 0 and the materials still
  // picked.
  wallet().Goods_Decrease(Goods::Gold, Gold(), true);
  Confirm();
  ExpectToast("FOG_18");
  EXPECT_EQ(std::tuple(sword.level, sword.exp), std::tuple(0, 0));
  EXPECT_TRUE(eighthFeeder.material_in);
}

TEST_F(LevelUp, TheTopLevelCutsTheExperienceAndOpensNoMore) {
  Item& sword = GivePiece({.itemCode = PieceCode(검, C), .exp = 2000});
  // The level is set to match the given experience, so the piece starts in a consistent state.
  sword.level = LevelOf(sword, sword.exp);
  GivePiece(레벨업, R);
  wallet().Goods_Increase(Goods::Gold, 10000, true);
  WorkOn(sword);
  // Found through its part, since no reference to the level-up piece was kept.
  Pick(*bag().partByItems.at(Code(ItemPart::레벨업)).items.at(0));
  EXPECT_EQ(Page("preview/t_itemExp"), "MAX");
  EXPECT_EQ(levelUp().itemExpBar.fill, 1);
  Confirm();
  EXPECT_EQ(sword.level, sword.maxLevel());
  // Whatever goes beyond the last threshold of the grade is lost: the stored experience ends
  // exactly on it.
  EXPECT_EQ(sword.exp, ItemExpDB::instance().LastExp(Code(C)));
  EXPECT_EQ(Gold(), 10000 - 4000);

  const Item& spare = GivePiece(검, C);
  // With the worked piece at its top the batch picks nothing, and a single pick is refused as
  // well.
  Batch();
  EXPECT_TRUE(levelUp().material_Items.empty());
  Pick(spare);
  ExpectToast("LevelUp_4");
  EXPECT_FALSE(spare.material_in);
  game.Tap(In("close"));
  game.Wait(0.3);
  // The details offer promotion now; the level-up itself refuses a piece at the top.
  ItemDetails::instance().Open_Detail(sword);
  EXPECT_FALSE(game.Visible("itemDetails/actions/growth/levelUp"));
  // Called directly, because the button that leads here is not shown for a piece at its top.
  levelUp().Open();
  ExpectToast("LevelUp_0");
  EXPECT_FALSE(smith().on);
}

// A level-up quest leads to the tab on the worn weapon, unless that is at its top already.
TEST_F(LevelUp, TheQuestBoardLeadsToTheWornWeapon) {
  Item& sword = Wear(GivePiece(검, C));
  // The bag has not been opened beforehand; the link has to get to the tab on its own.
  FeatureLinks::LevelUpWeapon();
  EXPECT_TRUE(smith().IsOpenOn(BlackSmithsManager::kLevelUpTab));
  EXPECT_EQ(smith().item, &sword);
  EXPECT_TRUE(levelUp().levelUp_On);
  EXPECT_EQ(Page("preview/t_Prev_ItemLevel"), "Lv.1");
  game.Back();
  game.Back();
  EXPECT_FALSE(levelUp().levelUp_On);

  // The same link now meets a piece at its top and must stop with a message, leaving the
  // blacksmith closed.
  sword.level = sword.maxLevel();
  FeatureLinks::LevelUpWeapon();
  ExpectToast("LevelUp_0");
  EXPECT_FALSE(smith().on);
}

TEST_F(LevelUp, TheBatchFollowsItsBoxesAndAlwaysRedrawsThePreview) {
  Item& sword = Wear(GivePiece(검, C));
  const Item& common = GivePiece(검, C);
  const Item& bow = GivePiece(활, B);
  const Item& rare = GivePiece(검, A);
  const Item& reinforced = GivePiece({.itemCode = PieceCode(검, C), .reinforce = 3});
  const Item& granted = GivePiece({.itemCode = PieceCode(검, C), .magicGrant = 1});
  const Item& locked = GivePiece({.itemCode = PieceCode(검, C), .isLock = true});
  const Item& seventh = GivePiece(검, SSR);
  const Item& top = GivePiece(상의, C);
  const Item& feeder = GivePiece(레벨업, B);
  WorkOn(sword);

  Batch();
  // Reads the marks anew at each call, in the order of the list, so each position in the
  // expectations below stands for the same piece.
  const auto picked = [&] {
    std::vector<bool> flags;
    for (const Item* piece :
         {&common, &bow, &rare, &reinforced, &granted, &locked, &seventh, &top, &feeder}) {
      flags.push_back(piece->material_in);
    }
    return flags;
  };
  // By default the two lowest grades, nothing reinforced or granted.
  EXPECT_THAT(picked(), testing::ElementsAre(true, true, false, false, false, false, false, false, true));
  // The worked piece would match the grade boxes itself, but it never becomes its own material
  // here.
  EXPECT_FALSE(sword.material_in);

  // The boxes are ticked through their pop-up, and steer the batch at once.
  game.Tap(std::string(kPage) + "batchSetting");
  // Ticking these two adds the piece of grade A and the reinforced one. The granted piece stays
  // out, as its own box is still clear, and so do the locked, the SSR and the armour piece.
  for (const LUCheckBoxType box : {LUCheckBoxType::등급희귀, LUCheckBoxType::강화장비}) {
    game.Tap("levelUpBatchSetting/checkBoxes/" + std::to_string(Code(box)));
  }
  game.Tap("levelUpBatchSetting/save");
  game.Wait(0.3);
  Batch();
  EXPECT_THAT(picked(), testing::ElementsAre(true, true, true, true, false, false, false, false, true));

  // A batch that finds nothing shows the piece as it is.
  AllBoxes(levelUp().batchSetting, false);
  Batch();
  // The earlier picks are gone too: a batch starts over instead of adding to what was marked.
  EXPECT_THAT(picked(), testing::Each(false));
  EXPECT_EQ(Page("preview/t_TotalExp"), "+0");
  EXPECT_EQ(Page("preview/t_Next_ItemLevel"), "Lv.1");
  EXPECT_EQ(Page("t_GoldCount"), "0");
}

TEST_F(LevelUp, AnotherTabOrClosingLetsTheMaterialsGo) {
  Item& sword = GivePiece(검, C);
  const Item& spare = GivePiece(검, C);
  WorkOn(sword);
  Pick(spare);
  game.Tap(In("tabs/reinforce"));
  EXPECT_FALSE(levelUp().levelUp_On || spare.material_in || spare.selectFrame);
  // The other tab has neither row: the materials' buttons are gone, and the ordinary ones wait
  // until the blacksmith closes.
  EXPECT_FALSE(game.Visible("bag/levelUpButtons") || game.Visible("bag/buttons"));
  // Taps choose the worked piece again.
  game.Tap(TileOf(spare));
  EXPECT_EQ(smith().item, &spare);

  game.Tap(In("tabs/levelUp"));
  // The spare piece is the worked one now, so the sword, worked on earlier, can be picked as a
  // material.
  game.Tap(TileOf(sword));
  EXPECT_TRUE(sword.material_in);
  game.Back();
  EXPECT_FALSE(levelUp().levelUp_On || sword.material_in || sword.selectFrame);
  EXPECT_TRUE(game.Visible("bag/buttons"));
  EXPECT_FALSE(game.Visible("bag/levelUpButtons"));
}

TEST_F(LevelUp, APickedPieceThatGoesMeanwhileIsNeitherChargedNorCounted) {
  Item& sword = GivePiece(검, C);
  Item& first = GivePiece(검, C);
  const Item& second = GivePiece(활, B);
  wallet().Goods_Increase(Goods::Gold, 10000, true);
  WorkOn(sword);
  Pick(first);
  Pick(second);
  // The piece is consumed behind the tab's back while still picked. Its reference is not read
  // again after this.
  Item* gone[] = {&first};
  ConsumePieces(gone);
  Confirm();
  // Only the bow is left to count: its experience, its 2000 gold and one step of the achievement.
  EXPECT_EQ(sword.exp, ExpOf(B));
  EXPECT_EQ(Gold(), 10000 - 2000);
  EXPECT_EQ(Achieved(), 1);
}

TEST_F(LevelUp, DropsFeedTheFirstWornSlotOfTheirKindThatTheBoxesAllow) {
  AutoLevelUpSetting& boxes = levelUp().autoLevelUpSetting;
  AllBoxes(boxes, true);
  // This setting switches feeding by drops: 1 lets it run, and 0 further down stops it.
  SettingManager::instance().autoCombatSetting.autoLevelUp_level = 1;
  wallet().Goods_Increase(Goods::Gold, 100000, true);
  Item& wings = Wear(GivePiece(날개, S));
  Item& necklace = Wear(GivePiece(목걸이, C));
  Item& ring = Wear(GivePiece(반지, C));
  Item& sword = Wear(GivePiece(검, C));
  const int ringCode = PieceCode(반지, B);

  // Any accessory feeds the accessory slots in their order, wings first.
  std::int64_t gold = Gold();
  // Takes the code of the dropped piece, so no such piece has to be in the bag.
  EXPECT_TRUE(levelUp().AutoLevelUp(ringCode));
  EXPECT_EQ(wings.exp, ExpOf(B));
  // A drop of grade B costs 1 * 1500 + 1500 = 3000 gold.
  EXPECT_EQ(Gold(), gold - (1 * 1500 + 1500));
  EXPECT_EQ(Achieved(), 1);
  // At its top the first slot is passed over, and the same drop goes on to the necklace.
  wings.level = wings.maxLevel();
  EXPECT_TRUE(levelUp().AutoLevelUp(ringCode));
  EXPECT_EQ(necklace.exp, ExpOf(B));
  // Check flips a box. All are ticked at this point, so this clears the necklace's and leaves the
  // ring as the next slot.
  boxes.Check(AutoLevelUpSetting::kNecklaceSlot);
  EXPECT_TRUE(levelUp().AutoLevelUp(ringCode));
  EXPECT_EQ(ring.exp, ExpOf(B));

  // The sub-weapon has a slot of its own, which is empty.
  EXPECT_FALSE(levelUp().AutoLevelUp(PieceCode(보조무기, C)));
  EXPECT_EQ(sword.exp, 0);
  EXPECT_TRUE(levelUp().AutoLevelUp(PieceCode(활, A)));
  EXPECT_EQ(sword.exp, ExpOf(A));
  EXPECT_EQ(sword.level, LevelOf(sword, sword.exp));

  // Grades without a box of their own pass none, though the boxes at their numbers are ticked.
  for (const ItemGrade grade : {SSR, SSS}) EXPECT_FALSE(levelUp().AutoLevelUp(PieceCode(검, grade)));
  // Clears the box of grade A, so a bow like the one just eaten is now refused.
  boxes.Check(Code(A));
  EXPECT_FALSE(levelUp().AutoLevelUp(PieceCode(활, A)));
  boxes.Check(AutoLevelUpSetting::kKindBox + Code(Item_Type::무기));
  // Grade C is still ticked, but the box for weapons is not; a drop must pass both its grade and
  // its kind.
  EXPECT_FALSE(levelUp().AutoLevelUp(PieceCode(활, C)));

  // Without the gold, or with the switch off, nothing changes.
  const ItemRecord before = ring;
  // Leaves 2999 gold, one short of the 3000 that a drop of grade B costs.
  wallet().Goods_Decrease(Goods::Gold, Gold() - 2999, true);
  EXPECT_FALSE(levelUp().AutoLevelUp(ringCode));
  EXPECT_EQ(static_cast<ItemRecord>(ring), before);
  EXPECT_EQ(Gold(), 2999);
  SettingManager::instance().autoCombatSetting.autoLevelUp_level = 0;
  EXPECT_FALSE(levelUp().AutoLevelUp(PieceCode(반지, C)));
  // Four drops were accepted: for the wings, the necklace, the ring and the sword. The refused
  // ones left no trace.
  EXPECT_EQ(Achieved(), 4);
}

// The bag turns to where the materials wait: the piece's own kind, unless it is the only piece of that kind
// and level-up pieces lie among the accessories.
TEST_F(LevelUp, OpeningTurnsTheBagToWhereTheMaterialsAre) {
  using enum InventoryManager::SlotType;
  Item& sword = GivePiece(검, C);
  Item& top = GivePiece(상의, C);
  OpenBag();
  // Leaves through the consumables tab and returns to the piece's own, so each call starts from
  // the same place. The category it returns is the one the bag turned to when the level-up opened.
  const auto opened = [&](const Item& piece) {
    if (smith().on) game.Tap(In("close"));
    game.Tap("bag/list/tabs/" + std::to_string(Code(소모품)));
    game.Tap("bag/list/tabs/" + std::to_string(Code(piece.item_Info->type)));
    game.Tap(TileOf(piece));
    game.Tap("itemDetails/actions/growth/levelUp");
    EXPECT_TRUE(smith().IsOpenOn(BlackSmithsManager::kLevelUpTab));
    return bag().current_Categori;
  };
  // The sword is the only weapon, but without a level-up piece in the bag there is nothing better
  // to turn to.
  EXPECT_EQ(opened(sword), 무기);
  EXPECT_EQ(opened(top), 방어구);
  GivePiece(레벨업, B);
  EXPECT_EQ(opened(sword), 악세사리);
  EXPECT_EQ(opened(top), 악세사리);
  // A second weapon gives the sword a material of its own kind again. The armour piece is still
  // alone, so it keeps leading to the accessories.
  GivePiece(검, B);
  EXPECT_EQ(opened(sword), 무기);
  EXPECT_EQ(opened(top), 악세사리);
}

TEST_F(LevelUp, ADropThatFeedsTheShownPieceRedrawsTheTab) {
  Item& sword = Wear(GivePiece(검, C));
  const Item& spare = GivePiece(검, C);
  AllBoxes(levelUp().autoLevelUpSetting, true);
  SettingManager::instance().autoCombatSetting.autoLevelUp_level = 1;
  wallet().Goods_Increase(Goods::Gold, 100000, true);
  WorkOn(sword);
  // The pick is still pending when the drop arrives, so the two ways of feeding overlap on one
  // piece.
  Pick(spare);
  ASSERT_TRUE(levelUp().AutoLevelUp(PieceCode(검, A)));
  // The fed piece is stored at once.
  EXPECT_EQ(Saved("EquipItemData"), WriteItemRecord(sword));
  EXPECT_EQ(Page("preview/t_Prev_ItemLevel"), "Lv." + std::to_string(sword.level + 1));
  // The pending material must be counted on top of the new experience, not on what the sword had
  // when it was picked.
  EXPECT_EQ(Page("preview/t_Next_ItemLevel"),
            "Lv." + std::to_string(LevelOf(sword, sword.exp + ExpOf(C)) + 1));
  Confirm();
  // Neither source may overwrite the other: the sum holds both the drop and the confirmed
  // material.
  EXPECT_EQ(sword.exp, ExpOf(A) + ExpOf(C));
  EXPECT_EQ(sword.level, LevelOf(sword, sword.exp));
}

}  // namespace
}  // namespace game
