#include "game/inventory/item_record.h"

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
  const ItemRecord full{1, true, 2, 29, 800, 3, 5, 4, true, {3, 1, 0, 0}, {{6, 2}, {13, 0}}, 4};
  EXPECT_EQ(WriteItemRecord(full), "1,1,2,29,800,3,5,4,1,3_1_0_0,6-2_13-0,4");
  EXPECT_EQ(ReadItemRecord(WriteItemRecord(full)), full);

  ItemRecordWriter list;
  list.Add({.itemCode = 7});
  list.Add({.itemCode = 8});
  EXPECT_EQ(list.Finish(), "7,0,0,0,0,0,0,0,0,0_0_0_0,,0/8,0,0,0,0,0,0,0,0,0_0_0_0,,0");
  EXPECT_EQ(ItemRecordWriter().Finish(), " ");
  EXPECT_TRUE(ReadItemRecords(" ").empty());
}

TEST_F(ItemRecords, ShortFormsAreRead) {
  const ItemRecord expected{.itemCode = 2,
                            .equip_status = true,
                            .rune = {1, 0, 0, 0},
                            .potencialOption = {{6, 2}, {0, 0}, {13, 0}}};
  EXPECT_EQ(ReadItemRecord("2,7,0,0,0,0,0,0,0,1,6 - 2__13-0"), expected);
}

TEST_F(ItemRecords, WhatIsMalformedOrOutsideTheTablesIsRefused) {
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

TEST_F(ItemRecords, TheLoadSkipsOnlyTheBadRecordAndLogsIt) {
  Reload("1,0,0,0,0,0,0,0,0,0_0_0_0,,0/rubbish/2,1,0,0,0,0,0,0,0,0_0_0_0,,0");
  ASSERT_EQ(bag().items.size(), 2u);
  EXPECT_EQ(WornIn(ItemPart::무기), bag().items[1]);
  game.WaitForReplies();
  const auto log = game.server().Operate().PlayLog({.title = "인벤토리 로드 Exception"});
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].values["에러 내용 : "].AsText(), "rubbish");
}

TEST_F(ItemRecords, APieceFlaggedWornThatCannotBeWornLoadsUnworn) {
  ItemRecordWriter list;
  for (const Detail_Type kind : {반지, 반지, 반지, 활})
    list.Add({.itemCode = PieceCode(kind, C), .equip_status = true});
  Reload(list.Finish());

  std::vector<bool> worn;
  for (const Item* piece : bag().items) worn.push_back(piece->equip_status);
  EXPECT_THAT(worn, testing::ElementsAre(true, true, false, false));
  EXPECT_EQ(LastToast(), Localize("Inventory_6", Localize("헌터")));
}

TEST_F(ItemRecords, AnAppearanceBorrowsTheLooksOfItsSeries) {
  const int code = PieceCode(검, A, 2);
  EXPECT_EQ(ItemRecord{.itemCode = code}.LookRow().code, code);
  EXPECT_EQ((ItemRecord{.itemCode = code, .appearance = 1}.LookRow().code), PieceCode(검, A, 0));
  EXPECT_EQ((ItemRecord{.itemCode = code, .appearance = 4}.LookRow().code), PieceCode(검, A, 3));
}

}  // namespace
}  // namespace game
