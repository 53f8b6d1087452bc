#include <limits>

#include "fixtures/service_test.h"
#include "server/database/migrations.h"

namespace {

using namespace backend;
using Tables = fixtures::ServiceTest;
RUN_ON_BOTH_DATABASES(Tables);

template <class Fill>
Request Write(Fill fill) {
  Transaction transaction;
  fill(transaction);
  return WriteTransaction(transaction);
}

TEST_P(Tables, ValuesComeBackExactlyInTypedCells) {
  const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
  const std::string awkward = std::string("'); DROP TABLE accounts; -- \\ ? \"검\" 😀\n") + '\0' + "end";
  const json::Value map = json::Object({{"Seen", json::Object({{"__type", "bool"}, {"value", true}})},
                                        {"Rate", json::Object({{"__type", "float"}, {"value", 0.25}})}});
  mira.SignIn().Call(CreateNickname("Mira"));
  const std::string id = mira.Insert("Pet", {{"Exp", largest},
                                             {"Text", awkward},
                                             {"PetData", map},
                                             {"List", json::Array({1})},
                                             {"nickname", "Jun"}});

  const Reply reply = mira.Call(GetOwnRows("Pet", 10));
  EXPECT_EQ(reply.body["rows"][0]["Exp"].Dump(), R"({"N":"9223372036854775807"})");
  EXPECT_EQ(reply.body["rows"][0]["PetData"]["M"]["Seen"].Dump(),
            R"({"M":{"__type":{"S":"bool"},"value":{"BOOL":"True"}}})");
  const Cell row = reply.Rows().at(0);
  EXPECT_EQ(row["Exp"].AsLong(), largest);
  EXPECT_THROW(row["Exp"].AsInt(), json::Error);
  EXPECT_EQ(row["Text"].AsText(), awkward);
  EXPECT_EQ(row["PetData"]["Rate"]["value"].AsDouble(), 0.25);
  EXPECT_THROW(row["PetData"]["Rate"]["value"].AsLong(), json::Error);
  EXPECT_EQ(row["List"].items().at(0).AsInt(), 1);
  EXPECT_EQ(row["inDate"].AsText(), id);
  EXPECT_EQ(row["owner_inDate"].AsText(), mira.client().accountId());
  EXPECT_EQ(row["nickname"].AsText(), "Mira");
  EXPECT_TRUE(FromIsoTime(row["client_date"].AsText()));
}

TEST_P(Tables, UpdatesMergeColumnsAndRowIdsAreUniqueCreationTimes) {
  const std::string owner = mira.SignIn().client().accountId();
  const Reply inserted = mira.Call(Write([](Transaction& t) {
    for (const char* table : {"Character", "Skill", "Family"}) t.Insert(table, {{"A", 1}, {"B", 2}});
  }));
  EXPECT_EQ(inserted.status, 200);
  const auto ids = InsertedRowIds(inserted);
  EXPECT_EQ(ids.at("Character"), "2027-01-13T03:00:00.000Z");
  EXPECT_EQ(ids.at("Family"), "2027-01-13T03:00:00.002Z");

  service.SetTime(kStart + kMinute);
  EXPECT_EQ(mira.Status(UpdateRow("Family", ids.at("Family"), owner, {{"C", 3}, {"A", "one"}})), 204);
  EXPECT_EQ(mira.Status(Write([&](Transaction& t) {
    t.UpdateWhereOwner("Family", owner, {{"D", 4}});
    t.Delete("Skill", ids.at("Skill"), owner);
  })),
            204);

  const Cell family = mira.Rows("Family").at(0);
  std::string order;
  for (int i = 0; i < 4; ++i) order += family.columns()[i].name;
  EXPECT_EQ(order, "ABCD");
  EXPECT_EQ(family["A"].AsText(), "one");
  EXPECT_EQ(family["B"].AsInt(), 2);
  EXPECT_EQ(family["updatedAt"].AsText(), "2027-01-13T03:01:00.000Z");
  EXPECT_TRUE(mira.Rows("Skill").empty());
}

// A save names every column of its row, whose stored values are then not parsed: the columns keep their
// places all the same, whatever their names and values hold.
TEST_P(Tables, AnUpdateOfEveryColumnKeepsTheirPlaces) {
  const std::string owner = mira.SignIn().client().accountId();
  struct Case {
    Params stored, update;
    std::string content;
  };
  const json::Value tricky = json::Object({{"k", json::Array({1, "],}\\\"{"})}, {"m", json::Object()}});
  const std::vector<Case> cases = {
      {{{"A", 1}, {"B", 2}}, {{"B", 20}, {"A", 10}, {"C", 30}}, R"({"A":10,"B":20,"C":30})"},
      {{{"A", tricky}, {"B", "}"}},
       {{"B", tricky}, {"A", ",\"B\":"}},
       R"({"A":",\"B\":","B":)" + tricky.Dump() + "}"},
      {{{"q\"uote", 1}, {"B", 2}}, {{"B", 20}, {"q\"uote", 10}}, R"({"q\"uote":10,"B":20})"},
      // The names that the service gives are never stored, so this one does not cover the row.
      {{{"A", 1}}, {{"inDate", "x"}, {"B", 2}}, R"({"A":1,"B":2})"},
      {{}, {{"B", 2}, {"A", 1}}, R"({"B":2,"A":1})"},
  };
  for (const Case& c : cases) {
    const std::string row = mira.Insert("Family", c.stored);
    ASSERT_EQ(mira.Status(UpdateRow("Family", row, owner, c.update)), 204);
    EXPECT_EQ(service.service()
                  .database()
                  .QueryValue("SELECT content FROM game_rows WHERE id = ?", {*FromIsoTime(row)})
                  .AsText(),
              c.content)
        << c.update.values().Dump();
  }
}

