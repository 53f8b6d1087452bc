#include "game/characters/level/level_system.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/runes/rune_exchange_manager.h"
#include "game/equipment_growth/runes/rune_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/inventory/piece_change.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/rune_db.h"
#include "server/local/local_service.h"
#include "support/smith_test.h"

namespace game {
namespace {

using driver::GivePiece;
using driver::PieceCode;
using driver::TileOf;
using enum Detail_Type;
using enum ItemGrade;

constexpr int kLocked = ItemRecord::kLockedCell, kOpen = ItemRecord::kOpenCell;
// Two runes of the lowest grade, one of the next, and two of the highest, which move the totals visibly.
constexpr int kAttack = 0, kDefence = 1, kBetterAttack = 8, kMythicAttack = 48;

// The cell that holds that rune.
constexpr int Set(int rune) { return rune + ItemRecord::kFirstRune; }

class Runes : public support::SmithTest {
 protected:
  void SetUp() override {
    SmithTest::SetUp();
    LevelSystem::instance().level = 100;
  }

  static RuneManager& runes() { return RuneManager::instance(); }
  static RuneExchangeManager& exchange() { return RuneExchangeManager::instance(); }
  static std::string Tab(std::string_view path) { return In("pages/runes/") + std::string(path); }
  static std::string ExchangeTab(std::string_view path) {
    return In("pages/runeExchange/") + std::string(path);
  }
  // Runes rather than materials.
  static std::int64_t Held(int rune) { return bag().GetRuneCount(rune); }
  static void Stock(int rune, int count) { bag().Rune_Incerease(rune, count, true); }
  static std::int64_t Diamonds() { return bag().GetEtcItemCount(EtcItems::다이아); }
  static std::int64_t SavedRunes(int rune) {
    return storage::Load<std::int64_t>(data().itemSaveFile, RuneDB::instance().runes_info.at(rune).saveKey,
                                       -1);
  }
  static Item& Piece(std::vector<int> cells) {
    return GivePiece({.itemCode = PieceCode(검, C), .rune = std::move(cells)});
  }

  // The bag and the blacksmith open, which lists the worn pieces too, and the piece on the rune tab.
  void OpenOn(const Item& piece) {
    OpenBag();
    smith().BlackSmithOpen();
    game.Step();
    game.Tap(TileOf(piece));
    game.Tap(In("tabs/runes"));
  }
  std::vector<server::PlayLogEntry> Logged(std::string_view title) {
    game.WaitForReplies();
    return game.server().Operate().PlayLog({.title = std::string(title)});
  }
};

TEST(RuneSlotExtendPrice, IsAHundredAndAHundredForEachCellBeforeTheFirstLocked) {
  const struct {
    std::vector<int> cells;
    std::int64_t price;
  } cases[] = {
      {{kLocked, kLocked, kLocked, kLocked}, 100},
      {{kOpen, kLocked, kLocked, kLocked}, 200},
      {{Set(3), kOpen, kLocked, kLocked}, 300},
      {{kOpen, kOpen, Set(0), kLocked}, 400},
  };
  for (const auto& [cells, price] : cases) EXPECT_EQ(RuneSlotExtendPrice(cells), price);
}

// A rune goes into the first open cell, its count goes down by one, and the worn piece's totals follow.
TEST_F(Runes, ARuneGoesIntoTheFirstOpenCell) {
  Item& sword = Wear(Piece({Set(5), kOpen, kLocked, kOpen}));
  Stock(kMythicAttack, 2);
  OpenOn(sword);
  EXPECT_TRUE(smith().IsOpenOn(BlackSmithsManager::kRuneTab));
  EXPECT_TRUE(game.Visible("bag/list"));
  EXPECT_TRUE(game.Visible(Tab("runes/48")));
  EXPECT_FALSE(game.Visible(Tab("runes/0")));
  EXPECT_FALSE(game.Visible(Tab("noRunes")));
  const std::int64_t power = CombatPowerManager::instance().combatPower;

  game.Tap(Tab("runes/48/insert"));
  EXPECT_EQ(sword.rune, (std::vector{Set(5), Set(kMythicAttack), kLocked, kOpen}));
  EXPECT_EQ(LastToast(), Localize("룬 장착 완료!"));
  EXPECT_EQ(Held(kMythicAttack), 1);
  EXPECT_EQ(SavedRunes(kMythicAttack), 1);
  EXPECT_THAT(Saved("EquipItemData"), testing::HasSubstr("7_50_0_1"));
  EXPECT_GT(CombatPowerManager::instance().combatPower, power);
  EXPECT_EQ(game.Get<ui::Image>(Tab("slots/1/image")).picture,
            RuneDB::instance().runes_info.at(kMythicAttack).image);

  // The same rune may fill a second cell; the last one held leaves the list, which still has an entry for
  // every kind of rune, so no mark of an empty list shows.
  game.Tap(Tab("runes/48/insert"));
  EXPECT_EQ(sword.rune, (std::vector{Set(5), Set(kMythicAttack), kLocked, Set(kMythicAttack)}));
  EXPECT_FALSE(game.Visible(Tab("runes/48")));
  EXPECT_FALSE(game.Visible(Tab("noRunes")));

  const auto entries = Logged("룬 장착");
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0].values["장비 이름"].AsText(), sword.item_Info->localizeKey);
  EXPECT_EQ(entries[0].values["장착 룬"].AsText(),
            RuneDB::instance().runes_info.at(kMythicAttack).localizeKey);
}

