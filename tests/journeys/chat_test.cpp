#include "support/chat_test.h"

#include "driver/pieces.h"
#include "game/equipment_growth/reinforcement/reinforce_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/social/hall_of_fame/hall_of_fame_manager.h"
#include "game/social/profile/other_player_manager.h"
#include "game/social/ranking/ranking_manager.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "support/settings_test.h"

// Two players talk: a world line with the speaker's rank, a whisper, a +15 broadcast that opens the piece,
// the profile behind a name, and a block and a report; then a figure of the hall of fame opens its profile.
namespace game {
namespace {

using ChatJourney = support::ChatTest;

void Save(driver::Game& player) {
  player.app();
  support::OpenSettings(player, "account");
  player.Tap("settings/pages/account/save");
  player.Tap("confirm/ok");
  player.WaitForReplies();
  player.Tap("settings/close");
  player.Wait(0.3);
}

TEST_F(ChatJourney, WorldLineWhisperBroadcastProfileBlockAndReport) {
  // Saved, the player has a place on the family combat-power board, which the ranking window reads.
  Save(jun);
  Save(game);
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/ranking");
  game.WaitForReplies();
  game.Tap("ranking/tabs/familyPower");
  game.WaitForReplies();
  const int rank = RankingManager::instance().myRank;
  ASSERT_GT(rank, 0);
  game.Back();
  game.Wait(0.5);
  const std::string me = FamilyName();
  jun.app();
  const std::string junName = FamilyName();

  OpenChat(game);
  OpenChat(jun);
  Say(game, "안녕하세요, 파티 구해요");
  jun.app();
  const std::string greeting = Localize("Chat_26", rank) + " " + me + " : 안녕하세요, 파티 구해요";
  EXPECT_EQ(Newest("world"), greeting);

  // Jun answers in a whisper, from the participant panel of the line.
  jun.Tap(NewestPath("world"));
  jun.Tap("chat/participant/box/whisper");
  jun.Type("chat/popup/whisper/message", "저랑 가요");
  jun.Tap("chat/popup/whisper/send");
  Settle();
  game.app();
  EXPECT_EQ(Newest("whisper"), "From." + junName + " : 저랑 가요");

  // Jun reaches +15 at the blacksmith; the broadcast opens the piece for the other player.
  jun.app();
  ReinforceManager::instance().probability.assign(21, 100);
  Item& sword =
      driver::GivePiece({.itemCode = driver::PieceCode(Detail_Type::검, ItemGrade::B), .reinforce = 14});
  InventoryManager::instance().EtcItem_Incerease(EtcItems::무기강화주문서, 100, true);
  GoodsManager::instance().Goods_Increase(Goods::Gold, 100000, true);
  jun.Back();
  jun.Wait(0.5);
  jun.Tap("hud/top/bag/open");
  jun.Tap(driver::TileOf(sword));
  jun.Tap("itemDetails/actions/growth/blacksmith");
  jun.Tap("bag/side/blacksmith/menu/pages/reinforce/normal");
  ASSERT_EQ(sword.reinforce, 15);
  Settle();
  game.app();
  game.Tap("chat/popup/tabs/world");
  game.Tap(NewestPath("world"));
  ASSERT_TRUE(game.Visible("itemOverlay"));
  EXPECT_THAT(game.Text("itemOverlay/card/t_ItemName"), testing::HasSubstr("+15"));
  game.Back();
  game.Wait(0.3);

  // A touched name opens that player's profile, and back leads to the chat again.
  game.Tap("chat/popup/tabs/whisper");
  game.Tap(NewestPath("whisper"));
  game.Tap("chat/participant/box/info");
  game.WaitForReplies();
  game.Wait(0.5);
  EXPECT_TRUE(OtherPlayerManager::instance().on) << LastToast();
  EXPECT_EQ(game.Text("profile/t_Title"), Localize("Guild_27", junName));
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(OtherPlayerManager::instance().on);
  EXPECT_TRUE(game.Visible("chat/popup"));

  // A report of the whisper, then a block: Jun's later lines reach the player no more.
  game.Tap(NewestPath("whisper"));
  game.Tap("chat/participant/box/report");
  game.Tap("chatReport/popup/reasons/0");
  game.Type("chatReport/popup/details", "귓속말로 계속 조릅니다");
  game.Tap("chatReport/popup/send");
  Settle();
  game.app();
  EXPECT_EQ(Newest("whisper"), "From." + junName + " : 저랑 가요");
  EXPECT_EQ(Newest("world"), Localize("Chat_28"));
  const std::vector<json::Value> reports = game.server().Operate().ChatReports(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["sender"].AsText(), junName);
  EXPECT_EQ(reports[0]["text"].AsText(), "저랑 가요");
  EXPECT_EQ(reports[0]["reason"].AsText(), Localize("Chat_Reason_Abuse"));

  game.Tap(NewestPath("whisper"));
  game.Tap("chat/participant/box/blockButton");
  Settle();
  game.app();
  EXPECT_EQ(Newest("world"), "차단이 완료되었습니다.");
  jun.app();
  for (int window = 0; window < 3 && !jun.Reachable("hud/chatBar/open"); ++window) {
    jun.Back();
    jun.Wait(0.5);
  }
  OpenChat(jun);
  jun.Tap("chat/popup/tabs/whisper");
  jun.Type("chat/popup/whisper/message", "왜 답이 없어요");
  jun.Tap("chat/popup/whisper/send");
  Say(jun, "다들 안녕");
  game.app();
  EXPECT_EQ(Newest("whisper"), "From." + junName + " : 저랑 가요");
  EXPECT_EQ(Newest("world"), "차단이 완료되었습니다.");

  // In the hall of fame, a figure opens that player's profile, and back leads to the gallery again.
  for (int window = 0; window < 3 && !game.Reachable("hud/top/menu/open"); ++window) {
    game.Back();
    game.Wait(0.5);
  }
  game.server().Operate().SeedPopulation();
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/hallOfFame");
  game.WaitForReplies();
  const std::string figure = "hallOfFame/figures/characters/0";
  ASSERT_TRUE(game.Visible(figure));
  const std::string honoured = game.Text(figure + "/t_Nickname");
  game.Tap(figure);
  game.WaitForReplies();
  ASSERT_TRUE(OtherPlayerManager::instance().on) << LastToast();
  EXPECT_EQ(game.Text("profile/t_Title"), Localize("Guild_27", honoured.substr(0, honoured.find(' '))));
  EXPECT_FALSE(HallOfFameManager::instance().characterViews.active());
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(OtherPlayerManager::instance().on);
  EXPECT_TRUE(HallOfFameManager::instance().characterViews.active());
  EXPECT_TRUE(game.Visible(figure));
  game.Back();
  EXPECT_FALSE(game.Visible("hallOfFame/figures"));
}

}  // namespace
}  // namespace game
