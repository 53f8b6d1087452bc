/*
 * Drives the bag's decomposition controls by tapping their paths, then reads gold, the decomposed
 * count, the selection flags and the saved records to see what each tap did. Single picks, the
 * batch button and the whole-grade buttons build a selection, which the confirm control turns into
 * gold once the main quest has advanced. The automatic path has no selection: it is called with an
 * item code and answers whether the drop was consumed. The last tests cover when a check box is
 * stored and in what order each pop-up holds its boxes.
 */
#include <set>

#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/equipment_growth/level_up/level_up_manager.h"
#include "game/inventory/item_details.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/settings/setting_manager.h"
#include "game/tables/items/item_db.h"
#include "game/tables/progress/achivement_db.h"
#include "support/bag_test.h"

namespace game {
namespace {

using driver::GivePiece;
using driver::TileOf;
using enum Detail_Type;
using enum ItemGrade;

class Decom : public support::BagTest {
 protected:
  static DecomManager& decom() { return DecomManager::instance(); }
  static std::int64_t Gold() { return wallet().GetGoods(Goods::Gold); }
  static int Price(const Item& piece) { return piece.item_Info->decom_Cost; }
  // The tests compare this running total with absolute counts such as 2 and 1, so it has to start
  // at zero in each test.
  static std::int64_t Decomposed() {
    return AchivementDB::instance().Achivements[Code(AchivementCategorie::장비분해)].value;
  }
  // Until this runs, confirming is refused with Decom_14 and the selection stays, so tests call it
  // just before the confirm they want to succeed.
  static void UnlockByQuest() { QuestManager::instance().currentMainQuest = 2; }