TEST_F(Runes, ARefusedInsertKeepsTheRuneAndTheCells) {
  Stock(kAttack, 1);
  OpenBag();
  smith().BlackSmithOpen();
  game.Tap(In("tabs/runes"));
  EXPECT_EQ(game.Text(Tab("t_ItemName")), Localize("Rune_84"));
  EXPECT_EQ(game.Get<ui::Image>(Tab("slots/0/image")).picture, RuneManager::lockSlotIcon);
  game.Tap(Tab("runes/0/insert"));
  EXPECT_EQ(LastToast(), Localize("장비를 선택하세요"));
  game.Tap(Tab("slots/0"));
  EXPECT_EQ(LastToast(), Localize("Rune_84"));

  Item& full = Piece({Set(7), Set(3), kLocked, kLocked});
  game.Step();
  game.Tap(TileOf(full));
  game.Tap(Tab("runes/0/insert"));
  EXPECT_EQ(LastToast(), Localize("룬 슬롯이 부족합니다"));
  // A rune that is not held has no entry to tap.
  runes().runeList.at(kDefence)->Button();
  EXPECT_EQ(LastToast(), Localize("해당 룬이 없습니다"));
  EXPECT_EQ(full.rune, (std::vector{Set(7), Set(3), kLocked, kLocked}));
  EXPECT_EQ(Held(kAttack), 1);

  full.rune[2] = kOpen;
  game.Tap(Tab("slots/2"));
  EXPECT_EQ(LastToast(), Localize("Rune_86"));
}

// A tap on a set rune shows it; its details take it out again, but only from the cell that was tapped.
TEST_F(Runes, TheDetailsOfASetRuneTakeItOut) {
  Item& sword = Wear(Piece({Set(kAttack), Set(kMythicAttack), kOpen, kLocked}));
  OpenOn(sword);
  const std::int64_t power = CombatPowerManager::instance().combatPower;

  game.Tap(Tab("slots/1"));
  ASSERT_EQ(EtcItemDetails::instance().rune, &RuneDB::instance().runes_info.at(kMythicAttack));
  EXPECT_EQ(runes().viewEquipRune, 1);
  runes().viewEquipRune = 0;
  runes().UnEquip();
  EXPECT_EQ(sword.rune, (std::vector{Set(kAttack), Set(kMythicAttack), kOpen, kLocked}));
  runes().viewEquipRune = 1;

  game.Tap("miscOverlay/card/buttons/unequip");
  EXPECT_EQ(sword.rune, (std::vector{Set(kAttack), kOpen, kOpen, kLocked}));
  EXPECT_EQ(Held(kMythicAttack), 1);
  EXPECT_EQ(SavedRunes(kMythicAttack), 1);
  EXPECT_EQ(LastToast(), Localize("Rune_87"));
  EXPECT_EQ(EtcItemDetails::instance().rune, nullptr);
  EXPECT_TRUE(game.Visible(Tab("runes/48")));
  EXPECT_LT(CombatPowerManager::instance().combatPower, power);
  EXPECT_THAT(Saved("EquipItemData"), testing::HasSubstr("2_1_1_0"));

  const auto entries = Logged("룬 장착 해제");
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(entries[0].values["장착 해제 룬"].AsText(), RuneDB::instance().runes_info.at(kMythicAttack).name);
}

