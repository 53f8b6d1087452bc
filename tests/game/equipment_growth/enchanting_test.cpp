/*
 * Works the blacksmith's magic-grant, property and appearance tabs: a test stocks materials and
 * gold, scripts the random draws, taps the control, and compares the piece, the costs, the worn
 * totals and the saved records. The cost, row and chance formulas are checked on their own,
 * without the fixture. Chances and option sheets belong to shared singletons that some tests
 * overwrite in place, so those changes and the scripted draws must come before the tap that uses
 * them. Worn pieces also move the totals, the set counters and the character's model, while pieces
 * in the bag do not.
 */
#include "game/characters/level/level_system.h"
#include "game/characters/looks/character_skin_controller.h"
#include "game/characters/looks/character_skin_manager.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/combat/player/player_controller.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/enchanting/appearance_manager.h"
#include "game/equipment_growth/enchanting/magic_grant_manager.h"
#include "game/equipment_growth/enchanting/property_manager.h"
#include "game/inventory/item.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/options/set_option_db.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/progress/daily_mission_db.h"
#include "platform/engine/model.h"
#include "platform/engine/random.h"
#include "support/smith_test.h"

namespace game {
namespace {

using driver::GivePiece;
using driver::PieceCode;
using driver::TileOf;
using enum Detail_Type;
using enum ItemGrade;

// These are the exclusive upper bounds of the draws. A chance is drawn from 0 to 1000, hence 1001,
// while properties and looks are drawn from 1 to 4, since 0 stands for a piece that has none.
constexpr int kPerMille = 1001, kProperties = 5, kLooks = 5;

class Enchanting : public support::SmithTest {
 protected:
  // The base set-up runs first, so the level is raised on a game that is already prepared.
  void SetUp() override {
    SmithTest::SetUp();
    LevelSystem::instance().level = 100;
  }

