#include <fmt/format.h>

#include "game/equipment_growth/crafting/making_manager.h"
#include "game/equipment_growth/crafting/material_exchange_manager.h"
#include "game/inventory/etc_item_slot.h"
#include "game/inventory/goods_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/widgets/back_stack.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/rune_db.h"
#include "platform/engine/camera.h"
#include "support/misc_item_test.h"

namespace game {
namespace {

using enum EtcItems;

class Crafting : public support::MiscItemTest {
 protected:
  static MakingManager& crafting() { return MakingManager::instance(); }
  static GoodsManager& wallet() { return GoodsManager::instance(); }
  static std::int64_t Gold() { return wallet().GetGoods(Goods::Gold); }
  static void GiveGold(std::int64_t gold) { wallet().Goods_Increase(Goods::Gold, gold, true); }

  static int IndexIn(const ui::Widget& row) { return static_cast<ui::ListBase*>(row.parent())->IndexOf(row); }
  // Taps the main tab, the sub-tab and the entry of a craftable row.
  void Choose(const Craftable& row) {
    if (!crafting().IsOpen()) OpenFromMenu("crafting");
    const MakingItem& entry = *row.making_Link;
    const int list = IndexIn(*entry.parent());
    game.Tap(fmt::format("crafting/tabs/{}", entry.mainCategory));
    game.Tap(fmt::format("crafting/pages/{}/subTabs/{}", entry.mainCategory, list));
    game.Tap(fmt::format("crafting/pages/{}/lists/{}/{}", entry.mainCategory, list, IndexIn(entry)));
  }
  std::string Shown(std::string_view text) { return game.Text(fmt::format("crafting/details/{}", text)); }
};

// ---- The crafting window

TEST_F(Crafting, WithNothingInStockTheCountStaysAtOneAndCraftingRefuses) {
  Choose(Row(하급재료제작스크롤));
  EXPECT_EQ(crafting().maxValue, 0);
  EXPECT_EQ(crafting().valueSlider.maximum(), 1);
  game.Tap("crafting/details/plusTen");
  EXPECT_EQ(Shown("t_MakingCount"), "1");
  game.Tap("crafting/details/craft");
  ExpectToast("Making_4");
  EXPECT_EQ(Held(하급재료제작스크롤), 0);
  // Nor can it be planned: the auto-craft popup does not open, and the panel stays.
  const int stacked = BackStack::Count();
  game.Tap("crafting/details/autoCraft");
  ExpectToast("Additional_381");
  EXPECT_FALSE(crafting().IsAutoMakingOpen());
  EXPECT_TRUE(game.Visible("crafting/details"));
  EXPECT_EQ(BackStack::Count(), stacked);
}

// The icon of what is crafted opens its details, as a misc item, a rune or a piece; a material's tile opens
// those of the material.
TEST_F(Crafting, TheIconAndEachMaterialOpenTheirDetails) {
  const std::vector<Rune_info>& runes = RuneDB::instance().runes_info;
  const auto rune = std::ranges::find(runes, Rune_Grade::일반, &Rune_info::grade);
  const std::vector<Item_info>& pieces = ItemDB::instance().items_info;
  const auto piece = std::ranges::find_if(pieces, [](const Item_info& row) { return bool(row.making_Link); });
  ASSERT_NE(rune, runes.end());
  ASSERT_NE(piece, pieces.end());
  const std::pair<const Craftable*, std::string> cases[] = {
      {&Row(하급재료제작스크롤), "miscOverlay"}, {&*rune, "miscOverlay"}, {&*piece, "itemOverlay"}};
  for (const auto& [row, overlay] : cases) {
    SCOPED_TRACE(row->name);
    Choose(*row);
    game.Tap("crafting/details/icon");
    ASSERT_TRUE(game.Visible(overlay));
    EXPECT_THAT(game.Text(overlay + "/card/t_ItemName"), testing::HasSubstr(row->name));
    game.Back();
    game.Wait(0.5);
    EXPECT_FALSE(game.Visible(overlay));
  }
  Choose(Row(하급재료제작스크롤));
  const std::string tile = "crafting/details/materials/0/slot";
  const int material = game.Get<EtcItemSlot>(tile).item_code;
  EXPECT_EQ(material, Row(하급재료제작스크롤).making_Recipe.at(0).itemType);
  game.Tap(tile);
  ASSERT_TRUE(game.Visible("miscOverlay"));
  EXPECT_EQ(game.Text("miscOverlay/card/t_ItemName"), EtcItemDB::instance().etcItems_info.at(material).name);
}

TEST_F(Crafting, TheSelectionCapsTheMaximumAndTheMaximumButtonDoesNot) {
  Give(찢어진양피지, 1'500'000);
  Give(나뭇잎, 1'500'000);
  Choose(Row(하급재료제작스크롤));
  EXPECT_EQ(crafting().maxValue, 999'999);
  game.Tap("crafting/details/max");
  EXPECT_EQ(crafting().maxValue, 1'500'000);
  EXPECT_EQ(crafting().making_Count, 999'999);
  EXPECT_EQ(Shown("t_MakingCount"), "999,999");
  // Another recipe starts again at one.
  Choose(Row(큐브설계도));
  EXPECT_EQ(std::pair(crafting().making_Count, crafting().valueSlider.value()), std::pair(1, 1.0f));
}

TEST_F(Crafting, TheCountControlsStayBetweenOneAndWhatTheStockAllows) {
  Give(찢어진양피지, 25);
  Give(나뭇잎, 25);
  Choose(Row(하급재료제작스크롤));
  ASSERT_EQ(crafting().maxValue, 25);
  struct Step {
    const char* control;
    float slideTo;
    int count;
  };
  for (const Step& step :
       {Step{"plusTen", 0, 11}, Step{"plusTen", 0, 21}, Step{"plusTen", 0, 25}, Step{"plusOne", 0, 25},
        Step{"minusOne", 0, 24}, Step{"minusTen", 0, 14}, Step{"minusTen", 0, 4}, Step{"minusTen", 0, 1},
        Step{"minusOne", 0, 1}, Step{"max", 0, 25}, Step{"slider", 7, 7}, Step{"slider", 40, 25},
        Step{"slider", 0, 1}}) {
    if (std::string_view(step.control) == "slider") {
      game.Slide("crafting/details/slider", step.slideTo);
    } else {
      game.Tap(fmt::format("crafting/details/{}", step.control));
    }
    EXPECT_EQ(crafting().making_Count, step.count) << step.control << " " << step.slideTo;
    EXPECT_EQ(Shown("t_MakingCount"), std::to_string(step.count)) << step.control;
    EXPECT_EQ(Shown("t_Gold_Cost"), GameSystem::Comma_Set(step.count * Row(하급재료제작스크롤).making_Cost))
        << step.control;
  }
  // The window's own close button and the back key both close it.
  game.Tap("crafting/close");
  EXPECT_FALSE(crafting().IsOpen());
  Choose(Row(하급재료제작스크롤));
  game.Back();
  EXPECT_FALSE(crafting().IsOpen());
}

TEST_F(Crafting, CraftingTakesTheMaterialsBeforeTheGoldAndGrantsTheStandardAmount) {
  ErcItem_info& scroll = Row(하급재료제작스크롤);
  scroll.standardAmount = 5;
  Give(찢어진양피지, 3);
  Give(나뭇잎, 4);
  Choose(scroll);
  EXPECT_TRUE(scroll.making_Link->alert.active());
  game.Tap("crafting/details/plusOne");
  game.Tap("crafting/details/plusOne");
  game.Tap("crafting/details/plusOne");
  EXPECT_EQ(Shown("t_MakingCount"), "3");
  EXPECT_EQ(Shown("t_RealMakingCount"), "15");
  EXPECT_EQ(Shown("materials/0/t_ItemCount"), "3 / 3");

  game.Tap("crafting/details/craft");
  ExpectToast("FOG_18");
  EXPECT_EQ(Held(찢어진양피지), 3);

  GiveGold(3 * scroll.making_Cost + 7);
  game.Tap("crafting/details/craft");
  ExpectToast("Making_5");
  EXPECT_EQ(std::tuple(Held(하급재료제작스크롤), Held(찢어진양피지), Held(나뭇잎), Gold()),
            std::tuple(15, 0, 1, 7));
  // The count is back at one, and the last possible craft put the dot out.
  EXPECT_EQ(crafting().making_Count, 1);
  EXPECT_EQ(crafting().valueSlider.value(), 1);
  EXPECT_FALSE(scroll.making_Link->alert.active());
  const auto logged = Logged("기타 아이템 제작");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].values["수량"].AsInt(), 3);
}

TEST_F(Crafting, RunesAboveTheLowestGradeAreMadeOfRunes) {
  std::vector<Rune_info>& runes = RuneDB::instance().runes_info;
  const auto higher = std::ranges::find(runes, Rune_Grade::고급, &Rune_info::grade);
  const auto lowest = std::ranges::find(runes, Rune_Grade::일반, &Rune_info::grade);
  ASSERT_NE(higher, runes.end());
  GiveGold(1'000'000);
  for (const Making_Material& material : higher->making_Recipe)
    bag().Rune_Incerease(material.itemType, material.itemCount, true);
  for (const Making_Material& material : lowest->making_Recipe)
    Give(EtcItems{material.itemType}, material.itemCount);

  // A link opens the page of the rune's own grade.
  OpenFromMenu("crafting");
  crafting().SelectRecipe(*higher);
  EXPECT_EQ(crafting().currentSubCategory, Code(higher->grade));
  EXPECT_TRUE(game.Visible(fmt::format("crafting/pages/3/lists/{}", Code(higher->grade))));
  EXPECT_EQ(crafting().item->itemCode, higher->code);
  game.Tap("crafting/details/craft");
  EXPECT_EQ(bag().GetRuneCount(higher->code), 1);
  for (const Making_Material& material : higher->making_Recipe)
    EXPECT_EQ(bag().GetRuneCount(material.itemType), 0);
  Choose(*lowest);
  game.Tap("crafting/details/craft");
  EXPECT_EQ(bag().GetRuneCount(lowest->code), 1);
  for (const Making_Material& material : lowest->making_Recipe)
    EXPECT_EQ(Held(EtcItems{material.itemType}), 0);
  EXPECT_EQ(Logged("룬 제작").size(), 2u);
}

TEST_F(Crafting, TheViewerWalksDownTheRecipeAndDropsTheForwardHistory) {
  Choose(Row(큐브설계도));
  game.Tap("crafting/details/view");
  // Only the craftable materials are listed: the board and the middle scroll, not the parchment.
  EXPECT_EQ(crafting().viewContent.size(), 2);
  game.Tap("crafting/viewer/materials/0");
  EXPECT_EQ(crafting().item->itemCode, Code(질좋은체스판));
  // The view button works on the viewer's own entry, which the rebuild destroys.
  game.Tap("crafting/details/view");
  EXPECT_EQ(crafting().targetContent[0].itemCode, Code(질좋은체스판));
  game.Tap("crafting/viewer/materials/0");
  game.Tap("crafting/details/view");
  EXPECT_EQ(crafting().targetContent[0].itemCode, Code(하급재료제작스크롤));
  EXPECT_EQ(crafting().viewContent.size(), 0);

  game.Tap("crafting/viewer/previous");
  game.Tap("crafting/viewer/previous");
  EXPECT_EQ(crafting().targetContent[0].itemCode, Code(큐브설계도));
  game.Tap("crafting/viewer/next");
  EXPECT_EQ(crafting().targetContent[0].itemCode, Code(질좋은체스판));
  game.Tap("crafting/viewer/materials/0");
  game.Tap("crafting/details/view");
  game.Tap("crafting/viewer/previous");
  game.Tap("crafting/viewer/previous");
  game.Tap("crafting/viewer/materials/1");
  game.Tap("crafting/details/view");
  EXPECT_EQ(crafting().viewHistory.size(), 2u);
  game.Tap("crafting/viewer/next");
  EXPECT_EQ(crafting().targetContent[0].itemCode, Code(중급재료제작스크롤));

  game.Back();
  EXPECT_FALSE(crafting().IsViewOpen());
  EXPECT_EQ(crafting().item->itemCode, Code(큐브설계도));

  // A material's details link to its own recipe, and close the viewer on the way.
  game.Tap("crafting/details/view");
  game.Tap("crafting/details/materials/2");
  game.Tap("miscOverlay/card/buttons/craft");
  EXPECT_FALSE(crafting().IsViewOpen());
  EXPECT_EQ(crafting().item->itemCode, Code(중급재료제작스크롤));
  EXPECT_EQ(crafting().currentSubCategory, Code(Row(중급재료제작스크롤).grade));
  game.Wait(0.3);

  // The main tabs stay in reach of the viewer; another page closes it.
  game.Tap("crafting/details/view");
  game.Tap("crafting/tabs/1");
  EXPECT_FALSE(crafting().IsViewOpen());
  EXPECT_TRUE(game.Visible("crafting/pages/1"));
  EXPECT_EQ(crafting().item->mainCategory, 1);
  game.Back();
  game.Wait(0.3);
  EXPECT_EQ(BackStack::Count(), 0);
}

TEST_F(Crafting, TheHistoryTellsApartRowsOfTheSameName) {
  Row(중급재료제작스크롤).name = Row(질좋은체스판).name;
  Row(중급재료제작스크롤).making_Link->itemName = Row(질좋은체스판).name;
  Choose(Row(큐브설계도));
  game.Tap("crafting/details/view");
  game.Tap("crafting/viewer/materials/0");
  game.Tap("crafting/details/view");
  game.Tap("crafting/viewer/previous");
  game.Tap("crafting/viewer/materials/1");
  game.Tap("crafting/details/view");
  game.Tap("crafting/viewer/previous");
  game.Tap("crafting/viewer/next");
  EXPECT_EQ(crafting().targetContent[0].itemCode, Code(중급재료제작스크롤));
  EXPECT_EQ(crafting().item->itemCode, Code(중급재료제작스크롤));
}

TEST_F(Crafting, ClosingRestoresTheCamerasAndTheWindowBeneath) {
  GameSystem& hub = GameSystem::instance();
  OpenBag();
  Row(큐브설계도).slot->Select();
  game.Tap("miscDetails/card/buttons/craft");
  EXPECT_EQ(crafting().item->itemCode, Code(큐브설계도));
  EXPECT_FALSE(bag().IsOpen());
  game.Back();
  game.Wait(0.3);
  EXPECT_TRUE(hub.mainCamera.enabled());
  EXPECT_FALSE(hub.uiCamera.enabled());

  OpenBag();
  const bool uiCamera = hub.uiCamera.enabled(), mainCamera = hub.mainCamera.enabled();
  crafting().Open();
  EXPECT_FALSE(hub.inventoryCanvas.enabled);
  crafting().Close();
  game.Wait(0.3);
  EXPECT_TRUE(hub.inventoryCanvas.enabled);
  EXPECT_EQ(std::pair(hub.uiCamera.enabled(), hub.mainCamera.enabled()), std::pair(uiCamera, mainCamera));
}

// ---- The auto-craft planner

class AutoCraftPlan : public testing::Test {
 protected:
  // Code 0 is the target.
  ErcItem_info& Add(std::int64_t stock, std::vector<Making_Material> recipe = {}, int cost = 0,
                    int standard = 1) {
    ErcItem_info& row = rows.emplace_back();
    row.code = static_cast<int>(rows.size()) - 1;
    row.count = stock;
    row.making_Recipe = std::move(recipe);
    row.making_Cost = cost;
    row.standardAmount = standard;
    return row;
  }
  std::optional<AutoCraft> Plan(std::int64_t crafts) { return PlanAutoCraft(rows, rows.at(0), crafts); }

