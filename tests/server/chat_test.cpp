/*
 * Runs players' chat clients against a service that each test builds afresh, once on SQLite and
 * once on PostgreSQL. What a client is told goes into a handler that turns the events it records
 * into lines of text, and the tests compare the whole list, so an unexpected event fails a test
 * just as a missing one does. Results show up only after pumping, so a test acts, pumps, and then
 * takes the lines. The service reads its time from the fixture, which stands still until a test
 * moves it on.
 */
#include <QCoreApplication>

#include "fixtures/device.h"
#include "fixtures/postgres.h"
#include "platform/backend/calls.h"
#include "platform/backend/chat_client.h"

namespace {

using namespace backend;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes down what the chat tells, one line an event.
struct Heard : ChatHandler {
  void OnJoinChannel(const ChatChannel& channel) override {
    // History follows the channel in brackets, so a join with two earlier lines reads "joined
    // group/live-1/1 [Mira: hello] [Mira: second]", and one without history ends at the number.
    std::string line = "joined " + channel.group + "/" + channel.name + "/" + std::to_string(channel.number);
    for (const ChatMessage& message : channel.messages)
      line += " [" + message.sender + ": " + message.text + "]";
    lines.push_back(line);
  }
  void OnLeaveChannel(const ChatChannel& channel) override { lines.push_back("left " + channel.group); }
  // Left empty on purpose for the exact comparisons: when Jun joins a channel that Mira is in, her
  // list gains no line.
  void OnJoinChannelPlayer(const std::string&, const std::string&, int, const ChatPlayer&) override {}
  void OnLeaveChannelPlayer(const std::string&, const std::string&, int, const ChatPlayer&) override {}
  void OnUpdatePlayerInfo(const std::string&, const std::string&, int, const ChatPlayer&) override {}
  void OnChangeGamerName(const std::string&, const std::string&) override {}
  void OnChatMessage(const ChatMessage& message) override {
    // Kept whole because the text line drops the index and the tag, and a report needs both to
    // name its message.
    last = message;
    lines.push_back(message.group + " " + message.sender + ": " + message.text);
  }
  void OnWhisperMessage(const ChatMessage& whisper) override {
    last = whisper;
    lines.push_back("whisper " + whisper.sender + ": " + whisper.text);
  }
  void OnTranslateMessage(const std::vector<ChatMessage>&) override {}
  void OnHideMessage(const ChatMessage&) override {}
  void OnDeleteMessage(const ChatMessage&) override {}
  void OnSuccess(ChatSuccess success, const std::string& parameter) override {
    lines.push_back("success " + std::to_string(static_cast<int>(success)) + " " + parameter);
  }
  void OnError(const ChatFailure& failure, const std::string&) override {
    // The kind comes first, then the name, so "error 0 404 not in that channel" is kind 0 with the
    // name "404 not in that channel".
    lines.push_back("error " + std::to_string(failure.kind) + " " + failure.name);
  }

  // Hands over the lines and leaves the list empty, so each check sees only what came since the
  // previous one. It does not touch last, which can still be read afterwards.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
  ChatMessage last;
};

// A player with a nickname and a chat open on it.
struct Player {
  Player(fixtures::Device& device, const std::string& nickname) : device(device) {
    // The nickname has to exist before the chat opens, which is why chat is an optional filled in
    // here and not a plain member.
    device.SignIn().Call(CreateNickname(nickname));
    chat.emplace(device.client(), heard, device.owner, "default");
    Pump();
  }
  // Until nothing is on its way.
  void Pump() {
    // One round moves a call or a push only part of its way, so the steps are repeated. The chat
    // is pumped last in each round, to pick up what the device has just received.
    for (int round = 0; round < 3; ++round) {
      // On PostgreSQL the pushes come through the database, and Qt's event loop.
      QCoreApplication::processEvents();
      device.Settle();
      device.Step();
      chat->Pump();
    }
  }
  void JoinWorld(const std::string& name = "live-1") {
    chat->JoinOpenChannel(chat::kWorldGroup, name);
    Pump();
  }