  static MagicGrantManager& magic() { return MagicGrantManager::instance(); }
  static std::int64_t Gold() { return bag().GetEtcItemCount(EtcItems::골드); }
  // Sets the balance to an exact amount by paying in the difference, which is negative when too
  // much is held: with 500 in hand, Fund(0) adds -500.
  static void Fund(std::int64_t gold) { wallet().Goods_Increase(Goods::Gold, gold - Gold(), true); }
  static std::int64_t Power() { return CombatPowerManager::instance().combatPower; }
  // Returned by value, so a result kept from before a grant does not change with the live totals.
  static Totals Sums() { return PlayerController::instance().ability.total_Ability; }
  static std::int64_t Mission(DailyMissionType type) {
    return DailyMissionDB::instance().dailymissions.at(Code(type)).value;
  }
  // Shown on the blacksmith's tab, through the piece's details when it has one.
  void OpenOn(const Item* piece, std::string_view tab) {
    OpenBag();
    if (piece) {
      // The weapon tab needs no tap because the bag already shows it; other types are listed under
      // the tab numbered by their type.
      if (piece->item_Info->type != Item_Type::무기) {
        game.Tap("bag/list/tabs/" + std::to_string(Code(piece->item_Info->type)));
      }
      // A worn piece is reached through its equipment slot, any other through its tile in the
      // list.
      game.Tap(piece->equipSlot ? "bag/slots/" + std::to_string(Code(piece->item_Info->part))
                                : TileOf(*piece));
      game.Tap("itemDetails/actions/growth/blacksmith");
    } else {
      smith().BlackSmithOpen();
    }
    game.Tap(In("tabs/" + std::string(tab)));
    // An ASSERT in a helper returns from the helper only, so the calling test goes on after a
    // failure here.
    ASSERT_TRUE(game.Visible(In("pages/" + std::string(tab))));
  }
};

TEST(EnchantingRules, CostsRowsAndChances) {
  const struct {
    int level;
    std::int64_t books, gold;
  } costs[] = {{0, 1, 10000}, {2, 3, 30000}, {4, 5, 50000}};
  // A grant from level n costs n + 1 books and 10000 gold for each of them, so level 2 costs 3
  // books and 30000 gold.
  for (const auto& [level, books, gold] : costs) {
    EXPECT_EQ(MagicGrantBooks(level), books) << level;
    EXPECT_EQ(MagicGrantGold(level), gold) << level;
  }
  // Each row is that many fifths of the full value, rounded down: 1234 * 1 / 5 is 246.8 and gives
  // 246, and the fifth step gives the whole 1234.
  std::vector<std::int64_t> rows;
  for (int step = 1; step <= 5; ++step) rows.push_back(MagicGrantRowValue(1234, step));
  EXPECT_EQ(rows, (std::vector<std::int64_t>{246, 493, 740, 987, 1234}));
  const struct {
    int perMille;
    std::string_view shown;
  } chances[] = {{5, "0.5%"},  {0, "0.0%"},  {9, "0.9%"},   {10, "1%"},
                 {250, "25%"}, {255, "26%"}, {1000, "100%"}};
  // Below 10 per mille the text keeps one decimal, so 9 reads 0.9%. From 10 upwards it is a whole
  // percentage, and 255, which is 25.5, is shown as 26%.
  for (const auto& [perMille, shown] : chances) EXPECT_EQ(MagicGrantChanceText(perMille), shown) << perMille;
}

// One chance for each step below the top, each a share of the draw; every property has its own option and
// three set lines, and the worn counters have a row for each grade up to SS, each counting every property.
TEST_F(Enchanting, TheTablesFitTheTabs) {
  ASSERT_EQ(std::ssize(magic().probability), MagicGrantManager::kMaxLevel);
  for (const int chance : magic().probability) EXPECT_TRUE(chance >= 0 && chance <= 1000) << chance;
  EXPECT_EQ(magic().optionUI.size(), MagicGrantManager::kMaxLevel);

  const SetOptionDB& sets = SetOptionDB::instance();
  ASSERT_EQ(std::ssize(sets.propertySetOptions), kProperties);
  ASSERT_EQ(std::ssize(sets.propertyOptions), kProperties);
  // Index 0 means no property, so the check of the options starts at 1.
  for (int property = 1; property < kProperties; ++property) {
    EXPECT_NE(sets.propertyOptions[property].optionType, Item_Ability_Type::없음) << property;
    for (const SetOptionDB::Option& line : sets.propertySetOptions[property].options)
      EXPECT_NE(line.optionType, Item_Ability_Type::없음) << property;
  }
  // Rows are indexed by grade code from 0, so the row for SS is the last and the size is one more
  // than its code.
  ASSERT_EQ(std::ssize(bag().propertySetOptions), Code(SS) + 1);
  for (const auto& row : bag().propertySetOptions) EXPECT_EQ(std::ssize(row.counts), kProperties);
}

// Refusals in their order pay nothing; a failed attempt keeps what it cost and still counts.
TEST_F(Enchanting, MagicGrantRefusesThenFailsAtACost) {
  Item& sword = GivePiece({.itemCode = PieceCode(검, B), .magicGrant = 2});
  Fund(0);
  OpenOn(nullptr, "magicGrant");
  EXPECT_EQ(game.Text(In("pages/magicGrant/t_ItemName")), Localize("MagicGrant_1"));
  EXPECT_EQ(game.Text(In("pages/magicGrant/t_Gold")), "0");
  EXPECT_TRUE(game.Visible(In("pages/magicGrant/max")));
  EXPECT_FALSE(game.Visible(In("pages/magicGrant/chance")));
  EXPECT_FALSE(game.Visible(In("pages/magicGrant/options/0")));
  game.Tap(In("pages/magicGrant/grant"));
  EXPECT_EQ(LastToast(), Localize("MagicGrant_6"));

  game.Tap(TileOf(sword));
  // Taps once, checks that books, gold and the whole item record are untouched, and returns the
  // toast, so each refusal is also proved to be free.
  const auto refusal = [&] {
    const auto before = std::tuple(Held(EtcItems::제라스의마법서), Gold(), WriteItemRecord(sword));
    game.Tap(In("pages/magicGrant/grant"));
    EXPECT_EQ(std::tuple(Held(EtcItems::제라스의마법서), Gold(), WriteItemRecord(sword)), before);
    return LastToast();
  };
  // Level 2 needs three books. With two in hand and no gold either, the toast about the books
  // shows that they are tested before the gold.
  Stock(EtcItems::제라스의마법서, 2);
  EXPECT_EQ(refusal(), Localize("MagicGrant_4"));
  // The third book removes the first obstacle, and 29999 gold is one short of the price, so only
  // the gold can refuse now.
  Stock(EtcItems::제라스의마법서, 1);
  Fund(29999);
  EXPECT_EQ(refusal(), Localize("FOG_18"));

  Fund(30000);
  const auto counted = [] {
    return std::tuple(Achieved(AchivementCategorie::마력부여시도), Mission(DailyMissionType::장비마력부여));
  };
  const auto before = counted();
  // Only the chance of the piece's own step can fail this draw.
  magic().probability.assign(MagicGrantManager::kMaxLevel, 1000);
  // A draw succeeds when it does not exceed the chance. A draw of 1000 therefore fails against 999
  // but would pass against the 1000 of any other step, which shows that the piece's own level is
  // the index.
  magic().probability.at(2) = 999;
  game.app().random().Script(0, kPerMille, {1000});
  game.Tap(In("pages/magicGrant/grant"));
  EXPECT_EQ(LastToast(), Localize("MagicGrant_3", 3));
  EXPECT_TRUE(game.Visible(In("failedEffect")));
  EXPECT_EQ(sword.magicGrant, 2);
  // The three books and the 30000 gold are gone although the level stayed at 2.
  EXPECT_EQ(std::tuple(Held(EtcItems::제라스의마법서), Gold()), std::tuple(0, 0));
  EXPECT_EQ(counted(), std::tuple(std::get<0>(before) + 1, std::get<1>(before) + 1));
}

// The last step of a worn piece: the draw may equal the chance, the totals grow, and the tab shows the top.
TEST_F(Enchanting, MagicGrantReachesTheTopOfAWornPiece) {
  // Going from 4 to 5 takes five books and 50000 gold, so the stock of 6 and 60000 leaves one book
  // and 10000.
  Item& sword = Wear(GivePiece({.itemCode = PieceCode(검, B), .magicGrant = 4}));
  Stock(EtcItems::제라스의마법서, 6);
  Fund(60000);
  const std::int64_t power = Power();
  const Item_Ability_Type kind = sword.item_Info->mainAbilitys.at(0).ability_Type;
  const std::int64_t total = Sums()[Code(kind)];
  OpenOn(&sword, "magicGrant");
  EXPECT_EQ(game.Text(In("pages/magicGrant/chance/t_Title")), Localize("MagicGrant_0", 5));
  EXPECT_EQ(game.Text(In("pages/magicGrant/chance/t_Value")),
            MagicGrantChanceText(magic().probability.at(4)));
  EXPECT_EQ(game.Text(In("pages/magicGrant/t_Gold")), GameSystem::TranslateNumber(50000));
  // Row n belongs to step n + 1. At level 4 row 3 is the one set apart by its colour, and after
  // the grant row 4 is.
  const auto tint = [&](int row) {
    return game.Get<ui::Text>(In("pages/magicGrant/options/" + std::to_string(row) + "/t_Option")).tint;
  };
  EXPECT_NE(tint(3), tint(0));
  EXPECT_EQ(tint(0), tint(4));

  // With a chance of 0 only a draw of exactly 0 succeeds, so this pins the comparison as "not
  // above" and not "below".
  magic().probability.at(4) = 0;
  game.app().random().Script(0, kPerMille, {0});
  game.Tap(In("pages/magicGrant/grant"));
  EXPECT_EQ(LastToast(), Localize("MagicGrant_2", 5));
  EXPECT_EQ(sword.magicGrant, 5);
  EXPECT_EQ(std::tuple(Held(EtcItems::제라스의마법서), Gold()), std::tuple(1, 10000));
  EXPECT_GT(Sums()[Code(kind)], total);
  EXPECT_GT(Power(), power);
  EXPECT_EQ(Saved("EquipItemData"), WriteItemRecord(sword));
  EXPECT_EQ(game.Text(In("pages/magicGrant/t_Gold")), "MAX");
  EXPECT_TRUE(game.Visible(In("pages/magicGrant/max")));
  EXPECT_FALSE(game.Visible(In("pages/magicGrant/chance")));
  EXPECT_NE(tint(4), tint(3));
  EXPECT_EQ(game.Text(In("pages/magicGrant/t_MatName")),
            EtcItemDB::instance().Row(EtcItems::제라스의마법서).name);

  // The remaining book would not pay for a grant anyway, but the toast shows that the top level is
  // tested first.
  game.Tap(In("pages/magicGrant/grant"));
  EXPECT_EQ(LastToast(), Localize("MagicGrant_5"));
  EXPECT_EQ(Held(EtcItems::제라스의마법서), 1);
}

// A new property is never the old one; the worn counters move in the row of the piece's grade, the last row
// for grades above it, and an unworn piece moves none.
TEST_F(Enchanting, PropertyChangesAndMovesTheWornCounters) {
  // The ring's grade lies above SS, so wearing it counts property 4 in the last row.
  Item& ring = Wear(GivePiece({.itemCode = PieceCode(반지, SSS), .property = 4}));
  Item& spare = GivePiece({.itemCode = PieceCode(검, C), .property = 2});
  Stock(EtcItems::속성부여스크롤, 3);
  Fund(3'000'000);
  const int lastRow = Code(SS);
  // The lambda returns a copy of the row, so the counts kept for the unworn piece stay as they
  // were before the grants.
  const auto counts = [&](int row) { return bag().propertySetOptions.at(row).counts; };
  const std::vector<int> unworn = counts(0);
  ASSERT_EQ(counts(lastRow).at(4), 1);
  const Totals before = Sums();

  OpenOn(&ring, "property");
  EXPECT_EQ(game.Text(In("pages/property/beProperty/property/t_Title")),
            Localize("Inventory_23", Localize("통솔")));
  EXPECT_EQ(game.Text(In("pages/property/t_Gold")), GameSystem::TranslateNumber(1'000'000));
  // The ring already has property 4, so the first two draws are passed over and 2 is taken. The
  // extra draws cost nothing: one scroll and 1,000,000 gold are paid in all.
  game.app().random().Script(1, kProperties, {4, 4, 2});
  game.Tap(In("pages/property/grant"));
  EXPECT_EQ(LastToast(), Localize("Property_4"));
  EXPECT_EQ(ring.property, 2);
  EXPECT_EQ(counts(lastRow).at(4), 0);
  EXPECT_EQ(counts(lastRow).at(2), 1);
  EXPECT_NE(Sums(), before);
  EXPECT_EQ(std::tuple(Held(EtcItems::속성부여스크롤), Gold()), std::tuple(2, 2'000'000));
  EXPECT_EQ(game.Text(In("pages/property/beProperty/property/t_Title")),
            Localize("Inventory_23", Localize("마법")));

  // A grade above SS grows its set as SS does.
  const SetOptionDB::Option& line = SetOptionDB::instance().propertySetOptions.at(2).options.at(1);
  // The factor 6 is the code of SS and not that of the ring's higher grade. A line with a default
  // of 10 and a growth of 2 would show 10 + 2 * 6 = 22.
  EXPECT_EQ(
      game.Text(In("pages/property/beProperty/set/lines/1/t_Value")),
      ItemDB::AddOptionValueLocalization(Code(line.optionType), line.defaultValue + line.growValue * 6));

  game.Tap("bag/list/tabs/0");
  game.Tap(TileOf(spare));
  // The spare piece has property 2, so the first draw is passed over and the second gives 3.
  game.app().random().Script(1, kProperties, {2, 3});
  game.Tap(In("pages/property/grant"));
  EXPECT_EQ(spare.property, 3);
  // Row 0 is the one a worn piece of grade C would move.
  EXPECT_EQ(counts(0), unworn);
  EXPECT_EQ(storage::Load(data().inventorySaveFile, "InventoryData", ""), bag().inventoryData);
}

// As after an update that dropped the last properties: a grant draws none of them.
TEST_F(Enchanting, OnSheetsWithoutTheLastPropertiesAGrantDrawsOnlyThoseThatTheyHave) {
  SetOptionDB& sets = SetOptionDB::instance();
  // Three entries leave properties 1 and 2. The sword has 1 already, so 2 is the only possible
  // result.
  sets.propertyOptions.resize(3);
  sets.propertySetOptions.resize(3);
  Item& sword = GivePiece({.itemCode = PieceCode(검, C), .property = 1});
  Stock(EtcItems::속성부여스크롤, 1);
  Fund(1'000'000);
  // Fixes the draw over the full range at 4. A grant that still drew from that range would land on
  // a property the sheets no longer hold.
  game.app().random().Fix(1, kProperties, kProperties - 1);
  OpenOn(&sword, "property");
  game.Tap(In("pages/property/grant"));
  EXPECT_EQ(sword.property, 2);
  EXPECT_EQ(Held(EtcItems::속성부여스크롤), 0);
}

TEST_F(Enchanting, PropertyRefusesWithoutAPieceAScrollOrGold) {
  Item& sword = GivePiece({.itemCode = PieceCode(검, C)});
  OpenOn(nullptr, "property");
  EXPECT_TRUE(game.Visible(In("pages/property/notProperty")));
  EXPECT_FALSE(game.Visible(In("pages/property/beProperty")));
  game.Tap(In("pages/property/grant"));
  EXPECT_EQ(LastToast(), Localize("MagicGrant_1"));
  game.Tap(TileOf(sword));
  game.Tap(In("pages/property/grant"));
  EXPECT_EQ(LastToast(), Localize("Property_5"));
  Stock(EtcItems::속성부여스크롤, 1);
  // One gold short of the price, with the scroll in hand, so the refusal can only come from the
  // gold.
  Fund(999'999);
  game.Tap(In("pages/property/grant"));
  EXPECT_EQ(LastToast(), Localize("FOG_18"));
  EXPECT_EQ(std::tuple(sword.property, Held(EtcItems::속성부여스크롤), Gold()), std::tuple(0, 1, 999'999));
  EXPECT_TRUE(game.Visible(In("pages/property/notProperty")));
}

// A worn weapon takes another series' look onto the models; the look scroll is the only cost.
TEST_F(Enchanting, AppearanceChangesAWeaponOnly) {
  Item& sword = Wear(GivePiece({.itemCode = PieceCode(검, A), .appearance = 3}));
  Item& sub = GivePiece(보조무기, A);
  Item& necklace = GivePiece(목걸이, A);
  Stock(EtcItems::장비외형변경스크롤, 1);
  const std::int64_t gold = Gold();
  // The series of a look shows in the colour of the weapon's line.
  const auto weaponModel = [] {
    return CharacterSkinManager::instance().skinControllers.at(0)->rightWeapon.Slot("line");
  };
  // Copied before the change, so it can be compared with the model's colour afterwards.
  const engine::Color oldModel = weaponModel();

  OpenOn(&sword, "appearance");
  EXPECT_EQ(game.Text(In("pages/appearance/beAppearance/t_Appearance")), Localize("용왕"));
  // The sword wears look 3, so that draw is passed over and 1 is taken.
  game.app().random().Script(1, kLooks, {3, 1});
  game.Tap(In("pages/appearance/change"));
  EXPECT_EQ(LastToast(), Localize("Appearance_1"));
  EXPECT_EQ(sword.appearance, 1);
  EXPECT_EQ(std::tuple(Held(EtcItems::장비외형변경스크롤), Gold()), std::tuple(0, gold));
  // Look 1 takes its row from the item's code less its grade code, so the look changes while the
  // piece keeps its own code and grade.
  EXPECT_EQ(&sword.LookRow(), &ItemDB::instance().items_info.at(sword.itemCode - sword.item_Info->gradeCode));
  EXPECT_NE(weaponModel(), oldModel);
  EXPECT_EQ(Saved("EquipItemData"), WriteItemRecord(sword));

  // The only scroll was just spent, so the same piece is now refused for lack of one.
  game.Tap(In("pages/appearance/change"));
  EXPECT_EQ(LastToast(), Localize("Appearance_2"));
  // With a scroll in stock again, the refusals below come from the kind of the piece. The
  // sub-weapon is refused too, although it is listed among the weapons.
  Stock(EtcItems::장비외형변경스크롤, 1);
  game.Tap(TileOf(sub));
  EXPECT_TRUE(game.Visible(In("pages/appearance/cantAppearance")));
  EXPECT_FALSE(game.Visible(In("pages/appearance/notAppearance")));
  game.Tap(In("pages/appearance/change"));
  EXPECT_EQ(LastToast(), Localize("Appearance_4"));
  game.Tap("bag/list/tabs/2");
  game.Tap(TileOf(necklace));
  game.Tap(In("pages/appearance/change"));
  EXPECT_EQ(LastToast(), Localize("Appearance_4"));
  EXPECT_EQ(std::tuple(sub.appearance, necklace.appearance, Held(EtcItems::장비외형변경스크롤)),
            std::tuple(0, 0, 1));

  // With no piece, the marker of a piece that cannot change is gone.
  smith().item = nullptr;
  // The piece is taken away by writing the field directly, without a tap, so the page is refreshed
  // by hand.
  AppearanceManager::instance().Refresh();
  EXPECT_FALSE(game.Visible(In("pages/appearance/cantAppearance")));
  EXPECT_TRUE(game.Visible(In("pages/appearance/notAppearance")));
  game.Tap(In("pages/appearance/change"));
  EXPECT_EQ(LastToast(), Localize("Appearance_0"));
}

}  // namespace
}  // namespace game