// The pop-up is on the back stack, opens the first locked cell for its price, and refuses without diamonds.
TEST_F(Runes, ALockedCellOpensForDiamonds) {
  Item& sword = Piece({kOpen, kLocked, kLocked, kLocked});
  wallet().Goods_Increase(Goods::Diamond, 250, true);
  OpenOn(sword);
  const int stack = BackStack::Count();

  game.Tap(Tab("slots/3"));
  EXPECT_TRUE(game.Visible("runeSlotExtend"));
  EXPECT_EQ(game.Text("runeSlotExtend/t_ExtendPrice"), "200");
  EXPECT_EQ(BackStack::Count(), stack + 1);
  game.Back();
  EXPECT_FALSE(runes().IsExtendOpen());
  EXPECT_TRUE(smith().on);
  EXPECT_EQ(BackStack::Count(), stack);

  game.Tap(Tab("slots/2"));
  game.Tap("runeSlotExtend/ok");
  EXPECT_EQ(sword.rune, (std::vector{kOpen, kOpen, kLocked, kLocked}));
  EXPECT_EQ(Diamonds(), 50);
  EXPECT_EQ(LastToast(), Localize("Rune_88"));
  EXPECT_FALSE(runes().IsExtendOpen());
  EXPECT_EQ(BackStack::Count(), stack);
  EXPECT_EQ(game.Get<ui::Image>(Tab("slots/1/image")).picture, RuneManager::noneSlotIcon);
  EXPECT_THAT(Saved("InventoryData"), testing::HasSubstr("1_1_0_0"));
  EXPECT_EQ(storage::Load<std::int64_t>(data().familySaveFile, "Diamond", -1), 50);

  game.Wait(0.5);
  game.Tap(Tab("slots/2"));
  game.Tap("runeSlotExtend/ok");
  EXPECT_EQ(LastToast(), Localize("Rune_89"));
  EXPECT_EQ(Diamonds(), 50);
  EXPECT_EQ(sword.rune, (std::vector{kOpen, kOpen, kLocked, kLocked}));

  sword.rune = {kOpen, kOpen, kOpen, kOpen};
  runes().ExtendOK();
  EXPECT_EQ(LastToast(), Localize("Rune_90"));
  EXPECT_EQ(Diamonds(), 50);
}

// A piece that drops use up while the pop-up is open costs nothing, and the rune set in it goes with it.
TEST_F(Runes, APieceThatHasGoneCostsNothing) {
  Item& sword = Piece({Set(kAttack), kLocked, kLocked, kLocked});
  wallet().Goods_Increase(Goods::Diamond, 500, true);
  OpenOn(sword);
  game.Tap(Tab("slots/1"));
  EXPECT_EQ(game.Text("runeSlotExtend/t_ExtendPrice"), "200");
  Item* gone[] = {&sword};
  ConsumePieces(gone);
  game.Tap("runeSlotExtend/ok");
  EXPECT_EQ(LastToast(), Localize("Rune_84"));
  EXPECT_EQ(Diamonds(), 500);
  EXPECT_FALSE(runes().IsExtendOpen());
  EXPECT_EQ(Held(kAttack), 0);
}

// On the main card a rune shows its details, a locked cell opens for diamonds, and an open one leads to the
// rune tab; on the card of the worn piece only runes answer.
TEST_F(Runes, ThePieceCardsCellsLeadOn) {
  Wear(Piece({kOpen, kLocked, kLocked, kLocked}));
  Item& sword = Piece({Set(kDefence), kOpen, kLocked, kLocked});
  wallet().Goods_Increase(Goods::Diamond, 300, true);
  OpenBag();
  game.Tap(TileOf(sword));

  game.Tap("itemDetails/worn/info/runes/1");
  game.Tap("itemDetails/worn/info/runes/2");
  EXPECT_FALSE(runes().IsExtendOpen());
  EXPECT_EQ(BlackSmithsManager::instance().on, false);

  game.Tap("itemDetails/card/info/runes/0");
  EXPECT_EQ(EtcItemDetails::instance().rune, &RuneDB::instance().runes_info.at(kDefence));
  EXPECT_FALSE(game.Visible("miscOverlay/card/buttons/unequip"));
  game.Back();

  game.Tap("itemDetails/card/info/runes/3");
  EXPECT_EQ(game.Text("runeSlotExtend/t_ExtendPrice"), "300");
  game.Tap("runeSlotExtend/ok");
  EXPECT_EQ(sword.rune, (std::vector{Set(kDefence), kOpen, kOpen, kLocked}));
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(game.Get<ui::Image>("itemDetails/card/info/runes/2/image").picture, RuneManager::noneSlotIcon);

  game.Wait(0.5);
  game.Tap("itemDetails/card/info/runes/1");
  EXPECT_TRUE(smith().IsOpenOn(BlackSmithsManager::kRuneTab));
  EXPECT_EQ(smith().item, &sword);
  EXPECT_EQ(LastToast(), Localize("비어있는 슬롯입니다 대장간으로 이동합니다"));
}

