/*
 * Checks what the item, rune, pet, skill, shop and event tables hold once the main scene has
 * loaded them. Except for the one about text formatting, a test first edits sheet cells, save keys
 * or both, then calls EnterMainScene, and then reads the lists of the table singletons. The order
 * matters, because the load inside that call is what turns cells and keys into rows. Complaints of
 * the loaders are gathered while the scene still comes up, and TakeFaults hands them over for
 * comparison.
 */
#include "game/inventory/item.h"
#include "game/save/data_manager.h"
#include "game/tables/chart_store.h"
#include "game/tables/items/costume_db.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/item_exp_db.h"
#include "game/tables/items/rune_db.h"
#include "game/tables/options/set_option_db.h"
#include "game/tables/pets/pet_db.h"
#include "game/tables/shop/event_db.h"
#include "game/tables/shop/exchange_db.h"
#include "game/tables/shop/shop_db.h"
#include "game/tables/skills/skill_db.h"
#include "platform/storage/storage.h"
#include "platform/text/text.h"
#include "support/tables_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using ItemTables = support::TablesTest;

TEST_F(ItemTables, EquipmentIsFiledByDetailTypePartAndGrade) {
  // Abilities are parted by "/" and each is a type and a value around "_". The type may be a name
  // or a number: "6_30" becomes 치명확률 with 30.
  SetCell("DB/Item_DB", 0, "메인 능력치", "공격력_150/6_30");
  SetCell("DB/Item_DB", 0, "상세 타입", "반지");
  SetCell("DB/Item_DB", 0, "아이템 부위", "반지2");
  game.EnterMainScene();
  ItemDB& table = ItemDB::instance();

  // The filing lists hold pointers into items_info, so that vector must not reallocate once its
  // rows have been filed.
  Item_info* secondRing = &table.items_info.at(0);
  ASSERT_EQ(secondRing->mainAbilitys.size(), 2u);
  EXPECT_EQ(secondRing->mainAbilitys[1].ability_Type, Item_Ability_Type::치명확률);
  EXPECT_EQ(secondRing->mainAbilitys[1].Standard_Ability, 30);
  EXPECT_THAT(table.rings, Contains(secondRing));
  EXPECT_THAT(table.g_Items[0].items, Contains(secondRing));
  // The part decides here, not the detail type: a "반지2" row is a ring in `rings` and in the
  // general grade list, yet it stays out of g_Rings.
  EXPECT_THAT(table.g_Rings[0].items, Not(Contains(secondRing)));

  // The grade list that each detail type's rows end up in, and whether `g_Items` has them too.
  const std::tuple<std::vector<Item_info*>&, Detail_Type, ItemDB::GradeLists&, bool> cases[] = {
      {table.staff, Detail_Type::스태프, table.g_Staff, true},
      {table.bows, Detail_Type::활, table.g_bow, true},
      {table.shields, Detail_Type::보조무기, table.g_SubWeapon, false},
      {table.daggers, Detail_Type::단검, table.g_Daggers, false},
      {table.katanas, Detail_Type::검, table.g_Katanas, true},
      {table.pants, Detail_Type::하의, table.g_Pants, true},
      {table.armors, Detail_Type::상의, table.g_Armors, true},
      {table.gloves, Detail_Type::장갑, table.g_Gloves, true},
      {table.boots, Detail_Type::신발, table.g_Boots, true},
      {table.necks, Detail_Type::목걸이, table.g_Necks, true},
      {table.rings, Detail_Type::반지, table.g_Rings, true},
      {table.wings, Detail_Type::날개, table.g_Wings, true},
      {table.orbs, Detail_Type::포스스크롤, table.g_Scroll, true},
      {table.levelUp, Detail_Type::레벨업, table.g_LevelUp, false},
  };
  // The last row of each list is expected to be of grade SSS, so one row per detail type is enough
  // to show where that type is filed.
  for (const auto& [rows, detailType, byGrade, inGeneralList] : cases) {
    SCOPED_TRACE(NameOf(detailType));
    Item_info* best = rows.back();
    EXPECT_EQ(best->detailType, detailType);
    EXPECT_THAT(byGrade[Code(ItemGrade::SSS)].items, Contains(best));
    // The count is compared with a bool, so it must be exactly 1 or 0; a row filed twice in
    // g_Items fails as well.
    EXPECT_EQ(std::ranges::count(table.g_Items[Code(ItemGrade::SSS)].items, best), inGeneralList);
  }
}