  fixtures::Device& device;
  Heard heard;
  // Declared after heard, which it reports to, so that it is destroyed first and never outlives
  // its handler.
  std::optional<ChatClient> chat;
};

enum class Engine { Sqlite, Postgres };

class ChatService : public testing::TestWithParam<Engine> {
 protected:
  static constexpr UnixMillis kStart = 1799809200000;

  server::Options MakeOptions() {
    server::Options options{.database = folder.path() + "/test.db", .durability = server::Durability::None};
    // Replaces the SQLite path from the line above. In a SQLite run the optional stays empty and
    // no PostgreSQL fixture is created.
    if (GetParam() == Engine::Postgres) options.database = postgres.emplace().url();
    // Reads now at every call instead of copying it, so Pass works on a service that is already
    // running.
    options.clock = [this] { return now; };
    options.cheapPasswordHashes = true;
    // So that a test can let a week pass.
    options.accessTokenLifetime = 30 * kDay;
    return options;
  }
  void Pass(UnixMillis millis) { now += millis; }
  // Covers only the two players of the fixture; a player made inside a test has to be pumped
  // separately.
  void PumpAll() {
    for (Player* player : {&mira, &jun}) player->Pump();
  }

  // The order of the members from here on matters. MakeOptions runs while service is being
  // initialised and uses folder and postgres, and the clock reads now, so all three must be
  // declared before it. The devices need the service, and the players need their devices.
  UnixMillis now = kStart;
  support::TempFolder folder;
  std::optional<fixtures::Postgres> postgres;
  server::LocalService service{MakeOptions()};
  // A member only so that its initialiser runs at the right moment: after the service exists and
  // before the first player opens a chat.
  bool listening = [this] {
    fixtures::StartQt();
    service.service().ListenForPushes();
    return true;
  }();
  fixtures::Device miraDevice{service}, junDevice{service};
  Player mira{miraDevice, "Mira"};
  Player jun{junDevice, "Jun"};
};
INSTANTIATE_TEST_SUITE_P(Sqlite, ChatService, testing::Values(Engine::Sqlite));
INSTANTIATE_TEST_SUITE_P(PostgresSlow, ChatService, testing::Values(Engine::Postgres));

TEST_P(ChatService, TheCountryJoinComesUnaskedAndALineReachesEveryMemberWithItsSenderFromTheToken) {
  EXPECT_THAT(mira.heard.Take(), ElementsAre("joined country/KR/1"));
  mira.JoinWorld();
  jun.JoinWorld();
  EXPECT_THAT(mira.heard.Take(), ElementsAre("joined group/live-1/1"));
  jun.heard.Take();

  // The sender is whoever the token says, never what the call claims.
  Request forged = SendChat(chat::kWorldGroup, "live-1", 1, "hello");
  forged.args.Set("sender", "Jun");
  // Goes straight through the device's client, because the chat client's own send has no parameter
  // for a sender.
  mira.device.client().Send(forged, mira.device.owner, {});
  PumpAll();
  EXPECT_THAT(mira.heard.Take(), ElementsAre("group Mira: hello")) << "the sender hears its own line";
  EXPECT_THAT(jun.heard.Take(), ElementsAre("group Mira: hello"));
  EXPECT_GT(jun.heard.last.index, 0u);
  EXPECT_FALSE(jun.heard.last.tag.empty());

  // Another channel's members hear nothing, and a later join gets the history.
  fixtures::Device siwooDevice(service);
  Player siwoo(siwooDevice, "Siwoo");
  siwoo.JoinWorld("live-2");
  mira.chat->SendChatMessage(chat::kWorldGroup, "live-1", 1, "second");
  PumpAll();
  siwoo.Pump();
  mira.heard.Take();
  EXPECT_THAT(siwoo.heard.Take(), ElementsAre("joined country/KR/1", "joined group/live-2/1"));
  siwoo.JoinWorld("live-1");
  EXPECT_THAT(siwoo.heard.Take(), ElementsAre("joined group/live-1/1 [Mira: hello] [Mira: second]"));

  // Only a member may send to a channel.
  siwoo.chat->SendChatMessage(chat::kWorldGroup, "live-2", 1, "anyone?");
  siwoo.Pump();
  EXPECT_THAT(siwoo.heard.Take(), ElementsAre("error 0 404 not in that channel"));
  mira.chat->LeaveOpenChannel(chat::kWorldGroup, "live-1", 1);
  mira.Pump();
  EXPECT_THAT(mira.heard.Take(), ElementsAre("left group"));
  jun.chat->SendChatMessage(chat::kWorldGroup, "live-1", 1, "bye");
  PumpAll();
  EXPECT_THAT(mira.heard.Take(), IsEmpty());
}

// A guild's channel holds the guild's members only: whoever is still listed in it without belonging to that
// guild (one who left or was expelled, and whose device did not leave) neither says nor hears anything there.
TEST_P(ChatService, AGuildChannelIsHeardAndUsedOnlyByTheGuildsMembers) {
  // Writes the rows directly, as a join would not list players who have no guild. The nicknames
  // are already there, since the fixture creates both players before the test body runs.
  service.service().database().Execute(
      "INSERT INTO chat_members SELECT id, 'guild', 'Wolves', 1 FROM accounts WHERE nickname IN ('Mira', "
      "'Jun')");
  mira.heard.Take();
  jun.heard.Take();
  jun.chat->SendChatMessage(chat::kGuildGroup, "Wolves", 1, "still here");
  PumpAll();
  EXPECT_THAT(jun.heard.Take(), ElementsAre("error 0 404 not in that channel"));
  EXPECT_THAT(mira.heard.Take(), IsEmpty());
  // Nobody here has a guild, so asking for one's guild channel joins nothing.
  mira.chat->JoinGuildChannel();
  mira.Pump();
  EXPECT_THAT(mira.heard.Take(), IsEmpty());
  // The row inserted for Mira at the start must be gone too, so the count has dropped from 1 to 0.
  EXPECT_EQ(service.service()
                .database()
                .QueryValue("SELECT COUNT(*) FROM chat_members WHERE group_name = 'guild' AND account_id = "
                            "(SELECT id FROM accounts WHERE nickname = 'Mira')")
                .AsInt(),
            0);
}

// Names, lines and reports reach the database as values: quotes and statements in them are stored as written.
TEST_P(ChatService, WhatPlayersWriteIsStoredAsWrittenAndChangesNoStatement) {
  const std::string quoted = "x'); DELETE FROM chat_lines; --";
  mira.JoinWorld();
  jun.JoinWorld();
  mira.heard.Take();
  jun.heard.Take();
  jun.chat->SendChatMessage(chat::kWorldGroup, "live-1", 1, quoted);
  PumpAll();
  EXPECT_THAT(mira.heard.Take(), ElementsAre("group Jun: " + quoted));
  const ChatMessage line = mira.heard.last;
  // Pasted into a statement, this name would make the condition true for every row. Taken as a
  // value it matches no player, hence BlockFailed.
  mira.chat->Block("Jun' OR '1'='1", true);
  mira.Pump();
  EXPECT_THAT(mira.heard.Take(), ElementsAre("error 30 BlockFailed"));
  mira.chat->Report(line.index, line.tag, "' OR 1=1 --", quoted);
  mira.Pump();
  EXPECT_THAT(mira.heard.Take(), ElementsAre("success 2 " + line.tag));
  const std::vector<json::Value> reports = service.Operate().ChatReports(10);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["text"].AsText(), quoted);
  EXPECT_EQ(reports[0]["reason"].AsText(), "' OR 1=1 --");
  EXPECT_EQ(reports[0]["details"].AsText(), quoted);
  // Joining again fetches the history, which shows that the line is still stored and the DELETE
  // inside it never ran.
  mira.JoinWorld("live-1");
  EXPECT_THAT(mira.heard.Take(), ElementsAre("joined group/live-1/1 [Jun: " + quoted + "]"));
}

