/*
 * Plays the chat window through two running games, `game` and `jun`, which talk to each other
 * through the same chat service. `game.app()` and `jun.app()` choose whose singletons
 * `ChatManager::instance()`, `FamilyName()`, `Newest()` and `Lines()` read, so the tests switch
 * sides before they send or check. A line goes out by the window or by `SendChat`, comes back
 * through the service once `Settle()` has let the replies in, and lands in the world, guild,
 * whisper and all lists. Some tests skip the service and hand messages straight to `ChatManager`,
 * or give the service a canned answer, a delay or a failure.
 */
#include "support/chat_test.h"

#include "game/inventory/item_details.h"
#include "game/social/chat/chat_script.h"
#include "game/social/chat/participants_modal.h"
#include "game/tables/items/item_db.h"
#include "platform/backend/chat.h"
#include "platform/backend/client.h"
#include "platform/storage/storage.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ChatWindowTest = support::ChatTest;

// The ideographic space divides what a player wrote from the rank sent along with it. "저도요", this
// separator and "12" arrive as one text and are shown as the rank prefix for 12, the name and
// "저도요". The separator itself is not shown.
constexpr char kSeparator[] = "\u3000";

// The prefix of a line sent from the window by a player who has no rank. It differs from a text
// with no separator at all, which is shown as just the name and the words.
std::string Unranked() { return Localize("Chat_25") + " "; }

// A weapon that a broadcast can carry.
Item Piece(int reinforce) {
  // The values are chosen to be recognisable in the written record. With `reinforce` 15 the
  // broadcast carries "1,0,0,3,0,0,15,0,0,2_1_0_0,", where the first field is the item code, the
  // fourth the level, the seventh the reinforcement and the last the runes.
  return Item::DisplayCopy(
      ItemRecord{.itemCode = 1, .level = 3, .reinforce = reinforce, .rune = {2, 1, 0, 0}});
}

TEST_F(ChatWindowTest, AWorldLineReachesBothPlayersWithTheRankPrefix) {
  OpenChat(game);
  EXPECT_TRUE(game.Visible("chat/popup"));
  Say(game, "안녕하세요");
  const std::string me = FamilyName();
  EXPECT_EQ(Newest("world"), Unranked() + me + " : 안녕하세요");
  EXPECT_EQ(Newest("all"), Newest("world"));
  EXPECT_EQ(game.Text("hud/chatBar/open/t_Latest"), Newest("world"));
  EXPECT_EQ(game.Get<ui::Input>("chat/popup/world/message").text, "");

  // Another game's lines, with a rank and without one.
  jun.app();
  // `SendChat` is called directly here, so the text has to bring its own separator and rank. That
  // lets one test cover both a ranked line and one with no rank part.
  ChatManager::instance().SendChat(false, std::string("저도요") + kSeparator + "12");
  ChatManager::instance().SendChat(false, "순위 없이");
  const std::string junName = FamilyName();
  // Still read from jun's side and before `Settle()`, so jun's two lines are out but not yet
  // delivered. The newest line is therefore still the one from `game`: a sender's line appears
  // only when the service sends it back.
  EXPECT_EQ(Newest("world"), Unranked() + me + " : 안녕하세요") << "no local echo";
  Settle();
  game.app();
  EXPECT_THAT(Lines("world"),
              ElementsAre(Localize("Chat_3"), Unranked() + me + " : 안녕하세요",
                          Localize("Chat_26", "12") + " " + junName + " : 저도요", junName + " : 순위 없이"));
  EXPECT_EQ(Lines("all"), Lines("world"));
  EXPECT_THAT(Lines("whisper"), IsEmpty());
  EXPECT_THAT(Lines("guild"), ElementsAre(Localize("Chat_3"))) << "a system line lands in the guild list too";

  // Back closes the window, which slides out.
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("chat/popup"));
}

