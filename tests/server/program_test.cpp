/*
 * Runs the server program as separate processes and talks to it with desktop clients over web
 * sockets, while subcommands and in-process services work on the same database. The fixture holds
 * the name of that database, and its helpers read it when they are called, so a test that uses
 * another one sets it before starting a server. A server prints the address it got, which has to
 * be awaited before a client can be aimed at it. Replies arrive through callbacks while a device
 * is stepped or settled, so tests settle before they count.
 */
#include <signal.h>

#include <QUrl>

#include "desktop/network/install_backend.h"
#include "fixtures/device.h"
#include "fixtures/postgres.h"
#include "platform/backend/announcements.h"
#include "platform/backend/asset_catalog.h"
#include "platform/backend/boards.h"
#include "platform/backend/chat.h"
#include "platform/backend/crypto.h"
#include "platform/backend/guild.h"
#include "platform/backend/mail.h"
#include "platform/backend/private_file.h"
#include "platform/content/content.h"
#include "server/seed/population.h"

namespace {

using namespace backend;
using fixtures::Device;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// Puts the program and its database in front of the arguments: {"status", "maintenance"} becomes
// the program, --database, its name, status, maintenance.
Words Command(const std::string& database, Words arguments) {
  arguments.insert(arguments.begin(),
                   {content::ProgramFolder() + "/hearthline-server", "--database", database});
  return arguments;
}

// A real hearthline-server, on loopback.
struct Server {
  // Port 0 lets the system choose a free port, so servers can run side by side. The constructor
  // does not wait until the server listens; url() does.
  explicit Server(const std::string& database, Words arguments = {"--port", "0"})
      : process(Command(database, std::move(arguments))) {}

  // The first call blocks until the server has printed its address; later calls return the stored
  // one.
  const std::string& url() {
    if (address.empty()) address = process.WaitForLine("listening on ");
    return address;
  }
  // Returns a factory that makes a new transport at each call. It holds its own copy of the
  // address, so it goes on working after this Server is destroyed, as when a killed server is
  // replaced on the same port.
  std::function<std::unique_ptr<Transport>()> Line(const std::string& authorityFile = "") {
    return [address = desktop::ServerAddress{url(), authorityFile}] {
      return std::make_unique<desktop::WebSocketTransport>(address);
    };
  }

  fixtures::Process process;
  // Empty until url() has read it from the output.
  std::string address;
};

class ProgramSlow : public testing::Test {
 protected:
  ProgramSlow() { fixtures::StartQt(); }

  // Returns what the command printed. One that fails throws std::runtime_error, on which the
  // refusals in the subcommand test rely.
  std::string Operate(Words arguments) { return fixtures::Run(Command(database, std::move(arguments))); }

  // Opens the database itself, so it counts what is stored and not what a server reports.
  int CountRows(const char* table) {
    server::Database stored(database, server::Durability::Full);
    return stored.QueryValue("SELECT COUNT(*) FROM game_rows WHERE table_name = ?", {table}).AsInt();
  }

  // Both devices ask for each of many single-use coupons at the same moment.
  void RaceForCoupons(Device& first, Device& second) {
    // The coupons are added by a service in this process, so the running servers must find them in
    // the shared database.
    server::Service service({.database = database});
    for (int round = 0; round < 50; ++round) {
      const std::string code = "RACE" + std::to_string(round);
      server::Operator(service).AddCoupon({code, {{1, 100}}, 1});
      std::vector<int> statuses;
      // The first device asks twice, so an account also races against itself, not just against the
      // other.
      for (Device* device : {&first, &second, &first}) {
        device->client().Send(UseCoupon(code), device->owner,
                              [&](const Reply& reply) { statuses.push_back(reply.status); });
      }
      // The callbacks write to statuses, which lasts for one round, so both devices must be done
      // before it is checked and destroyed.
      first.Settle();
      second.Settle();
      // Whoever wins, a coupon good for one use may pay once; the order of the replies is left
      // open.
      ASSERT_THAT(statuses, testing::UnorderedElementsAre(200, 404, 404)) << code;
    }
  }

