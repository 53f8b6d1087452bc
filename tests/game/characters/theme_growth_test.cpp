/*
 * Turns inventory pieces and gold into theme levels through the growth window and checks the saved
 * level and experience afterwards. Offer stands in for picking a piece: it puts one in the
 * inventory, marks it and raises the pending sums, which levelUp then spends. A pending piece can
 * also be released, by Select, by a change of theme or by closing the window.
 */
#include "game/characters/theme_growth/fog_batching_setting.h"
#include "game/characters/theme_growth/fog_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/item_exp_db.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/world/map_db.h"
#include "support/growth_test.h"

namespace game {
namespace {

// Nothing in the game opens this window or hands it a piece, so the tests do both.
class ThemeGrowth : public support::GrowthTest {
 protected:
  void SetUp() override {
    GrowthTest::SetUp();
    game.Get("themeGrowth").Show();
    Growth().fog_on = true;
    Growth().ThemeSelect(0);
  }

  static FOGManager& Growth() { return FOGManager::instance(); }

  // A common piece, which costs 1,000 gold.
  static Item& Offer() {
    // The list and the two sums are separate state, so a new piece has to go into both before
    // Refresh.
    Item& piece = *InventoryManager::instance().ItemAdd_Code(ItemDB::instance().katanas[0]->code, 1, true);
    piece.material_in = piece.selectFrame = true;
    Growth().material_Items.push_back(piece);
    Growth().expCounts += ItemExpDB::instance().GetMaterialExp(piece);
    Growth().goldCount += 1000;
    Growth().Refresh();
    return piece;
  }
};

TEST_F(ThemeGrowth, MaterialsAndGoldBecomeLevelsThatCountInTheTotals) {
  game.Tap("themeGrowth/levelUp");
  ExpectToast("FOG_17");
  // One piece is made worth exactly the experience of row 30, so the preview reads 1 + 29 once the
  // second piece has been taken back.
  ItemExpDB::instance().item_Exp_info[0].value = FOGManager::Theme(0).fog_info[30].condition_Exp;
  // A handle rather than a reference, because levelling up destroys the piece and the test asks
  // afterwards whether it is gone.
  const engine::Handle<Item> used = Offer();
  Item& kept = Offer();
  kept.Select();
  EXPECT_FALSE(kept.material_in);
  EXPECT_EQ(game.Text("themeGrowth/theme/t_Level"), "Lv 1<color=#00E00A>(+29)</color>");

  // Brings the purse to exactly 999, one short of the price of a piece.
  Give(Goods::Gold, 999 - Held(Goods::Gold));
  game.Tap("themeGrowth/levelUp");
  ExpectToast("FOG_18");
  Give(Goods::Gold, 1);
  game.Tap("themeGrowth/levelUp");
  EXPECT_FALSE(used);
  EXPECT_EQ(Held(Goods::Gold), 0);
  EXPECT_EQ(AchivementDB::instance().Achivements[Code(AchivementCategorie::신의힘)].value, 1);

  Relaunch();
  EXPECT_EQ(InventoryManager::instance().items.size(), 1);
  EXPECT_EQ(Total(Item_Ability_Type::공격력), 100 + FOGManager::Theme(0).fog_info[30].abilityValue);
}

TEST_F(ThemeGrowth, TheExtraThemeOpensLateAndStopsAtItsLastRow) {
  const mapTheme& extra = FOG_DB::instance().newTheme;
  game.Tap("themeGrowth/menu/themes/10");
  EXPECT_EQ(LastToast(), Localize("FOG_21", extra.conditionLevel));
  Levels().level = extra.conditionLevel;
  Item& released = Offer();
  game.Tap("themeGrowth/menu/themes/10");
  EXPECT_FALSE(released.material_in);

  // Five more than the last row asks for; the surplus must be cut, so that the saved experience
  // equals that row at level 200.
  ItemExpDB::instance().item_Exp_info[0].value = extra.fog_info.back().condition_Exp + 5;
  Offer();
  EXPECT_EQ(game.Get<ui::Image>("themeGrowth/theme/expBar").fill, 1);
  Give(Goods::Gold, 1000);
  game.Tap("themeGrowth/levelUp");
  EXPECT_EQ(storage::Load(Data().characterSubSaveFile, "FOG_10_Level", 0), 200);
  EXPECT_EQ(storage::Load<std::int64_t>(Data().characterSubSaveFile, "FOG_10_Exp"),
            extra.fog_info.back().condition_Exp);

  // At the top level a batch leaves the pending pieces as they are.
  Offer();
  game.Tap("themeGrowth/autoBatch");
  EXPECT_EQ(Growth().goldCount, 1000);
  game.Tap("themeGrowth/close");
  game.Wait(0.3);
  EXPECT_FALSE(Growth().fog_on || game.Visible("themeGrowth"));
  // Three pieces were offered: one was released by the change of theme, one was spent, and closing
  // the window released the last. Two remain, with no pending gold.
  EXPECT_EQ(std::pair(Growth().goldCount, InventoryManager::instance().items.size()), std::pair(0, 2UL));
}

TEST_F(ThemeGrowth, ALevelBeyondTheRowsOfACutSheetIsNeitherRaisedNorLowered) {
  mapTheme& theme = FOGManager::Theme(0);
  // Copied before the resize, which takes row 160 away.
  const std::int64_t exp = theme.fog_info[160].condition_Exp;
  theme.level = 160;
  theme.exp = exp;
  theme.fog_info.resize(150);
  Growth().ThemeSelect(0);
  EXPECT_EQ(game.Text("themeGrowth/theme/t_Level"), "Lv 160");

  Offer();
  Give(Goods::Gold, 1000);
  // Level 160 now lies past the 150 rows that are left. Clamping it would cost the player levels
  // already paid for, so level and experience must be saved as they were.
  game.Tap("themeGrowth/levelUp");
  EXPECT_EQ(storage::Load(Data().characterSubSaveFile, "FOG_0_Level", 0), 160);
  EXPECT_EQ(storage::Load<std::int64_t>(Data().characterSubSaveFile, "FOG_0_Exp"), exp);
}

TEST_F(ThemeGrowth, TheSavedBoxesDecideWhichPiecesABatchMayTake) {
  game.Tap("themeGrowth/batchSetting");
  game.Tap("themeGrowthBatch/checkBoxes/10");
  game.Tap("themeGrowthBatch/save");
  // Box 10 was changed and saved; box 11 is changed and then left with Back, so that change must
  // not reach the setting.
  game.Tap("themeGrowth/batchSetting");
  game.Tap("themeGrowthBatch/checkBoxes/11");
  game.Back();
  game.Tap("themeGrowth/batchSetting");
  game.Tap("themeGrowthBatch/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("themeGrowthBatch"));

  game.Tap("themeGrowth/batchSetting");
  const FOGBatchingSetting& saved = Growth().batchSetting();
  const auto admits = [&saved](ItemGrade grade, ItemRecord record) {
    Item piece(std::move(record));
    piece.item_Info = ItemDB::instance().g_Katanas[Code(grade)].items.at(0);
    return saved.Admits(piece);
  };
  // The C pieces differ from a plain record in one field at a time, so a refusal points to that
  // field. The S piece has a plain record and is refused for its grade.
  EXPECT_TRUE(admits(ItemGrade::C, {.reinforce = 1}));
  EXPECT_FALSE(admits(ItemGrade::C, {.magicGrant = 1}));
  EXPECT_FALSE(admits(ItemGrade::C, {.isLock = true}));
  EXPECT_FALSE(admits(ItemGrade::C, {.equip_status = true}));
  EXPECT_FALSE(admits(ItemGrade::S, {}));
  // Its grade's number is that of the weapon box, which is checked.
  EXPECT_FALSE(admits(ItemGrade::SSR, {}));
}

}  // namespace
}  // namespace game