TEST_F(ChatWindowTest, TypedTextsAreCheckedAndCommandsAreNeverSent) {
  OpenChat(game);
  game.Tap("chat/popup/tabs/world");
  // Types into the world tab and sends, then gives the answer time to arrive. `game.app()` comes
  // last so that the toast and the lists checked afterwards are those of `game`.
  const auto type = [&](const std::string& text) {
    game.Type("chat/popup/world/message", text);
    game.Tap("chat/popup/world/send");
    Settle(0.3);
    game.app();
  };
  const int sent = game.network().Count(backend::call::kChatSend);
  // The limit is 112 characters. 113 are refused with a toast and stay in the input for editing,
  // an empty text gets a toast of its own, and neither reaches the service, so the send count
  // stays at `sent`. Exactly 112 go through.
  type(std::string(113, 'a'));
  EXPECT_EQ(LastToast(), Localize("Chat_19"));
  EXPECT_EQ(game.Get<ui::Input>("chat/popup/world/message").text, std::string(113, 'a')) << "kept";
  type("");
  EXPECT_EQ(LastToast(), Localize("Chat_18"));
  EXPECT_EQ(game.network().Count(backend::call::kChatSend), sent);
  type(std::string(112, 'a'));
  EXPECT_EQ(Newest("world"), Unranked() + FamilyName() + " : " + std::string(112, 'a'));

  const std::string me = FamilyName();
  // Each command is answered by a fixed line in both the world and guild lists. Command letters
  // are case sensitive, so "/W" is as unknown as "/all". A doubled space after "/w" is answered
  // like a command with a part left out, and a whisper to one's own name has its own refusal. "/신고
  // Nobody" is well formed but finds no such player.
  for (const auto& [command, line] :
       std::vector<std::pair<std::string, std::string>>{{"/all", "Chat_15"},
                                                        {"/W someone hello", "Chat_15"},
                                                        {"/w someone", "Chat_16"},
                                                        {"/w  someone hello", "Chat_16"},
                                                        {"/w " + me + " hello", "Chat_20"},
                                                        {"/b", "Chat_16"},
                                                        {"/ub", "Chat_16"},
                                                        {"/신고", "Chat_16"},
                                                        {"/신고 Nobody", "Chat_11"}}) {
    type(command);
    EXPECT_EQ(Newest("world"), Localize(line)) << command;
    EXPECT_EQ(Newest("guild"), Localize(line)) << command;
  }
  // The one extra send is the line of 112 characters. None of the commands above may add to either
  // count, since a mistyped whisper sent as chat would be read by the whole channel.
  EXPECT_EQ(game.network().Count(backend::call::kChatSend), sent + 1);
  EXPECT_EQ(game.network().Count(backend::call::kChatWhisper), 0);

  // Without a guild, the guild tab says so, and its send is refused.
  game.Tap("chat/popup/tabs/guild");
  EXPECT_TRUE(game.Visible("chat/popup/guild/notGuild"));
  EXPECT_FALSE(game.Visible("chat/popup/guild/beGuild"));
}

TEST_F(ChatWindowTest, WhispersGoByCommandOrTabAndATouchedNameOpensTheParticipantPanel) {
  jun.app();
  const std::string junName = FamilyName();
  game.app();
  const std::string me = FamilyName();
  OpenChat(game);
  // The command is typed into the world tab, yet the text goes only to the whisper and all lists.
  // The sender gets a copy marked "From.To." with the receiver's name, and the receiver gets
  // "From." with the sender's, so each side has to be read under its own `app()`.
  Say(game, "/w " + junName + " 같이 사냥 갈래요?");
  game.app();
  EXPECT_EQ(Newest("whisper"), "From.To." + junName + " : 같이 사냥 갈래요?");
  jun.app();
  EXPECT_EQ(Newest("whisper"), "From." + me + " : 같이 사냥 갈래요?");
  EXPECT_EQ(Newest("all"), Newest("whisper"));

  // The whisper tab: its refusals, then a whisper that clears the text and keeps the name.
  OpenChat(jun);
  jun.Tap("chat/popup/tabs/whisper");
  // The checks run in a fixed order: first the name, then the text, then whether the name is the
  // player's own. These refusals come at once, while "Nobody" is found to be offline only by the
  // service, hence the `Settle()` before that toast is read. The refused text stays in the input,
  // so only the name is typed again.
  jun.Tap("chat/popup/whisper/send");
  EXPECT_EQ(jun.Text("toast/t_Content"), "귓속말을 받을 대상의 가문명을 입력해주세요");
  jun.Type("chat/popup/whisper/nickname", junName);
  jun.Tap("chat/popup/whisper/send");
  EXPECT_EQ(jun.Text("toast/t_Content"), "채팅 내용을 입력해주세요");
  jun.Type("chat/popup/whisper/message", "좋아요");
  jun.Tap("chat/popup/whisper/send");
  EXPECT_EQ(jun.Text("toast/t_Content"), Localize("Chat_22"));
  jun.Type("chat/popup/whisper/nickname", "Nobody");
  jun.Tap("chat/popup/whisper/send");
  Settle();
  EXPECT_EQ(jun.Text("toast/t_Content"), "귓속말 상대가 오프라인 상태 입니다.");

  // Touching the whisper opens the panel for its sender, without "From.".
  jun.Tap(NewestPath("whisper").replace(0, 0, ""));
  EXPECT_TRUE(jun.Visible("chat/participant"));
  EXPECT_EQ(jun.Text("chat/participant/box/t_Name"), me);
  EXPECT_EQ(jun.Text("chat/participant/box/blockButton/block"), Localize("Chat_32"));
  jun.Tap("chat/participant/box/whisper");
  EXPECT_FALSE(jun.Visible("chat/participant"));
  EXPECT_TRUE(jun.Visible("chat/popup/whisper"));
  EXPECT_EQ(jun.Get<ui::Input>("chat/popup/whisper/nickname").text, me);
  jun.Type("chat/popup/whisper/message", "좋아요");
  jun.Tap("chat/popup/whisper/send");
  EXPECT_EQ(jun.Get<ui::Input>("chat/popup/whisper/message").text, "");
  EXPECT_EQ(jun.Get<ui::Input>("chat/popup/whisper/nickname").text, me);
  Settle();
  game.app();
  EXPECT_EQ(Newest("whisper"), "From." + junName + " : 좋아요");

  // One's own lines and the copies of one's whispers only say that it cannot be done.
  game.Tap("chat/popup/tabs/whisper");
  // A list is filled from its end, so `size() - 1` is the newest line. Here that is jun's whisper,
  // and `size() - 2` is the copy of the whisper that `game` sent earlier.
  game.Tap("chat/popup/whisper/lines/" + std::to_string(Ring("whisper").size() - 2));
  EXPECT_EQ(LastToast(), Localize("Chat_0"));
  EXPECT_FALSE(game.Visible("chat/participant"));
  Say(game, "제 줄이에요");
  game.Tap(NewestPath("world"));
  EXPECT_EQ(LastToast(), Localize("Chat_0"));
  EXPECT_FALSE(game.Visible("chat/participant"));
}