  support::TempFolder folder;
  // Made from the folder's path, so it must stay declared after folder.
  std::string database = folder.path() + "/server.db";
};

TEST_F(ProgramSlow, TwoClientsPlayOnOneServerWhichStopsCleanly) {
  Server server(database);
  Device mira(server.Line());
  Device jun(server.Line());
  ASSERT_TRUE(mira.client().Initialize(ClientSettings::Load()).IsSuccess());
  const std::string account = mira.SignIn().client().accountId();
  // The large text makes the row nearly a megabyte, to be carried over a real socket both ways.
  mira.Insert("Character", {{"Level", 12}, {"Bag", std::string(900'000, 'x')}});
  EXPECT_EQ(jun.SignIn().Call(GetRowsOf("Character", account, 10)).Rows().at(0)["Level"].AsInt(), 12);
  // Another player may read the Character rows but not the Family rows; the server's output gives
  // the reason.
  EXPECT_EQ(jun.Status(GetRowsOf("Family", account, 10)), 403);
  EXPECT_EQ(server.process.WaitForLine("table.rows failed: "), "403 the table is private");

  const auto google = FederationType::Google;
  const std::string token = StandInProvider(jun.folder.path()).IssueToken(google, "jun", SystemTime());
  EXPECT_EQ(jun.Status(FederatedSignIn(token, google, "")), 401)
      << "a real server does not trust the stand-in";

  std::size_t sheets = 0;
  jun.client().assets().LoadTexts(AssetCatalog::SheetLabel(), jun.owner,
                                  [&](auto texts) { sheets = texts.value().size(); });
  jun.Settle();
  // The number that came through the server must match the sheets that the content itself lists.
  EXPECT_EQ(sheets, content::List("sheets").size());

  RaceForCoupons(mira, jun);
  // Zero shows that the server ended through its own shutdown and was not simply killed by the
  // signal.
  EXPECT_EQ(server.process.Stop(SIGTERM), 0) << server.process.output();
}

TEST_F(ProgramSlow, AKilledServerLosesNothingAcknowledgedAndItsClientFindsItAgain) {
  // Optional, so that a killed server can be replaced in place.
  std::optional<Server> server(std::in_place, database);
  // The client keeps the address it was given, so each replacement must listen on this same port.
  const std::string port = std::to_string(QUrl(server->url().c_str()).port());
  Device mira(server->Line());
  mira.SignIn();

  int acknowledged = 0;
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 20; ++i) {
      // Both rows go in one transaction; a half-written one would make the two counts at the end
      // differ.
      Transaction pair;
      pair.Insert("Pet", {{"Round", round}});
      pair.Insert("Skill", {{"Round", round}});
      mira.client().Enqueue(WriteTransaction(pair),
                            [&](const Reply& reply) { acknowledged += reply.IsSuccess(); });
    }
    // Killed in the middle of them, with one on its way.
    while (mira.client().queue().UnprocessedCount() > 10) mira.Step();
    // This signal cannot be caught, so the server gets no chance to finish or write anything. At
    // most ten of the round's twenty writes are still unprocessed by now.
    server->process.Stop(SIGKILL);
    server.emplace(database, Words{"--port", port});
    // Called just for its wait: the new server is listening when it returns.
    server->url();
    // The writes left in the queue now have to go through on the new server.
    mira.Settle();
  }
  // Four rounds of twenty. A lost write would leave fewer rows than this, and one applied again
  // after its reply was lost would leave more.
  EXPECT_EQ(acknowledged, 80);
  EXPECT_EQ(CountRows("Pet"), 80);
  EXPECT_EQ(CountRows("Skill"), 80);
}

// A connection that has not signed in may send a request of the largest size, as a game sends its unanswered
// saves again on a new connection, but no more; one that has signed in is answered 413 for a request somewhat
// over the bound, and closed for a far larger one. What was saved before stays.
TEST_F(ProgramSlow, AMessageIsBoundedByWhetherItsConnectionHasSignedIn) {
  Server server(database);
  // A bare transport without a client, so the test decides exactly which bytes go out and sees
  // every frame that comes back.
  desktop::WebSocketTransport line({server.url()});
  // Returns the frames that came meanwhile.
  const auto waitFor = [&line](int connections, std::size_t frames) {
    Words received;
    for (const double deadline = line.Now() + 60; line.Now() < deadline; line.Wait(1)) {
      for (const std::string& frame : line.Receive()) received.push_back(frame);
      // The count of connections grows when the transport connects again, so a wait for one more
      // shows that the server closed the last. If the minute runs out, the caller gets what came
      // and its own check fails.
      if (line.ConnectionCount() >= connections && received.size() >= frames) break;
    }
    return received;
  };
  const auto send = [&line](Request request, const std::string& token = "") {
    line.Send(Encode(RequestFrame{RandomHex(kRequestIdLength / 2), std::move(request), token, ""}));
  };
  const auto status = [](const Words& frames) {
    std::optional<ServiceFrame> reply;
    // Anything but exactly one frame gives 0, so a surplus reply fails the check just as a missing
    // one does.
    if (frames.size() == 1) reply = DecodeServiceFrame(frames.front());
    return reply ? reply->reply.status : 0;
  };
  // Nothing is sent before the first connection is up.
  waitFor(1, 0);
  // One byte over the bound, before any sign-in: the connection is closed without a reply, and the
  // transport opens the second.
  line.Send(std::string(kMaxRequestBytes + 1, 'x'));
  EXPECT_THAT(waitFor(2, 0), testing::IsEmpty());
  send(CustomSignUp("mira", "a good passphrase"));
  const Words signedUp = waitFor(2, 1);
  ASSERT_EQ(status(signedUp), 201);
  const std::string token = DecodeServiceFrame(signedUp.front())->reply.body["accessToken"].AsText();
  // Signed in by its first call that needs the token.
  send(GetOwnRows("Pet", 1), token);
  EXPECT_EQ(status(waitFor(2, 1)), 200);
  // By the log checked below, a connection that has signed in is closed above 4,194,304 bytes.
  // This message has three times 2,097,152, or 6,291,456, and so closes the second connection.
  line.Send(std::string(3 * kMaxRequestBytes, 'x'));
  EXPECT_THAT(waitFor(3, 0), testing::IsEmpty());

  // On the new connection, first a save of the largest row.
  Transaction save;
  save.Insert("Pet", {{"Records", std::string(1'000'000, 'r')}});
  // Carries the token, so this save also signs the new connection in; the 413 below depends on
  // that.
  send(WriteTransaction(save), token);
  EXPECT_EQ(status(waitFor(3, 1)), 200);
  // The same size that closed the first connection is now answered, as the sender is signed in.
  line.Send(std::string(kMaxRequestBytes + 1, 'x'));
  EXPECT_THAT(waitFor(3, 1), testing::ElementsAre(HasSubstr("\"status\":413")));
  // A message that does not parse gets an answer too, after the refused one on the same line.
  line.Send("{");
  EXPECT_THAT(waitFor(3, 1), testing::ElementsAre(HasSubstr("\"status\":400")));
  EXPECT_EQ(CountRows("Pet"), 1);

  EXPECT_EQ(server.process.Stop(SIGTERM), 0);
  // Read after the server has stopped, when its output is complete.
  const std::string log = server.process.output();
  EXPECT_THAT(log, HasSubstr("127.0.0.1 closed: message too large: over 2097152 bytes"));
  EXPECT_THAT(log,
              testing::ContainsRegex("127.0.0.1 account [0-9]+ closed: message too large: over 4194304"));
}

TEST_F(ProgramSlow, TheGameKeepsAGuestForItsOwnServiceAndAnotherForEachServer) {
  Server server(database);
  const auto signIn = [this](const std::string& url) {
    // A new App for each call acts like a new start of the game, so a guest can come back only
    // through what was kept in the data folder.
    engine::App app;
    // Comes before the backend is installed and Client::instance() is used, since both work with
    // the current app.
    app.MakeCurrent();
    // The folder depends on the address, which keeps the guests apart; an empty address means the
    // game's own service.
    desktop::InstallBackend(app, desktop::DataFolderForServer(folder.path(), url), {url});
    const int status = Client::instance().Call(GuestSignIn("")).status;
    return std::pair(status, Client::instance().guestId());
  };
  const auto local = signIn("");
  const auto remote = signIn(server.url());
  EXPECT_NE(local.second, remote.second);
  // 200 means that the guest existed already; a new one would get 201, as in the next test.
  EXPECT_EQ(signIn(""), std::pair(200, local.second));
  EXPECT_EQ(signIn(server.url()), std::pair(200, remote.second));
}

TEST_F(ProgramSlow, TheBoundsOfAnAddressAreSettingsOfTheServer) {
  Server server(database, {"--port", "0", "--new-guests-per-address", "2"});
  // Keeps the devices alive, so that the first can sign in again at the end.
  std::vector<std::unique_ptr<Device>> devices;
  std::vector<int> statuses;
  for (int device = 0; device < 3; ++device) {
    statuses.push_back(
        devices.emplace_back(std::make_unique<Device>(server.Line()))->Status(GuestSignIn("")));
  }
  // The bound is two new guests per address, and all three devices come from loopback.
  EXPECT_THAT(statuses, testing::ElementsAre(201, 201, 429));
  EXPECT_EQ(devices.front()->Status(GuestSignIn("")), 200) << "a guest that was made comes back";
}

TEST_F(ProgramSlow, OtherAddressesThanLoopbackNeedTlsWhichTheClientVerifies) {
  // Without a certificate the server must refuse this address and exit, so waiting for its end is
  // enough.
  fixtures::Process plain(Command(database, {"--listen", "192.0.2.1"}));
  EXPECT_EQ(plain.Wait(), 1);
  EXPECT_THAT(plain.output(), HasSubstr("needs a TLS certificate"));
  // The client has the same rule: it refuses an unencrypted address beyond loopback before
  // connecting.
  EXPECT_THROW(desktop::WebSocketTransport({"ws://192.0.2.1:7420"}), std::invalid_argument);

  const std::string certificate = folder.path() + "/certificate.pem";
  const std::string key = folder.path() + "/key.pem";
  fixtures::Run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=test", "-addext",
                 "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
  const StandInProvider provider(folder.path());
  // With the provider's public key given as the Apple key, the server accepts the tokens which
  // that provider issues.
  Server server(database, {"--port", "0", "--tls-certificate", certificate, "--tls-key", key, "--apple-key",
                           provider.PublicKey()});
  EXPECT_THAT(server.url(), testing::StartsWith("wss://"));

  // Takes the certificate itself as the authority, which works because it is self-signed.
  Device trusting(server.Line(certificate));
  const auto apple = FederationType::Apple;
  EXPECT_EQ(trusting.Status(FederatedSignIn(provider.IssueToken(apple, "mira", SystemTime()), apple, "")),
            201);
  // Has no authority for this certificate, so no connection comes about and the call ends in a
  // timeout, shortened to one second here.
  Device wary(server.Line());
  ClientSettings impatient = ClientSettings::Load();
  impatient.timeoutSeconds = 1;
  EXPECT_EQ(wary.client().Initialize(impatient).status, 408);
}

TEST_F(ProgramSlow, SubcommandsWorkOnTheDatabaseOfARunningGame) {
  server::LocalService service(server::LocalService::ForPlay(folder.path()));
  // Aims the subcommands at the file that the service in this process has open.
  database = server::LocalService::DatabasePath(folder.path());
  Device mira(service);
  mira.SignIn().Call(CreateNickname("Mira"));
  mira.Call(InsertLog("Boss", {{"Floor", 3}}));
  const std::string files = folder.path() + "/files";
  WritePrivateFile(files + "/chart.json", R"([{"Name": "Mira"}])", Flush::No);

  Operate({"status", "maintenance"});
  // Names the data folder instead of the database file; both ways must lead to the same database.
  EXPECT_EQ(
      fixtures::Run({content::ProgramFolder() + "/hearthline-server", "status", "--data", folder.path()}),
      "maintenance\n");
  Operate({"version", "1.4.0", "--forced"});
  EXPECT_EQ(mira.Call(GetLatestVersion()).body.Dump(), R"({"version":"1.4.0","type":"2"})");
  Operate({"chart", "set", "9", files + "/chart.json"});
  EXPECT_EQ(Operate({"chart", "show", "9"}), "[{\"Name\":\"Mira\"}]\n");
  Operate({"group", "add", "live-2"});
  EXPECT_EQ(mira.Call(GetGroupList()).body["groups"].size(), 2);
  Operate({"operator", "add", "Mira"});
  EXPECT_THAT(mira.Call(GetChart("151529")).body.Dump(), HasSubstr("Mira"));
  // Each item is a code and a count, so "0:20" is the second item of the coupon, with 20 pieces.
  Operate({"coupon", "add", "GIFT", "1:500", "0:20", "--uses", "5", "--until", "2999-01-01"});
  EXPECT_EQ(mira.Call(UseCoupon("GIFT")).body["itemObject"][1]["itemCount"].AsInt(), 20);
  Operate({"coupon", "remove", "GIFT"});
  EXPECT_EQ(Operate({"mail", "admin", "점검 보상", "1:500", "--content", "감사합니다", "--days", "3"}),
            "1 mails sent\n");
  EXPECT_EQ(Operate({"mail", "rank", "Arena (1st)", "7:1000", "0:5", "--to", "Mira", "--korean-title",
                     "아레나 보상"}),
            "1 mails sent\n");
  EXPECT_EQ(mira.Call(GetPostList(0, 100)).body["postList"][0]["content"].AsText(), "감사합니다");
  // The second item of the first post, which is the 5 of "0:5" from the rank mail.
  EXPECT_EQ(mira.Call(ReceiveAllPosts(2)).body["postItems"][0][1]["itemCount"].AsInt(), 5);
  const std::string announced = Operate({"announcement", "publish", "드랍율", "2", "--start",
                                         "2027-01-13T20:00:00+09:00", "--end", "2027-01-13T22:00:00+09:00"});
  Operate({"announcement", "publish", "경험치", "3", "--start", "2027-01-13T20:00:00+09:00", "--end",
           "2027-01-14T20:00:00+09:00", "--hidden"});
  // The command printed the announcement's id and a line break, which is cut off here.
  Operate({"announcement", "withdraw", announced.substr(0, announced.size() - 1)});
  const std::vector<Cell> announcements = mira.Call(GetAnnouncementList(3)).Rows();
  ASSERT_EQ(announcements.size(), 2u);
  // One was withdrawn and the other published hidden; both stay in the list, marked as not public.
  EXPECT_EQ(announcements[0]["isPublic"].AsText() + announcements[1]["isPublic"].AsText(), "nn");
  EXPECT_EQ(announcements[0]["title"].AsText(), "드랍율");
  EXPECT_EQ(Operate({"assets", "publish", files, "--label", "extra"}), "published 1 assets under extra\n");
  EXPECT_THAT(Operate({"log", "--account", "Mira"}), HasSubstr(R"("title":"Boss","values":{"Floor":3})"));
  const std::string row = mira.Insert("Ranking", {{"Level", 1}});
  // Puts Mira on the board too, which accounts for the one entry more than the made-up players
  // when the season ends.
  mira.Call(UpdateBoard("sky-tower", "Ranking", row, mira.client().accountId(), {{"SkyTowerMaxFloor", 9}}));
  // The game's own database came with the made-up players, each on the board.
  EXPECT_EQ(Operate({"seed"}), "the made-up accounts are there already\n");
  EXPECT_EQ(Operate({"season", "end", "sky-tower"}),
            std::to_string(server::Population::kAccounts + 1) + " entries removed\n");
  EXPECT_EQ(mira.Status(GetOwnBoardEntry("sky-tower")), 404);
  // The rival guilds' league points and war scores end with the guild season; their fame stays.
  EXPECT_EQ(Operate({"season", "guilds"}),
            std::to_string(server::Population::kGuilds) + " guilds taken off the boards\n");
  EXPECT_EQ(mira.Call(GetGuildPage("guild-league", 100, 0)).body["rows"].size(), 0u);
  EXPECT_EQ(mira.Call(GetGuildPage("guild-fame", 100, 0)).body["rows"].size(), server::Population::kGuilds);
  // What players report of the chat, for the operator to read.
  Device jun(service);
  jun.SignIn().Call(CreateNickname("Jun"));
  for (Device* device : {&jun, &mira}) device->Call(ConnectChat());
  jun.Call(JoinChatChannel(chat::kWorldGroup, "live-1"));
  jun.Call(SendChat(chat::kWorldGroup, "live-1", 1, "cheap gold"));
  // Mira joins after the line was said and gets it with the channel's earlier messages. Its index
  // and tag are what a report needs to name it.
  const json::Value line = mira.Call(JoinChatChannel(chat::kWorldGroup, "live-1")).body["messages"][0];
  EXPECT_EQ(mira.Status(ReportChat(line["index"].AsLong(), line["tag"].AsText(), "spam", "twice")), 204);
  EXPECT_THAT(Operate({"chat", "reports"}),
              HasSubstr(R"("sender":"Jun","channel":"group","text":"cheap gold")"));
  Operate({"account", "block", "Mira", "cheating"});
  // The reason given by the operator reaches the player as the error code.
  EXPECT_EQ(mira.Call(IsAccessTokenAlive()).errorCode, "cheating");
  Operate({"account", "unblock", "Mira"});
  // Comes after the unblocking, so the 401 is due to the sign-out and not to the block.
  Operate({"account", "sign-out", "Mira"});
  EXPECT_EQ(mira.Status(RefreshToken()), 401);

  // Wrong in different ways: an unknown status, an item without a count, a count of zero, a time
  // that cannot be read, an id that is no number. GIFT is refused because it was removed above.
  for (const Words& refused :
       {Words{"status", "asleep"}, Words{"coupon", "add", "X", "1"}, Words{"chart"},
        Words{"coupon", "remove", "GIFT"}, Words{"account", "unblock", "Nobody"},
        Words{"season", "end", "nothing"}, Words{"mail", "rank", "Prize", "1:1"},
        Words{"mail", "admin", "Prize", "1:0"},
        Words{"announcement", "publish", "드랍율", "2", "--start", "today", "--end", "2027-01-13T22:00:00Z"},
        Words{"announcement", "withdraw", "first"}}) {
    EXPECT_THROW(Operate(refused), std::runtime_error) << refused.back();
  }
}

TEST_F(ProgramSlow, TwoServersShareOnePostgres) {
  fixtures::Postgres postgres;
  // Must be set before the servers start, as they take the name from here.
  database = postgres.url();
  // Both at once, on the empty database.
  Server east(database);
  // Started without waiting for the first, so both may be setting up the empty database at once.
  Server west(database);
  Device mira(east.Line());
  Device jun(west.Line());
  const std::string account = mira.SignIn().client().accountId();
  jun.SignIn();

  int saved = 0;
  // Forty writes from each of two devices are sent without waiting for replies, so the two servers
  // write at the same time; hence the 80 below.
  for (int i = 0; i < 40; ++i) {
    for (Device* device : {&mira, &jun}) {
      Transaction insert;
      insert.Insert("Character", {{"Level", i}});
      device->client().Send(WriteTransaction(insert), device->owner,
                            [&](const Reply& reply) { saved += reply.IsSuccess(); });
    }
  }
  mira.Settle();
  jun.Settle();
  EXPECT_EQ(saved, 80);
  // Mira has 40 rows, written through the other server; the limit of the call cuts them to 10.
  EXPECT_EQ(jun.Call(GetRowsOf("Character", account, 10)).Rows().size(), 10u);
  EXPECT_EQ(CountRows("Character"), 80);
  RaceForCoupons(mira, jun);

  // A restart of the database costs the servers nothing but the calls made meanwhile.
  postgres.Stop();
  // The server itself stays up and answers 503 while its database is gone. The same processes must
  // then work again without a restart.
  EXPECT_EQ(jun.Status(IsAccessTokenAlive()), 503);
  postgres.Start();
  EXPECT_EQ(jun.Status(IsAccessTokenAlive()), 204);
  EXPECT_EQ(mira.Status(IsAccessTokenAlive()), 204);

  bool pushed = false;
  mira.client().Listen("news", mira.owner, [&](const json::Value&) { pushed = true; });
  // A third service, in this process, publishes to the account, so the event has to cross the
  // database to reach the server that holds Mira's connection.
  server::Service({.database = database}).Publish({*FromIsoTime(account), "news"});
  // No reply is due that Settle could wait for, so the device is stepped until the event comes,
  // for a minute at most.
  for (const UnixMillis deadline = SystemTime() + kMinute; !pushed && SystemTime() < deadline;) mira.Step();
  EXPECT_TRUE(pushed);

  // A chat line said on one server reaches the members of its channel on the other.
  mira.Call(CreateNickname("Mira"));
  jun.Call(CreateNickname("Jun"));
  std::string heard;
  jun.client().Listen(chat::kMessageEvent, jun.owner,
                      [&](const json::Value& body) { heard = body["text"].AsText(); });
  for (Device* device : {&mira, &jun}) {
    ASSERT_TRUE(device->Call(ConnectChat()).IsSuccess());
    ASSERT_TRUE(device->Call(JoinChatChannel(chat::kWorldGroup, "live-1")).IsSuccess());
  }
  EXPECT_EQ(mira.Status(SendChat(chat::kWorldGroup, "live-1", 1, "over there")), 204);
  // Jun is the one to step, as the listener is on that device and the line was sent through the
  // other server.
  for (const UnixMillis deadline = SystemTime() + kMinute; heard.empty() && SystemTime() < deadline;)
    jun.Step();
  EXPECT_EQ(heard, "over there");
  EXPECT_EQ(east.process.Stop(SIGTERM), 0) << east.process.output();
}

}  // namespace