TEST_P(ChatService, LinesAreBoundedInLengthAndRate) {
  mira.JoinWorld();
  mira.heard.Take();
  const auto send = [&](const std::string& text) {
    mira.chat->SendChatMessage(chat::kWorldGroup, "live-1", 1, text);
    mira.Pump();
    return mira.heard.Take();
  };
  // The expected text spells out 128, so this also pins the value of the constant: 128 letters
  // pass and 129 are refused below.
  EXPECT_THAT(send(std::string(chat::kMaxTextUnits, 'a')),
              ElementsAre("group Mira: " + std::string(128, 'a')));
  EXPECT_THAT(send(std::string(chat::kMaxTextUnits + 1, 'a')), ElementsAre("error 7 MessageTooLong"));
  // A character outside the first plane counts twice, as in UTF-16.
  std::string emoji;
  // Makes 128 / 2 + 1 = 65 characters, well below the limit as characters but 130 units when each
  // counts twice.
  for (int i = 0; i < chat::kMaxTextUnits / 2 + 1; ++i) emoji += "\U0001F600";
  EXPECT_THAT(send(emoji), ElementsAre("error 7 MessageTooLong"));
  // U+3000 is the ideographic space, so a line of nothing but blanks counts as too short even when
  // they are not ASCII.
  EXPECT_THAT(send(" \u3000 "), ElementsAre("error 8 MessageTooShort"));

  // Starts at 2 because the accepted line of 128 letters was the first. The clock stands still, so
  // all of them fall into the same window.
  for (int i = 2; i <= chat::kMaxLinesPerWindow; ++i) send("line " + std::to_string(i));
  EXPECT_THAT(send("one too many"), ElementsAre("error 10 Spam"));
  Pass(chat::kSpamWindowMillis);
  EXPECT_THAT(send("later"), ElementsAre("group Mira: later"));
}

