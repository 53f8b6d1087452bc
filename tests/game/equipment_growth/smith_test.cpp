/*
 * Drives the blacksmith window by taps and checks what reinforcement, promotion and levelling
 * leave in the piece, the bag, the saves and the play log. Most tests give pieces and stock, open
 * the window on a piece, tap an action, then compare the last toast and the amounts held. Results
 * are forced through ReinforceManager's probability table or a scripted draw. An attempt that
 * leaves the piece above +5 starts a delayed server save, so tests that count saves wait for
 * earlier replies first and then move the clock.
 */
#include "support/smith_test.h"

#include "game/characters/level/level_system.h"
#include "game/characters/looks/character_skin_controller.h"
#include "game/characters/looks/character_skin_manager.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/collection/collect_manager.h"
#include "game/equipment_growth/promotion/upgrade_manager.h"
#include "game/equipment_growth/reinforcement/reinforce_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/inventory/misc/etc_item_manager.h"
#include "game/progression/feature_links.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/localization/localizing_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/progress/daily_mission_db.h"
#include "game/tables/progress/quest_dbs.h"
#include "platform/backend/wire.h"
#include "platform/device/device.h"
#include "platform/engine/model.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"

namespace game {
namespace {

using driver::GivePiece;
using driver::PieceCode;
using driver::TileOf;
using enum Detail_Type;
using enum ItemGrade;

// Adds the reinforcement helpers to the shared fixture. They go through the window's own buttons,
// so a test needs the blacksmith open before it calls Attempt, while Chances and the counters work
// without any window.
class Smith : public support::SmithTest {
 protected:
  static ReinforceManager& reinforcement() { return ReinforceManager::instance(); }
  // Gold is read here as a misc item's count, while the tests add and take it through the wallet
  // as Goods::Gold; both reach the same amount.
  static std::int64_t Gold() { return bag().GetEtcItemCount(EtcItems::골드); }