TEST_F(ItemTables, ABadCellEndsOnlyItsOwnLoader) {
  // This column takes whole numbers, so "1.5" stops the costume loader in the middle of row 1. The
  // rune loader fails in another way, by having no sheet at all.
  SetCell("DB/Costume_DB", 1, "보유 옵션", "1.5");
  ChartStore::instance().charts.erase("DB/Rune_DB");
  game.EnterMainScene();

  EXPECT_THAT(TakeFaults(),
              testing::UnorderedElementsAre(HasSubstr("DB/Rune_DB"),
                                            HasSubstr("DB/Costume_DB, row 1, column \"보유 옵션\"")));
  const std::vector<Costume_info>& costumes = CostumeDB::instance().costumes_info;
  // Rows are filled in place, column by column. Row 0 is complete, row 1 has its prefab but not
  // the slug that is read after the bad cell, and row 2 exists with empty fields.
  EXPECT_EQ(costumes.at(0).slug, "costume_0");
  EXPECT_EQ(costumes.at(1).costumePrefab, "Costume_1");
  EXPECT_EQ(costumes.at(1).slug, "");
  EXPECT_EQ(costumes.at(2).name, "");
  EXPECT_TRUE(RuneDB::instance().runes_info.empty());
  // The shop loads although two other tables failed, so one loader's fault does not end the
  // loading as a whole.
  EXPECT_FALSE(ShopDB::instance().products.empty());
}

TEST_F(ItemTables, HoldingsComeFromTheAccountOrTheSlot) {
  // The two values differ so that each count tells which file it was read from, and the account's
  // is above 32 bits so that a narrowed count would show.
  constexpr std::int64_t kOfAccount = 5'000'000'000, kOfSlot = 7;
  // Each key goes into both files, which leaves the choice of file to the table alone.
  for (const char* key : {"Gold", "Diamond", "SkillPoint", "SkyStone", "GuildPoint", "GuildToken",
                          "GuildOrders", "ArenaPoint", "Mileage", "Item_9", "Rune_1"}) {
    storage::Save(data().familySaveFile, key, kOfAccount);
    storage::Save(data().itemSaveFile, key, kOfSlot);
  }
  game.EnterMainScene();

  std::vector<std::int64_t> counts;
  for (int code = 0; code <= 10; ++code) counts.push_back(EtcItemDB::instance().etcItems_info.at(code).count);
  // Codes 0, 2, 3 and 9 follow the slot, codes 1 and 4 to 8 the account. Code 10 has no saved key
  // and therefore counts 0.
  EXPECT_THAT(counts, ElementsAre(kOfSlot, kOfAccount, kOfSlot, kOfSlot, kOfAccount, kOfAccount, kOfAccount,
                                  kOfAccount, kOfAccount, kOfSlot, 0));
  EXPECT_EQ(RuneDB::instance().runes_info.at(0).count, 0);
  EXPECT_EQ(RuneDB::instance().runes_info.at(1).count, kOfSlot);
}

// Both placeholders in the description get the same text, made from a value in tenths of a
// percent: 25 becomes "2.5%".
TEST_F(ItemTables, RunesShowTheirValueAndHigherOnesAreMadeOfRunes) {
  SetCell("DB/Rune_DB", 0, "설명", "{0} + {0}");
  SetCell("DB/Rune_DB", 0, "능력치", "25");
  SetCell("DB/Rune_DB", 0, "제작", "룬조각_10");
  SetCell("DB/Rune_DB", 1, "등급", "고급");
  SetCell("DB/Rune_DB", 1, "제작", "3_2/4_1");
  game.EnterMainScene();

  const std::vector<Rune_info>& runes = RuneDB::instance().runes_info;
  using testing::FieldsAre;
  EXPECT_EQ(runes[0].descript, "2.5% + 2.5%");
  // The ingredient of rune 0 is an item given by name, which resolves to code 81, and the last
  // field is false. Rune 1, of grade 고급, names runes by number, and there the field is true.
  EXPECT_THAT(runes[0].making_Recipe, ElementsAre(FieldsAre("룬조각", 81, 10, false)));
  EXPECT_THAT(runes[1].making_Recipe, ElementsAre(FieldsAre("3", 3, 2, true), FieldsAre("4", 4, 1, true)));
}

