/*
 * Sends operator and ranking mail, then empties the mailbox as a player would: first one row at a
 * time, then with a tab's claim-all button. The steps share the counts read along the way, such as
 * gold and diamonds, so each builds on the claims before it and the order matters. A crash before
 * the first visit and another after the last claim show that the server, not the running game,
 * decides what is still open.
 */
#include "game/shell/hub/game_system.h"
#include "support/mail_test.h"

namespace game {
namespace {

using enum EtcItems;
using MailJourney = support::MailTest;

TEST_F(MailJourney, TheOperatorsMailIsClaimedOneByOneAndAllTogether) {
  Send(Admin("점검 보상", {{Code(골드), 500}, {Code(다이아), 10}}));
  Send(Admin("환영 선물", {{Code(스킬포인트), 3}}));
  Send(Rank("Sky Tower (1st)", {{Code(다이아), 30}}));
  Send(Rank("Arena (2nd)", {{Code(다이아), 20}}));
  CrashAndReturn();
  game.Wait(1);
  EXPECT_TRUE(MenuDot());

  // The delay outlasts the half second waited below, so the mailbox is looked at while its lists
  // are still on the way.
  game.network().On(backend::call::kMailList).Delay(1).Times(2);
  OpenFromMenu("mailbox");
  game.Wait(0.5);
  EXPECT_TRUE(Busy()) << "until a list is in";
  game.WaitForReplies();
  EXPECT_FALSE(Busy());
  EXPECT_FALSE(GameSystem::instance().mainCanvas.enabled) << "the mailbox stands in place of the field";
  EXPECT_TRUE(TabDot("admin"));
  EXPECT_TRUE(TabDot("rank"));
  EXPECT_FALSE(TabDot("local"));
  ASSERT_EQ(Rows("admin"), 2);
  // The newest mail stands first, so row 1 below is the older one with 500 gold and 10 diamonds.
  EXPECT_EQ(Content("admin", 0), "환영 선물");

  // A claim that fails keeps its row, which can be claimed again.
  game.network().On(backend::call::kReceiveMail).Fail(503);
  const std::int64_t gold = Held(골드);
  game.Tap("mailbox/admin/rows/1/claim");
  game.WaitForReplies();
  ExpectToast("Post_4");
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Held(골드), gold);
  ASSERT_EQ(Rows("admin"), 2);
  TakeFaults();

  const std::int64_t diamonds = Held(다이아);
  game.Tap("mailbox/admin/rows/1/claim");
  game.WaitForReplies();
  EXPECT_EQ(Held(골드), gold + 500);
  EXPECT_EQ(Held(다이아), diamonds + 10);
  EXPECT_EQ(Revealed(), 510);
  DismissReveal();
  ASSERT_EQ(Rows("admin"), 1);
  EXPECT_TRUE(TabDot("admin"));

  game.Tap("mailbox/tabs/rank");
  ASSERT_EQ(Rows("rank"), 2);
  game.Tap("mailbox/rank/claimAll");
  game.WaitForReplies();
  // 10 diamonds came with the admin mail and 30 + 20 with the rank mails, which makes 60; the
  // reveal shows only this claim's 50.
  EXPECT_EQ(Held(다이아), diamonds + 60);
  EXPECT_EQ(Revealed(), 50);
  DismissReveal();
  EXPECT_EQ(Rows("rank"), 0);
  EXPECT_FALSE(TabDot("rank"));
  EXPECT_TRUE(MenuDot()) << "admin mail is left";

  game.Tap("mailbox/tabs/admin");
  const std::int64_t points = Held(스킬포인트);
  game.Tap("mailbox/admin/claimAll");
  game.WaitForReplies();
  EXPECT_EQ(Held(스킬포인트), points + 3);
  DismissReveal();
  EXPECT_FALSE(MenuDot());
  game.Tap("mailbox/close");
  game.Wait(0.5);
  EXPECT_TRUE(GameSystem::instance().mainCanvas.enabled);
  EXPECT_FALSE(game.Visible("mailbox"));

  // Claimed mail stays claimed, also after a crash.
  CrashAndReturn();
  OpenMailbox();
  EXPECT_EQ(Rows("admin"), 0);
  game.Tap("mailbox/admin/claimAll");
  game.WaitForReplies();
  ExpectToast("Post_6");
  EXPECT_EQ(Held(다이아), diamonds + 60);
}

}  // namespace
}  // namespace game
