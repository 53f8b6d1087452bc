/*
 * Covers the stackable holdings: items, runes and currencies, which the bag takes through one pair
 * of calls even though the wallet keeps the currencies. The tests follow a gain or a loss into the
 * save file, the achievement counters, the running quest, the bag's lists and the alert dots. The
 * last argument of most of these calls asks for the save to be flushed, and passing false lets a
 * test show what is written regardless.
 */
#include "game/inventory/bag/bag_screen.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/etc_item_slot.h"
#include "game/progression/quests/quest_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/progress/achivement_db.h"
#include "support/bag_test.h"

namespace game {
namespace {

using enum EtcItems;
using Stock = support::BagTest;

std::int64_t Achieved(AchivementCategorie counter) {
  return AchivementDB::instance().Achivements[Code(counter)].value;
}

TEST_F(Stock, NothingIsTakenThatIsNotHeld) {
  // One plain item and two currencies go through the same calls. The refused attempt at 6 must
  // leave all 5 in place, or taking 5 right after it would fail.
  for (const EtcItems code : {나뭇잎, 골드, 다이아}) {
    bag().EtcItem_Incerease(code, 5, false);
    EXPECT_FALSE(bag().EtcItem_Decerease(code, 6, false));
    EXPECT_TRUE(bag().EtcItem_Decerease(code, 5, false));
    EXPECT_EQ(bag().GetEtcItemCount(code), 0);
  }
  bag().Rune_Incerease(3, 2, false);
  EXPECT_FALSE(bag().Rune_Decerease(3, 3, false));
  EXPECT_TRUE(bag().Rune_Decerease(3, 2, false));
  EXPECT_EQ(bag().GetRuneCount(3), 0);
}

TEST_F(Stock, WhatWasFlushedSurvivesACrash) {
  bag().Rune_Incerease(3, 2, false);
  bag().EtcItem_Incerease(나뭇잎, 4, false);
  // A currency is flushed whatever the caller says, and takes the rest of its file along.
  bag().EtcItem_Incerease(골드, 5'000'000'000, false);
  // The gold amount is past the range of 32 bits, so the round trip also shows that the count is
  // kept wider than that.
  wallet().Goods_Increase(Goods::Mileage, 7, false);
  // These 100 leaves come after the last flush, and a passing frame does not write them. After the
  // crash the count is 4, not 104.
  bag().EtcItem_Incerease(나뭇잎, 100, false);
  game.Step();

  game.Crash();
  game.EnterMainScene();
  EXPECT_EQ(bag().GetRuneCount(3), 2);
  EXPECT_EQ(bag().GetEtcItemCount(나뭇잎), 4);
  EXPECT_EQ(wallet().GetGoods("Gold"), 5'000'000'000);
  EXPECT_EQ(wallet().GetGoods("Mileage"), 7);
}

TEST_F(Stock, ASecondCharacterSharesAllButGoldSkillPointsAndSkyStones) {
  // Every currency gets its own amount, so a value that came back under the wrong code would show.
  for (int code = 0; code < kGoodsCount; ++code) wallet().Goods_Increase(Goods{code}, 20000 + code, false);
  // Gold is contracted in units of 만, 10,000, so 20000 reads 2만. The diamonds, code 1, are written
  // out in full.
  EXPECT_EQ(game.Text("hud/currencies/gold/value"), "2만");
  EXPECT_EQ(game.Text("bag/diamond/value"), "20,001");

  game.Restart();
  game.EnterMainScene(1, 1);
  for (int code = 0; code < kGoodsCount; ++code) {
    const bool own = code == 0 || code == 2 || code == 3;
    EXPECT_EQ(wallet().GetGoods(Goods{code}), own ? 0 : 20000 + code);
  }
  EXPECT_EQ(game.Text("hud/currencies/diamond/value"), "20,001");
}

TEST_F(Stock, WhatIsNoCurrencyIsIgnoredByTheWallet) {
  bag().EtcItem_Incerease(하급체력포션, 3, false);
  wallet().Goods_Increase(Goods::Gold, 1, false);
  wallet().Goods_Increase(Goods{9}, 1, false);
  wallet().Goods_Decrease(Goods{-1}, 1, false);
  EXPECT_EQ(bag().GetEtcItemCount(하급체력포션), 3);
  // Any amount covers 0, yet the answer is false: an unknown code is refused rather than treated
  // as an empty purse.
  EXPECT_FALSE(wallet().Goods_Compare(Goods{9}, 0));
  // One gold is held, but names are matched by case, and \"gold\" is not \"Gold\".
  EXPECT_EQ(wallet().GetGoods("gold"), 0);
}

TEST_F(Stock, GainsCountForAchievementsAndSpendingDoesNot) {
  using enum AchivementCategorie;
  const std::pair<EtcItems, AchivementCategorie> cases[] = {{골드, 누적골드획득},
                                                            {스킬포인트, 누적스킬포인트},
                                                            {비상의돌, 누적천공의돌},
                                                            {전쟁기여도, 누적전쟁기여도}};
  for (const auto& [code, counter] : cases) {
    bag().EtcItem_Incerease(code, 5, false);
    bag().EtcItem_Decerease(code, 2, false);
    // Gaining 5 and spending 2 leaves the counter at 5; a counter that followed the balance would
    // show 3.
    EXPECT_EQ(Achieved(counter), 5) << NameOf(code);
  }
}

TEST_F(Stock, ACollectingQuestHearsOfAGainOnce) {
  Quest& quest = *QuestManager::instance().CurrentMainQuest();
  quest.questContent = {Quest_Type::아이템수집, Code(나뭇잎), 10};
  quest.questStatus = QuestStatus::퀘스트진행중;
  bag().EtcItem_Incerease(최하급철, 10, false);
  bag().EtcItem_Incerease(나뭇잎, 9, false);
  // The iron is ignored, and the gain of 9 leaves moves questCount by 1, not by 9. One more leaf
  // brings the held total to 10 and completes the quest, although there were just two gains.
  EXPECT_EQ(quest.questCount, 1);
  bag().EtcItem_Incerease(나뭇잎, 1, false);
  EXPECT_EQ(quest.questStatus, QuestStatus::퀘스트완료);
}

TEST_F(Stock, TheBagListsWhatIsHeldWithTheHighestGradeFirst) {
  // Reads the codes from the tiles in the order they are shown. Grid 0 belongs to tab 3 and grid 1
  // to tab 4.
  const auto listed = [](int grid) {
    std::vector<EtcItems> codes;
    for (const MiscTile& tile : BagScreen::instance().miscGrids.at(grid))
      codes.push_back(tile.item->etc_Item_Info->_enum);
    return codes;
  };
  for (const EtcItems code : {다이아, 나뭇잎, 일반장비상자, 신화장비상자})
    bag().EtcItem_Incerease(code, 1200, false);
  OpenBag();
  game.Tap("bag/list/tabs/3");
  // The mythic box was added last and still comes first. The diamonds appear in neither list,
  // being a currency.
  EXPECT_THAT(listed(0), testing::ElementsAre(신화장비상자, 일반장비상자));
  game.Tap("bag/list/tabs/4");
  EXPECT_THAT(listed(1), testing::ElementsAre(나뭇잎));
  EXPECT_EQ(game.Text("bag/list/materials/0/count"), "1,200");

  bag().EtcItem_Decerease(나뭇잎, 1200, false);
  bag().EtcItem_Incerease(순간이동스크롤, 2500, false);
  // The tab stays open while the stock changes. After one frame the leaves, now at 0, have lost
  // their tile and the scrolls have gained one.
  game.Step();
  EXPECT_THAT(listed(1), testing::ElementsAre(순간이동스크롤));
  EXPECT_EQ(game.Text("bag/list/t_TeleportScrollCount"), "2,500");
}

TEST_F(Stock, TheUseDotIsLitWhileABoxIsHeld) {
  // The bag is not opened here, so the tab's dot is read by its own active flag rather than by
  // whether it can be seen.
  const auto lit = [&](const char* dot) { return game.Get(dot).active(); };
  bag().EtcItem_Incerease(골드상자, 1, false);
  EXPECT_TRUE(game.Visible("hud/top/bag/open/alert"));
  EXPECT_TRUE(lit("bag/list/tabs/3/alert")) << "the consumables' tab";
  bag().EtcItem_Decerease(골드상자, 1, false);
  EXPECT_FALSE(game.Visible("hud/top/bag/open/alert"));
  EXPECT_FALSE(lit("bag/list/tabs/3/alert"));
}

TEST_F(Stock, ARewardTileContractsOnlyGold) {
  EtcItemSlot tile(MainScreen(), "tile");
  tile.Set(골드, 30000);
  EXPECT_EQ(tile.t_Count.text, "3만");
  tile.Set(다이아, 30000);
  // Unlike the currency display, the tile writes other counts without a thousands separator.
  EXPECT_EQ(tile.t_Count.text, "30000");
}

}  // namespace
}  // namespace game