TEST_P(ChatService, AWhisperReachesItsNameAndComesBackToItsSender) {
  mira.heard.Take();
  jun.heard.Take();
  mira.chat->SendWhisper("Jun", "psst");
  PumpAll();
  EXPECT_THAT(jun.heard.Take(), ElementsAre("whisper Mira: psst"));
  EXPECT_THAT(mira.heard.Take(), ElementsAre("whisper To.Jun: psst"));

  // A whisper to oneself gets the same answer as one to a name that nobody has.
  for (const char* name : {"Nobody", "Mira"}) {
    mira.chat->SendWhisper(name, "hello?");
    mira.Pump();
    EXPECT_THAT(mira.heard.Take(), ElementsAre("error 1 WhisperTargetOffline")) << name;
  }
  // A player whose chat has not called in for a while is away.
  Pass(11 * kMinute);
  mira.chat->SendWhisper("Jun", "still there?");
  mira.Pump();
  EXPECT_THAT(mira.heard.Take(), ElementsAre("error 1 WhisperTargetOffline"));
}

TEST_P(ChatService, ABlockedSenderIsHeardNeitherLiveNorInTheHistory) {
  mira.JoinWorld();
  jun.JoinWorld();
  jun.chat->SendChatMessage(chat::kWorldGroup, "live-1", 1, "before");
  PumpAll();
  mira.heard.Take();
  jun.heard.Take();

  mira.chat->Block("Jun", true);
  mira.Pump();
  EXPECT_THAT(mira.heard.Take(), ElementsAre("success 0 Jun"));
  EXPECT_THAT(mira.chat->BlockedPlayers(), ElementsAre("Jun"));
  jun.chat->SendChatMessage(chat::kWorldGroup, "live-1", 1, "can you hear me");
  jun.chat->SendWhisper("Mira", "hey");
  PumpAll();
  EXPECT_THAT(mira.heard.Take(), IsEmpty());
  EXPECT_THAT(jun.heard.Take(), ElementsAre("group Jun: can you hear me", "whisper To.Mira: hey"))
      << "the sender is not told";
  // Going to live-2 and back makes the client fetch the history of live-1 again. Even "before",
  // sent ahead of the block, is missing from it.
  mira.JoinWorld("live-2");
  mira.JoinWorld("live-1");
  EXPECT_THAT(mira.heard.Take(), ElementsAre("joined group/live-2/1", "joined group/live-1/1"));

  // The refusals, each with its kind; a block list outlives the device's run.
  for (const auto& [name, block, error] : {std::tuple{"Jun", true, "error 31 AlreadyBlocked"},
                                           {"Nobody", true, "error 30 BlockFailed"},
                                           {"Mira", true, "error 30 BlockFailed"},
                                           {"Nobody", false, "error 33 UnblockFailed"}}) {
    mira.chat->Block(name, block);
    mira.Pump();
    EXPECT_THAT(mira.heard.Take(), ElementsAre(error)) << name;
  }
  Heard again;
  // A second client for the same device and owner, with a handler of its own, stands in for the
  // restart. Its block list can only have come from the service, as it shares nothing with
  // mira.chat.
  ChatClient restarted(miraDevice.client(), again, miraDevice.owner, "default");
  const auto pump = [&] {
    miraDevice.Settle();
    miraDevice.Step();
    restarted.Pump();
  };
  pump();
  EXPECT_THAT(restarted.BlockedPlayers(), ElementsAre("Jun"));
  restarted.Block("Jun", false);
  pump();
  EXPECT_THAT(restarted.BlockedPlayers(), IsEmpty());
}

