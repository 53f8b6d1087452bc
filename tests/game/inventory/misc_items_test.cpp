/*
 * Covers the items that are counted instead of held as single pieces: boxes, bags, elixirs,
 * potions, tickets and currencies, with the windows that show, use, sell or reveal them. A test
 * gives itself items, then calls a manager directly or taps widgets by path, and checks the
 * holding, the toast, the play log or what is visible. The windows share one back stack, so many
 * tests count its entries before and after to see that a window takes away its own entry and no
 * other. Closing and revealing take time, and the waits let them finish before the next check.
 * Random draws and the clock are set by the test where a result depends on them.
 */
#include <functional>
#include <optional>

#include "driver/pieces.h"
#include "driver/story.h"
#include "game/characters/buffs/buff_coupon_manager.h"
#include "game/inventory/chances.h"
#include "game/inventory/count_keypad.h"
#include "game/inventory/item_details.h"
#include "game/inventory/misc/box_contents.h"
#include "game/inventory/misc/choice_box_manager.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/inventory/misc/etc_item_manager.h"
#include "game/inventory/potions/potion_manager.h"
#include "game/inventory/summon/item_spawn_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/rune_db.h"
#include "support/misc_item_test.h"
#include "support/window_order.h"

namespace game {
namespace {

using enum EtcItems;

class MiscItems : public support::MiscItemTest {
 protected:
  // Goes past the card and its keypad, so a test can ask for a count that the windows would not
  // let a player enter.
  static void Use(EtcItems item, int count) { EtcItemManager::instance().Use(*Row(item).slot, count); }
  // Each tile stands for one entry of the list, so the argument is also the number of tiles
  // expected in the end.
  static void RevealLeaves(int tiles) {
    BoxItemManager::instance().AddEtcItemView(EtcBoxType::우편,
                                              std::vector<Materials>(tiles, {Code(나뭇잎), 1}));
  }
  static int TilesShown() {
    // The container also has tiles that are not in use, so only the active ones count.
    return static_cast<int>(std::ranges::count_if(reveal().box_Items.children(), &ui::Widget::active));
  }
};

TEST_F(MiscItems, TheKeypadEditsWithinItsMaximum) {
  struct Case {
    std::vector<int> keys;
    bool clamps;
    int number;
  };
  // Every case starts from 1 with a maximum of 120. Typing appends a digit, so key 2 gives 12, and
  // 9 twice gives 199, which is cut to 120 when typing is clamped. Key 15 clears, 16 drops the
  // last digit (120 becomes 12) and 17 jumps to the maximum. Without clamping the number ends at
  // six digits: 2 to 6 make 123456, and 7, 8 and 9 are ignored.
  const Case cases[] = {
      {{2}, true, 12},          {{15, 7}, true, 7},       {{9, 9}, true, 120},
      {{10, 10}, true, 0},      {{17, 11}, true, 120},    {{12, 13}, true, 61},
      {{14, 14}, true, 120},    {{17, 16}, true, 12},     {{16}, true, 0},
      {{9, 9, 11}, false, 199}, {{9, 9, 12}, false, 120}, {{2, 3, 4, 5, 6, 7, 8, 9}, false, 123456},
  };
  CountKeypad keypad(Overlays(), "keypad");
  for (const Case& example : cases) {
    keypad.Reset(1, 120);
    keypad.clampsTyping = example.clamps;
    for (int key : example.keys) keypad.KeyPadButtons(key);
    EXPECT_EQ(keypad.number(), example.number) << testing::PrintToString(example.keys);
    // The slider cannot follow a number above the maximum, so it rests at 120 while the number may
    // read 199.
    EXPECT_EQ(game.Get<ui::Slider>("keypad/slider").value(), std::min(example.number, 120));
  }
}

TEST_F(MiscItems, ARefusedUseTakesNothing) {
  // A refusal has three signs: its toast, an unchanged holding and no reveal window.
  const auto refused = [&](EtcItems item, int count, std::string_view toast) {
    const std::int64_t held = Held(item);
    Use(item, count);
    ExpectToast(toast);
    EXPECT_EQ(Held(item), held);
    EXPECT_FALSE(reveal().active());
  };
  Give(고급무기상자, 1);
  Give(일반장비상자, 3001);
  // One coupon runs 604800 seconds. 3551 of them make 2147644800, more than a signed 32-bit number
  // holds (2147483647), while 3550 make 2147040000 and still fit.
  Give(경험치쿠폰7일, 3551);
  refused(고급무기상자, 2, "사용 할 아이템이 부족합니다");
  refused(고급무기상자, 1, "Item_195");
  // The boxes are held in full here, so it is the room in the bag that refuses them: 3001 pieces
  // against a limit of 3000.
  refused(일반장비상자, 3001, "인벤토리에 장비는 최대 3000개까지만 보유 가능합니다");
  refused(경험치쿠폰7일, 3551, "Misc_ElixirLimit");
  // What is already running counts towards the limit.
  Use(경험치쿠폰7일, 3550);
  EXPECT_EQ(BuffCouponManager::instance().ExpSeconds(), 3550 * 604800);
  refused(경험치쿠폰7일, 1, "Misc_ElixirLimit");
  // This stays in force for the rest of the test, so the refusal without a connection is checked
  // last.
  device::Current().host.internetReachable = [] { return false; };
  refused(일반장비상자, 1, "Item_194");
}

TEST_F(MiscItems, BatchesStopAtTheLimitOfTheirKind) {
  for (const auto& [item, limit] :
       {std::pair{고대무기상자, "1000"}, {골드상자, "10000"}, {드랍율쿠폰, "20000"}}) {
    Give(item, 20000);
    Press(item, "use");
    // Key 17 fills in the most that may be used at once. With 20000 held, the first two kinds stop
    // at their own limit and not at the holding.
    game.Tap("batchUse/keypad/key/17");
    EXPECT_EQ(game.Text("batchUse/keypad/t_Number"), limit);
    // Clears the number to 0, so that OK has nothing to use and answers with a toast. The window
    // stays open, and Back closes it before the next kind.
    game.Tap("batchUse/keypad/key/15");
    game.Tap("batchUse/ok");
    ExpectToast("Item_197");
    game.Back();
  }
}

TEST_F(MiscItems, BagsAndElixirsTakeEffectAndCountForTheQuest) {
  // The quest asks for 10, so using 3 leaves it open and its count can still be read.
  const Quest& quest = Accept(MainQuest(), {Quest_Type::아이템사용, Code(가방), 10});
  Give(가방, 3);
  UseAll(가방);
  EXPECT_EQ(bag().GetInventoryOnlyLimit(), 33);
  EXPECT_EQ(quest.questCount, 3);

  Give(드랍율쿠폰, 2);
  UseAll(드랍율쿠폰);
  // Two coupons add up to one hour, 1800 seconds each.
  EXPECT_EQ(BuffCouponManager::instance().DropSeconds(), 3600);
  EXPECT_EQ(Held(가방) + Held(드랍율쿠폰), 0);
  // Using both together is logged with the count 2 in the entry.
  EXPECT_EQ(Logged("드랍율 비약 사용").at(0).values["개수"], 2);
}

TEST_F(MiscItems, GoldBoxesGrowWithTheGuideQuest) {
  for (const auto& [step, gold] :
       {std::pair{0, 1000}, {1, 1050}, {10, 1562}, {20, 2250}, {37, 3705}, {40, 4000}, {100, 12250}}) {
    EXPECT_EQ(GoldPerBox(step), gold) << step;
  }
}

TEST_F(MiscItems, TheDrawBoxNeedsARollBelowTheThresholdAndTellsNoQuest) {
  // The quest collects the very item that the draw below gives, so a count that stays 0 shows that
  // the box does not report what it gave.
  const Quest& quest = Accept(MainQuest(), {Quest_Type::아이템수집, Code(제라스의방어구승급석), 10});
  const std::vector<int>& thresholds = bag().jerath_Probability;
  Give(제라스뽑기상자, 4);
  // One scripted roll for each of the four boxes. A roll equal to a threshold has already missed
  // it, so thresholds[2] - 1 and thresholds[2] must win different things.
  game.app().random().Script(0, 1000, {thresholds[2] - 1, thresholds[2], thresholds[1], 0});
  // Holds the second draw at 1, so that the stone won is the one the quest asks for.
  game.app().random().Fix(0, 3, 1);
  Use(제라스뽑기상자, 4);
  EXPECT_EQ(quest.questCount, 0);
  EXPECT_EQ(Logged("제라스 뽑기 상자 사용").at(0).values[Row(최고급재료상자).name], 2);
  // Coming back after a crash shows that the spent boxes and the winnings had been saved by then.
  CrashAndReturn();
  EXPECT_THAT((std::vector{Held(제라스뽑기상자), Held(최고급재료상자), Held(고급재료상자),
                           Held(제라스의방어구승급석)}),
              testing::ElementsAre(0, 2, 1, 1));
}

TEST_F(MiscItems, PublishedChancesAddUpToOne) {
  for (EtcItems box :
       {하급재료상자, 영웅장신구상자, 최고급알상자, 장비뽑기상자, 영웅알상자, 제라스뽑기상자}) {
    double sum = 0;
    for (const Chance& chance : BoxChances(Row(box))) sum += chance.share;
    // The shares are added as doubles, so the sum is compared with a small tolerance instead of
    // exactly.
    EXPECT_NEAR(sum, 1, 1e-9) << NameOf(box);
  }
}

TEST_F(MiscItems, DetailsPushOneCloseAndTheOverlayLeavesTheBagsItem) {
  EtcItemDetails& details = EtcItemDetails::instance();
  // The second item replaces the first on the same card, which must take the frame off the first
  // and push no second entry.
  for (EtcItems item : {나뭇잎, 부화기}) details.Open_Detail(*Row(item).slot);
  // These items are temporary copies of the rows and not slots of the bag, so the overlay does not
  // touch the card's selection. The two openings add one entry, which makes two with the card.
  for (EtcItems item : {골드, 다이아}) details.Overlay_Open_Detail(EtcItem(Row(item)));
  EXPECT_FALSE(Row(나뭇잎).slot->selectFrame);
  EXPECT_EQ(BackStack::Count(), 2);
  game.Back();

  // Back has closed the overlay alone. The card below still holds 부화기, whose link opens the egg
  // page.
  game.Tap("miscDetails/card/buttons/link");
  EXPECT_TRUE(game.Visible("pets/pages/eggs"));
  // The link closes the card on its way, so only the pet window is left on the stack.
  EXPECT_EQ(BackStack::Count(), 1);
}

TEST_F(MiscItems, LinksLeadToTheWindowsThatAreThereAndOnlyThose) {
  driver::ReachLevel(60);
  game.Wait(4);
  // Closes whatever is open, however many windows a link has left, and waits a second so that none
  // of them is still fading when the next row starts.
  const auto closeAll = [&] {
    while (BackStack::Count() > 0) game.Back();
    game.Wait(1);
  };
  closeAll();
  using Panel = InventoryManager::SlotType;
  struct Case {
    EtcItems item;
    const char* window;
    // The bag's panel that the blacksmith is opened beside, where the row names one.
    std::optional<Panel> panel;
  };
  // The paths name the page within the window, so a link that opens the right window on the wrong
  // page fails as well.
  const Case leading[] = {{보스초대장, "bossRaid"},
                          {보스소탕권, "bossRaid"},
                          {그림자전장열쇠, "illusion"},
                          {던전초대장, "weeklyDungeon"},
                          {비상의탑초대장, "skyTower"},
                          {소환수의서, "pets"},
                          {부화기, "pets/pages/eggs"},
                          {무기강화주문서, "bag/side/blacksmith/menu/pages/reinforce", Panel::무기},
                          {방어구강화주문서, "bag/side/blacksmith/menu/pages/reinforce", Panel::방어구},
                          {장신구강화주문서, "bag/side/blacksmith/menu/pages/reinforce", Panel::악세사리},
                          {안전강화주문서, "bag/side/blacksmith/menu/pages/reinforce", Panel::재료},
                          {무기승급석, "bag/side/blacksmith/menu/pages/promotion", Panel::무기},
                          {방어구승급석, "bag/side/blacksmith/menu/pages/promotion", Panel::방어구},
                          {장신구승급석, "bag/side/blacksmith/menu/pages/promotion", Panel::악세사리},
                          {제라스의마법서, "bag/side/blacksmith/menu/pages/magicGrant", Panel::무기},
                          {속성부여스크롤, "bag/side/blacksmith/menu/pages/property", Panel::재료},
                          {장비외형변경스크롤, "bag/side/blacksmith/menu/pages/appearance", Panel::무기},
                          {재설정주문서, "bag/side/blacksmith/menu/pages/potential", Panel::무기},
                          {제라스스톤, "bag/side/blacksmith/menu/pages/potential", Panel::무기},
                          {일반큐브조각, "exchange/pages/normal"},
                          {그린큐브조각, "exchange/pages/green"},
                          {블루큐브조각, "exchange/pages/blue"},
                          {퍼플큐브조각, "exchange/pages/purple"},
                          {레드큐브조각, "exchange/pages/red"},
                          {블랙큐브조각, "exchange/pages/black"},
                          {천상큐브조각, "exchange/pages/sky"},
                          {리미트리스큐브조각, "exchange/pages/limitless"},
                          {전쟁기여도, "exchange/pages/war"},
                          {떡국_OLD, "exchange/pages/event"}};
  for (const Case& link : leading) {
    // Puts the item's name into every failure inside the loop, as the checks below would not tell
    // which row they belong to.
    SCOPED_TRACE(NameOf(link.item));
    Give(link.item, 1);
    game.Tap("hud/top/bag/open");
    // A panel that no row leads to, so that a row that names its own is seen to choose it.
    bag().Categorization(Panel::재료);
    EtcItemDetails::instance().Open_Detail(*Row(link.item).slot);
    game.Tap("miscDetails/card/buttons/link");
    game.Wait(1);
    EXPECT_TRUE(game.Visible(link.window));
    // A window can be visible and still lie under another, so nothing may be left above it, the
    // bag and the card included.
    EXPECT_THAT(support::WindowsOver(game.Get(link.window)), testing::IsEmpty());
    if (link.panel) EXPECT_EQ(bag().current_Categori, *link.panel);
    closeAll();
  }
  // This year's soup is spent in the exchange, but its row offers no way there.
  for (EtcItems item : {떡국}) {
    Give(item, 1);
    EtcItemDetails::instance().Open_Detail(*Row(item).slot);
    EXPECT_TRUE(game.Visible("miscDetails")) << NameOf(item);
    EXPECT_FALSE(game.Visible("miscDetails/card/buttons/link")) << NameOf(item);
    closeAll();
  }
}

// The overlay over another window offers nothing that acts on the bag; a box's chances and the drop-rate note
// open from it as from the bag's card.
TEST_F(MiscItems, TheOverlayOffersTheChancesAndTheDropRateNoteButNothingOfTheBag) {
  const auto overlay = [](EtcItems item) {
    // The overlay gets a copy made from the row and not the slot in the bag.
    EtcItemDetails::instance().Overlay_Open_Detail(EtcItem(Row(item)));
  };
  for (const EtcItems item : {하급재료상자, 드랍율쿠폰}) {
    // Some are held, so an absent button cannot be put down to an empty holding.
    Give(item, 3);
    overlay(item);
    for (const std::string button : {"use", "sell", "link", "shortcut", "directUse"})
      EXPECT_FALSE(game.Visible("miscOverlay/card/buttons/" + button)) << NameOf(item) << " " << button;
  }
  overlay(하급재료상자);
  game.Tap("miscOverlay/card/buttons/chances");
  EXPECT_TRUE(game.Visible("chances"));
  game.Tap("chances/close");
  game.Wait(0.5);
  overlay(드랍율쿠폰);
  game.Tap("miscOverlay/card/buttons/dropInfo");
  EXPECT_EQ(game.Text("alert/t_Content"), Localize("Misc_DropInfoText"));
  game.Tap("alert/ok");
  game.Wait(0.5);
  // The bag's own card gives the same note.
  game.Tap("miscOverlay/close");
  // The overlay has to be gone before the same note is opened from the bag's own card.
  game.Wait(0.5);
  OpenBag();
  Row(드랍율쿠폰).slot->Select();
  game.Tap("miscDetails/card/buttons/dropInfo");
  EXPECT_TRUE(game.Visible("alert"));
  EXPECT_EQ(game.Text("alert/t_Content"), Localize("Misc_DropInfoText"));
}

TEST_F(MiscItems, TheCardOffersWhatSuitsTheItemAndEachPopupClosesByItsButton) {
  // Selling is refused at the start of the story, and the sale window is one of the pop-ups tested
  // below.
  driver::JumpToQuest(game, 8);
  constexpr const char* kButtons[] = {"use", "directUse", "shortcut", "chances", "dropInfo"};
  struct Case {
    EtcItems item;
    std::vector<std::string> shown;
  };
  // For each item, the buttons among kButtons that must show; the others must not. The leaf has
  // none of the five.
  const Case cases[] = {{하급체력포션, {"shortcut"}},
                        {희귀레벨업상자, {"use", "directUse"}},
                        {하급재료상자, {"use", "chances"}},
                        {장비뽑기상자, {"use", "chances"}},
                        {드랍율쿠폰, {"use", "dropInfo"}},
                        {경험치쿠폰, {"use"}},
                        {나뭇잎, {}}};
  for (const Case& example : cases) {
    Give(example.item, 3);
    // The bag stays open from the first item on, so the later ones are shown on a card that has
    // just shown another kind.
    if (!bag().IsOpen()) OpenBag();
    Row(example.item).slot->Select();
    for (const std::string button : kButtons) {
      // Compares visibility with membership in the list, so a button too many fails like a missing
      // one.
      EXPECT_EQ(game.Visible("miscDetails/card/buttons/" + button),
                std::ranges::find(example.shown, button) != example.shown.end())
          << NameOf(example.item) << " " << button;
    }
  }
  const ErcItem_info& leaf = Row(나뭇잎);
  // The leaf's grade is turned into an equipment grade by its number, and the card must show that
  // grade's name.
  EXPECT_EQ(game.Text("miscDetails/card/t_ItemGrade"),
            Localize(NameOf(ItemGrade{Code(leaf.grade)})) + "등급 " + Localize(NameOf(leaf.type)));

  // Every pop-up of the card goes as it came, by its own close button.
  const struct {
    EtcItems item;
    const char* opener;
    const char* popup;
  } popups[] = {
      {하급재료상자, "chances", "chances"}, {하급재료상자, "use", "batchUse"}, {나뭇잎, "sell", "sale"}};
  for (const auto& [item, opener, popup] : popups) {
    Press(item, opener);
    // Counted with the pop-up open, so closing must take away exactly one entry and leave the card
    // standing.
    const int entries = BackStack::Count();
    ASSERT_TRUE(game.Visible(popup)) << popup;
    game.Tap(std::string(popup) + "/close");
    game.Wait(0.5);
    EXPECT_FALSE(game.Visible(popup)) << popup;
    EXPECT_EQ(BackStack::Count(), entries - 1) << popup;
    EXPECT_TRUE(game.Visible("miscDetails")) << popup;
  }
  game.Tap("miscDetails/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("miscDetails"));
  EXPECT_FALSE(leaf.slot->selectFrame);

  // A rune's card names the equipment grade of its number.
  Rune_info& rune = RuneDB::instance().runes_info.back();
  // The check on the name below relies on the last rune being of this grade, so the test stops
  // here if the table differs.
  ASSERT_EQ(rune.grade, Rune_Grade::신화);
  EtcItemDetails::instance().Open_Rune_Detail(rune);
  EXPECT_EQ(game.Text("miscOverlay/card/t_ItemGrade"), Localize("SS"));
  game.Tap("miscOverlay/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("miscOverlay"));
  // The overlay and the card are closed, and the entry that is left is the bag's.
  EXPECT_EQ(BackStack::Count(), 1);
}

TEST_F(MiscItems, ASaleIsRefusedEarlyInTheStoryAndAboveTheHolding) {
  Give(나뭇잎, 5);
  Press(나뭇잎, "sell");
  ExpectToast("Item_190");
  driver::JumpToQuest(game, 8);
  Press(나뭇잎, "sell");
  // Asks for more than the five held. The keypad lets the number through, and it is OK that
  // refuses the sale.
  game.Tap("sale/keypad/key/6");
  game.Tap("sale/ok");
  EXPECT_EQ(LastToast(), Localize("Item_192", Row(나뭇잎).name));
  EXPECT_EQ(Held(나뭇잎), 5);
}

TEST_F(MiscItems, AChoiceBoxSpendsNothingWithoutBoxesOrAMaterial) {
  Give(하급재료선택상자, 3);
  Press(하급재료선택상자, "use");
  // Counted with the choice window open; closing it at the end must leave one entry fewer.
  const int entries = BackStack::Count();
  game.Tap("choiceBox/materials/1");
  // A second tap on the same material takes the choice back, and the amount goes away with it.
  game.Tap("choiceBox/materials/1");
  EXPECT_FALSE(game.Visible("choiceBox/amount"));

  game.Tap("choiceBox/materials/0");
  game.Tap("choiceBox/amount/keypad/key/17");
  // Takes one of the three boxes while the window still asks for three, so the holding has to be
  // checked again when the choice is confirmed.
  bag().EtcItem_Decerease(하급재료선택상자, 1, true);
  game.Tap("choiceBox/amount/ok");
  game.Tap("confirm/ok");
  ExpectToast("Additional_372");

  game.Tap("choiceBox/amount/keypad/key/10");
  game.Tap("choiceBox/close");
  EXPECT_EQ(BackStack::Count(), entries - 1);
  Give(골드, 10);
  // Called directly after the window was closed, when no material is chosen any more. It must
  // neither spend a box nor change the gold.
  ChoiceBoxManager::instance()._Choice();
  EXPECT_EQ(Held(하급재료선택상자), 2);
  EXPECT_EQ(Held(골드), 10);
}

TEST_F(MiscItems, TheRevealShowsItsTilesInGroupsAtItsPace) {
  // One tile more than a group of ten, so the last one has to wait for the second group.
  RevealLeaves(11);
  game.Wait(0.3);
  EXPECT_EQ(TilesShown(), 10);
  // The tenth tile is already active but still fully transparent, as the tiles of a group fade in
  // one after another.
  EXPECT_EQ(reveal().box_Items[9].item_Image.alpha, 0);
  game.Wait(2.2);
  // After 2.5 seconds in all the eleventh tile is there but the reveal is still running. It ends
  // within the next 0.15 seconds, and only then does the closing text show.
  EXPECT_EQ(TilesShown(), 11);
  EXPECT_TRUE(reveal().animationing);
  game.Wait(0.15);
  EXPECT_EQ(game.Text("reveal/t_Descript"), Localize("ItemBox_6"));
  // Index 10 is the eleventh tile, the one from the second group.
  game.Tap("reveal/items/10");
  EXPECT_EQ(EtcItemDetails::instance().Overlay_ItemCode, Code(나뭇잎));
}

TEST_F(MiscItems, ATileShowsItsCountAndATapOpensTheDetailsOfWhatItHolds) {
  BoxItemManager& box = BoxItemManager::instance();
  Item& piece = driver::GivePiece(Detail_Type::검, ItemGrade::C);
  // Each case fills the first tile in another way, with the count it must show and the window that
  // a tap must open. A single piece shows no count, and gold is written in the game's short form,
  // while the leaf, egg, pet and artifact counts stay in full.
  const struct {
    std::function<void()> view;
    std::string count;
    const char* details;
  } cases[] = {
      {[&] { box.AddItemView({&piece}); }, "", "itemOverlay"},
      {[&] {
         box.AddEtcItemView(EtcBoxType::쿠폰, {{Code(나뭇잎), 12345}});
       },
       "12345", "miscOverlay"},
      {[&] {
         box.AddEtcItemView(EtcBoxType::미션, {{Code(골드), 12345}});
       },
       GameSystem::TranslateNumber(12345), "miscOverlay"},
      {[&] {
         box.AddEggView(EtcBoxType::우편, {{0, 12345}});
       },
       "12345", "eggDetails"},
      {[&] {
         box.AddPetView(0, {{0, 12345}});
       },
       "12345", "petDetails"},
      // An artifact has no details to show.
      {[&] {
         box.AddArtifactView({{0, 12345}});
       },
       "12345", nullptr},
  };
  // The gold case proves something only if the short form differs from the plain digits.
  ASSERT_NE(GameSystem::TranslateNumber(12345), "12345");
  for (const auto& [view, count, details] : cases) {
    view();
    game.Wait(1);
    const Box_Item& tile = reveal().box_Items[0];
    // The label may keep an old text while it is hidden, so a hidden one is read as empty.
    EXPECT_EQ(tile.t_Count.active() ? tile.t_Count.text : "", count);
    const int entries = BackStack::Count();
    game.Tap("reveal/items/0");
    if (details) {
      EXPECT_TRUE(game.Visible(details)) << details;
      game.Tap(std::string(details) + "/close");
      game.Wait(0.5);
      EXPECT_FALSE(game.Visible(details)) << details;
    }
    // Holds for all cases: a details window has come and gone again, and the artifact's tap must
    // not have pushed anything.
    EXPECT_EQ(BackStack::Count(), entries) << (details ? details : "artifact");
    EXPECT_TRUE(reveal().active());
    DismissReveal();
  }
}

TEST_F(MiscItems, TheSummonAndTheEquipmentDetailsCloseByTheirButtons) {
  // Uses up the ad summon at the start, which locks it and gives the countdown that the end of the
  // test reads.
  ItemSpawnManager::instance().ADSpawnReward();
  DismissReveal();
  Item& piece = driver::GivePiece(Detail_Type::검, ItemGrade::C);
  const struct {
    std::function<void()> open;
    const char* window;
  } cases[] = {
      {[&] { game.Tap("hud/top/summonShortcut/open"); }, "summon"},
      {[&] {
         OpenBag();
         piece.Select();
       },
       "itemDetails"},
  };
  for (const auto& [open, window] : cases) {
    open();
    ASSERT_TRUE(game.Visible(window)) << window;
    // Counted with the window open, so one entry less after the close button is the window's own.
    const int entries = BackStack::Count();
    game.Tap(std::string(window) + "/close");
    game.Wait(0.5);
    EXPECT_FALSE(game.Visible(window)) << window;
    EXPECT_EQ(BackStack::Count(), entries - 1) << window;
  }
  EXPECT_FALSE(ItemDetails::instance().item || piece.selectFrame);
  // The countdown of the used ad summon runs only while the summon is open.
  const std::string left = game.Text("summon/ad/lock/t_ADTime");
  // Three seconds would change a countdown in seconds if it were still running behind the closed
  // window.
  game.Wait(3);
  EXPECT_EQ(game.Text("summon/ad/lock/t_ADTime"), left);
}

TEST_F(MiscItems, TheSummonDotFollowsTheAdAndWhatCanBePaid) {
  const auto lit = [&] { return game.Get("hud/top/summonShortcut/open/alert").active(); };
  // The dot is lit at first by the ad summon alone, so that has to be used up before the effect of
  // the currencies can be seen.
  EXPECT_TRUE(lit() && game.Get("summon/ad/alert").active());
  ItemSpawnManager::instance().ADSpawnReward();
  DismissReveal();
  EXPECT_FALSE(lit() || game.Get("summon/ad/alert").active());
  for (const EtcItems pay : {장비소환권, 다이아}) {
    // The smallest amount that pays for a summon: one ticket, or the diamonds that replace one.
    const std::int64_t enough = pay == 장비소환권 ? 1 : ItemSpawnManager::kDiamondsPerTicket;
    // One short of enough must leave the dot dark; for the ticket that means giving none at all.
    Give(pay, enough - 1);
    EXPECT_FALSE(lit()) << NameOf(pay);
    Give(pay, 1);
    EXPECT_TRUE(lit()) << NameOf(pay);
    // Takes the whole amount away again, so the next currency is tested without help from this
    // one.
    bag().EtcItem_Decerease(pay, enough, true);
    EXPECT_FALSE(lit()) << NameOf(pay);
  }
}

TEST_F(MiscItems, AnOfferTakesDiamondsWhenTheTicketsAreTooFew) {
  const struct {
    std::int64_t tickets, diamonds;
    const char* price;
    bool diamondIcon, locked;
  } cases[] = {{9, 999, "1,000", true, true}, {9, 1000, "1,000", true, false}, {10, 0, "10", false, false}};
  game.Tap("hud/top/summonShortcut/open");
  // The second offer costs ten tickets.
  const std::string offer = "summon/offers/1";
  for (const auto& [tickets, diamonds, price, diamondIcon, locked] : cases) {
    // Both holdings are emptied first, so the amounts given are exactly those of the case. The
    // window is open all the while, so the offer has to follow each change by itself.
    bag().EtcItem_Decerease(장비소환권, Held(장비소환권), true);
    bag().EtcItem_Decerease(다이아, Held(다이아), true);
    Give(장비소환권, tickets);
    Give(다이아, diamonds);
    EXPECT_EQ(game.Text(offer + "/consomeGoodsText"), price) << tickets << " " << diamonds;
    EXPECT_EQ(game.Get<ui::Image>(offer + "/consomeGoodsIcon").picture,
              Row(diamondIcon ? 다이아 : 장비소환권).image);
    EXPECT_EQ(game.Visible(offer + "/lock"), locked) << tickets << " " << diamonds;
  }
}

TEST_F(MiscItems, ANewRevealReplacesOneThatIsRunningOrFading) {
  RevealLeaves(30);
  game.Wait(0.5);
  // Half a second in, the thirty tiles are still being revealed. The new reveal has to stop that
  // run, or it would still be animating at the check below.
  RevealLeaves(1);
  game.Wait(1);
  EXPECT_FALSE(reveal().animationing);
  game.Tap("reveal/close");
  // Comes right after the tap on close, while the window is fading. The end of that fade must not
  // hide the new tiles or leave them out of reach.
  RevealLeaves(2);
  game.Wait(1);
  EXPECT_EQ(TilesShown(), 2);
  EXPECT_TRUE(game.Reachable("reveal/items/1"));
}

TEST_F(MiscItems, ClosingTheRevealOfTheBoxQuestPointsAtAutomaticEquipment) {
  driver::ReachLevel(2);
  driver::JumpToQuest(game, QuestManager::kBoxQuest, QuestStatus::퀘스트진행중);
  // The quest's code is the item code of the box it asks for, so the test opens that box whichever
  // it is.
  const auto box = EtcItems{MainQuest().questContent.questCode};
  Give(box, 1);
  Press(box, "use");
  // It is closing the reveal that brings up the hint for automatic equipment.
  DismissReveal();
  EXPECT_TRUE(bag().autoEquipTutorial.visible());
}

TEST_F(MiscItems, APotionRestoresItsShareAndAnUnknownSavedGradeIsTheLowest) {
  // Grade 7 does not exist among the mana potions. It is saved before the main scene is entered,
  // as the shortcut is read from the save then.
  storage::Save(data().playrecordSaveFile, "ManaShortcuts", 7);
  game.EnterMainScene();
  EXPECT_TRUE(Row(하급마나포션).slot->equipMark);
  Give(하급마나포션, 2);
  // Mana is still full here, so the tap is answered with a toast and uses up no potion.
  game.Tap("manaPotion/drink");
  ExpectToast("Potion_1");

  Ability& ability = player().ability;
  // Makes room for the potion to restore something; 1 is also the base of the sum checked below.
  ability.currentMp = 1;
  PotionManager::instance().PotionUse(PotionManager::kMana);
  // The second use follows at once and must do nothing: mana has risen by one share, a tenth of
  // the maximum, and one of the two potions is left.
  PotionManager::instance().PotionUse(PotionManager::kMana);
  EXPECT_EQ(ability.currentMp, 1 + ability.maxMp / 10);
  EXPECT_EQ(game.Text("manaPotion/drink/label"), "1");
}

TEST_F(MiscItems, InChinesePotionsAreStillCountedOnTheirButtonsAndLightNoDot) {
  storage::Save(storage::kPreferences, "LanguageSetting", 1);
  // The language is set in the preferences before the restart, so the game starts up in it.
  game.Restart();
  game.EnterMainScene();
  for (const auto& [potion, button] :
       {std::pair{하급체력포션, "healthPotion/drink"}, std::pair{하급마나포션, "manaPotion/drink"}}) {
    // The name must be a translated one, or the test would not notice code that takes the name for
    // the key.
    ASSERT_NE(Row(potion).name, Row(potion).localizeKey);
    const std::string label = std::string(button) + "/label";
    Give(potion, 1200);
    // The count on the button is written in full, not in the short form.
    EXPECT_EQ(game.Text(label), "1200");
    EXPECT_FALSE(game.Visible("hud/top/bag/open/alert"));
    bag().EtcItem_Decerease(potion, 1200, false);
    EXPECT_EQ(game.Text(label), "0");
    // With none of the kind left, the shop offers more.
    game.Tap(button);
    EXPECT_TRUE(ShopManager::instance().IsOpen());
    EXPECT_TRUE(game.Visible("shop/pages/battle"));
    // Closes the shop again, so that the button of the second kind can be tapped.
    game.Back();
    game.Wait(0.5);
  }
}

TEST_F(MiscItems, ATapOnABalanceLeavesTheBagForItsTabInTheShop) {
  OpenBag();
  game.Tap("bag/gold");
  EXPECT_FALSE(bag().IsOpen());
  EXPECT_TRUE(ShopManager::instance().IsOpen());
  EXPECT_TRUE(game.Visible("shop/pages/gold"));
  // Within the shop it goes to the tab.
  game.Tap("shop/diamonds");
  EXPECT_TRUE(game.Visible("shop/pages/diamonds"));
  // The shop has taken the bag's place on the stack, and changing tabs inside it adds no entry.
  EXPECT_EQ(BackStack::Count(), 1);
}

TEST_F(MiscItems, TheAdSummonUnlocksAtMidnightWhileItsWindowIsOpen) {
  constexpr int kNoonToMidnight = 12 * 3600;
  ItemSpawnManager& summon = ItemSpawnManager::instance();
  summon.ADSpawnReward();
  DismissReveal();
  // Leaves 30 seconds until midnight, counted from noon.
  game.SkipClock(kNoonToMidnight - 30);
  summon.Open();
  // Matches any value from 20 to 29 seconds, as a little time may pass before the window is read.
  EXPECT_THAT(game.Text("summon/ad/lock/t_ADTime"), testing::StartsWith("00:00:2"));
  // After 20 seconds midnight is still ahead and the lock stays. The 14 after that make 34 and
  // pass the 30 that were left, and the open window has to unlock by itself.
  game.Wait(20);
  EXPECT_TRUE(game.Visible("summon/ad/lock"));
  game.Wait(14);
  EXPECT_FALSE(game.Visible("summon/ad/lock"));
}

}  // namespace
}  // namespace game