// A rune that the table lacks, from a save made with a longer one, shows as an empty cell on the card and the
// tab; a tap on it does nothing, and no rune goes into it.
TEST_F(Runes, ACellOfARuneThatTheTableLacksIsShownEmptyAndTakesNoRune) {
  const int unknown = Set(static_cast<int>(RuneDB::instance().runes_info.size()));
  Item& sword = Piece({unknown, kOpen, kLocked, kLocked});
  Stock(kAttack, 1);
  OpenBag();
  game.Tap(TileOf(sword));
  EXPECT_EQ(game.Get<ui::Image>("itemDetails/card/info/runes/0/image").picture, "");
  game.Tap("itemDetails/card/info/runes/0");
  EXPECT_EQ(EtcItemDetails::instance().rune, nullptr);
  EXPECT_FALSE(runes().IsExtendOpen());
  game.Back();
  game.Back();

  OpenOn(sword);
  EXPECT_EQ(game.Get<ui::Image>(Tab("slots/0/image")).picture, "");
  game.Tap(Tab("slots/0"));
  EXPECT_EQ(EtcItemDetails::instance().rune, nullptr);
  game.Tap(Tab("runes/0/insert"));
  EXPECT_EQ(sword.rune, (std::vector{unknown, Set(kAttack), kLocked, kLocked}));
}

// n runes of one kind become n of another of its grade; the keypad leaves no dead back-key press.
TEST_F(Runes, AnExchangeKeepsTheCountAndTheGrade) {
  Stock(kAttack, 5);
  Stock(kBetterAttack, 1);
  const Item& sword = GivePiece(검, C);
  OpenBag();
  game.Tap(TileOf(sword));
  game.Tap("itemDetails/actions/growth/blacksmith");
  const int stack = BackStack::Count();
  game.Tap(In("tabs/runeExchange"));
  EXPECT_FALSE(game.Visible("bag/list"));
  EXPECT_TRUE(game.Visible(ExchangeTab("have/0")));
  EXPECT_FALSE(game.Visible(ExchangeTab("have/1")));
  EXPECT_FALSE(game.Visible(ExchangeTab("targetPanel")));

  game.Tap(ExchangeTab("have/0"));
  EXPECT_TRUE(game.Visible(ExchangeTab("targetPanel")));
  ui::List<ExchangeRune>& targets = exchange().exchangeRuneContent;
  for (const ExchangeRune& target : targets) {
    SCOPED_TRACE(target.code);
    const bool sameGrade = RuneDB::instance().runes_info.at(target.code).grade == Rune_Grade::일반;
    EXPECT_EQ(target.active(), sameGrade && target.code != kAttack);
  }
  // Neither itself nor a rune of another grade is taken as the target.
  exchange().RuneSelect(targets[kAttack]);
  exchange().RuneSelect(targets[kBetterAttack + 1]);
  EXPECT_FALSE(exchange().targetRune);
  EXPECT_FALSE(exchange().IsKeypadOpen());

  game.Tap(ExchangeTab("targetPanel/targets/1"));
  ASSERT_TRUE(game.Visible("runeExchangeKeypad"));
  EXPECT_EQ(exchange().number(), 1);
  EXPECT_EQ(BackStack::Count(), stack + 1);
  game.Tap("runeExchangeKeypad/keypad/key/15");
  game.Tap("runeExchangeKeypad/exchange");
  EXPECT_EQ(LastToast(), Localize("0보다 큰 수를 입력하세요"));
  game.Tap("runeExchangeKeypad/keypad/key/9");
  EXPECT_EQ(exchange().number(), 5);
  EXPECT_EQ(game.Text("runeExchangeKeypad/gained/t_Count"), Localize("Craft_Pieces", "5"));
  game.Tap("runeExchangeKeypad/exchange");
  game.Tap("confirm/ok");

  EXPECT_EQ(Held(kAttack), 0);
  EXPECT_EQ(Held(kDefence), 5);
  EXPECT_EQ(SavedRunes(kAttack), 0);
  EXPECT_EQ(SavedRunes(kDefence), 5);
  EXPECT_EQ(LastToast(), Localize("룬 교환이 완료되었습니다"));
  EXPECT_FALSE(exchange().IsKeypadOpen());
  EXPECT_FALSE(exchange().currentRune);
  EXPECT_FALSE(targets[kDefence].selectFrame.active());
  EXPECT_FALSE(game.Visible(ExchangeTab("have/0")));
  EXPECT_TRUE(game.Visible(ExchangeTab("have/1")));
  EXPECT_EQ(BackStack::Count(), stack);

  const auto entries = Logged("룬 교환");
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(entries[0].values["수량"].AsInt(), 5);
  EXPECT_EQ(entries[0].values["교환 대상 룬"].AsText(),
            RuneDB::instance().runes_info.at(kDefence).localizeKey);
}

