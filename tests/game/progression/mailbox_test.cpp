/*
 * Drives the mailbox window over its three tabs, the admin, rank and local mail, and checks what a
 * claim pays, shows, logs and leaves behind. Admin and rank mail is sent to the local server and
 * claimed by request, so those tests wait for the replies before they look. Local mail lives in
 * the LocalPosts text of the character's sub save file and is claimed without the server. Items of
 * a server mail that the game does not know cross from one to the other. A claim opens a reveal,
 * which a test dismisses before it taps on.
 */
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/shop/product_info.h"
#include "platform/backend/mail.h"
#include "platform/engine/camera.h"
#include "platform/storage/storage.h"
#include "support/mail_test.h"

namespace game {
namespace {

using backend::kDay;
using backend::kHour;
using backend::kMinute;
using backend::kSecond;
using enum EtcItems;

std::string StoredLocalPosts() {
  // The default tells an entry that was never written from one that was written empty after the
  // last claim.
  return storage::Load(DataManager::instance().characterSubSaveFile, "LocalPosts", std::string("(missing)"));
}

class Mailbox : public support::MailTest {};

TEST_F(Mailbox, TheTimeLineCountsWholeDaysHoursOrMinutesLeft) {
  const text::DateTime now(2027, 1, 13, 3, 0, 0);
  const std::int64_t at = now.UnixMilliseconds();
  // The largest unit that fits is shown, and the rest is cut off, not rounded: 2 days and 23 hours
  // read as 2 days, and 59 and a half minutes as 59. A time already past falls through to the
  // minutes, so an hour and a half ago gives -90.
  const std::pair<std::int64_t, std::string> cases[] = {
      {30 * kHour, Localize("Post_0", 1)},
      {2 * kDay + 23 * kHour, Localize("Post_0", 2)},
      {23 * kHour + 59 * kMinute, Localize("Post_1", 23)},
      {kHour, Localize("Post_1", 1)},
      {59 * kMinute + 30 * kSecond, Localize("Post_2", 59)},
      {30 * kSecond, Localize("Post_2", 0)},
      {-(kHour + 30 * kMinute), Localize("Post_2", -90)},
  };
  for (const auto& [left, expected] : cases) {
    EXPECT_EQ(PostTimeText(text::DateTime::FromUnixMilliseconds(at + left).ToIso(), at), expected) << left;
  }
  EXPECT_EQ(PostTimeText("", at), Localize("Post_3"));
  // 21:00 at +09:00 is 12:00 UTC, nine hours after the 03:00 of now.
  EXPECT_EQ(PostTimeText("2027-01-13T21:00:00+09:00", at), Localize("Post_1", 9)) << "a zone is taken off";
}

TEST_F(Mailbox, LocalMailShowsNewestFirstAndAClaimKeepsTheRestInStoredOrder) {
  game.Wait(1);
  EXPECT_FALSE(MenuDot());
  EXPECT_EQ(StoredLocalPosts(), "(missing)");
  mail().AddLocalPost("one", Code(골드), 100);
  mail().AddLocalPost("two", Code(다이아), 5);
  mail().AddLocalPost("three", Code(골드), 50);
  EXPECT_TRUE(MenuDot());

  OpenMailbox();
  game.Tap("mailbox/tabs/local");
  EXPECT_TRUE(TabDot("local"));
  EXPECT_EQ(Content("local", 0), "three");
  EXPECT_EQ(Content("local", 2), "one");
  EXPECT_EQ(MailRow("local", 0).t_Time.text, Localize("Post_3"));
  const std::int64_t diamonds = Held(다이아);
  // The window lists the store backwards, so row 1 is "two", the middle record. What is left has
  // to close the gap and keep "one" before "three".
  game.Tap("mailbox/local/rows/1/claim");
  EXPECT_EQ(Held(다이아), diamonds + 5);
  EXPECT_EQ(StoredLocalPosts(), "one_0_100/three_0_50");
  EXPECT_EQ(Rows("local"), 2);
  EXPECT_EQ(Revealed(), 5);
  const auto logged = Logged("로컬 우편 수령");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].values["수령 아이템"].AsText(), Row(다이아).localizeKey + " 5개");

