/*
 * Fixes the text form in which pieces are saved, and what happens to text that does not fit the
 * tables. ReadItemRecord refuses a bad record outright, while loading the player's own bag keeps
 * the piece with the bad value cut down or blanked. The loading tests put text in the save with
 * Reload, look at the pieces in the bag, then call Inventory_Save and compare the saved text with
 * the stored one. That round trip matters because a loaded piece may hold other values than its
 * text.
 */
#include "game/inventory/item_record.h"

#include "game/characters/totals/ability_manager.h"
#include "game/tables/items/item_db.h"
#include "server/local/local_service.h"
#include "support/bag_test.h"

namespace game {
namespace {

using driver::PieceCode;
using enum Detail_Type;
using enum ItemGrade;
using ItemRecords = support::BagTest;

TEST_F(ItemRecords, EveryFieldKeepsItsPlace) {
  // Filled by position, so moving a member of ItemRecord changes the text and fails here. Commas
  // part the fields, underscores the cells and options, and a dash an option from its grade.
  const ItemRecord full{1, true, 2, 29, 800, 3, 5, 4, true, {3, 1, 0, 0}, {{6, 2}, {13, 0}}, 4};
  EXPECT_EQ(WriteItemRecord(full), "1,1,2,29,800,3,5,4,1,3_1_0_0,6-2_13-0,4");
  EXPECT_EQ(ReadItemRecord(WriteItemRecord(full)), full);

  ItemRecordWriter list;
  list.Add({.itemCode = 7});
  list.Add({.itemCode = 8});
  EXPECT_EQ(list.Finish(), "7,0,0,0,0,0,0,0,0,0_0_0_0,,0/8,0,0,0,0,0,0,0,0,0_0_0_0,,0");
  // An empty list is written as one space, not as an empty text, and the reader has to take that
  // space as no records.
  EXPECT_EQ(ItemRecordWriter().Finish(), " ");
  EXPECT_TRUE(ReadItemRecords(" ").empty());
}

TEST_F(ItemRecords, ShortFormsAreRead) {
  const ItemRecord expected{.itemCode = 2,
                            .equip_status = true,
                            .rune = {1, 0, 0, 0},
                            .potencialOption = {{6, 2}, {0, 0}, {13, 0}}};
  // Eleven fields are enough, as the appearance may be missing. Any flag but 0 counts as worn,
  // missing rune cells become 0, blanks around the dash are skipped, and the gap between two
  // underscores stays as an empty option {0, 0}.
  EXPECT_EQ(ReadItemRecord("2,7,0,0,0,0,0,0,0,1,6 - 2__13-0"), expected);
}

// As other players' rows are read: their pieces are only shown.
TEST_F(ItemRecords, WhatIsMalformedOrOutsideTheTablesIsRefused) {
  // Nearly every row breaks one thing in an otherwise good record. The numbers lie just past a
  // limit where there is one: level 30 after 29, property 5 after 4, magic grant 6 after 5, a
  // fifth rune cell, a sixth option.
  for (const char* record : {
           "",
           "0,0,0,0,0,0,0,0,0,0_0_0_0",
           "x,0,0,0,0,0,0,0,0,0_0_0_0,,0",
           "-1,0,0,0,0,0,0,0,0,0_0_0_0,,0",
           "99999,0,0,0,0,0,0,0,0,0_0_0_0,,0",
           "0,0,0,30,0,0,0,0,0,0_0_0_0,,0",
           "0,0,0,0,99999999999,0,0,0,0,0_0_0_0,,0",
           "0,0,0,0,0,5,0,0,0,0_0_0_0,,0",
           "0,0,0,0,0,0,999,0,0,0_0_0_0,,0",
           "0,0,0,0,0,0,0,6,0,0_0_0_0,,0",
           "0,0,0,0,0,0,0,0,0,0_0_0_0_0,,0",
           "0,0,0,0,0,0,0,0,0,9999_0_0_0,,0",
           "0,0,0,0,0,0,0,0,0,0_0_0_0,6,0",
           "0,0,0,0,0,0,0,0,0,0_0_0_0,22-0,0",
           "0,0,0,0,0,0,0,0,0,0_0_0_0,6-7,0",
           "0,0,0,0,0,0,0,0,0,0_0_0_0,1-0_1-0_1-0_1-0_1-0_1-0,0",
           "0,0,0,0,0,0,0,0,0,0_0_0_0,,5",
       }) {
    EXPECT_EQ(ReadItemRecord(record), std::nullopt) << record;
  }
}

// The player's own pieces lose nothing that the tables do not know: the piece counts without it, shows what
// the tables know, and the next save writes back what was stored.
TEST_F(ItemRecords, AValueOutsideTheTablesCountsForNothingAndIsSavedBackAsItWas) {
  const ItemRecord plain{.itemCode = 1, .level = 3, .reinforce = 2, .potencialOption = {{1, 2}}};
  struct Case {
    const char* stored;
    ItemRecord loaded;
  };
  // The growth table has one entry for each step from 0, so its last index is the highest step a
  // piece can count with.
  const int topStep = static_cast<int>(AbilityManager::instance().reinforceGrowValues.size()) - 1;
  const auto with = [&plain](auto change) {
    ItemRecord record = plain;
    change(record);
    return record;
  };
  // Too high a level, step or magic grant is cut to the top value, such as level 30 to 29. An
  // unknown property or appearance becomes 0, which is why those two rows load as plain.
  for (const Case& c : std::initializer_list<Case>{
           {"1,0,0,3,0,0,2,0,0,0_0_0_0,1-2_22-1,0", with([](ItemRecord& r) {
              // The unknown option 22 turns into an empty one and keeps its place in the list.
              r.potencialOption = {{1, 2}, {0, 0}};
            })},
           {"1,0,0,3,0,0,2,0,0,0_0_0_0,1-7,0", with([](ItemRecord& r) {
              // Option 1 is known but has no grade 7, so the pair is emptied as a whole.
              r.potencialOption = {{0, 0}};
            })},
           {"1,0,0,3,0,0,2,0,0,0_0_0_0,1-2_1-0_1-0_1-0_1-0_1-0,0", with([](ItemRecord& r) {
              // Five options fit a piece; the sixth is left out.
              r.potencialOption = {{1, 2}, {1, 0}, {1, 0}, {1, 0}, {1, 0}};
            })},
           {"1,0,0,3,0,5,2,0,0,0_0_0_0,1-2,0", plain},
           {"1,0,0,3,0,0,2,6,0,0_0_0_0,1-2,0", with([](ItemRecord& r) { r.magicGrant = 5; })},
           {"1,0,0,3,0,0,2,0,0,0_0_0_0,1-2,5", plain},
           {"1,0,0,30,0,0,2,0,0,0_0_0_0,1-2,0", with([](ItemRecord& r) { r.level = 29; })},
           {"1,0,0,3,0,0,999,0,0,0_0_0_0,1-2,0", with([topStep](ItemRecord& r) { r.reinforce = topStep; })},
           {"1,0,0,3,0,0,2,0,0,9999_1_0_0,1-2,0", with([](ItemRecord& r) {
              // Unlike the other values, an unknown rune stays in the loaded record and is passed
              // over only when the piece is counted.
              r.rune = {9999, 1, 0, 0};
            })},
       }) {
    Reload(c.stored);
    ASSERT_EQ(bag().items.size(), 1u) << c.stored;
    // The cast compares the record part alone, without what Item adds to it.
    EXPECT_EQ(static_cast<const ItemRecord&>(*bag().items[0]), c.loaded) << c.stored;
    // A rune that the table lacks gives as much as an open cell.
    ItemRecord counted = c.loaded;
    if (counted.rune[0] > ItemRecord::kFirstRune) counted.rune[0] = ItemRecord::kOpenCell;
    EXPECT_EQ(bag().items[0]->totalCP, Item::DisplayCopy(counted).totalCP) << c.stored;
    bag().Inventory_Save();
    // Nothing was changed in between, so the save must give back the stored text, not the values
    // cut down on loading.
    EXPECT_EQ(Saved("InventoryData"), c.stored);
  }
}

TEST_F(ItemRecords, WhatThePlayerChangesIsSavedAndTheRestAsItWasStored) {
  Reload("1,0,0,30,0,5,2,0,0,0_0_0_0,1-2_22-1,0");
  Item& piece = *bag().items[0];
  piece.potencialOption = {{3, 1}};
  piece.property = 2;
  bag().Inventory_Save();
  // Only the changed fields are new. The level is written as the stored 30 although the piece
  // counts as 29, and the new option list replaces the old one along with its unknown 22-1.
  EXPECT_EQ(Saved("InventoryData"), "1,0,0,30,0,2,2,0,0,0_0_0_0,3-1,0");
}

// A record that does not read, or of a piece that the tables lack, is in no list of the game, and each save
// writes it back as it stands; the play log has the one that does not read.
TEST_F(ItemRecords, ARecordThatDoesNotReadOrNamesNoPieceIsKeptAsItStands) {
  Reload(
      "1,0,0,0,0,0,0,0,0,0_0_0_0,,0/rubbish/99999,1,0,0,0,0,0,0,0,0_0_0_0,,0/2,1,0,0,0,0,0,0,0,0_0_0_0,,0");
  ASSERT_EQ(bag().items.size(), 2u);
  // The unknown piece 99999 is flagged as worn too, but must not take the weapon's place from
  // piece 2.
  EXPECT_EQ(WornIn(ItemPart::무기), bag().items[1]);
  bag().Inventory_Save();
  // The records kept aside are written after the pieces of the bag, in the order in which they
  // were stored.
  EXPECT_EQ(
      Saved("InventoryData"),
      "1,0,0,0,0,0,0,0,0,0_0_0_0,,0/2,1,0,0,0,0,0,0,0,0_0_0_0,,0/rubbish/99999,1,0,0,0,0,0,0,0,0_0_0_0,,0");
  EXPECT_EQ(Saved("EquipItemData"), "2,1,0,0,0,0,0,0,0,0_0_0_0,,0");
  // The log entry goes through the server, so it can be read only after the replies are in.
  game.WaitForReplies();
  std::vector<std::string> logged;
  for (const auto& entry : game.server().Operate().PlayLog({.title = "인벤토리 로드 Exception"}))
    logged.push_back(entry.values["에러 내용 : "].AsText());
  EXPECT_THAT(logged, testing::ElementsAre("rubbish"));
}

TEST_F(ItemRecords, APieceFlaggedWornThatCannotBeWornLoadsUnworn) {
  ItemRecordWriter list;
  for (const Detail_Type kind : {반지, 반지, 반지, 활})
    list.Add({.itemCode = PieceCode(kind, C), .equip_status = true});
  Reload(list.Finish());

  std::vector<bool> worn;
  for (const Item* piece : bag().items) worn.push_back(piece->equip_status);
  // Two rings fit, so the third loads unworn. The bow is for another job, and its message is the
  // last one shown.
  EXPECT_THAT(worn, testing::ElementsAre(true, true, false, false));
  EXPECT_EQ(LastToast(), Localize("Inventory_6", Localize("헌터")));
}

TEST_F(ItemRecords, AnAppearanceBorrowsTheLooksOfItsSeries) {
  const int code = PieceCode(검, A, 2);
  EXPECT_EQ(ItemRecord{.itemCode = code}.LookRow().code, code);
  // Appearance n stands for series n - 1, which leaves 0 free to mean the piece's own look: 1
  // gives series 0 and 4 gives series 3.
  EXPECT_EQ((ItemRecord{.itemCode = code, .appearance = 1}.LookRow().code), PieceCode(검, A, 0));
  EXPECT_EQ((ItemRecord{.itemCode = code, .appearance = 4}.LookRow().code), PieceCode(검, A, 3));
}

}  // namespace
}  // namespace game