  void OpenPanel() {
    OpenBag();
    game.Tap("bag/buttons/decompose");
  }
  void Pick(const Item& piece) { game.Tap(TileOf(piece)); }
  // Only the latest toast is read, so the check must follow its tap before another action raises a
  // new one.
  void ExpectToast(std::string_view slug) { EXPECT_EQ(LastToast(), Localize(slug)); }
};

TEST_F(Decom, PickedPiecesBecomeTheirPricesInGoldOnceTheQuestAllows) {
  Item& first = GivePiece(검, A);
  Item& second = GivePiece(검, R);
  Item& worn = Wear(GivePiece(검, B));
  Item& locked = GivePiece({.itemCode = driver::PieceCode(검, C), .isLock = true});
  // A handle turns false once its piece is destroyed, which a plain reference cannot tell, so both
  // the survivor and the consumed piece are watched through handles.
  const engine::Handle<Item> kept = locked;
  OpenPanel();
  ASSERT_TRUE(game.Visible("bag/side/decom"));
  EXPECT_FALSE(game.Visible("bag/buttons"));

  Pick(locked);
  ExpectToast("Decom_10");
  worn.equipMark = true;
  game.Step();
  Pick(worn);
  ExpectToast("Decom_11");
  Pick(first);
  Pick(second);
  EXPECT_TRUE(first.selectFrame && second.decom_in);
  EXPECT_EQ(game.Text("bag/side/decom/t_Reward_Gold"),
            GameSystem::TranslateNumber(Price(first) + Price(second)));

  // The quest has not advanced yet. The refusal keeps both picks, so the same two can be confirmed
  // further down without picking them again.
  game.Tap("bag/decomButtons/decomRow/confirm");
  ExpectToast("Decom_14");
  EXPECT_EQ(decom().decom_Items.size(), 2);

  UnlockByQuest();
  const std::int64_t before = Gold();
  // The prices are summed before confirming, because confirming destroys the pieces and their
  // references must not be read after it.
  const std::int64_t sum = Price(first) + Price(second);
  const engine::Handle<Item> gone = first;
  game.Tap("bag/decomButtons/decomRow/confirm");
  ExpectToast("Decom_15");
  EXPECT_FALSE(gone);
  EXPECT_EQ(Gold(), before + sum);
  EXPECT_EQ(Decomposed(), 2);
  EXPECT_FALSE(decom().decom_on || game.Visible("bag/side/decom"));
  EXPECT_TRUE(game.Visible("bag/buttons"));
  EXPECT_TRUE(kept);
  // Four pieces were given and two decomposed, so the worn and the locked one remain; the worn
  // piece counts in the list too.
  EXPECT_EQ(bag().items.size(), 2);
  EXPECT_EQ(Saved("InventoryData"), WriteItemRecord(worn) + "/" + WriteItemRecord(locked));
}

TEST_F(Decom, RefusalsLeaveThePanelAndItsSelectionAsTheyWere) {
  Item& piece = GivePiece(검, A);
  Item& levelUpOnly = GivePiece(레벨업, R);
  OpenPanel();
  // This tap comes before the quest and its toast is not checked. The second tap has the quest
  // behind it, so only the empty selection is left to refuse it.
  game.Tap("bag/decomButtons/decomRow/confirm");
  UnlockByQuest();
  game.Tap("bag/decomButtons/decomRow/confirm");
  ExpectToast("Decom_16");

  // The level-up piece is listed under tab 2 and the sword under tab 0, so each pick first
  // switches to its own tab.
  game.Tap("bag/list/tabs/2");
  Pick(levelUpOnly);
  ExpectToast("Decom_13");
  game.Tap("bag/list/tabs/0");
  Pick(piece);
  Pick(piece);
  EXPECT_FALSE(piece.selectFrame);
  // The last piece let go closes the panel.
  EXPECT_FALSE(decom().decom_on || game.Visible("bag/side/decom"));

  game.Tap("bag/buttons/decompose");
  Pick(piece);
  // One back press closes the panel and lets the pick go, but leaves the bag itself open.
  game.Back();
  EXPECT_FALSE(decom().decom_on || piece.decom_in);
  EXPECT_TRUE(game.Visible("bag"));
}

TEST_F(Decom, FromAPiecesDetailsThePanelOpensWithThatPiecePicked) {
  Item& worn = Wear(GivePiece(검, B));
  Item& locked = GivePiece({.itemCode = driver::PieceCode(검, C), .isLock = true});
  Item& levelUpOnly = GivePiece(레벨업, R);
  Item& piece = GivePiece(검, A);
  OpenBag();
  // Goes through the button of the details window, so the piece reaches the panel without a tap on
  // its tile.
  const auto fromDetails = [this](Item& shown) {
    ItemDetails::instance().Open_Detail(shown);
    game.Tap("itemDetails/actions/growth/decompose");
  };
  fromDetails(worn);
  ExpectToast("Decom_11");
  fromDetails(locked);
  ExpectToast("Decom_10");
  EXPECT_FALSE(decom().decom_on);

  // A level-up piece's details offer no button, but the call passes the worn and locked tests, so the panel
  // opens, with nothing picked.
  ItemDetails::instance().Open_Detail(levelUpOnly);
  EXPECT_FALSE(game.Visible("itemDetails/actions/growth/decompose"));
  // The handler is called directly because the hidden button cannot be tapped.
  decom().Decomposition_Button();
  ExpectToast("Decom_13");
  EXPECT_TRUE(decom().decom_on && decom().decom_Items.empty());
  game.Back();
  fromDetails(piece);
  EXPECT_TRUE(game.Visible("bag/side/decom") && piece.decom_in);
  // The details have let go of their piece by the time the panel holds it.
  EXPECT_FALSE(ItemDetails::instance().item);
}

TEST_F(Decom, APickedPieceThatADropConsumesLeavesTheSelectionAndTheTotal) {
  Item& first = GivePiece(검, A);
  Item& second = GivePiece(검, R);
  OpenPanel();
  Pick(first);
  Pick(second);
  // The piece is deleted while still picked, and a frame passes before confirming. Only the second
  // piece may then be paid for and counted.
  bag().ItemDelete(first);
  game.Step();
  UnlockByQuest();
  const std::int64_t before = Gold();
  const int price = Price(second);
  game.Tap("bag/decomButtons/decomRow/confirm");
  EXPECT_EQ(Gold(), before + price);
  EXPECT_EQ(Decomposed(), 1);
  EXPECT_TRUE(bag().items.empty());
}

TEST_F(Decom, TheBatchFollowsItsBoxesButNeverTakesWhatMustStay) {
  Item& common = GivePiece(검, C);
  Item& reinforced = GivePiece({.itemCode = driver::PieceCode(검, C), .reinforce = 3});
  Item& granted = GivePiece({.itemCode = driver::PieceCode(검, B), .magicGrant = 1});
  Item& rare = GivePiece(검, R);
  Item& locked = GivePiece({.itemCode = driver::PieceCode(검, C), .isLock = true});
  Item& worn = Wear(GivePiece(검, B));
  Item& levelUpOnly = GivePiece(레벨업, R);
  // Their numbers are those of the weapon and the armour box, which stay ticked.
  Item& seventh = GivePiece(검, SSR);
  Item& eighth = GivePiece(검, SSS);
  OpenPanel();
  game.Tap("bag/side/decom/batchSetting");
  // A tap flips a box, so only an unticked one is tapped. Box 3 admits the rare piece. Box 8 is a
  // kind box whose number equals the grade of the eighth piece, so a filter that looked up grades
  // past the grade boxes would wrongly take it.
  for (const int box : {3, 8}) {
    if (!decom().batchSetting.Checked(box)) game.Tap("decomBatchSetting/checkBoxes/" + std::to_string(box));
  }
  ASSERT_TRUE(decom().batchSetting.Checked(7));
  game.Back();

  game.Tap("bag/decomButtons/decomRow/autoBatch");
  // Gives the selection as plain pointers, so that the comparison checks identity and order, not
  // just the number of pieces.
  const auto picked = [] {
    std::vector<const Item*> pieces;
    for (const engine::Handle<Item>& piece : decom().decom_Items) pieces.push_back(piece.get());
    return pieces;
  };
  // The reinforced and the granted piece stay out while boxes 10 and 11 are unticked, although
  // their weapon box is ticked.
  EXPECT_EQ(picked(), (std::vector<const Item*>{&common, &rare}));

  // Toggling stores the box at once, so the back key keeps it.
  game.Tap("bag/side/decom/batchSetting");
  game.Tap("decomBatchSetting/checkBoxes/10");
  game.Tap("decomBatchSetting/checkBoxes/11");
  // Its save control writes what the toggles wrote already, and leaves it open.
  game.Tap("decomBatchSetting/save");
  EXPECT_TRUE(game.Visible("decomBatchSetting"));
  game.Back();
  // Cancelling and reopening starts from an empty selection, so the next list comes from the new
  // boxes alone.
  game.Tap("bag/decomButtons/decomRow/cancel");
  game.Tap("bag/buttons/decompose");
  game.Tap("bag/decomButtons/decomRow/autoBatch");
  EXPECT_EQ(picked(), (std::vector<const Item*>{&common, &reinforced, &granted, &rare}));
  for (const Item* stays : {&locked, &worn, &levelUpOnly, &seventh, &eighth}) EXPECT_FALSE(stays->decom_in);

  // A whole grade takes the free pieces of that grade, whatever the boxes.
  game.Tap("bag/side/decom/grades/3");
  // Grade 0 also holds the locked piece, which the whole-grade button must pass over.
  game.Tap("bag/side/decom/grades/0");
  EXPECT_TRUE(levelUpOnly.decom_in);
  EXPECT_FALSE(locked.decom_in);
}

TEST_F(Decom, ADropIsDecomposedOnlyWithTheSwitchOnAndItsGradeAndKindTicked) {
  AutoCombatSetting& settings = SettingManager::instance().autoCombatSetting;
  AutoDecomSetting& boxes = decom().autoDecomSetting;
  const auto code = [](Detail_Type kind, ItemGrade grade) { return driver::PieceCode(kind, grade); };
  // Every box starts ticked, so each refusal below has a single cause: the switch, a grade beyond
  // the boxes, or the one box just unticked.
  for (int box = 0; box < AutoDecomSetting::kCount; ++box) boxes.checkBoxes[box].Set(true);

  EXPECT_FALSE(decom().AutoDecom(code(검, C)));
  settings.autoDecom_level = 1;
  const std::int64_t before = Gold();
  EXPECT_TRUE(decom().AutoDecom(code(검, C)));
  EXPECT_TRUE(decom().AutoDecom(code(반지, SS)));
  EXPECT_EQ(Gold(), before + ItemDB::instance().items_info[code(검, C)].decom_Cost +
                        ItemDB::instance().items_info[code(반지, SS)].decom_Cost);
  EXPECT_EQ(Decomposed(), 2);
  // Grades above the boxes pass no grade filter.
  EXPECT_FALSE(decom().AutoDecom(code(검, SSR)));
  EXPECT_FALSE(decom().AutoDecom(code(상의, SSS)));
  // The loop ticked this box, so the flip unticks it. The top's grade still passes, and only its
  // kind now refuses it.
  boxes.Check(AutoDecomSetting::kKindBox + Code(Item_Type::방어구));
  EXPECT_FALSE(decom().AutoDecom(code(상의, C)));
  boxes.Check(0);
  EXPECT_FALSE(decom().AutoDecom(code(검, C)));
  // A zero-price drop is consumed all the same.
  EXPECT_TRUE(decom().AutoDecom(code(레벨업, B)));
}

TEST_F(Decom, AutomaticBoxesAreStoredOnlyWhenSavedAndOutlastARestart) {
  AutoDecomSetting& boxes = decom().autoDecomSetting;
  EXPECT_TRUE(boxes.Checked(0));
  EXPECT_FALSE(boxes.Checked(6));
  boxes.Open();
  game.Tap("autoDecomSetting/checkBoxes/6");
  EXPECT_TRUE(boxes.Checked(6));
  // Left unsaved, the toggle steers the drop path until the pop-up opens again.
  game.Back();
  EXPECT_TRUE(boxes.Checked(6));
  // Opening reads the stored values again, which drops the unsaved tick; the box must be tapped
  // anew before saving.
  boxes.Open();
  EXPECT_FALSE(boxes.Checked(6));
  game.Tap("autoDecomSetting/checkBoxes/6");
  game.Tap("autoDecomSetting/save");
  // Saving closes this pop-up, unlike the batch one, and the wait lets it leave the screen before
  // its visibility is read.
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("autoDecomSetting"));