TEST_P(Tables, LongRowsAreCompressedTheFastWayOnPostgres) {
  if (GetParam() != fixtures::Engine::Postgres) GTEST_SKIP() << "SQLite does not compress rows";
  mira.SignIn();
  std::string text;
  for (int i = 0; i < 2000; ++i) text += std::to_string(i % 97) + ",";
  const std::string row = mira.Insert("Inventory", {{"Items", text}});
  EXPECT_EQ(service.service()
                .database()
                .QueryValue("SELECT pg_column_compression(content) FROM game_rows WHERE id = ?",
                            {*FromIsoTime(row)})
                .AsText(),
            "lz4");
}

TEST_P(Tables, ALimitKeepsTheRowsWrittenLast) {
  const std::string owner = mira.SignIn().client().accountId();
  const std::string inUse = mira.Insert("Family", {{"Gold", 1}});
  mira.Insert("Family", {{"Gold", 2}});
  service.SetTime(kStart + kSecond);
  mira.Call(UpdateRow("Family", inUse, owner, {{"Gold", 3}}));

  EXPECT_THAT(mira.Call(GetOwnRows("Family", 1)).Rows(), testing::SizeIs(1));
  EXPECT_EQ(mira.Call(GetOwnRows("Family", 1)).Rows().at(0)["Gold"].AsInt(), 3);
  EXPECT_EQ(mira.Rows("Family").back()["Gold"].AsInt(), 3);
}