TEST_F(ChatWindowTest, BlockingFromThePanelSilencesThatPlayerAndTheLabelFollowsTheList) {
  OpenChat(game);
  jun.app();
  const std::string junName = FamilyName();
  ChatManager::instance().SendChat(false, "첫 줄");
  Settle();
  game.Tap(NewestPath("world"));
  EXPECT_EQ(game.Text("chat/participant/box/blockButton/block"), Localize("Chat_32"));
  // Holding the answer back for a second makes the waiting state visible: the overlay is still up
  // after 0.5 seconds and has to be gone once `Settle(1.5)` has passed the delay.
  game.network().On(backend::call::kChatBlock).Delay(1);
  game.Tap("chat/participant/box/blockButton");
  EXPECT_FALSE(game.Visible("chat/participant"));
  game.Wait(0.5);
  EXPECT_TRUE(Busy()) << "until the answer";
  Settle(1.5);
  game.app();
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Newest("world"), "차단이 완료되었습니다.");
  EXPECT_THAT(ChatManager::instance().blockedPlayers, ElementsAre(junName));

  jun.app();
  ChatManager::instance().SendChat(false, "들리나요");
  Settle();
  game.app();
  // The newest line is still the confirmation, so jun's second line was dropped on arrival. Lines
  // shown before the block stay, which is why the next tap can still reach jun's first one just
  // above the confirmation.
  EXPECT_EQ(Newest("world"), "차단이 완료되었습니다.");
  game.Tap("chat/popup/world/lines/" + std::to_string(Ring("world").size() - 2));
  // The label is worked out when the panel opens, from whether the name is in `blockedPlayers`.
  // The same line showed `Chat_32` before the block and shows `Chat_33` now.
  EXPECT_EQ(game.Text("chat/participant/box/blockButton/block"), Localize("Chat_33"));
  game.Tap("chat/participant/box/blockButton");
  Settle();
  EXPECT_EQ(Newest("world"), "차단 해제가 완료되었습니다.");
  EXPECT_THAT(ChatManager::instance().blockedPlayers, IsEmpty());

  // The same by command, and its refusal as a toast that ends the overlay.
  Say(game, "/b " + junName);
  // The first command blocks the player and the second is there to be refused. That refusal is a
  // toast rather than a line, and it must also take down the busy overlay, or the window would
  // stay covered.
  Say(game, "/b " + junName);
  game.app();
  EXPECT_EQ(LastToast(), "이미 차단 된 유저 입니다.");
  EXPECT_FALSE(Busy());
  Say(game, "/ub " + junName);
  game.app();
  EXPECT_EQ(Newest("world"), "차단 해제가 완료되었습니다.");
  // A failure of no chat kind is toasted as the service names it, and ends the overlay too.
  game.network().On(backend::call::kChatBlock).Fail(503, "the service is away");
  Say(game, "/b " + junName);
  game.app();
  EXPECT_EQ(LastToast(), "503 the service is away");
  EXPECT_FALSE(Busy());
  EXPECT_THAT(ChatManager::instance().blockedPlayers, IsEmpty());
}