  game.Restart();
  game.EnterMainScene();
  EXPECT_TRUE(decom().autoDecomSetting.Checked(6));
  EXPECT_TRUE(decom().autoDecomSetting.checkBoxes[6].checkMark.active());
}

// The readers index the boxes by position, so each pop-up must hold its boxes in their order.
TEST_F(Decom, TheFourPopUpsHoldTheirBoxesInTheReadersOrderEachUnderAKeyOfItsOwn) {
  using Names = std::vector<std::string>;
  const auto join = [](std::initializer_list<Names> parts) {
    Names all;
    for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const Names grades = {"일반", "고급", "희귀", "고대", "영웅", "전설", "신화"};
  const Names kinds = {"무기", "방어구", "장신구"};
  const Names options = {"FOG_Enhanced", "FOG_Enchanted"};
  const Names slots = {"Filter_Weapon",
                       "Filter_Top",
                       "Filter_Pants",
                       "Filter_Gloves",
                       "Filter_Shoes",
                       "Filter_Wings",
                       "Filter_Necklace",
                       "Filter_Ring",
                       "Filter_SecondRing",
                       "Filter_ForceScroll",
                       "Filter_SecondForceScroll",
                       "Filter_SubWeapon"};
  LevelUpManager& levelUp = LevelUpManager::instance();
  const std::tuple<const FilterSetting*, int, Names> popups[] = {
      {&levelUp.autoLevelUpSetting, AutoLevelUpSetting::kCount, join({grades, kinds, slots})},
      {&levelUp.batchSetting, LevelUpBatchSetting::kCount, join({grades, options})},
      {&decom().autoDecomSetting, AutoDecomSetting::kCount, join({grades, kinds})},
      {&decom().batchSetting, DecomBatchingSetting::kCount, join({grades, kinds, options})},
  };
  // One set serves all the pop-ups, so a key shared between two of them fails as surely as a
  // repeat within one. Boxes sharing a key would overwrite each other's stored value.
  std::set<std::string> keys;
  int boxes = 0;
  for (const auto& [popup, count, names] : popups) {
    Names held;
    for (const FilterSetting::CheckBox& box : popup->checkBoxes) {
      held.push_back(box.name);
      EXPECT_FALSE(box.saveKey.empty()) << box.name;
      EXPECT_TRUE(keys.insert(box.saveKey).second) << box.saveKey;
      // Nothing is stored yet, so each box shows and steers by its default.
      EXPECT_EQ(box.check, box.defaultValue) << box.saveKey;
      EXPECT_EQ(box.checkMark.active(), box.defaultValue) << box.saveKey;
      ++boxes;
    }
    EXPECT_EQ(std::ssize(held), count);
    EXPECT_EQ(held, names);
  }
  // The sum is 22 for automatic level-up (7 grades, 3 kinds, 12 slots), 9 for its batch, 10 for
  // automatic decomposition and 12 for its batch.
  EXPECT_EQ(boxes, 53);
}

}  // namespace
}  // namespace game