  std::vector<ErcItem_info> rows;
};

TEST_F(AutoCraftPlan, TakesTheStockAndExpandsOnlyWhatIsMissing) {
  Add(0, {{.itemType = 1, .itemCount = 2}}, 1000);
  Add(1, {{.itemType = 2, .itemCount = 3}}, 70, 2);  // A
  Add(10);                                           // R
  const std::optional<AutoCraft> two = Plan(2);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->plan, (CraftPlan{{1, 1}, {2, 9}}));
  // 3 missing A at two a craft: one craft's gold, rounded down.
  EXPECT_EQ(two->gold, 70);
  EXPECT_FALSE(Plan(4));
}

TEST_F(AutoCraftPlan, AnIntermediateTwoBranchesNeedIsTakenFromStockOnce) {
  Add(0, {{.itemType = 1, .itemCount = 1}, {.itemType = 2, .itemCount = 1}});
  Add(0, {{.itemType = 3, .itemCount = 2}}, 5);
  Add(0, {{.itemType = 3, .itemCount = 2}}, 5, 0);  // makes nothing, so costs nothing
  Add(3, {{.itemType = 4, .itemCount = 1}}, 11);
  Add(10);
  const std::optional<AutoCraft> plan = Plan(1);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->plan, (CraftPlan{{1, 0}, {3, 3}, {2, 0}, {4, 1}}));
  EXPECT_EQ(plan->gold, 5);
}