TEST_P(Tables, EveryAttemptOnAnotherAccountsRowsIsRefused) {
  const std::string victim = mira.SignIn().client().accountId();
  const std::string thief = jun.SignIn().client().accountId();
  const std::string open = mira.Insert("Character", {{"Level", 9}});
  const std::string secret = mira.Insert("Inventory", {{"Gold", 9}});
  const std::string own =
      jun.Insert("Inventory", {{"Gold", 0}, {"owner_inDate", victim}, {"inDate", secret}});
  const Params change{{"Gold", 1}};
  const struct {
    const char* what;
    Request request;
    int status;
  } attempts[] = {
      {"read a private table", GetRowsOf("Inventory", victim, 10), 403},
      {"update as the owner", UpdateRow("Inventory", secret, victim, change), 403},
      {"update as oneself", UpdateRow("Inventory", secret, thief, change), 403},
      {"update a public row", UpdateRow("Character", open, thief, change), 403},
      {"update through another table", UpdateRow("Character", secret, thief, change), 404},
      {"give a row away", UpdateRow("Inventory", own, victim, change), 403},
      {"update by owner", Write([&](auto& t) { t.UpdateWhereOwner("Inventory", victim, change); }), 403},
      {"delete as the owner", Write([&](auto& t) { t.Delete("Character", open, victim); }), 403},
      {"delete as oneself", Write([&](auto& t) { t.Delete("Character", open, thief); }), 403},
      {"hide it behind allowed writes", Write([&](auto& t) {
         t.Insert("Pet", change);
         t.Update("Inventory", own, thief, change);
         t.Update("Inventory", secret, thief, change);
       }),
       403},
      {"name one of the service's tables", GetOwnRows("tokens", 10), 404},
      {"smuggle SQL in the table", GetOwnRows("Inventory' OR '1'='1", 10), 404},
      {"smuggle SQL in the owner", GetRowsOf("Character", "0 OR 1=1", 10), 400},
  };
  const std::string before = Dump();
  for (const auto& [what, request, status] : attempts) EXPECT_EQ(jun.Status(request), status) << what;
  fixtures::Device stranger(service);
  for (const auto& attempt : attempts) EXPECT_EQ(stranger.Status(attempt.request), 401) << attempt.what;
  EXPECT_EQ(Dump(), before);

  EXPECT_EQ(jun.Call(GetRowsOf("Character", victim, 10)).Rows().at(0)["Level"].AsInt(), 9);
  EXPECT_EQ(jun.Rows("Inventory").at(0)["owner_inDate"].AsText(), thief);
  EXPECT_EQ(mira.Rows("Inventory").size(), 1u);
}