  DismissReveal();
  const std::int64_t gold = Held(골드);
  game.Tap("mailbox/local/claimAll");
  EXPECT_EQ(Held(골드), gold + 150);
  ASSERT_EQ(reveal().box_Items.size(), 1u) << "one tile for the same item";
  EXPECT_EQ(Revealed(), 150);
  EXPECT_EQ(StoredLocalPosts(), "");
  EXPECT_EQ(Rows("local"), 0);
  EXPECT_FALSE(TabDot("local"));
  EXPECT_FALSE(MenuDot());
  // A bulk claim puts a slash before each item in the log, which a single claim does not.
  EXPECT_EQ(Logged("로컬 우편 수령").back().values["수령 아이템"].AsText(),
            "/" + Row(골드).localizeKey + " 150개");

  DismissReveal();
  game.Tap("mailbox/local/claimAll");
  ExpectToast("Post_6");
  EXPECT_EQ(StoredLocalPosts(), "");
}

TEST_F(Mailbox, LocalMailThatTheSheetsLackOrThatCannotBeReadStaysStoredThroughClaims) {
  // Two records that can be paid stand around an item code that the sheets lack and a piece that
  // is no record. The text is saved before the main scene starts, so that the game loads it from
  // there.
  storage::Save(data().characterSubSaveFile, "LocalPosts", "one_0_100/new box_100000_1/rubbish/two_1_5");
  game.EnterMainScene();
  OpenMailbox();
  game.Tap("mailbox/tabs/local");
  ASSERT_EQ(Rows("local"), 2);
  EXPECT_EQ(Content("local", 0), "two");
  game.Tap("mailbox/local/rows/0/claim");
  // Only the claimed record leaves the text. The unknown item and the rubbish have no row in the
  // window, so a store rewritten from the rows alone would lose them.
  EXPECT_EQ(StoredLocalPosts(), "one_0_100/new box_100000_1/rubbish");

  DismissReveal();
  game.Back();
  OpenMailbox();
  game.Tap("mailbox/tabs/local");
  game.Tap("mailbox/local/claimAll");
  EXPECT_EQ(StoredLocalPosts(), "new box_100000_1/rubbish");
  EXPECT_EQ(Rows("local"), 0);
  mail().AddLocalPost("three", Code(골드), 7);
  // New mail goes behind the kept pieces and does not replace them.
  EXPECT_EQ(StoredLocalPosts(), "new box_100000_1/rubbish/three_0_7");

  const auto logged = Logged("로컬 우편 로드 Exception");
  ASSERT_EQ(logged.size(), 1u) << "once, however often the mailbox reads it";
  EXPECT_EQ(logged[0].values["에러 내용 : "].AsText(), "rubbish");
}

TEST_F(Mailbox, ClaimAllSkipsTheCountersThatASingleClaimFeedsAndKeepsAccountCurrenciesInTheFamilyFile) {
  const auto goldGained = [] {
    return AchivementDB::instance().Achivements[Code(AchivementCategorie::누적골드획득)].value;
  };
  mail().AddLocalPost("gold", Code(골드), 1000);
  mail().AddLocalPost("diamonds", Code(다이아), 40);
  const std::int64_t counted = goldGained();
  // Diamonds are read from the family file, while the local mail itself is stored with the
  // character.
  const std::int64_t diamonds = storage::Load<std::int64_t>(data().familySaveFile, "Diamond", 0);
  OpenMailbox();
  game.Tap("mailbox/tabs/local");
  game.Tap("mailbox/local/claimAll");
  EXPECT_EQ(goldGained(), counted);
  EXPECT_EQ(storage::Load<std::int64_t>(data().familySaveFile, "Diamond", 0), diamonds + 40);
  DismissReveal();

  const std::int64_t gold = Held(골드);
  // The crash skips a regular exit, so the gold comes back only if the claim itself has saved it.
  CrashAndReturn();
  EXPECT_EQ(Held(골드), gold) << "the bulk grant reaches the disk";

  mail().AddLocalPost("gold", Code(골드), 1000);
  const std::int64_t before = goldGained();
  OpenMailbox();
  game.Tap("mailbox/tabs/local");
  game.Tap("mailbox/local/rows/0/claim");
  // The same 1000 gold that left the counter alone in the bulk claim raises it when claimed from
  // its row.
  EXPECT_EQ(goldGained(), before + 1000);
}