TEST_F(ItemTables, AbilityValuesAreShownByTheirKind) {
  // The first number picks the format. Kinds 5, 6 and 21 are tenths of a percent and drop a zero
  // after the point, so 155 gives "15.5%" and 150 gives "15%". Kind 4 shortens 10000 to "1만",
  // while 0 and 22 group the digits.
  const std::tuple<int, double, const char*> totals[] = {
      {6, 155, "15.5%"}, {6, 150, "15%"},      {5, 1, "0.1%"},       {21, 41, "4.1%"},
      {4, 10000, "1만"}, {0, 10000, "10,000"}, {22, 10000, "10,000"}};
  for (const auto& [kind, value, shown] : totals)
    EXPECT_EQ(ItemDB::OptionValueLocalization(kind, value), shown);
  // The expected text is built with whole-number division and remainder, so a rounding slip in the
  // formatter shows at whichever value it happens: 1234 must give "123.4%".
  for (int value = 0; value <= 2000; ++value) {
    const std::string tenths = value % 10 ? fmt::format(".{}", value % 10) : "";
    ASSERT_EQ(ItemDB::AddOptionValueLocalization(1, value), fmt::format("{}{}%", value / 10, tenths));
  }
  // The name of this option carries its ceiling; an option without one comes back unchanged.
  EXPECT_EQ(ItemDB::OptionLocalization("회피율"), "회피율(Max.80%)");
  EXPECT_EQ(ItemDB::OptionLocalization("공격력"), "공격력");
}

TEST_F(ItemTables, APieceIsWorthItsGradeAsMaterialAndInItsProperty) {
  // Row 2 of the sheet is the one that `piece.property = 2` selects below.
  SetCell("DB/PropertySet_DB", 2, "기본 옵션 값", "20");
  SetCell("DB/PropertySet_DB", 2, "기본 옵션 증가 값", "7");
  game.EnterMainScene();

  Item piece;
  piece.item_Info = ItemDB::instance().g_Katanas[Code(ItemGrade::R)].items.at(0);
  piece.property = 2;
  piece.exp = 11;
  // A piece of grade R gets the base plus three increases: 20 + 3 * 7 = 41.
  EXPECT_EQ(ItemDB::GetPropertyValue(piece), 20 + 3 * 7);
  const ItemExpDB& experience = ItemExpDB::instance();
  // Of the 11 experience the piece has gathered, 3 are added to the value of its grade; the rest
  // is lost when it is used as material.
  EXPECT_EQ(experience.GetMaterialExp(piece), experience.item_Exp_info.at(Code(ItemGrade::R)).value + 3);
}

// Options are pairs parted by "/", so "3_5/7_2" gives {3, 5} and {7, 2}. A pet without a key has
// no list at all, which differs from an empty list. Spawn and have options are separate keys, so
// pet 1 has the first and lacks the second.
TEST_F(ItemTables, PetsComeWithTheirSavedCountAndOptions) {
  storage::Save(data().petSaveFile, "PetCount_1", 4);
  storage::Save(data().petSaveFile, "PetSpawnOption_1", "3_5/7_2");
  // An option without its second number is refused, and the fault names the save key, as there is
  // no sheet cell to point at.
  storage::Save(data().petSaveFile, "PetHaveOption_2", "3");
  game.EnterMainScene();

  const std::vector<Pet>& pets = PetDB::instance().pets;
  EXPECT_EQ(pets[0].spawnOptions, std::nullopt);
  EXPECT_EQ(pets[1].count, 4);
  EXPECT_THAT(pets[1].spawnOptions, testing::Optional(ElementsAre(PetOption{3, 5}, PetOption{7, 2})));
  EXPECT_EQ(pets[1].haveOptions, std::nullopt);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("PetHaveOption_2")));
}

TEST_F(ItemTables, SkillsHoldTenthsAndOnlyLearntOnesHaveASavedLevel) {
  // Cooldowns are written in tenths: "55" becomes 5.5, which a float holds exactly, so the check
  // below can compare for equality.
  SetCell("DB/HunterSkill_DB", 5, "쿨타임", "55");
  // A saved 0 comes back as level 1 for this skill, while a skill of another class without a key
  // stays at 0.
  storage::Save(data().skillSaveFile, "HunterSkill_0", 0);
  storage::Save(data().skillSaveFile, "HunterSkill_5", 9);
  game.EnterMainScene();

  const std::vector<Skill>& skills = SkillTable::Of(PlayerClass::헌터).skill_info;
  EXPECT_EQ(skills[0].level, 1);
  EXPECT_EQ(skills[5].level, 9);
  EXPECT_EQ(skills[5].cooltimeValue.value, 5.5f);
  EXPECT_EQ(SkillTable::Of(PlayerClass::전사).skill_info[5].level, 0);
}