TEST_F(ChatWindowTest, AReportNamesTheLineThatWasTouchedOrTheNamedPlayersLatest) {
  OpenChat(game);
  jun.app();
  const std::string junName = FamilyName();
  ChatManager::instance().SendChat(false, "첫 줄");
  ChatManager::instance().SendChat(false, "광고입니다");
  Settle();
  game.app();
  // Later lines push this one up the list, but the reference has to keep naming the same line,
  // because its `index` is compared again after more lines have arrived. `index` is what the
  // service receives as the reported line.
  const Chat& advert = Ring("world")[Ring("world").size() - 1];
  game.Tap(NewestPath("world"));
  game.Tap("chat/participant/box/report");
  EXPECT_TRUE(game.Visible("chatReport/popup"));
  EXPECT_EQ(game.Text("chatReport/popup/t_Nickname"), junName);
  game.Tap("chatReport/popup/reasons/4");
  // The details may hold 500 characters. 501 are refused before anything is sent, so the overlay
  // does not come up and the popup stays open for a shorter text.
  game.Type("chatReport/popup/details", std::string(501, 'x'));
  game.Tap("chatReport/popup/send");
  EXPECT_EQ(LastToast(), Localize("Chat_29"));
  EXPECT_FALSE(Busy());
  game.Type("chatReport/popup/details", std::string(500, 'x'));
  game.network().On(backend::call::kChatReport).Delay(1);
  game.Tap("chatReport/popup/send");
  EXPECT_TRUE(Busy());
  game.WaitForReplies();
  game.Wait(0.5);
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Newest("world"), Localize("Chat_28"));
  EXPECT_FALSE(game.Visible("chatReport/popup"));
  std::vector<json::Value> reports = game.server().Operate().ChatReports(10);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["text"].AsText(), "광고입니다");
  EXPECT_EQ(reports[0]["reason"].AsText(), Localize("Chat_Reason_Advertising"));
  EXPECT_EQ(reports[0]["line"].AsLong(), static_cast<std::int64_t>(advert.index));

  // By command the report is of that player's latest line, not of the line touched last.
  Say(game, "내 줄");
  game.app();
  // Two lines have followed the advert by now, the confirmation of the report and the player's own
  // line, so the advert stands at `size() - 3`.
  game.Tap("chat/popup/world/lines/" + std::to_string(Ring("world").size() - 3));
  game.Tap("chat/participant/dismiss");
  Say(game, "/신고 " + junName);
  game.app();
  EXPECT_EQ(game.Text("chatReport/popup/t_Nickname"), junName);
  EXPECT_EQ(ParticipantsModal::Instance().Index, advert.index);
  EXPECT_TRUE(game.Get<ui::Toggle>("chatReport/popup/reasons/5").on()) << "the last reason, as after a close";
  game.Tap("chatReport/popup/send");
  Settle();
  // The newest report comes first, so the one just sent by command is at 0 and the earlier one
  // about advertising has moved to 1.
  reports = game.server().Operate().ChatReports(10);
  EXPECT_EQ(reports.at(0)["reason"].AsText(), Localize("Chat_Reason_Other"));
  EXPECT_EQ(reports.at(0)["line"].AsLong(), static_cast<std::int64_t>(advert.index));

  // The back key closes the report without sending it.
  Say(game, "/신고 " + junName);
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("chatReport/popup"));
  EXPECT_EQ(game.server().Operate().ChatReports(10).size(), 2u);

  // A player who exists but has no line left in the lists is not found to report.
  game.Tap("chat/popup/typeMenu");
  game.Tap("chat/popup/menu/hideAll");
  Say(game, "/신고 " + junName);
  game.app();
  EXPECT_EQ(Newest("world"), Localize("Chat_11"));
  EXPECT_FALSE(game.Visible("chatReport/popup"));

  // A lookup that fails says so in the lists, and opens nothing.
  game.network().On(backend::call::kFindUser).Fail(503, "the service is away");
  Say(game, "/신고 " + junName);
  game.app();
  EXPECT_EQ(Newest("world"), "the service is away");
  EXPECT_FALSE(game.Visible("chatReport/popup"));
}