TEST_F(Mailbox, AServerMailPaysEachItemAndShowsThemSummedInOneReveal) {
  // The spare hour keeps the row at one whole day, although some time passes before it is read.
  // Gold comes twice, so that the summing shows.
  Send(Admin("점검 보상", {{Code(골드), 100}, {Code(다이아), 3}, {Code(골드), 50}}, kDay + kHour));
  game.Wait(1);
  EXPECT_TRUE(MenuDot());
  const std::int64_t gold = Held(골드);
  OpenMailbox();
  EXPECT_TRUE(TabDot("admin"));
  EXPECT_EQ(Content("admin", 0), "점검 보상");
  EXPECT_EQ(MailRow("admin", 0).t_Time.text, Localize("Post_0", 1));
  // The reply is held back for a second, so that the overlay can be seen half a second after the
  // tap.
  game.network().On(backend::call::kReceiveMail).Delay(1);
  game.Tap("mailbox/admin/rows/0/claim");
  game.Wait(0.5);
  EXPECT_TRUE(Busy());
  game.WaitForReplies();
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Held(골드), gold + 150);
  ASSERT_EQ(reveal().box_Items.size(), 2u);
  // The reveal sums 100 and 50 gold into one tile and adds 3 diamonds in the other. The log below
  // keeps the three entries apart, in the mail's order.
  EXPECT_EQ(Revealed(), 153);
  EXPECT_EQ(Rows("admin"), 0);
  EXPECT_FALSE(TabDot("admin"));
  EXPECT_FALSE(MenuDot());
  const auto logged = Logged("서버 우편 수령");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].values["수령 아이템_0"].AsText(), Row(골드).localizeKey + " 100개");
  EXPECT_EQ(logged[0].values["수령 아이템_1"].AsText(), Row(다이아).localizeKey + " 3개");
  EXPECT_EQ(logged[0].values["수령 아이템_2"].AsText(), Row(골드).localizeKey + " 50개");
  EXPECT_FALSE(logged[0].values.Has("수령 아이템_3"));
}

TEST_F(Mailbox, InChineseThePlayLogStillNamesTheItemsByTheirKeys) {
  storage::Save(storage::kPreferences, "LanguageSetting", 1);
  // The language is saved to the preferences first and takes effect with the restart.
  game.Restart();
  game.EnterMainScene();
  // If the name and the key were the same, the log checks below would prove nothing.
  ASSERT_NE(Row(다이아).name, Row(다이아).localizeKey);
  Send(Admin("보상", {{Code(다이아), 2}}));
  mail().AddLocalPost("출석", Code(다이아), 3);
  OpenMailbox();
  game.Tap("mailbox/admin/rows/0/claim");
  game.WaitForReplies();
  DismissReveal();
  ASSERT_EQ(Logged("서버 우편 수령").size(), 1u);
  EXPECT_EQ(Logged("서버 우편 수령")[0].values["수령 아이템_0"].AsText(), Row(다이아).localizeKey + " 2개");
  game.Tap("mailbox/tabs/local");
  game.Tap("mailbox/local/claimAll");
  ASSERT_EQ(Logged("로컬 우편 수령").size(), 1u);
  EXPECT_EQ(Logged("로컬 우편 수령")[0].values["수령 아이템"].AsText(),
            "/" + Row(다이아).localizeKey + " 3개");
}

