#include <functional>

#include "game/characters/level/level_system.h"
#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/equipment_growth/filters/filter_setting.h"
#include "game/equipment_growth/level_up/level_up_box_manager.h"
#include "game/equipment_growth/level_up/level_up_manager.h"
#include "game/equipment_growth/runes/rune_exchange_manager.h"
#include "game/equipment_growth/runes/rune_manager.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/item.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/shell/widgets/back_stack.h"
#include "support/smith_test.h"

namespace game {
namespace {

using driver::GivePiece;
using driver::TileOf;
using enum Detail_Type;
using enum ItemGrade;

constexpr int kUniversalBox = 110;

// The close controls of the growth windows that the back key usually stands in for: each shuts its own
// window, takes its own back-stack entry, and leaves the window beneath it open.
class GrowthCloses : public support::SmithTest {
 public:
  // The blacksmith on the level-up tab for a fresh sword.
  void LevelUpTab() {
    const Item& sword = GivePiece(검, C);
    OpenBag();
    game.Tap(TileOf(sword));
    game.Tap("itemDetails/actions/growth/levelUp");
  }
  void DecomPanel() {
    OpenBag();
    game.Tap("bag/buttons/decompose");
  }
};

struct FilterCase {
  const char* window;
  std::function<FilterSetting&()> filter;
  // Opens the window that holds the popup's button, and gives the button's path.
  std::function<std::string(GrowthCloses&)> beneath;
  // Only the decomposition batch stores a box as soon as it is toggled.
  bool storesToggles;
};

TEST_F(GrowthCloses, AFilterClosedUnsavedKeepsItsToggleOnlyWhereEachToggleIsStored) {
  const FilterCase cases[] = {
      {"levelUpBatchSetting", []() -> FilterSetting& { return LevelUpManager::instance().batchSetting; },
       [](GrowthCloses& test) {
         test.LevelUpTab();
         return std::string(kSmithWindow) + "pages/levelUp/batchSetting";
       },
       false},
      {"autoLevelUpSetting", []() -> FilterSetting& { return LevelUpManager::instance().autoLevelUpSetting; },
       [](GrowthCloses& test) {
         test.LevelUpTab();
         return std::string(kSmithWindow) + "pages/levelUp/autoSetting";
       },
       false},
      {"decomBatchSetting", []() -> FilterSetting& { return DecomManager::instance().batchSetting; },
       [](GrowthCloses& test) {
         test.DecomPanel();
         return std::string("bag/side/decom/batchSetting");
       },
       true},
      {"autoDecomSetting", []() -> FilterSetting& { return DecomManager::instance().autoDecomSetting; },
       [](GrowthCloses& test) {
         test.DecomPanel();
         return std::string("bag/side/decom/autoSetting");
       },
       false},
  };
  for (const FilterCase& each : cases) {
    SCOPED_TRACE(each.window);
    const std::string window = each.window;
    const std::string button = each.beneath(*this);
    FilterSetting& filter = each.filter();
    const bool stored = filter.Checked(0);
    const int stack = BackStack::Count();

    game.Tap(button);
    ASSERT_TRUE(game.Visible(window));
    EXPECT_EQ(BackStack::Count(), stack + 1);
    game.Tap(window + "/checkBoxes/0");
    // A toggle steers the filter at once, saved or not.
    EXPECT_EQ(filter.Checked(0), !stored);
    game.Tap(window + "/close");
    game.Wait(0.5);
    EXPECT_FALSE(game.Visible(window));
    EXPECT_EQ(BackStack::Count(), stack);

    game.Tap(button);
    EXPECT_EQ(filter.Checked(0), each.storesToggles ? !stored : stored);
    game.Tap(window + "/close");
    EXPECT_EQ(BackStack::Count(), stack);
    // Back to where the case began, for the next.
    for (int press = 0; press < 10 && BackStack::Count() > 0; ++press) game.Back();
    game.Wait(0.5);
  }
}

TEST_F(GrowthCloses, EachCloseControlShutsItsOwnWindowAndBackStackEntry) {
  Item& sword = GivePiece({.itemCode = driver::PieceCode(검, C),
                           .rune = {ItemRecord::kOpenCell, ItemRecord::kLockedCell, ItemRecord::kLockedCell,
                                    ItemRecord::kLockedCell}});
  // The rune tabs open from this level.
  LevelSystem::instance().level = 100;
  bag().Rune_Incerease(0, 3, true);
  bag().EtcItem_Incerease(static_cast<EtcItems>(kUniversalBox), 2, true);
  OpenBag();
  const int base = BackStack::Count();

  // The unlock pop-up of a rune cell, by both of its buttons.
  smith().BlackSmithOpen();
  game.Step();
  game.Tap(TileOf(sword));
  game.Tap(In("tabs/runes"));
  for (const char* button : {"runeSlotExtend/cancel", "runeSlotExtend/close"}) {
    SCOPED_TRACE(button);
    game.Tap(In("pages/runes/slots/1"));
    ASSERT_TRUE(RuneManager::instance().IsExtendOpen());
    game.Tap(button);
    EXPECT_FALSE(RuneManager::instance().IsExtendOpen());
    EXPECT_TRUE(smith().on);
    EXPECT_EQ(BackStack::Count(), base + 1);
  }
  EXPECT_EQ(sword.rune[1], ItemRecord::kLockedCell);

  // The exchange keypad: the choices stay, so choosing the target again opens it again.
  game.Tap(In("tabs/runeExchange"));
  game.Tap(In("pages/runeExchange/have/0"));
  game.Tap(In("pages/runeExchange/targetPanel/targets/2"));
  ASSERT_TRUE(RuneExchangeManager::instance().IsKeypadOpen());
  game.Tap("runeExchangeKeypad/close");
  EXPECT_FALSE(RuneExchangeManager::instance().IsKeypadOpen());
  EXPECT_TRUE(smith().on);
  EXPECT_EQ(BackStack::Count(), base + 1);
  EXPECT_EQ(bag().GetRuneCount(0), 3);
  game.Tap(In("close"));
  EXPECT_EQ(BackStack::Count(), base);
  game.Wait(0.5);

  // The decomposition panel lets its picks go.
  game.Tap("bag/buttons/decompose");
  game.Tap(TileOf(sword));
  ASSERT_TRUE(sword.decom_in);
  game.Tap("bag/side/decom/close");
  EXPECT_FALSE(DecomManager::instance().decom_on || sword.decom_in || game.Visible("bag/side/decom"));
  EXPECT_TRUE(game.Visible("bag/buttons"));
  EXPECT_EQ(BackStack::Count(), base);

  // The box panel gives its target back to the usual taps.
  EtcItemDetails::instance().Open_Detail(*bag().etc_Items.at(kUniversalBox));
  game.Tap("miscDetails/card/buttons/directUse");
  game.Step();
  game.Tap(TileOf(sword));
  ASSERT_TRUE(LevelUpBoxManager::instance().targetItem);
  game.Tap("bag/side/boxLevelUp/close");
  EXPECT_FALSE(LevelUpBoxManager::instance().levelUp_On || game.Visible("bag/side/boxLevelUp"));
  EXPECT_FALSE(sword.selectFrame);
  EXPECT_TRUE(game.Visible("bag/buttons"));
  EXPECT_EQ(BackStack::Count(), base);
  EXPECT_EQ(Held(static_cast<EtcItems>(kUniversalBox)), 2);
}

}  // namespace
}  // namespace game