TEST_F(ItemTables, PurchasesOfTheSlotWinOverTheAccountsAndTheExchangeKnowsOnlyTheSlot) {
  // Rows 0 and 1 share one limit key on purpose, to show that PurchaseProducts keeps the first row
  // for a key.
  for (int row : {0, 1}) SetCell("DB/Shop_DB", row, "횟수 제한 저장 키", "both");
  SetCell("DB/Shop_DB", 2, "횟수 제한 저장 키", "account");
  SetCell("DB/Exchange_DB", 0, "횟수 제한 저장 키", "both");
  SetCell("DB/Exchange_DB", 1, "횟수 제한 저장 키", "account");
  storage::Save(data().shopSaveFile, "both", 1);
  storage::Save(data().familySaveFile, "both", 2);
  // The time is saved for the account alone. Product 0 still gets it beside the slot's count of 1,
  // so count and time are looked up separately. "PM 1:00:00" reads as hour 13.
  storage::Save(data().familySaveFile, "both_Time", "2030-02-01 PM 1:00:00");
  storage::Save(data().familySaveFile, "account", 3);
  game.EnterMainScene();

  ShopDB& shop = ShopDB::instance();
  EXPECT_EQ(shop.PurchaseProducts.at("both"), &shop.products[0]);
  EXPECT_EQ(shop.products[0].currentLimitCount, 1);
  EXPECT_EQ(shop.products[0].initTime, text::DateTime(2030, 2, 1, 13));
  EXPECT_EQ(shop.products[2].currentLimitCount, 3);
  const std::vector<ProductInfo>& exchange = ExchangeDB::instance().products;
  EXPECT_EQ(exchange[0].currentLimitCount, 1);
  // The exchange does not fall back to the account: without a time in the slot it keeps the
  // default, and the key "account" counts 0.
  EXPECT_EQ(exchange[0].initTime, text::DateTime());
  EXPECT_EQ(exchange[1].currentLimitCount, 0);
  // The picture of an exchange row is that of the first item it gives.
  EXPECT_EQ(exchange[1].icon, EtcItemDB::instance().Row(exchange[1].giveItem.at(0).type).image);
}

TEST_F(ItemTables, DoublePackagesReopenOnceAndSeasonalCountsGoEveryTime) {
  const std::string file = data().familySaveFile;
  // Both rounds run on the same save file, and their order is the point. The first load sets the
  // saved count of 2 back to 0; the second finds that this has been done and leaves the 2 in
  // place.
  for (int expectedCount : {0, 2}) {
    storage::Save(file, "jackpotpackage2_x2", 2);
    storage::Save(file, "seollalpackage2", 1);
    game.EnterMainScene();
    EXPECT_EQ(ShopDB::instance().PurchaseProducts.at("jackpotpackage2_x2")->currentLimitCount, expectedCount);
    // The reset must reach the file too, or the old count would return with the next load.
    EXPECT_EQ(storage::Load<int>(file, "jackpotpackage2_x2"), expectedCount);
    // No purchase of this package was saved, and the reset must not create a key for it.
    EXPECT_FALSE(storage::KeyExists(file, "bosssweeppackage_x2"));
    EXPECT_FALSE(storage::KeyExists(file, "seollalpackage2"));
  }
}

TEST_F(ItemTables, EventsReadRewardsUpToTheFirstGapAndProgressUnlessTheyCountPayments) {
  // Two events share the same keys, so that the difference between them comes from the event type
  // alone.
  for (int row : {0, 1}) {
    SetCell("DB/Event_DB", row, "시간 세이브 키", "time");
    SetCell("DB/Event_DB", row, "값 세이브 키", "value");
  }
  // The reward is an item code and a count, and the space before the number is accepted. "없음" in
  // the next column ends the list, so this event has a single reward.
  SetCell("DB/Event_DB", 0, "보상_1", "1_ 50");
  SetCell("DB/Event_DB", 0, "보상_2", "없음");
  SetCell("DB/Event_DB", 1, "이벤트 타입", "누적결제");
  storage::Save(data().familySaveFile, "time", text::DateTime(2026, 5, 5));
  storage::Save(data().familySaveFile, "value", 1);
  game.EnterMainScene();

  const std::vector<GameEvent>& events = EventDB::instance().events;
  EXPECT_THAT(events[0].rewards, ElementsAre(Etcitem_Info{EtcItems::다이아, 50}));
  EXPECT_EQ(events[0].time, text::DateTime(2026, 5, 5));
  EXPECT_EQ(events[0].value, 1);
  // Row 1 counts payments, so the time and value saved under its keys are not read into it.
  EXPECT_EQ(events[1].time, text::DateTime());
  EXPECT_EQ(events[1].value, 0);
  EXPECT_EQ(events[2].rewards.size(), 14u);
}

}  // namespace
}  // namespace game