// The service counts such a mail as received, so its unknown items stay stored as local mail for the sheets
// that will know them.
TEST_F(Mailbox, AnItemThatTheGameDoesNotKnowIsKeptAsLocalMailAndTheRestOfItsMailIsPaid) {
  constexpr int kUnknown = 100000;
  Send(Admin("claimed", {{kUnknown, 1}, {Code(다이아), 4}}));
  Send(Admin("received", {{Code(다이아), 6}, {kUnknown, 2}}));
  mail().AddLocalPost("local", Code(골드), 7);
  OpenMailbox();
  ASSERT_EQ(Rows("admin"), 2);
  // Row 1 is the older mail, "claimed". Its unknown item takes no widget, so the diamonds move up
  // to the first and the second stays off.
  EXPECT_EQ(MailRow("admin", 1).rewards[0].item_code, Code(다이아));
  EXPECT_FALSE(MailRow("admin", 1).rewards[1].active());
  const std::int64_t diamonds = Held(다이아);
  game.Tap("mailbox/admin/rows/1/claim");
  game.WaitForReplies();
  EXPECT_EQ(Held(다이아), diamonds + 4);
  EXPECT_EQ(StoredLocalPosts(), "local_0_7/claimed_100000_1");
  DismissReveal();
  game.Tap("mailbox/admin/claimAll");
  game.WaitForReplies();
  EXPECT_EQ(Held(다이아), diamonds + 10);
  EXPECT_EQ(Rows("admin"), 0);
  // A single claim keeps the mail's own title for the unknown item, while the bulk claim files it
  // under the general Post_Admin text.
  const std::string kept = "claimed_100000_1/" + Localize("Post_Admin") + "_100000_2";
  EXPECT_EQ(StoredLocalPosts(), "local_0_7/" + kept);
  DismissReveal();
  game.Tap("mailbox/tabs/local");
  game.Tap("mailbox/local/claimAll");
  EXPECT_EQ(StoredLocalPosts(), kept);
  TakeFaults();
}

TEST_F(Mailbox, RankMailShowsItsKoreanTitleWithTheTitlesLastBracket) {
  server::Mail titled = Rank("Sky Tower (season 3) (1st)", {{Code(다이아), 1}});
  titled.koreanTitle = "천공의 탑 보상";
  Send(titled);
  server::Mail plain = Rank("Arena (2nd)", {{Code(다이아), 1}});
  Send(plain);
  server::Mail bare = Rank("Arena", {{Code(다이아), 1}});
  bare.koreanTitle = "아레나";
  Send(bare);
  OpenMailbox();
  game.Tap("mailbox/tabs/rank");
  ASSERT_EQ(Rows("rank"), 3);
  // The Korean title is followed by " (" and whatever comes after the last opening bracket of the
  // other title, its closing bracket included. Of "Sky Tower (season 3) (1st)" that leaves "1st)".
  // A title without a bracket is taken whole, which gives "아레나 (Arena". Without a Korean title the
  // text stays as it was sent.
  EXPECT_EQ(Content("rank", 0), "아레나 (Arena");
  EXPECT_EQ(Content("rank", 1), "Arena (2nd)");
  EXPECT_EQ(Content("rank", 2), "천공의 탑 보상 (1st)");

  const std::int64_t diamonds = Held(다이아);
  mail().AllReward(1);
  game.WaitForReplies();
  EXPECT_EQ(Held(다이아), diamonds + 3) << "any type but 0 is rank mail";
  EXPECT_EQ(Rows("rank"), 0);
  EXPECT_FALSE(TabDot("rank"));
}

TEST_F(Mailbox, WhileOpenNoCameraDrawsTheWorldAndOnClosingTheFieldCameraComesBack) {
  OpenMailbox();
  GameSystem& hub = GameSystem::instance();
  EXPECT_EQ(engine::Camera::Main(), nullptr) << "the field stays as it was under the window";
  EXPECT_TRUE(hub.uiCamera.enabled());
  // The field's canvases go off together with its cameras, and closing the window has to bring
  // them back.
  EXPECT_FALSE(hub.subCamera.enabled() || hub.mainCanvas.enabled || hub.joyStickCanvas.enabled);
  game.Tap("mailbox/close");
  EXPECT_EQ(engine::Camera::Main(), &hub.mainCamera);
  EXPECT_FALSE(hub.uiCamera.enabled());
  EXPECT_TRUE(hub.mainCanvas.enabled && hub.joyStickCanvas.enabled);
}

TEST_F(Mailbox, AMailWithMoreItemsThanWidgetsShowsTheFirstAndPaysAll) {
  std::vector<server::Coupon::Item> items;
  // The mail holds two items more than the row has widgets. Each count equals its code, so an
  // amount paid to the wrong item would not match.
  for (int code = 10; code < 10 + Post::kRewardWidgets + 2; ++code) items.push_back({code, code});
  Send(Admin("many", items));
  OpenMailbox();
  Post& row = MailRow("admin", 0);
  for (int i = 0; i < Post::kRewardWidgets; ++i) EXPECT_EQ(row.rewards[i].item_code, 10 + i);
  std::vector<std::int64_t> before;
  for (const auto& item : items) before.push_back(Held(static_cast<EtcItems>(item.code)));
  game.Tap("mailbox/admin/rows/0/claim");
  game.WaitForReplies();
  for (int i = 0; i < std::ssize(items); ++i) {
    EXPECT_EQ(Held(static_cast<EtcItems>(items[i].code)), before[i] + items[i].count) << items[i].code;
  }
}