TEST_F(ChatWindowTest, ABroadcastOpensItsPieceAndOnlyASoundRecordIsAnItemLink) {
  OpenChat(game);
  jun.app();
  const std::string junName = FamilyName();
  ChatScript::ReinforceAlert(Piece(15));
  Settle();
  game.app();
  const Item_info& row = ItemDB::instance().items_info.at(1);
  const Chat& line = Ring("world")[Ring("world").size() - 1];
  EXPECT_EQ(line.currentType, ChatType::Notification);
  EXPECT_TRUE(line.t_Chat.markup);
  EXPECT_THAT(line.t_Chat.text, testing::StartsWith(junName + Localize("Chat_27")));
  EXPECT_THAT(line.t_Chat.text, testing::EndsWith(Localize("Chat_40", 15, row.name)));
  // What follows the marker is kept whole as `itemData`, including the separator and rank that
  // every sent line gets. The reader of the record has to cope with that tail when the line is
  // touched.
  EXPECT_EQ(line.itemData, std::string("1,0,0,3,0,0,15,0,0,2_1_0_0,") + kSeparator + "0");
  game.Tap(NewestPath("world"));
  EXPECT_TRUE(game.Visible("itemOverlay"));

  // What another client writes after the marker is an ordinary line unless it reads as a known piece.
  game.Back();
  jun.app();
  // Three ways for a record not to read: an item code that is not in the table, a record that
  // stops after its seventh field, and a field that is not a number. Each has to fall back to a
  // world line with no item data and with markup off, so the sender's text is shown as plain
  // characters.
  for (const std::string forged : {"99999,0,0,0,0,0,15,0,0,0_0_0_0,", "1,0,0,3,0,0,15", "1,x,0"}) {
    ChatManager::instance().SendChat(false, std::string("[ReinforceAlert1129]") + forged);
  }
  // An operator's account sends no broadcast.
  DataManager::instance().gmIndates = {
      {backend::Client::instance().nickname(), backend::Client::instance().accountId()}};
  // Counted after the three forged lines have gone out, so that a broadcast from the operator's
  // account would be the only thing able to change it.
  const int sent = jun.network().Count(backend::call::kChatSend);
  ChatScript::ReinforceAlert(Piece(20));
  Settle();
  EXPECT_EQ(jun.network().Count(backend::call::kChatSend), sent);
  game.app();
  std::vector<std::string> lines = Lines("world");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.back(), junName + " : [ReinforceAlert1129]1,x,0");
  for (int back = 1; back <= 3; ++back) {
    const Chat& forged = Ring("world")[Ring("world").size() - back];
    EXPECT_EQ(forged.currentType, ChatType::World);
    EXPECT_TRUE(forged.itemData.empty());
    EXPECT_FALSE(forged.t_Chat.markup);
  }
}

TEST_F(ChatWindowTest, OnlyTheGamesOwnLinesAreSystemLinesAndTheExpulsionWordsOnlyRefreshTheGuild) {
  ChatManager& chat = ChatManager::instance();
  const std::string info = ChatScroll::Instance().infoText;
  // The sender's name equals the one the game puts on its own lines. The type has to come from how
  // the line was made and not from that name, or a player could choose the name and have a chat
  // line shown as a system line.
  chat.OnChatMessage({.group = "group", .sender = info, .text = "가짜 알림", .index = 7, .tag = "t"});
  const Chat& line = Ring("world")[Ring("world").size() - 1];
  EXPECT_EQ(line.currentType, ChatType::World);
  EXPECT_FALSE(line.buttonLock);
  chat.OnChatMessage(
      {.type = backend::chat::kServiceNotice, .group = "group", .sender = "x", .text = "점검 안내"});
  EXPECT_EQ(Newest("world"), "점검 안내");
  EXPECT_EQ(Newest("guild"), "점검 안내");
  EXPECT_EQ(Ring("world")[Ring("world").size() - 1].currentType, ChatType::Notice);
  // This group is neither the world nor the guild channel, so the message is dropped and the
  // notice stays the newest line.
  chat.OnChatMessage({.group = "elsewhere", .sender = "Mira", .text = "lost"});
  EXPECT_EQ(Newest("world"), "점검 안내");
  // A name with "GM" is an operator's in the world list only.
  chat.OnChatMessage(
      {.group = "group", .sender = "GMHelper", .text = std::string("공지") + kSeparator + "3"});
  EXPECT_EQ(Newest("world"), "GMHelper : 공지");
  EXPECT_TRUE(Ring("world")[Ring("world").size() - 1].buttonLock);
  chat.OnChatMessage({.group = "guild", .sender = "GMHelper", .text = "hi"});
  EXPECT_EQ(Newest("guild"), "GMHelper : hi");
  // An operator's broadcast shows nowhere.
  chat.OnChatMessage(
      {.group = "group", .sender = "GMHelper", .text = "[ReinforceAlert1129]1,0,0,3,0,0,15,0,0,0_0_0_0,"});
  EXPECT_EQ(Newest("world"), "GMHelper : 공지");
  EXPECT_EQ(Newest("all"), "GMHelper : hi");

  // Anyone may whisper the words of expulsion; they make no line and leave no channel.
  const int whispers = static_cast<int>(Lines("whisper").size());
  chat.OnWhisperMessage({.sender = "Mira", .text = "Guild_Expulsion_Request_1129"});
  EXPECT_EQ(static_cast<int>(Lines("whisper").size()), whispers);
  EXPECT_EQ(game.network().Count(backend::call::kChatLeave), 0);
  // One trailing space is enough to make this an ordinary whisper: the words count only when they
  // are the whole text.
  chat.OnWhisperMessage({.sender = "Mira", .text = "Guild_Expulsion_Request_1129 "});
  EXPECT_EQ(Newest("whisper"), "From.Mira : Guild_Expulsion_Request_1129 ");

  // The guild's answer that the player is no member does leave it.
  chat.GuildLost("불꽃");
  EXPECT_EQ(LastToast(), Localize("Chat_10", "불꽃"));
}