TEST_P(Tables, BadRequestsGetAnErrorAndChangeNothing) {
  const std::string owner = mira.SignIn().client().accountId();
  const std::string row = mira.Insert("Pet", {{"Old", std::string(600'000, 'x')}});
  const auto nested = [](int depth) {
    json::Value value = 1;
    while (depth-- > 0) value = json::Array({value});
    return value;
  };
  json::Value manyZeros;
  for (int i = 0; i < 60'000; ++i) manyZeros.Append(0);
  const auto insert = [](json::Value value) {
    return Write([&](auto& t) { t.Insert("Pet", {{"Value", value}}); });
  };
  const std::pair<Request, int> cases[] = {
      {{"table.drop"}, 400},
      {{call::kTransaction}, 400},
      {{call::kTransaction, json::Object({{"operations", json::Array({1})}})}, 400},
      {{call::kRows, json::Object({{"table", "Pet"}, {"limit", "1"}})}, 400},
      {GetOwnRows("Pet", 0), 400},
      {Write([](auto&) {}), 400},
      {Write([](auto& t) {
         for (int i = 0; i < 11; ++i) t.Insert("Pet", {});
       }),
       400},
      {Write([&](auto& t) {
         t.Delete("Pet", row, owner);
         t.Update("Pet", row, owner, {});
       }),
       404},
      {Write([&](auto& t) { t.UpdateWhereOwner("Family", owner, {}); }), 404},
      {insert(manyZeros), 413},
      {insert(nested(20)), 400},
      {insert(nested(1000)), 400},
      {insert("not UTF-8: \xff"), 400},
      {insert(std::string(kMaxRequestBytes, 'x')), 413},
      {UpdateRow("Pet", row, owner, {{"New", std::string(600'000, 'x')}}), 413},
      {InsertLog("long", {{"text", std::string(100'000, 'x')}}), 413},
      {RegisterPushToken(""), 400},
  };
  const std::string before = Dump();
  for (const auto& [request, status] : cases) {
    EXPECT_EQ(mira.Status(request), status) << request.call << request.args.Dump().substr(0, 100);
  }
  server::Service::Connection connection;
  for (const auto& [frame, status] : {std::pair<std::string, int>{"", 400},
                                      {"[]", 400},
                                      {R"({"id":1})", 400},
                                      {std::string(1'000'000, '['), 400},
                                      {std::string(3'000'000, ' '), 413}}) {
    EXPECT_EQ(DecodeServiceFrame(service.Handle(connection, frame))->reply.status, status)
        << frame.substr(0, 20);
  }
  EXPECT_TRUE(Dump() == before);
}

TEST_P(Tables, ARequestSentAgainTakesEffectOnce) {
  mira.SignIn();
  mira.network.On(call::kTransaction).DropRequest();
  mira.network.On(call::kTransaction).DropReply().Times(2);
  const std::string id = mira.Insert("Character", {{"Level", 1}});
  EXPECT_EQ(mira.network.Count(call::kTransaction), 4);
  ASSERT_EQ(mira.Rows("Character").size(), 1u);
  EXPECT_EQ(mira.Rows("Character")[0]["inDate"].AsText(), id);

  EXPECT_NE(mira.Insert("Character", {{"Level", 1}}), id)
      << "the same content in a new request is a new write";
}

}  // namespace

// An account's rows in a table, the bytes of all its rows and what it logs in a day are bounded. A call past
// a bound is refused whole, and what the calls before it stored stays; a save that does not grow passes.
TEST_P(Tables, StorageBoundsRefuseGrowthAndKeepWhatWasStored) {
  server::Options& bounds = service.service().options();
  bounds.maxRowsPerTable = 2;
  bounds.maxLogEntriesPerDay = 3;
  bounds.maxLogBytesPerDay = 1000;
  const std::string owner = mira.SignIn().client().accountId();
  server::Database& database = service.service().database();
  const auto stored = [&] {
    return database.QueryValue("SELECT stored_bytes FROM accounts WHERE id = ?", {*FromIsoTime(owner)})
        .AsLong();
  };
  const auto counted = [&] {
    std::int64_t bytes = 0;
    for (const auto& row :
         database.Query("SELECT content FROM game_rows WHERE owner_id = ?", {*FromIsoTime(owner)}))
      bytes += static_cast<std::int64_t>(row[0].AsText().size());
    return bytes;
  };

  // Rows stored before the bytes were counted are counted once.
  database.Execute("INSERT INTO game_rows VALUES (1, 'Pet', ?, 0, '', '{\"Text\":\"검\"}')",
                   {*FromIsoTime(owner)});
  database.Transaction(server::Database::Mode::Write, [&] { server::CountStoredBytes(database); });
  EXPECT_EQ(stored(), counted());
  const std::string first = ToIsoTime(1);
  mira.Insert("Pet", {{"Text", "b"}});
  EXPECT_EQ(mira.Status(Write([](Transaction& t) { t.Insert("Pet", {{"Text", "c"}}); })), 413);
  EXPECT_EQ(mira.Rows("Pet").size(), 2u);
  const std::string character = mira.Insert("Character", {{"Level", 1}});

  bounds.maxStoredBytes = stored() + 100;
  const Request grows = Write([&](Transaction& t) {
    t.Update("Character", character, owner, {{"Level", 2}});
    t.Update("Pet", first, owner, {{"Text", std::string(200, 'x')}});
  });
  EXPECT_EQ(mira.Status(grows), 413);
  EXPECT_EQ(mira.Rows("Character")[0]["Level"].AsInt(), 1) << "the call is refused whole";
  EXPECT_EQ(mira.Rows("Pet")[0]["Text"].AsText(), "검");
  bounds.maxStoredBytes = 1;
  EXPECT_EQ(mira.Status(UpdateRow("Character", character, owner, {{"Level", 3}})), 204) << "no growth";
  EXPECT_EQ(mira.Status(Write([&](Transaction& t) { t.Delete("Pet", first, owner); })), 204);
  EXPECT_EQ(stored(), counted());
  bounds.maxStoredBytes = stored() + 300;
  EXPECT_EQ(mira.Status(grows), 404) << "its pet is gone";
  EXPECT_EQ(mira.Status(UpdateRow("Pet", mira.Rows("Pet")[0]["inDate"].AsText(), owner,
                                  {{"Text", std::string(200, 'x')}})),
            204);
  EXPECT_EQ(stored(), counted());

  for (int entry = 0; entry < 3; ++entry) EXPECT_EQ(mira.Status(InsertLog("Entry", {{"n", entry}})), 204);
  EXPECT_EQ(mira.Status(InsertLog("Entry", {{"n", 3}})), 413);
  service.SetTime(kStart + 22 * kHour);  // The next day in UTC.
  EXPECT_EQ(mira.Status(InsertLog("Entry", {{"text", std::string(2000, 'x')}})), 413) << "too many bytes";
  EXPECT_EQ(mira.Status(InsertLog("Entry", {{"n", 4}})), 204) << "a new day";
  EXPECT_EQ(operate.PlayLog({.title = "Entry"}).size(), 4u);
}
