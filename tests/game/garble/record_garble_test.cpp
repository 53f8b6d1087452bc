// Garbled item records and chat lines: what does not read is refused or skipped, and nothing crashes.
#include "driver/pieces.h"
#include "game/inventory/item_record.h"
#include "game/social/chat/chat_item.h"
#include "game/social/chat/chat_manager.h"
#include "game/social/chat/chat_scroll.h"
#include "platform/backend/chat_client.h"
#include "platform/json/value.h"
#include "server/local/faults.h"
#include "support/game_test.h"
#include "support/garble.h"

namespace game {
namespace {

using support::GarbleCases;
using support::Garbler;
using Garbled = support::MainSceneTest;

// Records as the game writes them: a plain piece, a full one, and one with every potential line.
std::vector<std::string> SoundRecords() {
  using enum Detail_Type;
  using enum ItemGrade;
  const int sword = driver::PieceCode(검, A, 2);
  const int ring = driver::PieceCode(반지, S);
  return {WriteItemRecord({.itemCode = sword}),
          WriteItemRecord({sword, true, 2, 29, 800, 3, 5, 4, true, {3, 1, 0, 0}, {{6, 2}, {13, 0}}, 1}),
          WriteItemRecord({.itemCode = ring,
                           .level = 12,
                           .rune = {1, 1, 0, 0},
                           .potencialOption = {{6, 2}, {13, 1}, {1, 0}, {2, 3}, {7, 2}}})};
}

// A record that reads is one the game can use: it lies inside the tables, so it has looks, and it reads back
// as itself.
void ExpectUsable(const ItemRecord& record, const std::string& text) {
  EXPECT_EQ(ReadItemRecord(WriteItemRecord(record)), record) << text;
  EXPECT_NO_THROW(record.LookRow()) << text;
  EXPECT_EQ(record.rune.size(), std::size_t(ItemRecord::kRuneCells)) << text;
  EXPECT_LE(record.potencialOption.size(), std::size_t(ItemRecord::kMaxPotentialLines)) << text;
}

TEST_F(Garbled, ItemRecordsAreRefusedOrUsable) {
  const std::vector<std::string> sound = SoundRecords();
  const int cases = GarbleCases(4000);
  int refused = 0;
  for (int seed = 0; seed < cases; ++seed) {
    Garbler garbler(seed);
    const std::string text = garbler.Garble(garbler.Pick(sound));
    const std::optional<ItemRecord> record = ReadItemRecord(text);
    record ? ExpectUsable(*record, text) : void(++refused);
    if (HasFailure()) FAIL() << "seed " << seed;
  }
  // The garbling must reach the refusals, or the test shows nothing.
  EXPECT_GT(refused, cases / 4);
}

TEST_F(Garbled, AListSkipsOnlyTheRecordsThatDoNotRead) {
  const std::vector<std::string> sound = SoundRecords();
  const int cases = GarbleCases(1000);
  for (int seed = 0; seed < cases; ++seed) {
    Garbler garbler(seed);
    std::string list;
    for (int i = 0; i < 4; ++i) list += (i ? "/" : "") + garbler.Pick(sound);
    list = garbler.Garble(list);
    std::vector<std::string> rejected;
    const std::vector<ItemRecord> records = ReadItemRecords(list, &rejected);
    for (const ItemRecord& record : records) ExpectUsable(record, list);
    EXPECT_LE(records.size() + rejected.size(), std::size_t(std::ranges::count(list, '/') + 1)) << list;
    if (HasFailure()) FAIL() << "seed " << seed;
  }
}

// The service's frames of a chat line: what does not read is an error, never a crash or a half line.
TEST(GarbledChatFrames, AFrameReadsWholeOrThrows) {
  const std::string sound = json::Object({{"type", 0},
                                          {"group", "group"},
                                          {"sender", "화롯가"},
                                          {"text",
                                           "안녕\u3000"
                                           "12"},
                                          {"index", 41},
                                          {"tag", "t-41"}})
                                .Dump();
  const int cases = GarbleCases(4000);
  int refused = 0;
  for (int seed = 0; seed < cases; ++seed) {
    const std::string frame = Garbler(seed).Garble(sound);
    try {
      const std::optional<json::Value> body = json::TryParse(frame);
      if (!body) {
        ++refused;
        continue;
      }
      const backend::ChatMessage message = backend::ReadChatMessage(*body);
      EXPECT_EQ(message.text, (*body)["text"].AsText()) << frame;
    } catch (const json::Error&) {
      ++refused;
    }
  }
  EXPECT_GT(refused, cases / 4);
}

// A channel's history with lines that do not read: they are left out, and the channel is joined with the
// rest.
TEST_F(Garbled, AJoinSkipsTheHistoryLinesThatDoNotRead) {
  const auto line = [](const std::string& text) {
    return json::Object(
        {{"type", 0}, {"group", "guild"}, {"sender", "Mira"}, {"text", text}, {"index", 5}, {"tag", "a"}});
  };
  json::Value messages = json::Array();
  messages.Append(line("first"));
  json::Value textIndex = line("x"), negative = line("x"), wrongText = line("x");
  textIndex.Set("index", "5");
  negative.Set("index", -1);
  wrongText.Set("text", 12);
  const json::Value noSender = json::Object({{"type", 0}, {"text", "x"}, {"index", 5}, {"tag", "a"}});
  for (const json::Value& bad :
       {textIndex, noSender, negative, wrongText, json::Value(7), json::Value("line")})
    messages.Append(bad);
  messages.Append(line("last"));
  game.network()
      .On(backend::call::kChatJoinGuild)
      .Answer({.body = json::Object(
                   {{"group", "guild"}, {"name", "g-1"}, {"number", 1}, {"messages", messages}})});
  ChatManager::instance().JoinGuildChannel();
  game.WaitForReplies();
  game.Step(2);
  ASSERT_TRUE(ChatManager::instance().curGuildChannel.has_value());
  std::vector<std::string> shown;
  for (const Chat& chat : ChatScroll::Instance().window().guildList) {
    if (chat.active()) shown.push_back(chat.t_Chat.text);
  }
  EXPECT_THAT(shown, testing::ElementsAre(Localize("Chat_3"), "Mira : first", "Mira : last"));
}

// Lines as other players' games send them, garbled on the way: each shows as some line or is skipped, and
// the chat window, its broadcast pieces and the main screen's latest line go on working.
TEST_F(Garbled, ChatLinesShowOrAreSkipped) {
  const std::vector<std::string> texts = {
      std::string("안녕하세요") + chat_text::kRankSeparator + "12",
      std::string(chat_text::kReinforceAlert) + SoundRecords()[1] + chat_text::kRankSeparator + "3",
      std::string(chat_text::kReinforceAlert) + SoundRecords()[2],
      std::string(chat_text::kOperatorMark) + "점검 안내" + chat_text::kRankSeparator + "0",
  };
  const std::vector<std::string> senders = {"이웃", std::string(chat_text::kOperatorInName) + "운영자", ""};
  game.Tap("hud/chatBar/open");
  const int cases = GarbleCases(2000);
  for (int seed = 0; seed < cases; ++seed) {
    Garbler garbler(seed);
    backend::ChatMessage message{
        .group = garbler.OneIn(4) ? backend::chat::kGuildGroup : ChatManager::openChannelName,
        .sender = garbler.OneIn(3) ? garbler.Garble(garbler.Pick(senders)) : garbler.Pick(senders),
        .text = garbler.Garble(garbler.Pick(texts)),
        .index = static_cast<std::uint64_t>(seed),
        .tag = "t"};
    if (garbler.OneIn(20)) message.type = backend::chat::kNormalMessage + 1;
    ChatManager::instance().OnChatMessage(message);
    if (seed % 100 == 0) game.Step();
    if (HasFailure() || !game.app().faults.empty()) FAIL() << "seed " << seed;
  }
  game.Step(5);
  EXPECT_TRUE(game.Visible("chat"));
}

}  // namespace
}  // namespace game