TEST_F(Mailbox, ARefreshWhileRepliesAreOutNeitherDuplicatesRowsNorLosesAClaim) {
  Send(Admin("first", {{Code(다이아), 7}}));
  Send(Admin("second", {{Code(다이아), 1}}));
  OpenMailbox();
  const std::int64_t diamonds = Held(다이아);

  // The claim is out when a local add empties the tabs and asks for the lists again.
  game.Tap("mailbox/admin/rows/1/claim");
  mail().AddLocalPost("reward", Code(골드), 1);
  mail().GetPosts(true);
  game.WaitForReplies();
  // The claim pays although its row was removed before the reply came. The replies to the older
  // list requests must add no rows.
  EXPECT_EQ(Held(다이아), diamonds + 7);
  EXPECT_FALSE(Busy());
  ASSERT_EQ(Rows("admin"), 1) << "one row of the latest list, no copies from the older ones";
  EXPECT_EQ(Content("admin", 0), "second");
  EXPECT_EQ(Rows("local"), 1);
}

TEST_F(Mailbox, FailedRepliesKeepTheRowsAndClearTheOverlay) {
  Send(Admin("kept", {{Code(다이아), 2}}));
  OpenMailbox();
  game.network().On(backend::call::kReceiveMail).Fail(500);
  game.Tap("mailbox/admin/rows/0/claim");
  game.WaitForReplies();
  ExpectToast("Post_4");
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Rows("admin"), 1);
  EXPECT_TRUE(TabDot("admin"));

  game.network().On(backend::call::kReceiveAllMail).Fail(500);
  game.Tap("mailbox/admin/claimAll");
  game.WaitForReplies();
  ExpectToast("Post_5");
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Rows("admin"), 1);

  // Received elsewhere meanwhile: the list still shows it, and receive-all finds nothing.
  game.server().service().database().Execute("INSERT INTO mail_receipts SELECT id, ?, 0 FROM mails",
                                             {*backend::FromIsoTime(Account())});
  game.Tap("mailbox/admin/claimAll");
  game.WaitForReplies();
  ExpectToast("Post_6");
  EXPECT_EQ(Rows("admin"), 1);

  game.network().On(backend::call::kMailList).Fail(500).Times(2);
  mail().GetPosts(true);
  game.WaitForReplies();
  ExpectToast("Post_5");
  EXPECT_FALSE(Busy());
  // A refresh empties the tabs before it asks, so a failed list leaves them empty, whereas the
  // failed claims above kept their row.
  EXPECT_EQ(Rows("admin"), 0);
  TakeFaults();
}

TEST_F(Mailbox, AnOfferLastsUntilItsEndWhileItsPurchaseLimitIsNotReached) {
  const auto& products = ShopManager::instance().allList;
  const auto limited =
      std::ranges::find_if(products, [](const auto& entry) { return entry.second->Limited(); });
  ASSERT_NE(limited, products.end());
  ProductInfo& product = *limited->second;
  const std::string name = limited->first;
  const text::DateTime now = text::DateTime::FromUnixMilliseconds(game.utcMilliseconds());
  const text::DateTime later = text::DateTime::FromUnixMilliseconds(game.utcMilliseconds() + kHour);
  EXPECT_TRUE(mail().ValidateOffer(name, later));
  // The end itself no longer counts: an offer that ends exactly now is over.
  EXPECT_FALSE(mail().ValidateOffer(name, now));
  // A name that the shop lacks has no limit to check, so the end alone decides.
  EXPECT_TRUE(mail().ValidateOffer("no such product", later));
  product.currentLimitCount = product.limitCount;
  EXPECT_FALSE(mail().ValidateOffer(name, later));
  // With neither a product nor an end there is nothing to judge the offer by, and the call throws
  // instead of answering.
  EXPECT_THROW(mail().ValidateOffer("no such product", std::nullopt), std::invalid_argument);
}

}  // namespace
}  // namespace game
