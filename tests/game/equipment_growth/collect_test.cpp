/*
 * Tests the collection book, where pieces of equipment are handed in to fill slots and completed
 * rows add to the player's abilities. The CollectRules tests check plain functions against worked
 * numbers. The CollectBook tests mostly tap through the window as a player would, then compare the
 * manager's counts, the stored flags, the bag and the wallet. A slot is found by category, grade,
 * step and the piece's place in its grade, all counted from zero. Stored flags must be written
 * before the scene is entered or a quest is jumped to, because the book reads them while loading.
 */
#include <functional>

#include "driver/story.h"
#include "game/combat/player/player_controller.h"
#include "game/equipment_growth/collection/collect_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/inventory/piece_change.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localizing_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "platform/content/content.h"
#include "support/bag_test.h"

namespace game {
namespace {

using driver::GivePiece;
using driver::PieceCode;
using enum Detail_Type;
using enum ItemGrade;

TEST(CollectRules, BonusFollowsGradeStepAndKind) {
  struct Case {
    int category, grade, step;
    std::int64_t bonus;
  };
  // Grades run from 0 to 7 and steps from 0 to 5; the last case asks for grade 8, which has no row
  // in the book and gives no bonus.
  for (const Case& c : {Case{0, 0, 0, 50}, Case{1, 3, 2, 8400}, Case{2, 7, 5, 40500000}, Case{3, 1, 4, 3640},
                        Case{4, 7, 1, 209000000}, Case{5, 2, 3, 245}, Case{6, 6, 0, 8000},
                        Case{7, 7, 5, 31500}, Case{8, 5, 2, 3500}, Case{8, 8, 0, 0}}) {
    EXPECT_EQ(CollectionBonus(c.category, c.grade, c.step), c.bonus)
        << c.category << " " << c.grade << " " << c.step;
  }
}

TEST(CollectRules, KeysFlagsAndCosts) {
  // The stored key is the category's prefix, then the grade, then the step, so grade 3 at step 2
  // ends in _3_2. Saved flags are looked up under this text.
  EXPECT_EQ(CollectionSaveKey(0, 3, 2), "KatanaCollect_3_2");
  EXPECT_EQ(CollectionSaveKey(3, 0, 0), "ArmorsCollect_0_0");
  EXPECT_EQ(CollectionFlagText({true, false, false}), "1/0/0");
  EXPECT_TRUE(CollectionFlagsComplete("1/1/1"));
  // A stored text without "0" counts as complete, even when shorter than the row.
  EXPECT_TRUE(CollectionFlagsComplete("1"));
  EXPECT_FALSE(CollectionFlagsComplete("1/0"));
  // An empty text has no "0" either, yet it stands for a row in which nothing was registered.
  EXPECT_FALSE(CollectionFlagsComplete(""));
  // From +1 to +4: 2000 + 3000 + 4000 gold, 2 + 3 + 4 scrolls.
  EXPECT_EQ(AutoRegistCost(1, 4).gold, 9000);
  EXPECT_EQ(AutoRegistCost(1, 4).scrolls, 9);
  // Each step costs 1,000 gold and one scroll times the step it reaches, and the starting step is
  // not paid for, so equal steps cost nothing.
  EXPECT_EQ(AutoRegistCost(3, 3).gold, 0);
}

class CollectBook : public support::BagTest {
 protected:
  static CollectManager& book() { return CollectManager::instance(); }
  static Collection& At(int category, int grade, int step) {
    return *book().EntryOf(category, grade)->collections.at(step);
  }
  // The piece gives only its grade and its place in the grade's list. The step is the caller's
  // choice, so a test can look at slots other than the one that fits the piece's reinforcement.
  static Collect_Item& SlotOf(const Item& piece, int category, int step) {
    return At(category, Code(piece.item_Info->grade), step).itemSlots.at(piece.item_Info->gradeCode);
  }
  static std::string Stored(const std::string& key) {
    // The default "none" tells a key that was never saved from a stored flag text.
    return storage::Load(data().itemCollect, key, std::string("none"));
  }
  void Open() {
    game.Tap("hud/top/menu/open");
    game.Tap("mainMenu/entries/collection");
  }
  // Registers the slot of that row and step by the window.
  void Register(int category, int grade, int step, int slot) {
    // The window may already be open, with other tabs chosen, so the category and grade are tapped
    // each time.
    if (!game.Visible("collect")) Open();
    game.Tap("collect/tabs/categories/" + std::to_string(category));
    game.Tap("collect/grades/" + std::to_string(grade));
    game.Tap("collect/rows/" + std::to_string(step) + "/slots/" + std::to_string(slot));
    game.Tap("collect/details/register");
    game.Tap("confirm/ok");
  }
};

TEST_F(CollectBook, TheContentFillsNineCategoriesOfEightGradesAndSixSteps) {
  const ItemDB& table = ItemDB::instance();
  for (int category = 0; category < kCollectCategories; ++category) {
    // The category holds a pointer to a member of ItemDB, which names the lists of that kind of
    // equipment.
    const ItemDB::GradeLists& lists = table.*CollectCategoryAt(category).lists;
    // The tables have nine grades and the book shows the first eight.
    ASSERT_EQ(lists.size(), 9u);
    ASSERT_EQ(std::ssize(book().categories[category]), 8);
    for (int grade = 0; grade < 8; ++grade) {
      const std::vector<Item_info*>& rows = lists[grade].items;
      ASSERT_FALSE(rows.empty()) << category << " " << grade;
      // The book's slots are the rows of a list, and a piece finds its slot by its place in that list.
      EXPECT_LE(std::ssize(rows), 4) << category << " " << grade;
      // Every row of the list has a slot: the template is long enough.
      EXPECT_EQ(std::ssize(At(category, grade, 5).itemSlots), std::ssize(rows)) << category << " " << grade;
      for (int i = 0; i < std::ssize(rows); ++i) EXPECT_EQ(rows[i]->gradeCode, i) << rows[i]->name;
    }
  }
  EXPECT_EQ(std::ssize(book().collections), 9 * 8 * 6);
}

TEST_F(CollectBook, TheCloseControlEndsTheBookAndGivesTheFieldBack) {
  Open();
  ASSERT_TRUE(game.Visible("collect"));
  game.Tap("collect/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("collect"));
  // The control has to take the book off the back stack as well as hide it, or a later back key
  // would be spent on a closed window.
  EXPECT_EQ(BackStack::Count(), 0);
  EXPECT_TRUE(GameSystem::instance().mainCanvas.enabled);
}

TEST_F(CollectBook, TitlesNameGradeAndCategoryAndEndInTheNextStep) {
  // The first step carries no number and has two spaces before the category. Later steps have one
  // space and show the step plus one, so step 2 ends in 3.
  const std::string katanaR = Localize(NameOf(R)) + "등급  " + Localize("Collect_0");
  EXPECT_EQ(At(0, 3, 0).title, katanaR);
  EXPECT_EQ(At(0, 3, 2).title, Localize(NameOf(R)) + "등급 " + Localize("Collect_0") + " 3");
  EXPECT_EQ(At(3, 0, 5).title, Localize(NameOf(C)) + "등급 " + Localize("Collect_3") + " 6");
  Open();
  game.Tap("collect/tabs/categories/0");
  game.Tap("collect/grades/3");
  EXPECT_EQ(game.Text("collect/rows/0/t_Title"), katanaR);
}

TEST_F(CollectBook, TitlesReadInTheChosenLanguage) {
  struct Case {
    LanguageCode language;
    int category, grade, step;
    const char* title;
  };
  for (const Case& c :
       {Case{LanguageCode::KR, 0, 3, 0, "R등급  검"}, Case{LanguageCode::KR, 7, 0, 1, "C등급 목걸이 2"},
        Case{LanguageCode::ZH, 0, 3, 0, "R级  剑"}, Case{LanguageCode::ZH, 3, 1, 5, "B级 上衣 6"}}) {
    LocalizingManager::instance().languageCode = c.language;
    // No Korean word is left in a Chinese title.
    EXPECT_EQ(CollectionTitle(c.category, c.grade, c.step), c.title) << c.title;
  }
  // The language belongs to a singleton and outlives the loop. The checks above are EXPECTs, so
  // this line is reached even when a title is wrong.
  LocalizingManager::instance().languageCode = LanguageCode::KR;
}

TEST_F(CollectBook, EachClassSeesAndCountsItsOwnWeaponAlone) {
  // Works out the expected total from the item tables rather than from the book itself. Each item
  // has one slot per step: three items in each of the eight grades would give 6 * 3 * 8 = 144.
  const auto countedSlots = [](std::initializer_list<int> categories) {
    std::int64_t slots = 0;
    for (const int category : categories) {
      const ItemDB::GradeLists& lists = ItemDB::instance().*CollectCategoryAt(category).lists;
      for (int grade = 0; grade < 8; ++grade) slots += kCollectSteps * std::ssize(lists[grade].items);
    }
    return slots;
  };
  struct Case {
    PlayerClass playerClass;
    std::vector<bool> weaponTabs;
    // The category whose slots are counted, or -1 for the assassin, who sees all three weapon tabs
    // but has none of them counted.
    int weapon;
  };
  for (const Case& c :
       {Case{PlayerClass::전사, {true, false, false}, 0}, Case{PlayerClass::헌터, {false, true, false}, 1},
        Case{PlayerClass::마법사, {false, false, true}, 2},
        Case{PlayerClass::암살자, {true, true, true}, -1}}) {
    SCOPED_TRACE(NameOf(c.playerClass));
    // The class has to be stored before the scene is entered, which is when the tabs and totals
    // are made for it.
    storage::Save(data().characterSaveFile, "Class", c.playerClass);
    game.EnterMainScene();
    Open();
    for (int tab = 0; tab < 3; ++tab)
      EXPECT_EQ(game.Visible("collect/tabs/categories/" + std::to_string(tab)), c.weaponTabs[tab]) << tab;
    const int armour = countedSlots({3, 4, 5, 6, 7, 8});
    EXPECT_EQ(book().totalCount, armour + (c.weapon >= 0 ? countedSlots({c.weapon}) : 0));
    // The assassin opens on the tab that the settings name.
    const int opened = c.weapon >= 0 ? c.weapon : content::Settings("collect")["defaultTap"].AsInt();
    EXPECT_EQ(book().defaultTap, opened);
    EXPECT_TRUE(game.Visible("collect/tabs/categories/" + std::to_string(opened) + "/mark"));
    // No weapon ever lights a dot for the assassin, nor another class's weapon for anyone.
    for (const Detail_Type weapon : {검, 활, 스태프}) GivePiece(weapon, C);
    EXPECT_EQ(book().mainRegistCount[0] + book().mainRegistCount[1] + book().mainRegistCount[2],
              c.weapon >= 0 ? 1 : 0);
  }
}

TEST_F(CollectBook, DotsFollowStepsWornLockedAndOutOfBookPieces) {
  // A +2 piece fits step 2 exactly and can still be raised to steps 3, 4 and 5. It cannot go down,
  // so steps 0 and 1 show nothing.
  Item& plus2 = GivePiece({.itemCode = PieceCode(상의, C, 1), .reinforce = 2});
  EXPECT_TRUE(SlotOf(plus2, 3, 2).registAlert);
  for (int step : {0, 1})
    EXPECT_FALSE(SlotOf(plus2, 3, step).makingAlert || SlotOf(plus2, 3, step).registAlert);
  for (int step : {3, 4, 5}) EXPECT_TRUE(SlotOf(plus2, 3, step).makingAlert) << step;
  EXPECT_EQ(book().mainRegistCount[3], 1);
  EXPECT_EQ(book().EntryOf(3, 0)->SubRegistCount, 1);
  // Leaves the menu again with the back key, so the checks that follow start from the field.
  const auto menuDot = [this] {
    game.Tap("hud/top/menu/open");
    const bool lit = game.Visible("mainMenu/entries/collection/alert");
    game.Back();
    return lit;
  };
  EXPECT_TRUE(game.Visible("hud/top/menu/open/alert"));
  EXPECT_TRUE(menuDot());

  // Locking takes the dot away, unlocking brings it back.
  ItemDetails::instance().Open_Detail(plus2);
  game.Tap("itemDetails/card/lock");
  EXPECT_FALSE(SlotOf(plus2, 3, 2).registAlert);
  EXPECT_EQ(book().mainRegistCount[3], 0);
  game.Back();
  EXPECT_FALSE(menuDot());
  ItemDetails::instance().Open_Detail(plus2);
  game.Tap("itemDetails/card/lock");
  EXPECT_TRUE(SlotOf(plus2, 3, 2).registAlert);
  game.Back();

  // Worn, SSS and +6 pieces light nothing.
  Wear(plus2);
  EXPECT_EQ(book().mainRegistCount[3], 0);
  GivePiece(상의, SSS);
  // The last step is +5, so a +6 piece has gone past the book's slots.
  GivePiece({.itemCode = PieceCode(상의, B), .reinforce = 6});
  EXPECT_EQ(book().mainRegistCount[3], 0);
}

TEST_F(CollectBook, WithdrawingOneOfTwoCopiesPutsTheDotOutUntilTheBookRecounts) {
  struct Way {
    const char* name;
    std::function<void(Item&)> withdraw;
  };
  const Way ways[] = {
      {"worn", [](Item& piece) { Wear(piece); }},
      {"locked",
       [this](Item& piece) {
         ItemDetails::instance().Open_Detail(piece);
         game.Tap("itemDetails/card/lock");
         game.Back();
       }},
  };
  for (int variant = 0; variant < std::ssize(ways); ++variant) {
    SCOPED_TRACE(ways[variant].name);
    // The round's number also picks the item, so each way works on a slot that the other has not
    // touched.
    Item& withdrawn = GivePiece(장갑, C, variant);
    GivePiece(장갑, C, variant);
    const Collect_Item& slot = SlotOf(withdrawn, 5, 0);
    ASSERT_TRUE(slot.registAlert);
    ASSERT_EQ(book().mainRegistCount[5], 1);
    // The other copy is not looked at: the dot goes, although it could still be handed in...
    ways[variant].withdraw(withdrawn);
    EXPECT_FALSE(slot.registAlert);
    EXPECT_EQ(book().mainRegistCount[5], 0);
    EXPECT_EQ(book().EntryOf(5, 0)->SubRegistCount, 0);
    // ...and comes back when the bag is counted again.
    book().HaveItemAllCheck();
    EXPECT_TRUE(slot.registAlert);
    EXPECT_EQ(book().mainRegistCount[5], 1);
    // Take this row's copies out of the count for the next way.
    for (Item* piece : std::vector<Item*>(bag().items)) {
      if (piece->itemCode == withdrawn.itemCode && !piece->equip_status && !piece->isLock) {
        Item* const gone[] = {piece};
        ConsumePieces(gone);
      }
    }
    ASSERT_EQ(book().mainRegistCount[5], 0);
  }
}

TEST_F(CollectBook, AConfirmationWhosePieceHasGoneRegistersNothing) {
  driver::JumpToQuest(game, 2);
  Item& piece = GivePiece(신발, B, 0);
  Open();
  game.Tap("collect/tabs/categories/6");
  game.Tap("collect/grades/1");
  game.Tap("collect/rows/0/slots/0");
  game.Tap("collect/details/register");
  // The drop path uses the piece up while the question is asked.
  Item* const gone[] = {&piece};
  // From here on `piece` refers to an item that is gone; the checks below go by the slot, the
  // store and the window.
  ConsumePieces(gone);
  game.Tap("confirm/ok");
  EXPECT_FALSE(At(6, 1, 0).itemSlots[0].Registration);
  EXPECT_EQ(Stored("BootsCollect_1_0"), "none");
  EXPECT_EQ(book().completeCount, 0);
  EXPECT_NE(LastToast(), Localize("Collect_11"));
  EXPECT_TRUE(game.Visible("collect/details/noHave"));
  EXPECT_FALSE(game.Visible("collect/details/register"));
}

TEST_F(CollectBook, AStoredTextWithoutANoughtIsCompleteAndLeavesTheRestUnregistered) {
  // The first computation of the totals, as the bag loads, already has the bonus.
  const auto health = [] {
    return PlayerController::instance().ability.total_Ability[Code(Item_Ability_Type::체력)];
  };
  const std::int64_t before = health();
  // The first text has no "0" and makes its row complete with one flag; the second has the same
  // flag but a "0" after it, which leaves its row open.
  storage::Save(data().itemCollect, "PantsCollect_2_3", "1");
  storage::Save(data().itemCollect, "PantsCollect_2_4", "1/0");
  game.EnterMainScene();
  const Collection& shortText = At(4, 2, 3);
  EXPECT_TRUE(shortText.complete);
  ASSERT_EQ(book().CompleteCollections.size(), 1u);
  EXPECT_EQ(book().CompleteCollections[0], &shortText);
  EXPECT_TRUE(shortText.itemSlots[0].Registration);
  for (int i = 1; i < std::ssize(shortText.itemSlots); ++i)
    EXPECT_FALSE(shortText.itemSlots[i].Registration) << i;
  EXPECT_FALSE(At(4, 2, 4).complete);
  // Counts registered slots, not complete rows: one in each of the two rows.
  EXPECT_EQ(book().completeCount, 2);
  EXPECT_GT(health(), before);

  Open();
  game.Tap("collect/tabs/categories/4");
  game.Tap("collect/grades/2");
  // White marks the bonus as in force; the row below it is registered only in part and is tinted
  // otherwise.
  EXPECT_EQ(game.Get<ui::Text>("collect/rows/3/t_Ability").tint, engine::kWhite);
  EXPECT_NE(game.Get<ui::Text>("collect/rows/4/t_Ability").tint, engine::kWhite);
  EXPECT_TRUE(game.Visible("collect/rows/3/complete"));
  EXPECT_FALSE(game.Visible("collect/rows/4/complete"));
  EXPECT_TRUE(game.Visible("collect/rows/3/slots/0/check"));
  EXPECT_FALSE(game.Visible("collect/rows/3/slots/1/check"));
  EXPECT_EQ(game.Text("collect/t_Count"),
            Localize("Collect_12") + "  2 / " + std::to_string(book().totalCount));
}

TEST_F(CollectBook, RegistrationTakesTheLastCopyAtTheStepAndSavesTheFlags) {
  driver::JumpToQuest(game, 2);
  Item& first = GivePiece(상의, C, 0);
  Item& last = GivePiece(상의, C, 0);
  GivePiece({.itemCode = PieceCode(상의, C, 0), .reinforce = 1});
  // Handles turn false when their item is destroyed, so they can be asked after the registration,
  // when a reference to the piece handed in could not.
  const engine::Handle<Item> kept = first, handedIn = last;
  Register(3, 0, 0, 0);
  EXPECT_EQ(LastToast(), Localize("Collect_11"));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(handedIn);
  const int slots = std::ssize(At(3, 0, 0).itemSlots);
  // Built from the number of slots, so that the expected text holds however many items the sheet
  // lists.
  std::vector<bool> flags(slots, false);
  flags[0] = true;
  EXPECT_EQ(Stored("ArmorsCollect_0_0"), CollectionFlagText(flags));
  EXPECT_EQ(Stored("ArmorsCollect_0_1"), "none");
  EXPECT_EQ(book().completeCount, 1);
  EXPECT_TRUE(game.Visible("collect/details/complete"));
  EXPECT_FALSE(game.Visible("collect/details/register"));
  // The copy that stays lights nothing, its slot being taken; the +1 copy lights only its own.
  EXPECT_FALSE(At(3, 0, 0).itemSlots[0].registAlert);
  EXPECT_TRUE(At(3, 0, 1).itemSlots[0].registAlert);
  EXPECT_EQ(book().mainRegistCount[3], 1);
  EXPECT_TRUE(game.Visible("collect/rows/0/slots/0/check"));
}

TEST_F(CollectBook, FlagsBeyondTheRowsThatTheSheetsGiveCountForNothingAndAreSavedAgain) {
  const int slots = std::ssize(At(3, 0, 0).itemSlots);
  std::vector<bool> flags(slots, true);
  flags[0] = false;
  // With two slots the stored text is "0/1/0/1": the first two flags belong to slots and the last
  // two to none.
  storage::Save(data().itemCollect, "ArmorsCollect_0_0", CollectionFlagText(flags) + "/0/1");
  game.EnterMainScene();
  driver::JumpToQuest(game, 2);
  EXPECT_FALSE(At(3, 0, 0).complete);
  EXPECT_EQ(At(3, 0, 0).s_Complete, CollectionFlagText(flags));

  GivePiece(상의, C, 0);
  Register(3, 0, 0, 0);
  flags[0] = true;
  EXPECT_TRUE(At(3, 0, 0).complete) << "a flag of a row that the sheets lack holds nothing back";
  // Saving writes the row's own flags and puts the surplus back behind them, giving "1/1/0/1" for
  // two slots.
  EXPECT_EQ(Stored("ArmorsCollect_0_0"), CollectionFlagText(flags) + "/0/1");
  game.EnterMainScene();
  EXPECT_TRUE(At(3, 0, 0).complete);
  EXPECT_EQ(Stored("ArmorsCollect_0_0"), CollectionFlagText(flags) + "/0/1");
}

TEST_F(CollectBook, TheStoryGatesRegistrationAndARegisteredSlotOffersNothing) {
  driver::JumpToQuest(game, 1);
  const engine::Handle<Item> piece = GivePiece(장갑, C, 0);
  Register(5, 0, 0, 0);
  EXPECT_EQ(LastToast(), Localize("Collect_10"));
  EXPECT_TRUE(piece);
  EXPECT_FALSE(At(5, 0, 0).itemSlots[0].Registration);

  // Registered in a row that is not complete: no scan, no register button, even with another copy at hand.
  storage::Save(data().itemCollect, "GlovesCollect_0_0", "1/0");
  // The jump also loads the book again, so the text saved above takes effect.
  driver::JumpToQuest(game, 2);
  GivePiece(장갑, C, 0);
  Open();
  game.Tap("collect/tabs/categories/5");
  game.Tap("collect/rows/0/slots/0");
  EXPECT_TRUE(game.Visible("collect/details/complete"));
  EXPECT_FALSE(game.Visible("collect/details/register"));
  EXPECT_FALSE(game.Visible("collect/details/autoRegister"));
  EXPECT_FALSE(game.Visible("collect/details/noHave"));
}

TEST_F(CollectBook, AnExactCopyHidesTheAutomaticButtonWhateverTheOrder) {
  for (const bool exactFirst : {true, false}) {
    SCOPED_TRACE(exactFirst);
    game.EnterMainScene();
    // A row of its own each time, since the bag is kept.
    const int variant = exactFirst ? 0 : 1;
    const ItemRecord exact{.itemCode = PieceCode(신발, C, variant), .reinforce = 2};
    const ItemRecord lower{.itemCode = exact.itemCode, .reinforce = 1};
    Open();
    game.Tap("collect/tabs/categories/6");
    // Row 2 is the step that the exact copy has; the lower one, at +1, could reach it only by
    // paying.
    game.Tap("collect/rows/2/slots/" + std::to_string(variant));
    EXPECT_TRUE(game.Visible("collect/details/noHave"));
    EXPECT_FALSE(game.Visible("collect/details/register"));
    // The pieces arrive while the slot is shown.
    GivePiece(exactFirst ? exact : lower);
    GivePiece(exactFirst ? lower : exact);
    EXPECT_TRUE(game.Visible("collect/details/register"));
    EXPECT_FALSE(game.Visible("collect/details/autoRegister"));
    EXPECT_FALSE(game.Visible("collect/details/noHave"));
    game.Back();
  }
}

TEST_F(CollectBook, TheAutomaticPopupShowsCostsOfTheHighestLowerCopy) {
  InventoryManager& inventory = bag();
  // Four scrolls are too few for the seven needed, yet the popup opens and shows both numbers.
  inventory.EtcItem_Incerease(EtcItems::장신구강화주문서, 4, false);
  GivePiece({.itemCode = PieceCode(목걸이, B, 0), .reinforce = 0});
  GivePiece({.itemCode = PieceCode(목걸이, B, 0), .reinforce = 2});
  Open();
  game.Tap("collect/tabs/categories/7");
  game.Tap("collect/grades/1");
  game.Tap("collect/rows/4/slots/0");
  EXPECT_TRUE(game.Visible("collect/details/autoRegister"));
  EXPECT_TRUE(game.Visible("collect/details/noHave"));
  game.Tap("collect/details/autoRegister");
  // From +2 to +4: 3000 + 4000 gold and 3 + 4 scrolls.
  const std::string gold =
      GameSystem::Comma_Set(static_cast<double>(inventory.GetEtcItemCount(EtcItems::골드)));
  EXPECT_EQ(game.Text("collectAuto/t_AutoRegistMat"), "4 / 7");
  EXPECT_EQ(game.Text("collectAuto/t_AutoRegistGold"), gold + " / 7,000");
  EXPECT_EQ(game.Text("collectAuto/t_AutoRegistMatTitle"),
            EtcItemDB::instance().Row(EtcItems::장신구강화주문서).name);
  // Its own text, apart from the progress label's.
  const Item& candidate = *book().AutoRegistCandidate();
  EXPECT_EQ(candidate.reinforce, 2);
  EXPECT_EQ(game.Text("collectAuto/t_AutoRegistDescript"),
            Localize("Collect_AutoRegist", ItemDetails::GetItemName(candidate), "4"));
  GameSystem& hub = GameSystem::instance();
  EXPECT_FALSE(hub.mainCanvas.enabled || hub.healthBarCanvas.enabled || hub.menuCanvas_B.enabled);
  // Switched off by hand so that the check after closing proves the book turns the controls on
  // itself.
  hub.joyStickCanvas.enabled = false;
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("collectAuto"));
  EXPECT_TRUE(game.Visible("collect"));
  // Its cancel does the same; then the back key ends the book.
  game.Tap("collect/details/autoRegister");
  game.Tap("collectAuto/cancel");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("collectAuto"));
  EXPECT_TRUE(game.Visible("collect"));
  game.Back();
  EXPECT_EQ(BackStack::Count(), 0);
  // The field's screens and controls are back.
  EXPECT_TRUE(hub.mainCanvas.enabled && hub.healthBarCanvas.enabled && hub.menuCanvas_B.enabled);
  EXPECT_TRUE(hub.joyStickCanvas.enabled && hub.controllerUICanvas.enabled);
  EXPECT_TRUE(game.Visible("hud/top/menu/open"));
}

TEST_F(CollectBook, AutomaticRegistrationRefusesBeforeTheStoryAndWithoutScrollsAndPaysNothing) {
  struct Case {
    int quest;
    std::int64_t scrolls;
    const char* toast;
  };
  // Three scrolls and 3,000 gold take a +0 ring to +2.
  for (const Case& c : {Case{2, 2, "Reinforce_4"}, Case{1, 10, "Collect_10"}}) {
    SCOPED_TRACE(c.toast);
    driver::JumpToQuest(game, c.quest);
    InventoryManager& inventory = bag();
    // Adds the difference, so each round starts with exactly its own number: with 2 left from the
    // first round, the second adds 8 to reach 10.
    inventory.EtcItem_Incerease(EtcItems::장신구강화주문서,
                                c.scrolls - inventory.GetEtcItemCount(EtcItems::장신구강화주문서), false);
    wallet().Goods_Increase(Goods::Gold, 10000, false);
    // The quest number doubles as the item's place in its grade, so the rounds use different
    // slots.
    const engine::Handle<Item> candidate = GivePiece(반지, C, c.quest);
    const std::int64_t gold = wallet().GetGoods(Goods::Gold);
    Open();
    game.Tap("collect/tabs/categories/8");
    game.Tap("collect/rows/2/slots/" + std::to_string(c.quest));
    game.Tap("collect/details/autoRegister");
    constexpr engine::Color kShort{1, 0, 0, 1}, kEnough{0, 1, 0, 1};
    // Red means too little, green enough: 2 of 3 scrolls is red, 10 of 3 green. The gold suffices
    // in both rounds, so the refusal must come from the scrolls or the story.
    EXPECT_EQ(game.Get<ui::Text>("collectAuto/t_AutoRegistMat").tint, c.scrolls < 3 ? kShort : kEnough);
    EXPECT_EQ(game.Get<ui::Text>("collectAuto/t_AutoRegistGold").tint, kEnough);
    game.Tap("collectAuto/ok");
    EXPECT_EQ(LastToast(), Localize(c.toast));
    game.Wait(0.5);
    EXPECT_FALSE(game.Visible("collectAuto"));
    EXPECT_FALSE(game.Visible("confirm"));
    ASSERT_TRUE(candidate);
    EXPECT_EQ(candidate->reinforce, 0);
    EXPECT_EQ(inventory.GetEtcItemCount(EtcItems::장신구강화주문서), c.scrolls);
    EXPECT_EQ(wallet().GetGoods(Goods::Gold), gold);
    EXPECT_FALSE(At(8, 0, 2).itemSlots.at(c.quest).Registration);
    game.Back();
  }
}

TEST_F(CollectBook, ABetterCopyArrivingUnderThePopupIsShownBeforeAnythingIsPaid) {
  driver::JumpToQuest(game, 2);
  bag().EtcItem_Incerease(EtcItems::방어구강화주문서, 10, false);
  wallet().Goods_Increase(Goods::Gold, 10000, false);
  const std::int64_t gold = wallet().GetGoods(Goods::Gold);
  const ItemRecord plus0{.itemCode = PieceCode(하의, C, 0)};
  const engine::Handle<Item> first = GivePiece(plus0);
  Open();
  game.Tap("collect/tabs/categories/4");
  game.Tap("collect/rows/2/slots/0");
  game.Tap("collect/details/autoRegister");
  EXPECT_EQ(game.Text("collectAuto/t_AutoRegistMat"), "10 / 3");
  // The +1 copy needs only the second step, two scrolls instead of the 1 + 2 that the +0 copy
  // needs, so it replaces the candidate that the popup shows.
  const engine::Handle<Item> better = GivePiece({.itemCode = plus0.itemCode, .reinforce = 1});
  game.Tap("collectAuto/ok");
  // The popup shows the new candidate's costs, and nothing has been paid for the old one.
  EXPECT_TRUE(game.Visible("collectAuto"));
  EXPECT_EQ(game.Text("collectAuto/t_AutoRegistMat"), "10 / 2");
  EXPECT_EQ(bag().GetEtcItemCount(EtcItems::방어구강화주문서), 10);
  EXPECT_EQ(wallet().GetGoods(Goods::Gold), gold);
  EXPECT_EQ(first->reinforce, 0);
  // Confirmed now, it raises the better copy.
  game.Tap("collectAuto/ok");
  EXPECT_EQ(better->reinforce, 2);
  EXPECT_EQ(first->reinforce, 0);
  EXPECT_EQ(bag().GetEtcItemCount(EtcItems::방어구강화주문서), 8);
  EXPECT_EQ(wallet().GetGoods(Goods::Gold), gold - 2000);
  // Raising and handing in are separate: the better piece is at +2 and paid for, but still in hand
  // until this question is answered.
  EXPECT_TRUE(game.Visible("confirm"));
}

}  // namespace
}  // namespace game