TEST_F(AutoCraftPlan, AMaterialSevenLevelsDownMustBeInStock) {
  // A chain of eight: each needs one of the next, and only the last is raw.
  Add(0, {{.itemType = 1, .itemCount = 1}});
  for (int code = 1; code < 8; ++code) Add(0, {{.itemType = code + 1, .itemCount = 1}});
  Add(5);
  EXPECT_FALSE(Plan(1));
  rows.at(7).count = 1;
  const std::optional<AutoCraft> plan = Plan(1);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->plan.back(), (std::pair<int, std::int64_t>{7, 1}));
}

// ---- The auto-craft popup

TEST_F(Crafting, TheAutoCraftAmountStaysAtOneOrMoreAndFallsBackWhenThePlanFails) {
  Give(찢어진양피지, 30);
  Give(나뭇잎, 30);
  GiveGold(100'000);
  Choose(Row(하급재료제작스크롤));
  game.Tap("crafting/details/autoCraft");
  ASSERT_TRUE(crafting().IsAutoMakingOpen());
  struct Step {
    const char* button;
    int amount;
  };
  // Thirty of each material cover thirty crafts: the fourth +10 asks for too many and falls back.
  for (const Step& step : {Step{"plusOne", 2}, Step{"plusTen", 12}, Step{"minusTen", 2}, Step{"minusTen", 1},
                           Step{"minusOne", 1}, Step{"plusTen", 11}, Step{"reset", 1}, Step{"plusTen", 11},
                           Step{"plusTen", 21}, Step{"plusOne", 22}, Step{"plusTen", 22}}) {
    game.Tap(fmt::format("autoCraft/{}", step.button));
    EXPECT_EQ(crafting().autoMakingAmount, step.amount) << step.button;
    EXPECT_EQ(game.Text("autoCraft/t_MakingCount"), std::to_string(step.amount)) << step.button;
  }
  ExpectToast("Additional_381");
  // The plan in force is still the one for 22.
  game.Tap("autoCraft/ok");
  EXPECT_EQ(Held(하급재료제작스크롤), 22 * Row(하급재료제작스크롤).standardAmount);
  EXPECT_EQ(Held(찢어진양피지), 8);
  EXPECT_EQ(Gold(), 100'000 - 22 * Row(하급재료제작스크롤).making_Cost);
  EXPECT_FALSE(crafting().IsAutoMakingOpen());
}

TEST_F(Crafting, AutoCraftingGrantsThePlannedTargetOnly) {
  Give(찢어진양피지, 30);
  Give(나뭇잎, 10);
  Give(단단한삼나무, 20);
  Give(황동나사, 20);
  Give(유리조각, 2);
  GiveGold(100'000);
  Choose(Row(큐브설계도));
  game.Tap("crafting/details/autoCraft");
  ASSERT_TRUE(crafting().IsAutoMakingOpen());
  // The intermediates of which nothing is held are planned with 0, and not listed.
  EXPECT_EQ(crafting().autoMakingViewContent.size(), 5);
  // Two blueprints arrive while the popup shows; a plan that fails still shows them.
  Give(큐브설계도, 2);
  game.Tap("autoCraft/plusTen");
  ExpectToast("Additional_381");
  EXPECT_EQ(game.Text("autoCraft/t_MakingCount"), "1");
  EXPECT_EQ(game.Text("autoCraft/t_Count"), "2");

  // Another entry chosen meanwhile changes nothing of what the plan buys, nor of what the popup plans next.
  const std::int64_t gold = crafting().requiredGold;
  crafting().Open_Details(*Row(하급재료제작스크롤).making_Link);
  game.Tap("autoCraft/minusOne");
  EXPECT_EQ(crafting().requiredGold, gold);
  game.Tap("autoCraft/ok");
  ExpectToast("Making_5");
  EXPECT_EQ(Held(큐브설계도), 3);
  EXPECT_EQ(Held(하급재료제작스크롤), 0);
  EXPECT_EQ(std::tuple(Held(질좋은체스판), Held(하급재료제작스크롤), Held(중급재료제작스크롤)),
            std::tuple(0, 0, 0));
  EXPECT_EQ(std::tuple(Held(찢어진양피지), Held(나뭇잎), Held(단단한삼나무), Held(황동나사), Held(유리조각)),
            std::tuple(30 - 14, 10 - 4, 20 - 6, 20 - 4, 0));
  EXPECT_EQ(Gold(), 100'000 - gold);
  EXPECT_FALSE(crafting().IsAutoMakingOpen());
  EXPECT_EQ(Logged("자동 제작").size(), 1u);
}

TEST_F(Crafting, AutoCraftingRefusesWhatTheStockOrTheWalletNoLongerCovers) {
  Give(찢어진양피지, 2);
  Give(나뭇잎, 2);
  Give(하급재료제작스크롤, 1);
  Give(유리조각, 2);
  Choose(Row(중급재료제작스크롤));
  game.Tap("crafting/details/autoCraft");
  ASSERT_TRUE(crafting().IsAutoMakingOpen());
  const std::int64_t gold = crafting().requiredGold;
  ASSERT_GT(gold, 0);
  const auto held = [this] {
    return std::tuple(Held(찢어진양피지), Held(나뭇잎), Held(하급재료제작스크롤), Held(유리조각),
                      Held(중급재료제작스크롤), Gold());
  };

  // Too little gold for the plan.
  wallet().Goods_Decrease(Goods::Gold, Gold(), true);
  GiveGold(gold - 1);
  auto before = held();
  game.Tap("autoCraft/ok");
  ExpectToast("FOG_18");
  EXPECT_EQ(held(), before);
  EXPECT_TRUE(crafting().IsAutoMakingOpen());

  // A planned material went after the plan was made; the materials are tested before the gold.
  bag().EtcItem_Decerease(유리조각, 1, true);
  before = held();
  game.Tap("autoCraft/ok");
  ExpectToast("Making_4");
  EXPECT_EQ(held(), before);
  EXPECT_EQ(Logged("자동 제작").size(), 0u);

  // A closed popup has no plan left to pay.
  game.Tap("autoCraft/cancel");
  crafting().AutoMakingOK();
  ExpectToast("잘못된 시도입니다");
  EXPECT_EQ(held(), before);
}

// ---- The material exchange

class Exchange : public Crafting {
 protected:
  static MaterialExchangeManager& exchange() { return MaterialExchangeManager::instance(); }
  void OpenPage() {
    OpenFromMenu("crafting");
    game.Tap("crafting/tabs/4");
  }
  // The entry of a material in the give or the get list.
  std::string EntryOf(const std::string& list, EtcItems item) {
    const ui::List<MaterialExchangeBase>& entries =
        list == "give" ? exchange().useMaterialContent : exchange().exchangeMaterialContent;
    for (const MaterialExchangeBase& entry : entries) {
      if (entry.id == Code(item))
        return fmt::format("crafting/exchange/{}/{}", list == "give" ? "give" : "getPanel/get",
                           IndexIn(entry));
    }
    return "none";
  }
};

TEST_F(Exchange, ThreeOfOneMaterialBuyOneOfAnotherOfItsGrade) {
  Give(최하급철, 8);
  // The low scroll wants a parchment and a leaf: only the leaf is missing.
  Give(찢어진양피지, 1);
  OpenPage();
  EXPECT_FALSE(Row(하급재료제작스크롤).making_Link->alert.active());
  game.Tap(EntryOf("give", 최하급철));
  EXPECT_FALSE(game.Visible(EntryOf("get", 최하급철)));
  EXPECT_FALSE(exchange().IsKeypadOpen());
  game.Tap(EntryOf("get", 나뭇잎));
  ASSERT_TRUE(exchange().IsKeypadOpen());
  game.Tap("craftExchangeKeypad/keypad/key/9");
  EXPECT_EQ(exchange().number(), 2);
  EXPECT_EQ(game.Text("craftExchangeKeypad/given/count"), Localize("Craft_Pieces", "6"));
  game.Tap("craftExchangeKeypad/exchange");
  game.Tap("confirm/ok");
  ExpectToast("재료 교환이 완료되었습니다");
  EXPECT_EQ(Held(최하급철), 2);
  EXPECT_EQ(Held(나뭇잎), 2);
  EXPECT_FALSE(exchange().currentMaterial);
  // The window stays open, and its recipes know of the new leaves.
  EXPECT_TRUE(Row(하급재료제작스크롤).making_Link->alert.active());
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("craftExchangeKeypad"));
  EXPECT_EQ(Logged("재료 교환").size(), 1u);

  // Two left: nothing to exchange.
  game.Tap(EntryOf("give", 최하급철));
  game.Tap(EntryOf("get", 나뭇잎));
  game.Tap("craftExchangeKeypad/keypad/key/5");
  EXPECT_EQ(exchange().number(), 0);
  game.Tap("craftExchangeKeypad/exchange");
  ExpectToast("0보다 큰 수를 입력하세요");
  EXPECT_EQ(Held(최하급철), 2);
  // Its close takes nothing either.
  game.Tap("craftExchangeKeypad/close");
  game.Wait(0.5);
  EXPECT_FALSE(exchange().IsKeypadOpen());
  EXPECT_EQ(Held(최하급철), 2);
}

TEST_F(Exchange, TheConfirmedExchangeTestsTheStockAndTheChoicesAgain) {
  Give(최하급철, 6);
  OpenPage();
  const auto ask = [&] {
    game.Tap(EntryOf("give", 최하급철));
    game.Tap(EntryOf("get", 나뭇잎));
    game.Tap("craftExchangeKeypad/keypad/key/17");
    game.Tap("craftExchangeKeypad/exchange");
  };
  // Some of the iron goes while the question is asked.
  ask();
  bag().EtcItem_Decerease(최하급철, 1, true);
  game.Tap("confirm/ok");
  ExpectToast("재료가 부족합니다");
  EXPECT_EQ(Held(최하급철), 5);
  EXPECT_EQ(Held(나뭇잎), 0);
  EXPECT_TRUE(exchange().currentMaterial);

  // The choices are gone by the answer.
  game.Back();
  game.Wait(0.3);
  ask();
  exchange().currentMaterial = {};
  game.Tap("confirm/ok");
  ExpectToast("재료 교환중 문제가 발생했습니다");
  EXPECT_FALSE(exchange().targetMaterial);
  EXPECT_EQ(Held(최하급철), 5);
  EXPECT_EQ(Held(나뭇잎), 0);
  EXPECT_EQ(Logged("재료 교환").size(), 0u);
}

TEST_F(Exchange, AnotherChoiceOrTheSameTabDropsWhatWasChosen) {
  Give(최하급철, 9);
  // A material whose row forbids exchange is offered in neither list.
  Row(황동나사).allowExchange = false;
  OpenPage();
  EXPECT_EQ(EntryOf("give", 황동나사), "none");
  EXPECT_EQ(EntryOf("get", 황동나사), "none");
  EXPECT_NE(EntryOf("give", 유리조각), "none");
  game.Tap(EntryOf("give", 최하급철));
  game.Tap(EntryOf("get", 나뭇잎));
  game.Back();
  EXPECT_FALSE(exchange().IsKeypadOpen());
  game.Tap(EntryOf("get", 유리조각));
  // The keypad covers the lists, so the page is asked directly.
  for (MaterialExchangeBase& entry : exchange().useMaterialContent) {
    if (entry.id == Code(나뭇잎)) exchange().MaterialSelect(entry);
  }
  game.Wait(0.3);
  EXPECT_FALSE(exchange().targetMaterial);
  EXPECT_FALSE(exchange().IsKeypadOpen());
  EXPECT_FALSE(game.Visible(EntryOf("get", 나뭇잎)));
  EXPECT_TRUE(game.Visible(EntryOf("get", 최하급철)));

  // The stock shown follows what changed on another page.
  game.Tap("crafting/tabs/0");
  Give(유리조각, 4);
  game.Tap("crafting/tabs/4");
  EXPECT_EQ(game.Text(EntryOf("give", 유리조각) + "/count"), "4");

  game.Tap("crafting/exchange/grades/1");
  ASSERT_FALSE(exchange().useMaterialContent.empty());
  for (const MaterialExchangeBase& entry : exchange().useMaterialContent)
    EXPECT_EQ(Row(EtcItems{entry.id}).grade, ItemGrade::B);
  game.Tap("crafting/exchange/grades/0");
  game.Tap(EntryOf("give", 최하급철));
  game.Tap("crafting/exchange/grades/0");
  EXPECT_FALSE(exchange().currentMaterial);
  EXPECT_FALSE(game.Visible("crafting/exchange/getPanel"));
  game.Wait(0.3);
  EXPECT_EQ(BackStack::Count(), 1);
}

TEST_F(Exchange, TheKeypadKeysKeepTheNumberWithinSixDigitsAndTheMaximum) {
  Give(최하급철, 3'000'000);
  Give(나뭇잎, 2);
  OpenPage();
  game.Tap(EntryOf("give", 최하급철));
  game.Tap(EntryOf("get", 나뭇잎));
  ASSERT_TRUE(exchange().IsKeypadOpen());
  struct Key {
    int code, number;
  };
  // The maximum is a million: a seventh digit is not taken, and neither is one after the maximum.
  for (const Key& key :
       {Key{1, 1},       Key{2, 12},     Key{3, 123},        Key{4, 1234},       Key{5, 12345},
        Key{6, 123456},  Key{7, 123456}, Key{16, 12345},     Key{14, 12445},     Key{13, 12495},
        Key{12, 12505},  Key{11, 12506}, Key{10, 12505},     Key{15, 0},         Key{10, 0},
        Key{16, 0},      Key{0, 0},      Key{17, 1'000'000}, Key{11, 1'000'000}, Key{9, 1'000'000},
        Key{16, 100'000}}) {
    game.Tap(fmt::format("craftExchangeKeypad/keypad/key/{}", key.code));
    EXPECT_EQ(exchange().number(), key.number) << key.code;
  }
  EXPECT_EQ(game.Text("craftExchangeKeypad/given/count"), Localize("Craft_Pieces", "300,000"));

  // With two in stock nothing can be given: a typed digit stays 0 and the exchange refuses.
  game.Back();
  EXPECT_FALSE(exchange().IsKeypadOpen());
  game.Tap(EntryOf("give", 나뭇잎));
  game.Tap(EntryOf("get", 최하급철));
  ASSERT_TRUE(exchange().IsKeypadOpen());
  game.Tap("craftExchangeKeypad/keypad/key/5");
  EXPECT_EQ(exchange().number(), 0);
  game.Tap("craftExchangeKeypad/exchange");
  ExpectToast("0보다 큰 수를 입력하세요");
  EXPECT_EQ(Held(나뭇잎), 2);
}

}  // namespace
}  // namespace game