  // The bag open, and the blacksmith open on that piece through its details.
  void OpenOn(const Item& piece) {
    // The piece must be in the list that the bag opens with, because TileOf throws for a piece
    // that is not listed. Tests on pieces of other tabs switch the tab themselves, and worn pieces
    // are reached through bag/slots.
    OpenBag();
    game.Tap(TileOf(piece));
    game.Tap("itemDetails/actions/growth/blacksmith");
  }
  void Attempt(int type) {
    // Any type other than kSafe taps the normal button. The reinforce page has to be the one
    // showing.
    game.Tap(In(type == ReinforceManager::kSafe ? "pages/reinforce/safe" : "pages/reinforce/normal"));
  }
  // The table is indexed by the piece's present step, so entry 6 decides the attempt from +6 to
  // +7. A draw runs from 0 to 100 and wins up to the chance: 100 wins each time, 0 still wins on a
  // draw of 0, and a sure failure needs -1.
  void Chances(int percent) { reinforcement().probability.assign(21, percent); }
  // Reads the daily mission's running count; tests compare it before and after, so its starting
  // value doesn't matter.
  static std::int64_t Reinforcements() {
    return DailyMissionDB::instance().dailymissions.at(Code(DailyMissionType::장비강화)).value;
  }
};

// Opening from the details closes them and takes over the selection frame; closing must undo the
// frame, the worn marks, the hidden buttons and the listing of worn pieces.
TEST_F(Smith, ItWorksOnThePieceOfTheDetailsAndGivesTheBagBack) {
  Item& worn = Wear(GivePiece(장갑, C));
  const Item& sword = GivePiece(검, B);
  const Item& bow = GivePiece(활, C);
  OpenOn(sword);
  EXPECT_EQ(smith().item, &sword);
  EXPECT_TRUE(sword.selectFrame);
  EXPECT_FALSE(ItemDetails::instance().IsOpen());
  EXPECT_TRUE(smith().reinforceTab.on);
  EXPECT_TRUE(worn.equipMark);
  EXPECT_FALSE(game.Visible("bag/buttons"));
  EXPECT_NE(game.Text(In("pages/reinforce/t_ItemName")), Localize("MagicGrant_1"));

  // While the blacksmith is open, a tap on a tile changes the piece being worked on instead of
  // opening its details, and the frame moves with it.
  game.Tap(TileOf(bow));
  EXPECT_EQ(smith().item, &bow);
  EXPECT_FALSE(sword.selectFrame);
  EXPECT_FALSE(ItemDetails::instance().IsOpen());

  // The worn pieces are listed, marked, while the window is open, and can be worked on.
  game.Tap("bag/list/tabs/1");
  EXPECT_TRUE(game.Visible(TileOf(worn) + "/worn"));
  game.Tap(TileOf(worn));
  EXPECT_EQ(smith().item, &worn);
  EXPECT_FALSE(bow.selectFrame);
  game.Tap("bag/list/tabs/0");
  game.Tap(TileOf(bow));

  // The state is cleared as soon as Back is handled; the panel itself is checked only after half a
  // second, when its closing is over.
  game.Back();
  EXPECT_FALSE(smith().on);
  EXPECT_EQ(smith().item, nullptr);
  EXPECT_FALSE(bow.selectFrame);
  EXPECT_FALSE(worn.equipMark);
  game.Tap("bag/list/tabs/1");
  // The throw is the proof that the worn piece has left the list again: TileOf has no tile to give
  // for it.
  EXPECT_THROW(TileOf(worn), std::exception);
  game.Tap("bag/list/tabs/0");
  EXPECT_TRUE(game.Visible("bag/buttons"));
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("bag/side/blacksmith"));
  // One entry left means that the blacksmith took its own entry off the stack.
  EXPECT_EQ(BackStack::Count(), 1);
}

// A misc item's link opens the tab that uses it; the property scroll shows its tab at once.
TEST_F(Smith, MiscItemsLinkToTheirTabs) {
  // Tabs have level gates, such as the rune tab's levelLimit, and a link to a gated tab would be
  // refused at a low level.
  LevelSystem::instance().level = 100;
  const struct {
    EtcItems item;
    int tab;
  } cases[] = {
      {EtcItems::방어구강화주문서, BlackSmithsManager::kReinforceTab},
      {EtcItems::장신구승급석, BlackSmithsManager::kPromotionTab},
      {EtcItems::재설정주문서, BlackSmithsManager::kPotentialTab},
      {EtcItems::제라스스톤, BlackSmithsManager::kPotentialTab},
      {EtcItems::제라스의마법서, BlackSmithsManager::kMagicGrantTab},
      {EtcItems::장비외형변경스크롤, BlackSmithsManager::kAppearanceTab},
      {EtcItems::속성부여스크롤, BlackSmithsManager::kPropertyTab},
  };
  OpenBag();
  for (const auto& [item, tab] : cases) {
    SCOPED_TRACE(std::string(NameOf(item)));
    Stock(item, 1);
    // The link starts from the item's slot, so the item is stocked first and its row is looked up
    // again for each case.
    EtcItemManager::instance().HyperLink(*EtcItemDB::instance().Row(item).slot);
    EXPECT_TRUE(smith().IsOpenOn(tab));
    // No time passes between the link and this check, so an alpha of 1 means that the property tab
    // skipped its fade.
    if (tab == BlackSmithsManager::kPropertyTab) EXPECT_EQ(smith().Tab(tab).panel->alpha, 1);
    // Each case must start from a closed window, or IsOpenOn could be answered by the tab of the
    // case before.
    smith().Close();
    game.Wait(0.5);
  }
}

// A tab that comes in by fading fades in the look that the blacksmith's pages share, whichever window it is
// in; its own page shows at once.
TEST_F(Smith, TabsFadeInTheLookOfTheBlacksmithsPages) {
  const auto look = [] { return smith().BSMaterial.alpha; };
  OpenBag();
  smith().BlackSmithOpen();
  // The opening has its own fade; without this wait the look might not be at 1 and the drop to 0
  // below would prove little.
  game.Wait(0.6);
  ASSERT_EQ(look(), 1);
  game.Tap(In("tabs/magicGrant"));
  EXPECT_TRUE(smith().IsOpenOn(BlackSmithsManager::kMagicGrantTab));
  // The fade restarts from 0 on the tap, is under way after 0.25 seconds and is complete by 0.55.
  // The page's own alpha stays at 1, so only the shared look carries the fade.
  EXPECT_EQ(look(), 0);
  EXPECT_EQ(smith().magicGrantPage.alpha, 1);
  game.Wait(0.25);
  EXPECT_GT(look(), 0);
  EXPECT_LT(look(), 1);
  game.Wait(0.3);
  EXPECT_EQ(look(), 1);

  smith().Close();
  // This group belongs to the test and sits outside the blacksmith, which is closed by now. Its
  // tab still sets the shared look to 0, while its own page is at full alpha at once.
  TapMenuGroup elsewhere{Overlays(), "elsewhere"};
  ui::Panel page{Overlays(), "page", ui::kHidden};
  TapMenu tab{elsewhere, "tab", &page};
  game.Tap("elsewhere/tab");
  EXPECT_TRUE(page.active());
  EXPECT_EQ(page.alpha, 1);
  EXPECT_EQ(look(), 0);
}

// Here the window is opened directly, not through a piece's details, so no piece is chosen. Some
// tabs still open and show a prompt, and each action answers with its own toast.
TEST_F(Smith, WithoutAPieceTheTabsPromptForOneAndRefuse) {
  // A count above 999 makes the text show its thousands separator: 1200 reads as "1,200".
  Stock(EtcItems::안전강화주문서, 1200);
  OpenBag();
  smith().BlackSmithOpen();
  EXPECT_EQ(smith().item, nullptr);
  EXPECT_EQ(game.Text(In("pages/reinforce/t_ItemName")), Localize("MagicGrant_1"));
  EXPECT_EQ(game.Text(In("pages/reinforce/t_ProbabilityValue")), "0%");
  // The safe scrolls held are there to read before a piece is chosen.
  EXPECT_EQ(game.Text(In("pages/reinforce/t_SafeScrollCount")), "1,200");
  Attempt(ReinforceManager::kNormal);
  EXPECT_EQ(LastToast(), Localize("Reinforce_5"));

  // The level-up tab refuses to open without a piece, so the reinforce tab stays on. The promotion
  // tab below does open, but with the level limit in place of the preview.
  game.Tap(In("tabs/levelUp"));
  EXPECT_EQ(LastToast(), Localize("Appearance_0"));
  EXPECT_TRUE(smith().reinforceTab.on);

  game.Tap(In("tabs/promotion"));
  EXPECT_TRUE(game.Visible(In("pages/promotion/levelLimit")));
  EXPECT_FALSE(game.Visible(In("pages/promotion/before")));
  game.Tap(In("pages/promotion/upgrade"));
  EXPECT_EQ(LastToast(), Localize("Upgrade_6"));
}

// Each tab shows its own page behind its gate; the rune exchange borrows the list's place.
TEST_F(Smith, EveryTabCanBeReached) {
  OpenOn(GivePiece(검, C));
  // At the starting level the rune tab is refused with its own limit in the toast, and the tab
  // that was on stays on.
  game.Tap(In("tabs/runes"));
  EXPECT_EQ(LastToast(), Localize("Boss_27", smith().runeTab.levelLimit));
  EXPECT_TRUE(smith().reinforceTab.on);
  LevelSystem::instance().level = 100;
  for (const std::string_view tab :
       {"magicGrant", "property", "appearance", "potential", "runes", "runeExchange", "levelUp"}) {
    SCOPED_TRACE(tab);
    game.Tap(In("tabs/" + std::string(tab)));
    EXPECT_TRUE(game.Visible(In("pages/" + std::string(tab))));
    EXPECT_FALSE(game.Visible(In("pages/reinforce")));
    // The rune exchange hides the bag's list. Since levelUp comes after it in the array, the loop
    // also checks that the list returns when another tab is chosen.
    EXPECT_EQ(game.Visible("bag/list"), tab != "runeExchange");
  }
  EXPECT_TRUE(smith().IsOpenOn(BlackSmithsManager::kLevelUpTab));
  // The other way out is closing the window while the exchange is on, and the list has to come
  // back then too.
  game.Tap(In("tabs/runeExchange"));
  game.Tap(In("close"));
  EXPECT_TRUE(game.Visible("bag/list"));
  EXPECT_FALSE(smith().IsOpenOn(BlackSmithsManager::kRuneExchangeTab));
}

TEST_F(Smith, AnAttemptThatCannotBePaidIsRefusedAndCostsNothing) {
  Chances(100);
  Item& sword = GivePiece({.itemCode = PieceCode(검, C), .reinforce = 3});
  OpenOn(sword);
  // Tries one attempt and returns its toast, after checking that scrolls, safe scrolls, gold and
  // the step are unchanged. Each refusal below removes or adds one condition and so shows which
  // reason is told first.
  const auto refusal = [&](int type) {
    const auto before = std::tuple(Held(EtcItems::무기강화주문서), Held(EtcItems::안전강화주문서), Gold());
    Attempt(type);
    EXPECT_EQ(std::tuple(Held(EtcItems::무기강화주문서), Held(EtcItems::안전강화주문서), Gold()), before);
    EXPECT_EQ(sword.reinforce, 3);
    return LastToast();
  };
  // With no scrolls at all the missing scrolls are named, before gold is looked at.
  EXPECT_EQ(refusal(ReinforceManager::kNormal), Localize("Reinforce_4"));
  // An attempt from +3 takes 3 + 1 = 4 scrolls, so exactly enough are stocked and the empty purse
  // becomes the reason.
  Stock(EtcItems::무기강화주문서, 4);
  wallet().Goods_Decrease(Goods::Gold, Gold(), true);
  EXPECT_EQ(refusal(ReinforceManager::kNormal), Localize("FOG_18"));
  EXPECT_EQ(refusal(ReinforceManager::kSafe), Localize("Reinforce_0"));
  // The gold is still at zero, so this toast also shows that the lock is told before the missing
  // gold.
  sword.isLock = true;
  EXPECT_EQ(refusal(ReinforceManager::kNormal), Localize("Additional_325"));

  Item& top = GivePiece({.itemCode = PieceCode(검, C), .reinforce = reinforcement().maxReinforce()});
  // The bag is already open when this piece is given, so a step runs before its tile is tapped.
  game.Step();
  game.Tap(TileOf(top));
  EXPECT_EQ(game.Text(In("pages/reinforce/t_ProbabilityValue")), "최대 강화에 도달한 장비입니다");
  EXPECT_FALSE(game.Visible(In("pages/reinforce/options/0")));
  Attempt(ReinforceManager::kSafe);
  EXPECT_EQ(LastToast(), "최대 강화에 도달한 장비입니다");
  // The top is told before the lock.
  top.isLock = true;
  Attempt(ReinforceManager::kNormal);
  EXPECT_EQ(LastToast(), "최대 강화에 도달한 장비입니다");
  EXPECT_EQ(top.reinforce, reinforcement().maxReinforce());
  // The fixed text has its Chinese too.
  LocalizingManager::instance().languageCode = LanguageCode::ZH;
  // The page's text is refreshed by choosing a piece, so another piece is tapped first and then
  // the top one again to read it in the new language.
  game.Tap(TileOf(sword));
  game.Tap(TileOf(top));
  EXPECT_EQ(game.Text(In("pages/reinforce/t_ProbabilityValue")), "该装备已达到最高强化等级");
  Attempt(ReinforceManager::kSafe);
  EXPECT_EQ(LastToast(), "该装备已达到最高强化等级");
}

// An attempt needs the network, and a live token unless a save is pending; a refusal pays nothing.
TEST_F(Smith, WithoutTheServerNothingIsPaid) {
  Chances(100);
  Item& sword = GivePiece({.itemCode = PieceCode(검, C), .reinforce = 6});
  Item& ring = GivePiece({.itemCode = PieceCode(반지, C)});
  Stock(EtcItems::무기강화주문서, 100);
  Stock(EtcItems::장신구강화주문서, 100);
  wallet().Goods_Increase(Goods::Gold, 100000, true);
  OpenOn(sword);
  // Takes the three amounts as one value, so that each refusal can be compared with the stock
  // before it in a single check.
  const auto stock = [] {
    return std::tuple(Held(EtcItems::무기강화주문서), Held(EtcItems::장신구강화주문서), Gold());
  };
  auto before = stock();

  // Offline, the tapped attempt and the direct AutoReinforce call are refused with the same toast.
  device::Current().host.internetReachable = [] { return false; };
  Attempt(ReinforceManager::kNormal);
  EXPECT_EQ(LastToast(), Localize("Potencial_4"));
  EXPECT_FALSE(reinforcement().AutoReinforce(ring, 3));
  EXPECT_EQ(LastToast(), Localize("Potencial_4"));
  device::Current().host.internetReachable = [] { return true; };
  EXPECT_EQ(stock(), before);
  EXPECT_EQ(std::pair(sword.reinforce, ring.reinforce), std::pair(6, 0));

  // This success takes the sword from +6 to +7 and leaves a save pending, which is the state that
  // the next part depends on.
  Attempt(ReinforceManager::kNormal);
  ASSERT_TRUE(reinforcement().GetSaveChecking());
  // Both the token check and its renewal fail from here on, so an attempt that asked for a live
  // token could not go through.
  game.network().On(backend::call::kTokenAlive).Fail(401).Always();
  game.network().On(backend::call::kRefreshToken).Fail(401, backend::kBadRefreshToken).Always();
  const int checks = game.network().Count(backend::call::kTokenAlive);
  // The pending save lets this attempt pass without asking: the sword reaches +8 and the number of
  // token calls stays the same.
  Attempt(ReinforceManager::kNormal);
  EXPECT_EQ(sword.reinforce, 8);
  EXPECT_EQ(game.network().Count(backend::call::kTokenAlive), checks);

  // With the pending save dropped, the next attempts have to ask for the token again, fail and pay
  // nothing. The stock is read anew because the two successes were paid for.
  reinforcement().SaveCheckingStop();
  before = stock();
  Attempt(ReinforceManager::kNormal);
  EXPECT_FALSE(reinforcement().AutoReinforce(ring, 3));
  EXPECT_GT(game.network().Count(backend::call::kTokenAlive), checks);
  EXPECT_EQ(stock(), before);
  EXPECT_EQ(std::pair(sword.reinforce, ring.reinforce), std::pair(8, 0));
}

// The sword is locked on purpose: the lock that refuses a normal attempt does not stop a safe one.
TEST_F(Smith, ASafeAttemptCostsSafeScrollsAndKeepsTheStepOnFailure) {
  Item& sword = GivePiece({.itemCode = PieceCode(검, C), .reinforce = 6, .isLock = true});
  Stock(EtcItems::무기강화주문서, 20);
  Stock(EtcItems::안전강화주문서, 20);
  const std::int64_t gold = Gold();
  OpenOn(sword);
  Chances(0);
  // An attempt from +6 reads entry 6. The 0 set just before would still win on a draw of 0, so -1
  // is needed for a sure failure.
  reinforcement().probability[6] = -1;
  Attempt(ReinforceManager::kSafe);
  EXPECT_EQ(sword.reinforce, 6);
  EXPECT_EQ(LastToast(), Localize("Reinforce_2"));
  // From +6 the cost is 6 + 1 = 7 of both kinds of scroll, so 20 becomes 13 twice, and no gold is
  // taken.
  EXPECT_EQ(Held(EtcItems::무기강화주문서), 13);
  EXPECT_EQ(Held(EtcItems::안전강화주문서), 13);
  EXPECT_EQ(Gold(), gold);
  // Even a failure starts the delayed save here, because the piece is still above +5 and scrolls
  // were spent.
  EXPECT_TRUE(reinforcement().GetSaveChecking());
}

// A normal failure loses a step, and a save follows only while the piece stays above +5.
TEST_F(Smith, ANormalFailureLosesAStep) {
  Item& sword = GivePiece({.itemCode = PieceCode(검, C), .reinforce = 7});
  Stock(EtcItems::무기강화주문서, 100);
  wallet().Goods_Increase(Goods::Gold, 100000, true);
  OpenOn(sword);
  reinforcement().probability.assign(21, -1);
  // Removes the mission's level gate, so that attempts are counted at the test's starting level.
  DailyMissionDB::instance().dailymissions.at(Code(DailyMissionType::장비강화)).limitLevel = 0;
  // A failure at 6 lands on 5, which is no longer above +5, so no save is due. At 0 there is no
  // step to lose and the piece stays at 0.
  const struct {
    int from, to;
    bool saves;
  } cases[] = {{7, 6, true}, {6, 5, false}, {0, 0, false}};
  for (const auto& [from, to, saves] : cases) {
    SCOPED_TRACE(from);
    // A save left pending by the case before would make GetSaveChecking true whatever this attempt
    // did.
    reinforcement().SaveCheckingStop();
    sword.reinforce = from;
    const std::int64_t gold = Gold(), failures = Achieved(AchivementCategorie::장비강화실패),
                       missions = Reinforcements();
    Attempt(ReinforceManager::kNormal);
    EXPECT_EQ(Achieved(AchivementCategorie::장비강화실패), failures + 1);
    EXPECT_EQ(Reinforcements(), missions + 1);
    EXPECT_EQ(sword.reinforce, to);
    // The gold grows with the step tried from: 8000 at +7, 7000 at +6 and 1000 at 0. It is paid
    // although the attempt fails.
    EXPECT_EQ(Gold(), gold - (from * 1000 + 1000));
    EXPECT_EQ(LastToast(), Localize("Reinforce_1"));
    EXPECT_EQ(reinforcement().GetSaveChecking(), saves);
  }
}

// A draw from 0 to 100 wins when it is at most the chance: a chance of 0 still wins on a draw of 0.
TEST_F(Smith, AnAttemptWinsOnADrawUpToItsChance) {
  Item& sword = GivePiece({.itemCode = PieceCode(검, C)});
  Stock(EtcItems::무기강화주문서, 10);
  wallet().Goods_Increase(Goods::Gold, 10000, true);
  OpenOn(sword);
  const struct {
    int chance, draw;
    bool wins;
  } cases[] = {{0, 0, true}, {0, 1, false}, {50, 50, true}, {50, 51, false}, {100, 100, true}};
  for (const auto& [chance, draw, wins] : cases) {
    SCOPED_TRACE(std::to_string(chance) + " " + std::to_string(draw));
    // Going back to 0 keeps each case on the same entry and price, one scroll and 1000 gold, so
    // the five cases fit in the stock.
    sword.reinforce = 0;
    Chances(chance);
    // Fixes the next draw from the range 0 to 101, upper end excluded. The bounds have to match
    // those that the attempt asks for.
    game.app().random().Script(0, 101, {draw});
    Attempt(ReinforceManager::kNormal);
    EXPECT_EQ(sword.reinforce, wins ? 1 : 0);
    EXPECT_EQ(LastToast(), Localize(wins ? "Reinforce_3" : "Reinforce_1"));
  }
}

// Every attempt counts for the main quest and the side quests of reinforcement; a promotion counts only for
// the main quest.
TEST_F(Smith, QuestsCountAttemptsAndOnlyTheMainQuestAPromotion) {
  Chances(0);
  // Both attempts must fail from step 0, which shows that the quests count attempts and not
  // successes.
  reinforcement().probability[0] = -1;
  Item& sword = GivePiece({.itemCode = PieceCode(검, C)});
  Stock(EtcItems::무기강화주문서, 10);
  Stock(EtcItems::무기승급석, 10);
  wallet().Goods_Increase(Goods::Gold, 100000, true);
  QuestManager& tracker = QuestManager::instance();
  Quest& main = *tracker.CurrentMainQuest();
  Quest& side = SubQuestDB::instance().subQuestList.at(1);
  // Erasing before adding keeps the side quest listed once, even if it was already among the
  // active ones; twice in the list, it could be counted twice.
  std::erase(tracker.onSubQuestList, &side);
  tracker.onSubQuestList.push_back(&side);
  // Gives both quests the same fresh goal of five, so that any difference in their counts comes
  // from how the action reports itself.
  const auto ask = [&](Quest_Type type) {
    for (Quest* quest : {&main, &side}) {
      quest->questContent = {type, 0, 5};
      quest->questStatus = QuestStatus::퀘스트진행중;
      quest->questCount = 0;
    }
  };
  OpenOn(sword);
  ask(Quest_Type::장비강화);
  Attempt(ReinforceManager::kNormal);
  Attempt(ReinforceManager::kNormal);
  EXPECT_EQ(std::pair(main.questCount, side.questCount), std::pair(2, 2));

  ask(Quest_Type::장비승급);
  sword.level = sword.maxLevel();
  game.Tap(In("tabs/promotion"));
  game.Tap(In("pages/promotion/upgrade"));
  ASSERT_EQ(LastToast(), Localize("Upgrade_2"));
  // ask reset both counts, so the 1 comes from the promotion alone and the side quest has not
  // moved from 0.
  EXPECT_EQ(std::pair(main.questCount, side.questCount), std::pair(1, 0));
}

// Each attempt restarts the delay. The second comes 1 second after the first; 1.3 seconds later,
// 2.3 after the first, nothing has been saved, and by 1.7 seconds after the second the one save
// has been made.
TEST_F(Smith, QuickAttemptsAboveFiveEndInOneServerSave) {
  Chances(100);
  Item& sword = GivePiece({.itemCode = PieceCode(검, C), .reinforce = 8});
  Stock(EtcItems::무기강화주문서, 100);
  wallet().Goods_Increase(Goods::Gold, 100000, true);
  OpenOn(sword);
  // Saves already on their way have to arrive before the count is taken, or they would be mistaken
  // for the reinforcement's own.
  game.WaitForReplies();
  const std::size_t saves = Saves().size();
  Attempt(ReinforceManager::kNormal);
  game.Wait(1);
  Attempt(ReinforceManager::kNormal);
  game.Wait(1.3);
  game.WaitForReplies();
  EXPECT_EQ(Saves().size(), saves);
  game.Wait(0.4);
  game.WaitForReplies();
  EXPECT_EQ(Saves().size(), saves + 1);
  EXPECT_EQ(sword.reinforce, 10);
}

TEST_F(Smith, APauseMakesThePendingSaveAtOnce) {
  Chances(100);
  Item& sword = GivePiece({.itemCode = PieceCode(검, C), .reinforce = 6});
  Stock(EtcItems::무기강화주문서, 10);
  wallet().Goods_Increase(Goods::Gold, 10000, true);
  OpenOn(sword);
  game.WaitForReplies();
  const std::size_t saves = Saves().size();
  Attempt(ReinforceManager::kNormal);
  ASSERT_TRUE(reinforcement().GetSaveChecking());
  game.app().Pause();
  EXPECT_FALSE(reinforcement().GetSaveChecking());
  // No time is given between the pause and this count, so the save must be made inside Pause
  // itself.
  EXPECT_EQ(Saves().size(), saves + 1);
  game.app().Resume();
  // Two seconds are longer than the delay, so a timer that survived the pause would show up as a
  // second save.
  game.Wait(2);
  game.WaitForReplies();
  EXPECT_EQ(Saves().size(), saves + 1);
}

// AutoReinforce takes the target step, not the number of steps, and reaches it without using the
// chances.
TEST_F(Smith, AGuaranteedReinforcementPaysForEveryStep) {
  Item& ring = GivePiece({.itemCode = PieceCode(반지, C), .reinforce = 2});
  Stock(EtcItems::장신구강화주문서, 12);
  wallet().Goods_Increase(Goods::Gold, 20000, true);
  DailyMissionDB::instance().dailymissions.at(Code(DailyMissionType::장비강화)).limitLevel = 0;
  const std::int64_t gold = Gold(), successes = Achieved(AchivementCategorie::장비강화성공),
                     missions = Reinforcements();
  // From +2 to +5 the steps cost 3 + 4 + 5 = 12 scrolls and 3000 + 4000 + 5000 = 12000 gold.
  EXPECT_TRUE(reinforcement().AutoReinforce(ring, 5));
  // The whole call counts as one success, however many steps it takes, and the daily mission for
  // attempts doesn't move.
  EXPECT_EQ(Achieved(AchivementCategorie::장비강화성공), successes + 1);
  EXPECT_EQ(Reinforcements(), missions);
  EXPECT_EQ(ring.reinforce, 5);
  EXPECT_EQ(Held(EtcItems::장신구강화주문서), 0);
  EXPECT_EQ(Gold(), gold - 12000);
  EXPECT_FALSE(reinforcement().GetSaveChecking());
  // The step to +6 needs six scrolls and none are left. The 8000 gold that remains would cover its
  // 6000, so the scrolls are the reason for the refusal.
  EXPECT_FALSE(reinforcement().AutoReinforce(ring, 6));
  EXPECT_EQ(LastToast(), Localize("Reinforce_4"));
  EXPECT_EQ(ring.reinforce, 5);
}

// Only a success that leaves the piece above +5 is written to the play log, the guaranteed one included.
TEST_F(Smith, SuccessesAboveFiveAreLogged) {
  Chances(100);
  Item& sword = GivePiece({.itemCode = PieceCode(검, C), .reinforce = 4});
  Item& ring = GivePiece({.itemCode = PieceCode(반지, C), .reinforce = 2});
  Stock(EtcItems::무기강화주문서, 100);
  Stock(EtcItems::안전강화주문서, 100);
  Stock(EtcItems::장신구강화주문서, 100);
  wallet().Goods_Increase(Goods::Gold, 100000, true);
  // The log is read on the server's side, so the replies have to be in before it is searched.
  const auto logged = [&] {
    game.WaitForReplies();
    return game.server().Operate().PlayLog({.title = "장비 강화 성공"});
  };
  OpenOn(sword);
  // The sword goes from +4 to +5 and the ring from +2 to +5. Both end at five, not above it, so
  // nothing is logged.
  Attempt(ReinforceManager::kNormal);
  EXPECT_TRUE(reinforcement().AutoReinforce(ring, 5));
  EXPECT_TRUE(logged().empty());

  // The sword goes to +6 by a safe attempt and the ring from +5 to +7 by one guaranteed call,
  // which writes one entry for its final step.
  Attempt(ReinforceManager::kSafe);
  EXPECT_TRUE(reinforcement().AutoReinforce(ring, 7));
  const auto entries = logged();
  ASSERT_EQ(entries.size(), 2);
  const struct {
    const Item& piece;
    int step;
    std::string_view safe;
  } cases[] = {{sword, 6, "O"}, {ring, 7, "X"}};
  for (const auto& [piece, step, safe] : cases) {
    SCOPED_TRACE(step);
    // Entries are found by the piece's code, so the test does not depend on the order in which the
    // server lists them.
    const auto found = std::ranges::find_if(entries, [&](const server::PlayLogEntry& entry) {
      return entry.values["장비 코드"].AsInt() == piece.item_Info->code;
    });
    ASSERT_NE(found, entries.end());
    // The log holds the localizeKey with the step, not the name in the player's language.
    EXPECT_EQ(found->values["장비 이름"].AsText(),
              piece.item_Info->localizeKey + " +" + std::to_string(step));
    EXPECT_EQ(found->values["안전 강화"].AsText(), safe);
  }
}

// The kind picks the family of stone, and the grade can change both the stone and the count. A
// necklace asks for 40 stones at S but 15 of another at SS, where wings ask for 30 of that same
// stone; the secondary weapon has one stone of its own at R and at SS.
TEST_F(Smith, PromotionStonesFollowTheKindAndGrade) {
  const struct {
    Detail_Type kind;
    ItemGrade grade;
    EtcItems stone;
    int count;
  } cases[] = {
      {보조무기, R, EtcItems::보조무기승급석, 100},
      {보조무기, SS, EtcItems::보조무기승급석, 500},
      {검, C, EtcItems::무기승급석, 10},
      {상의, A, EtcItems::방어구승급석, 50},
      {목걸이, S, EtcItems::제라스의장신구승급석, 40},
      {목걸이, SS, EtcItems::천상의장신구승급석, 15},
      {날개, SS, EtcItems::천상의장신구승급석, 30},
      {날개, SSR, EtcItems::천신의장신구승급석, 30},
      {날개, SSS, EtcItems::천신의장신구승급석, 60},
      {검, SSS, EtcItems::천신의무기승급석, 20},
  };
  for (const auto& [kind, grade, stone, count] : cases) {
    SCOPED_TRACE(std::string(NameOf(kind)) + std::string(NameOf(grade)));
    const Item_info& row = ItemDB::instance().items_info.at(PieceCode(kind, grade));
    const PromotionStones cost = PromotionCost(row);
    EXPECT_EQ(cost.code, stone);
    EXPECT_EQ(cost.count, count);
  }
  EXPECT_EQ(PromotionGold(ItemDB::instance().items_info.at(PieceCode(보조무기, R))), 40000);
}

// Each step removes one obstacle, which shows the order of the checks: level, then stones, then
// gold.
TEST_F(Smith, PromotionIsRefusedBelowTheTopLevelAndWithoutStones) {
  Item& sword = GivePiece({.itemCode = PieceCode(검, C), .level = 3});
  Item& top = GivePiece({.itemCode = PieceCode(검, SSS), .level = 10});
  OpenBag();
  game.Tap(TileOf(sword));
  game.Tap("itemDetails/actions/growth/blacksmith");
  game.Tap(In("tabs/promotion"));
  EXPECT_TRUE(game.Visible(In("pages/promotion/levelLimit")));
  game.Tap(In("pages/promotion/upgrade"));
  EXPECT_EQ(LastToast(), Localize("Upgrade_4", "30"));
  sword.level = sword.maxLevel();
  game.Tap(In("pages/promotion/upgrade"));
  EXPECT_EQ(LastToast(), Localize("Upgrade_3"));
  Stock(EtcItems::무기승급석, 10);
  // The stones are now enough and only the gold is missing; the refusal must leave all ten stones.
  wallet().Goods_Decrease(Goods::Gold, Gold(), true);
  game.Tap(In("pages/promotion/upgrade"));
  EXPECT_EQ(LastToast(), Localize("FOG_18"));
  EXPECT_EQ(sword.itemCode, PieceCode(검, C));
  EXPECT_EQ(Held(EtcItems::무기승급석), 10);

  // A piece of the highest grade shows the maxGrade panel, and the button has its own toast for
  // it.
  game.Tap(TileOf(top));
  EXPECT_TRUE(game.Visible(In("pages/promotion/maxGrade")));
  game.Tap(In("pages/promotion/upgrade"));
  EXPECT_EQ(LastToast(), Localize("Upgrade_5"));
}

// The quest board's way to promotion wants the top level; the promote button's toast names 30 levels, or 100
// from grade SS.
TEST_F(Smith, PromotingAsksForTheTopLevel) {
  Wear(GivePiece({.itemCode = PieceCode(검, C), .level = 3}));
  const Item& high = GivePiece({.itemCode = PieceCode(검, SS), .level = 3});
  // The link goes by the worn weapon, which is why the first sword is worn. It is refused before
  // the blacksmith opens.
  FeatureLinks::PromoteWeapon();
  EXPECT_EQ(LastToast(), Localize("Upgrade_0"));
  EXPECT_FALSE(smith().on);
  game.Back();
  game.Tap("bag/list/tabs/0");
  game.Tap(TileOf(high));
  game.Tap("itemDetails/actions/growth/blacksmith");
  game.Tap(In("tabs/promotion"));
  game.Tap(In("pages/promotion/upgrade"));
  EXPECT_EQ(LastToast(), Localize("Upgrade_4", "100"));
  EXPECT_EQ(high.itemCode, PieceCode(검, SS));
}

TEST_F(Smith, UnpromotableWingsSayWhy) {
  const Item& wings = GivePiece(날개, S);
  const Item& ring = GivePiece(반지, SSS);
  // The test rests on this row of the item table: without a next row, wings of grade S are already
  // at their end.
  ASSERT_EQ(wings.item_Info->upgradeCode, 0);
  OpenBag();
  game.Tap("bag/list/tabs/2");
  game.Tap(TileOf(wings));
  game.Tap("itemDetails/actions/growth/blacksmith");
  game.Tap(In("tabs/promotion"));
  EXPECT_TRUE(game.Visible(In("pages/promotion/maxGrade")));
  EXPECT_TRUE(game.Visible(In("pages/promotion/wingAlert")));
  // The ring is at its end too, but the extra alert belongs to wings only, so changing the piece
  // has to hide it.
  game.Tap(TileOf(ring));
  EXPECT_TRUE(game.Visible(In("pages/promotion/maxGrade")));
  EXPECT_FALSE(game.Visible(In("pages/promotion/wingAlert")));
}

// A worn piece promoted from no set into one counts for that set, and stops counting when taken off. The
// play log has the promotion with the record it ends with.
TEST_F(Smith, APromotionIntoASetCountsTheSetAndIsLogged) {
  Item& sub = Wear(GivePiece(보조무기, R));
  sub.level = sub.maxLevel();
  const Item_info& next = ItemDB::instance().items_info.at(sub.item_Info->upgradeCode);
  // Guards the table rows that the test needs: the old row in no set and the next one in a set.
  // Otherwise the count could not go up by one.
  ASSERT_EQ(sub.item_Info->set_Type, item_Set_Type::없음);
  ASSERT_NE(next.set_Type, item_Set_Type::없음);
  Stock(EtcItems::보조무기승급석, 100);
  wallet().Goods_Increase(Goods::Gold, 40000, true);
  const auto counted = [&] { return bag().mainSetOptions[0].counts[Code(next.set_Type)]; };
  const int before = counted();

  OpenBag();
  game.Tap("bag/slots/" + std::to_string(Code(ItemPart::보조무기)));
  // This action opens the blacksmith on the promotion page directly, with no tab to tap.
  game.Tap("itemDetails/actions/growth/upgrade");
  game.Tap(In("pages/promotion/upgrade"));
  ASSERT_EQ(sub.itemCode, next.code);
  EXPECT_EQ(counted(), before + 1);
  game.WaitForReplies();
  const auto logged = game.server().Operate().PlayLog({.title = "장비 승급"});
  ASSERT_EQ(logged.size(), 1);
  EXPECT_EQ(logged[0].values["장비 이름"].AsText(), next.localizeKey);
  EXPECT_EQ(logged[0].values["승급 전 등급"].AsText(), "R");
  EXPECT_EQ(logged[0].values["승급 후 등급"].AsText(), "S");
  // The record is written from the piece as it is now, after the promotion, so a log made before
  // the change would not match.
  EXPECT_EQ(logged[0].values["장비 정보"].AsText(), WriteItemRecord(sub));
  // Taking it off must lower the same set's count that the promotion raised, or the set would go
  // on counting a piece that is not worn.
  sub.equipSlot->UnEquip(true, false);
  EXPECT_EQ(counted(), before);
}

// Wings that the player has hidden stay hidden when they are promoted.
TEST_F(Smith, PromotedWingsStayHidden) {
  Item& wings = Wear(GivePiece(날개, SR));
  wings.level = wings.maxLevel();
  const int next = wings.item_Info->upgradeCode;
  ASSERT_NE(next, 0);
  Stock(EtcItems::제라스의장신구승급석, 80);
  wallet().Goods_Increase(Goods::Gold, 100000, true);
  // Asks the model whether the wings are shown, not the bag's wingView flag, since the promotion
  // could bring the model back while the flag says hidden.
  const auto shown = [] {
    return CharacterSkinManager::instance().skinControllers.at(0)->wings.object().active();
  };
  ASSERT_TRUE(bag().wingView);
  bag().WingViewChange();
  ASSERT_FALSE(shown());

  OpenBag();
  game.Tap("bag/slots/" + std::to_string(Code(ItemPart::날개)));
  game.Tap("itemDetails/actions/growth/upgrade");
  game.Tap(In("pages/promotion/upgrade"));
  EXPECT_EQ(wings.itemCode, next);
  EXPECT_EQ(Held(EtcItems::제라스의장신구승급석), 0);
  EXPECT_FALSE(shown());
  // Switching the view back shows that the promoted wings were hidden by the player's choice and
  // not missing from the model.
  bag().WingViewChange();
  EXPECT_TRUE(shown());
}

// A worn weapon with another series' look keeps that look on the models when it is promoted, in the new
// grade.
TEST_F(Smith, APromotedWeaponKeepsItsLookOnTheModels) {
  const auto model = []() -> engine::Model& {
    return CharacterSkinManager::instance().skinControllers.at(0)->rightWeapon;
  };
  // A sword with its own look is worn first, only to learn that look's line colour. The assertion
  // below makes sure that the borrowed look has another one, or the final check could pass without
  // it.
  Wear(GivePiece(검, C));
  const engine::Color ownLine = model().Slot("line");
  Item& sword = Wear(GivePiece({.itemCode = PieceCode(검, C), .appearance = 2}));
  sword.level = sword.maxLevel();
  const int next = sword.item_Info->upgradeCode;
  const int oldGradeCode = sword.item_Info->gradeCode;
  Stock(EtcItems::무기승급석, 10);
  wallet().Goods_Increase(Goods::Gold, 10000, true);
  const std::string oldModel = model().name();
  const engine::Color line = model().Slot("line");
  ASSERT_NE(line, ownLine);

  OpenBag();
  game.Tap("bag/slots/" + std::to_string(Code(ItemPart::무기)));
  game.Tap("itemDetails/actions/growth/upgrade");
  game.Tap(In("pages/promotion/upgrade"));
  ASSERT_EQ(sword.itemCode, next);
  // The appearance counts from one within the grade's rows. With a gradeCode of 0, an appearance
  // of 2 gives next - 0 - 1 + 2, the row right after the promoted sword's own.
  EXPECT_EQ(&sword.LookRow(), &ItemDB::instance().items_info.at(next - oldGradeCode - 1 + 2));
  EXPECT_NE(model().name(), oldModel);
  EXPECT_EQ(model().Slot("line"), line);
}

// The book no longer offers the row that an unworn piece has left, and offers the row that it has reached.
TEST_F(Smith, APromotedPieceMovesItsDotInTheCollectionBook) {
  CollectManager& book = CollectManager::instance();
  Item& top = GivePiece({.itemCode = PieceCode(상의, C, 1), .reinforce = 2});
  top.level = top.maxLevel();
  Stock(EtcItems::방어구승급석, 10);
  wallet().Goods_Increase(Goods::Gold, 10000, true);
  // Looks the slot up by grade on each call, so the same question can be put to the old row and
  // the new one, before and after the promotion.
  const auto slotAt = [&](ItemGrade grade) -> const Collect_Item& {
    return book.EntryOf(3, Code(grade))->collections.at(2)->itemSlots.at(top.item_Info->gradeCode);
  };
  ASSERT_TRUE(slotAt(C).registAlert);
  OpenBag();
  game.Tap("bag/list/tabs/1");
  game.Tap(TileOf(top));
  game.Tap("itemDetails/actions/growth/upgrade");
  game.Tap(In("pages/promotion/upgrade"));
  ASSERT_EQ(top.item_Info->grade, B);
  EXPECT_FALSE(slotAt(C).registAlert);
  EXPECT_TRUE(slotAt(B).registAlert);
  // The count for this part of the book is still 1: the alert has moved from C to B and was not
  // added to the old one.
  EXPECT_EQ(book.mainRegistCount[3], 1);
}

// A worn weapon is levelled to the top by a batch of materials, promoted and reinforced past +5, and a
// restart shows the same piece.
TEST_F(Smith, AWornWeaponGrowsAndKeepsItAll) {
  Chances(100);
  Item& sword = Wear(GivePiece({.itemCode = PieceCode(검, C), .property = 1, .reinforce = 2}));
  // Twelve of them take the sword to its top level, and the thirteenth is left.
  constexpr int kMaterials = 13, kNeeded = 12, kGoldEach = 2000;
  // A handle turns empty when its piece is gone, so the used materials can be counted afterwards
  // without touching destroyed items.
  std::vector<engine::Handle<Item>> materials;
  for (int piece = 0; piece < kMaterials; ++piece) materials.emplace_back(GivePiece(검, B));
  Stock(EtcItems::무기승급석, 15);
  Stock(EtcItems::무기강화주문서, 40);
  // The batch costs 12 * 2000 = 24000, so 100000 is left for the promotion and the reinforcements.
  wallet().Goods_Increase(Goods::Gold, 100000 + kNeeded * kGoldEach, true);
  Quest& main = *QuestManager::instance().CurrentMainQuest();
  main.questContent = {Quest_Type::장비레벨업, 0, 10};
  main.questStatus = QuestStatus::퀘스트진행중;
  main.questCount = 0;
  std::int64_t power = CombatPowerManager::instance().combatPower;
  const int next = sword.item_Info->upgradeCode;
  const auto weaponModel = [] {
    return CharacterSkinManager::instance().skinControllers.at(0)->rightWeapon.name();
  };
  const std::string oldModel = weaponModel();

  OpenBag();
  game.Tap("bag/slots/" + std::to_string(Code(ItemPart::무기)));
  game.Tap("itemDetails/actions/growth/levelUp");
  ASSERT_TRUE(smith().levelUpTab.on);
  // Only fills the batch and previews the result; nothing is used until levelUp is tapped below.
  game.Tap("bag/levelUpButtons/levelUpRow/autoBatch");
  EXPECT_EQ(LastToast(), Localize("LevelUp_4"));
  EXPECT_EQ(game.Text(In("pages/levelUp/preview/t_itemExp")), "MAX");
  game.Tap("bag/levelUpButtons/levelUpRow/levelUp");
  EXPECT_EQ(LastToast(), Localize("LevelUp_10"));
  EXPECT_EQ(sword.level, sword.maxLevel());
  EXPECT_EQ(std::ranges::count_if(materials, [](const engine::Handle<Item>& piece) { return !piece; }),
            kNeeded);
  EXPECT_EQ(Gold(), 100000);
  // A quest's count may pass its goal.
  EXPECT_EQ(main.questCount, kNeeded);
  EXPECT_EQ(Saved("EquipItemData"), WriteItemRecord(sword));
  EXPECT_GT(CombatPowerManager::instance().combatPower, power);
  // The promotion resets the level, so the later check compares the power after promotion and
  // reinforcement with this levelled value.
  power = CombatPowerManager::instance().combatPower;

  main.questContent = {Quest_Type::장비승급, 0, 1};
  main.questStatus = QuestStatus::퀘스트진행중;
  main.questCount = 0;
  const std::int64_t gold = Gold();
  game.Tap(In("tabs/promotion"));
  ASSERT_TRUE(smith().promotionTab.on);
  EXPECT_TRUE(game.Visible(In("pages/promotion/before")));
  game.Tap(In("pages/promotion/upgrade"));
  EXPECT_EQ(LastToast(), Localize("Upgrade_2"));
  EXPECT_EQ(sword.itemCode, next);
  // Level and experience start again from 0, while the reinforcement and the property are carried
  // over.
  EXPECT_EQ(std::tuple(sword.level, sword.exp, sword.reinforce, sword.property), std::tuple(0, 0, 2, 1));
  EXPECT_EQ(Held(EtcItems::무기승급석), 5);
  EXPECT_EQ(Gold(), gold - 10000);
  EXPECT_EQ(main.questCount, 1);
  // The promotion changes the piece in place: the same object is still in the weapon slot, so
  // references to it stay valid.
  EXPECT_EQ(WornIn(ItemPart::무기), &sword);
  EXPECT_NE(weaponModel(), oldModel);
  EXPECT_EQ(bag().mainSetOptions[0].counts[Code(sword.item_Info->set_Type)], 1);

  main.questContent = {Quest_Type::장비강화, 0, 10};
  main.questStatus = QuestStatus::퀘스트진행중;
  main.questCount = 0;
  game.Tap(In("tabs/reinforce"));
  game.WaitForReplies();
  const std::size_t saves = Saves().size();
  // The four attempts go from +2 to +6 and pay for each step from 3 to 6. Only the last one leaves
  // the sword above +5, so one server save is expected.
  for (int attempt = 0; attempt < 4; ++attempt) Attempt(ReinforceManager::kNormal);
  EXPECT_EQ(sword.reinforce, 6);
  EXPECT_EQ(main.questCount, 4);
  EXPECT_EQ(Held(EtcItems::무기강화주문서), 40 - (3 + 4 + 5 + 6));
  EXPECT_EQ(Gold(), gold - 10000 - (3000 + 4000 + 5000 + 6000));
  EXPECT_GT(CombatPowerManager::instance().combatPower, power);
  // The record on the device is up to date before the delayed server save has been made.
  EXPECT_EQ(Saved("EquipItemData"), WriteItemRecord(sword));
  game.Wait(1.6);
  game.WaitForReplies();
  EXPECT_EQ(Saves().size(), saves + 1);
  // A pause before the next one is due saves at once, and nothing follows.
  Attempt(ReinforceManager::kNormal);
  EXPECT_EQ(sword.reinforce, 7);
  game.app().Pause();
  EXPECT_EQ(Saves().size(), saves + 2);
  game.app().Resume();
  game.Wait(2);
  game.WaitForReplies();
  EXPECT_EQ(Saves().size(), saves + 2);

  // The record is copied to a string before the restart, and the piece is then fetched anew from
  // its slot, because the old reference belongs to the run that ended.
  const std::string record = WriteItemRecord(sword);
  game.Restart();
  game.EnterMainScene();
  ASSERT_NE(WornIn(ItemPart::무기), nullptr);
  EXPECT_EQ(WriteItemRecord(*WornIn(ItemPart::무기)), record);
}

}  // namespace
}  // namespace game