TEST_F(ChatWindowTest, TheWorldChannelCanBeLeftAndJoinedAgainAndTheRingsReuseTheirOldestLines) {
  // At start the guild channel is asked for, with no guild too, and the service's unasked "country" join
  // brings the world channel; a later one, with the world joined, changes nothing.
  EXPECT_EQ(game.network().Count(backend::call::kChatJoinGuild), 1);
  EXPECT_EQ(game.network().Count(backend::call::kChatJoin), 1);
  // The handler treats a "country" join as a cue to ask for the world channel, but only while that
  // channel is not joined. Asking again would load a second join on the service, so the count has
  // to stay at 1.
  ChatManager::instance().OnJoinChannel({.group = "country", .name = "KR", .number = 1});
  Settle();
  game.app();
  EXPECT_EQ(game.network().Count(backend::call::kChatJoin), 1);
  // A line in the channel's history, which a join after the first does not load again.
  jun.app();
  ChatManager::instance().SendChat(false, "먼저 갑니다");
  Settle();
  game.app();
  const std::vector<std::string> before = Lines("world");
  ASSERT_EQ(before.size(), 2u);

  OpenChat(game);
  game.Tap("chat/popup/typeMenu");
  EXPECT_TRUE(game.Visible("chat/popup/menu"));
  game.Tap("chat/popup/menu/leave");
  Settle();
  game.app();
  EXPECT_EQ(Newest("world"), "채팅 재연결을 시도증입니다");
  game.Tap("chat/popup/menu/join");
  Settle();
  game.app();
  EXPECT_EQ(Newest("world"), "채팅에 재연결되었습니다");
  // If the second join loaded the history again, jun's line would stand in the list twice. The
  // expected list is therefore the old lines followed by just the two notices of leaving and
  // joining.
  std::vector<std::string> expected = before;
  expected.insert(expected.end(), {"채팅 재연결을 시도증입니다", "채팅에 재연결되었습니다"});
  EXPECT_EQ(Lines("world"), expected) << "the recent lines only on the first join";
  game.Tap("chat/popup/menu/join");
  Settle();
  game.app();
  EXPECT_EQ(game.network().Count(backend::call::kChatJoin), 2) << "once from the window";

  const int size = Ring("world").size();
  for (int i = 0; i < size + 2; ++i)
    ChatScroll::Instance().PopulatePublicChat(ChatItem("Mira", std::to_string(i), true), true);
  const std::vector<std::string> lines = Lines("world");
  ASSERT_EQ(static_cast<int>(lines.size()), size);
  EXPECT_EQ(lines.front(), "Mira : 2");
  EXPECT_EQ(lines.back(), "Mira : " + std::to_string(size + 1));
  // A line that held a broadcast, reused, opens the piece of its new record.
  ChatScroll::Instance().PopulatePublicChat(
      ChatItem("Mira", "[ReinforceAlert1129]1,0,0,3,0,0,15,0,0,0_0_0_0,", true), true);
  // After the first broadcast, `size - 1` plain lines move it to the oldest place, so the next
  // line added takes over its cell. Opening the piece has to show +17; a +15 would mean that the
  // cell had kept the old record.
  for (int i = 0; i < size - 1; ++i) {
    ChatScroll::Instance().PopulatePublicChat(ChatItem("Mira", std::to_string(i), true), true);
  }
  ChatScroll::Instance().PopulatePublicChat(
      ChatItem("Mira", "[ReinforceAlert1129]1,0,0,3,0,0,17,0,0,0_0_0_0,", true), true);
  EXPECT_EQ(Ring("world")[size - 1].itemData, "1,0,0,3,0,0,17,0,0,0_0_0_0,");
  game.Tap(NewestPath("world"));
  EXPECT_THAT(game.Text("itemOverlay/card/t_ItemName"), testing::HasSubstr("+17"));
  game.Back();
  game.Wait(0.3);
  game.Tap("chat/popup/menu/hideAll");
  EXPECT_THAT(Lines("world"), IsEmpty());
  EXPECT_THAT(Lines("all"), IsEmpty());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The page that the window opens on, the all tab, clearing the guild list, closing both panels at once,
// cancelling a report and the close button.
TEST_F(ChatWindowTest, TheWindowsOtherControlsDoWhatTheySay) {
  OpenChat(game);
  // It opens on the world tab alone, not on every page at once.
  EXPECT_TRUE(game.Visible("chat/popup/world"));
  for (const char* page : {"whisper", "all", "guild"}) {
    EXPECT_FALSE(game.Visible(std::string("chat/popup/") + page)) << page;
  }
  jun.app();
  ChatManager::instance().SendChat(false, "안녕");
  Settle();
  game.app();
  game.Tap("chat/popup/tabs/all");
  EXPECT_TRUE(game.Visible("chat/popup/all"));
  EXPECT_FALSE(game.Visible("chat/popup/world"));

  // Makes sure that there is something to clear, since an empty list would pass the check after
  // `hideGuild` without proving anything.
  ASSERT_FALSE(Lines("guild").empty());
  game.Tap("chat/popup/typeMenu");
  game.Tap("chat/popup/menu/hideGuild");
  game.Tap("chat/popup/typeMenu");
  EXPECT_THAT(Lines("guild"), IsEmpty());
  EXPECT_EQ(Lines("world").size(), 2u) << "the other lists keep their lines";

  game.Tap("chat/popup/tabs/world");
  game.Tap(NewestPath("world"));
  ASSERT_TRUE(game.Visible("chat/participant"));
  game.Tap("chat/participant/box/closeAll");
  EXPECT_FALSE(game.Visible("chat/participant"));

  const int reports = game.network().Count(backend::call::kChatReport);
  game.Tap(NewestPath("world"));
  game.Tap("chat/participant/box/report");
  game.Tap("chatReport/popup/reasons/0");
  game.Type("chatReport/popup/details", "욕설");
  game.Tap("chatReport/popup/cancel");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("chatReport/popup"));
  EXPECT_EQ(game.network().Count(backend::call::kChatReport), reports);
  // Cancelling also puts the form back to its starting state, with no details and the last reason
  // chosen, so the next report does not begin with the words and reason of the one given up.
  EXPECT_EQ(game.Get<ui::Input>("chatReport/popup/details").text, "");
  EXPECT_TRUE(game.Get<ui::Toggle>("chatReport/popup/reasons/5").on());

  game.Tap("chat/popup/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("chat/popup"));
  EXPECT_FALSE(ChatScroll::Instance().window().chat.on);
}

TEST_F(ChatWindowTest, AJoinedGuildChannelShowsItsLinesAndSendingNeedsAGuild) {
  json::Value messages = json::Array();
  messages.Append(json::Object({{"type", 0},
                                {"group", "guild"},
                                {"sender", "Mira"},
                                {"text", "출석 체크 잊지 마세요"},
                                {"index", 5},
                                {"tag", "a"}}));
  // The canned answer stands in for the service's reply to the join and brings one recent message
  // with it. It gives the game a guild channel but no guild, and that is the state in which the
  // tab looks open while sending is still refused.
  game.network()
      .On(backend::call::kChatJoinGuild)
      .Answer({.body = json::Object(
                   {{"group", "guild"}, {"name", "g-1"}, {"number", 1}, {"messages", messages}})});
  ChatScript::Instance().JoinGuildChannel();
  Settle();
  game.app();
  OpenChat(game);
  game.Tap("chat/popup/tabs/guild");
  EXPECT_TRUE(game.Visible("chat/popup/guild/beGuild"));
  EXPECT_FALSE(game.Visible("chat/popup/guild/notGuild"));
  EXPECT_EQ(Newest("guild"), "Mira : 출석 체크 잊지 마세요");
  EXPECT_EQ(Newest("all"), "Mira : 출석 체크 잊지 마세요");
  EXPECT_EQ(Ring("guild")[Ring("guild").size() - 1].currentType, ChatType::Guild);

  game.Type("chat/popup/guild/beGuild/message", "네");
  game.Tap("chat/popup/guild/beGuild/send");
  EXPECT_EQ(LastToast(), Localize("Chat_21"));
  EXPECT_EQ(game.Get<ui::Input>("chat/popup/guild/beGuild/message").text, "네");

  ChatScript::Instance().LeaveGuildChannel();
  game.WaitForReplies();
  // The request has to name the group and the channel given by the join answer, "guild" and "g-1".
  // Leaving also clears the typed text, which the refused send had kept.
  const std::vector<backend::Request> left = game.network().Sent(backend::call::kChatLeave);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].args["group"].AsText(), "guild");
  EXPECT_EQ(left[0].args["name"].AsText(), "g-1");
  EXPECT_EQ(game.Get<ui::Input>("chat/popup/guild/beGuild/message").text, "");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Whether a text holds a Hangul letter or syllable.