TEST_F(Runes, AnExchangeOfMoreThanIsHeldChangesNothing) {
  Stock(kAttack, 3);
  OpenBag();
  smith().BlackSmithOpen();
  game.Tap(In("tabs/runeExchange"));
  game.Tap(ExchangeTab("have/0"));
  game.Tap(ExchangeTab("targetPanel/targets/2"));
  game.Tap("runeExchangeKeypad/keypad/key/17");
  game.Tap("runeExchangeKeypad/exchange");
  bag().Rune_Decerease(kAttack, 1, true);
  game.Tap("confirm/ok");
  EXPECT_EQ(LastToast(), Localize("룬이 부족합니다"));
  EXPECT_EQ(Held(kAttack), 2);
  EXPECT_EQ(Held(2), 0);
}

// The back key closes the keypad alone; leaving the window forgets the choice and brings the list back.
TEST_F(Runes, LeavingTheExchangeForgetsItsChoices) {
  Stock(kAttack, 3);
  OpenBag();
  smith().BlackSmithOpen();
  const int stack = BackStack::Count();
  game.Tap(In("tabs/runeExchange"));
  game.Tap(ExchangeTab("have/0"));
  game.Tap(ExchangeTab("targetPanel/targets/2"));
  game.Back();
  EXPECT_FALSE(exchange().IsKeypadOpen());
  EXPECT_TRUE(smith().on);
  EXPECT_EQ(BackStack::Count(), stack);

  game.Tap(ExchangeTab("targetPanel/targets/3"));
  ASSERT_TRUE(exchange().IsKeypadOpen());
  smith().Close();
  EXPECT_FALSE(exchange().IsKeypadOpen());
  EXPECT_FALSE(exchange().currentRune);
  EXPECT_FALSE(exchange().haveRuneContent[kAttack].selectFrame.active());
  EXPECT_TRUE(game.Visible("bag/list"));
  EXPECT_EQ(BackStack::Count(), stack - 1);

  // Another tab gives the list back too, and coming back starts afresh.
  game.Wait(0.5);
  smith().BlackSmithOpen();
  game.Tap(In("tabs/runeExchange"));
  game.Tap(ExchangeTab("have/0"));
  game.Tap(In("tabs/runes"));
  EXPECT_TRUE(game.Visible("bag/list"));
  game.Tap(In("tabs/runeExchange"));
  EXPECT_FALSE(exchange().currentRune);
  EXPECT_FALSE(game.Visible(ExchangeTab("targetPanel")));
  EXPECT_FALSE(exchange().haveRuneContent[kAttack].selectFrame.active());
}

// Whatever the tabs did to cells, counts and diamonds comes back after a restart, and no rune is made or
// lost.
TEST_F(Runes, ARestartShowsTheSameCellsAndCounts) {
  Item& sword = Wear(Piece({kOpen, kOpen, kLocked, kLocked}));
  Stock(kAttack, 4);
  wallet().Goods_Increase(Goods::Diamond, 300, true);
  OpenOn(sword);
  game.Tap(Tab("runes/0/insert"));
  game.Tap(Tab("slots/2"));
  game.Tap("runeSlotExtend/ok");
  game.Tap(In("tabs/runeExchange"));
  game.Tap(ExchangeTab("have/0"));
  game.Tap(ExchangeTab("targetPanel/targets/1"));
  game.Tap("runeExchangeKeypad/keypad/key/11");
  game.Tap("runeExchangeKeypad/exchange");
  game.Tap("confirm/ok");
  const std::vector cells{Set(kAttack), kOpen, kOpen, kLocked};
  ASSERT_EQ(sword.rune, cells);

  game.Restart();
  game.EnterMainScene();
  ASSERT_NE(WornIn(ItemPart::무기), nullptr);
  EXPECT_EQ(WornIn(ItemPart::무기)->rune, cells);
  EXPECT_EQ(Held(kAttack), 1);
  EXPECT_EQ(Held(kDefence), 2);
  EXPECT_EQ(Diamonds(), 0);
}

}  // namespace
}  // namespace game