TEST_P(ChatService, AReportNamesALineThatTheReporterWasSentAndTheOperatorReadsIt) {
  mira.JoinWorld();
  jun.JoinWorld();
  jun.chat->SendChatMessage(chat::kWorldGroup, "live-1", 1, "buy gold at example");
  PumpAll();
  // Copied, because last changes with the next message, and the whisper further down would replace
  // it.
  const ChatMessage line = mira.heard.last;
  mira.heard.Take();
  jun.heard.Take();

  mira.chat->Report(line.index, line.tag, "불법 광고", "again and again");
  mira.Pump();
  EXPECT_THAT(mira.heard.Take(), ElementsAre("success 2 " + line.tag));
  const std::vector<json::Value> reports = service.Operate().ChatReports(10);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["reporter"].AsText(), "Mira");
  EXPECT_EQ(reports[0]["sender"].AsText(), "Jun");
  // The client sent only the index, the tag, a reason and details, so the sender and the text come
  // from the line the service stored.
  EXPECT_EQ(reports[0]["text"].AsText(), "buy gold at example");
  EXPECT_EQ(reports[0]["reason"].AsText(), "불법 광고");
  EXPECT_EQ(reports[0]["details"].AsText(), "again and again");

  const auto report = [&](Player& who, std::uint64_t index, const std::string& tag) {
    who.chat->Report(index, tag, "", "");
    who.Pump();
    return who.heard.Take();
  };
  EXPECT_THAT(report(jun, line.index, line.tag), ElementsAre("error 3 ReportingSelf"));
  // A wrong tag, an index of 0 and a line the reporter was never sent all get the same error as a
  // line that is too old, so the answer does not tell which it was.
  EXPECT_THAT(report(mira, line.index, "guessed"), ElementsAre("error 27 MessageTooOld"));
  EXPECT_THAT(report(mira, 0, ""), ElementsAre("error 27 MessageTooOld"));
  // Someone else's whisper cannot be reported by a third.
  jun.chat->SendWhisper("Mira", "private");
  PumpAll();
  fixtures::Device siwooDevice(service);
  Player siwoo(siwooDevice, "Siwoo");
  siwoo.heard.Take();
  EXPECT_THAT(report(siwoo, mira.heard.last.index, mira.heard.last.tag),
              ElementsAre("error 27 MessageTooOld"));

  // Starts at 1 because Mira's accepted report above is the first of the day, so the loop brings
  // her exactly to the limit.
  for (int i = 1; i < chat::kMaxReportsPerDay; ++i) report(mira, line.index, line.tag);
  EXPECT_THAT(report(mira, line.index, line.tag), ElementsAre("error 2 ReportLimitReached"));
  // kStart lies three hours after midnight UTC (1799809200000 modulo 86400000 is 10800000), so 21
  // hours lead exactly to the next midnight. A different kStart would need a different step here.
  Pass(21 * kHour);
  EXPECT_THAT(report(mira, line.index, line.tag), ElementsAre("success 2 " + line.tag)) << "a new day";
  Pass(chat::kReportableMillis);
  EXPECT_THAT(report(mira, line.index, line.tag), ElementsAre("error 27 MessageTooOld"));
}

}  // namespace