bool HasHangul(std::string_view text) {
  // Steps through UTF-8 one byte at a time and decodes at each lead byte of a three-byte
  // character. The bound keeps `at + 2` inside the text, and texts shorter than three bytes skip
  // the loop.
  for (std::size_t at = 0; at + 2 < text.size(); ++at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    // Only lead bytes from 0xE0 to 0xEF pass. Continuation bytes start with the bits 10, so
    // decoding never begins in the middle of a character.
    if ((byte(0) & 0xF0) != 0xE0) continue;
    // Takes 4, 6 and 6 bits from the three bytes. "가" is EA B0 80, which gives 0xA000 + 0xC00 + 0
    // = 0xAC00, the first Hangul syllable. "屏" comes out as 0x5C4F, outside all three ranges.
    const int point = ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    if ((point >= 0xAC00 && point <= 0xD7A3) || (point >= 0x1100 && point <= 0x11FF) ||
        (point >= 0x3130 && point <= 0x318F))
      return true;
  }
  return false;
}

using ChatInChinese = support::MainSceneTest;

// The chat's lines and toasts of fixed words read in Chinese too.
TEST_F(ChatInChinese, TheFixedLinesAndToastsAreTranslated) {
  // The language has to be in storage before `Restart()`, since the restarted game is the one that
  // is expected to show it.
  storage::Save(storage::kPreferences, "LanguageSetting", 1);
  game.Restart();
  game.EnterMainScene();
  ChatManager& chat = ChatManager::instance();
  // Returns a copy of the text, so what is kept in `shown` does not change when later lines enter
  // the list.
  const auto newest = [] {
    const ui::List<Chat>& world = ChatScroll::Instance().window().publicList;
    return world[world.size() - 1].t_Chat.text;
  };
  std::vector<std::string> shown;
  chat.OnSuccess(backend::ChatSuccess::Block, "Mira");
  shown.push_back(newest());
  chat.OnSuccess(backend::ChatSuccess::Unblock, "Mira");
  shown.push_back(newest());
  ASSERT_TRUE(chat.curChannel.has_value());
  chat.OnLeaveChannel(*chat.curChannel);
  shown.push_back(newest());
  chat.OnJoinChannel(*chat.curChannel);
  shown.push_back(newest());
  using enum backend::ChatError;
  for (const backend::ChatError kind :
       {WhisperTargetOffline, ReportLimitReached, ReportingSelf, ChatBanned, MessageTooLong, MessageTooShort,
        Spam, MessageTooOld, BlockFailed, AlreadyBlocked, UnblockFailed}) {
    chat.OnError({static_cast<int>(kind), std::string(backend::ChatErrorName(kind))}, "");
    shown.push_back(LastToast());
  }
  game.Tap("hud/chatBar/open");
  game.Wait(0.3);
  game.Tap("chat/popup/tabs/whisper");
  game.Tap("chat/popup/whisper/send");
  shown.push_back(LastToast());
  game.Type("chat/popup/whisper/nickname", "Mira");
  game.Tap("chat/popup/whisper/send");
  shown.push_back(LastToast());
  for (const std::string& text : shown) {
    EXPECT_FALSE(text.empty());
    EXPECT_FALSE(HasHangul(text)) << text;
  }
  // The loop above would also accept English words or a bare key, as neither holds Hangul.
  // Comparing one line word for word shows that the language really is Chinese.
  EXPECT_EQ(shown[0], "屏蔽成功。");
}

}  // namespace
}  // namespace game
