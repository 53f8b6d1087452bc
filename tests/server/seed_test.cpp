#include "fixtures/service_test.h"
#include "platform/backend/boards.h"
#include "platform/backend/cell.h"
#include "server/seed/population.h"

namespace {

using namespace backend;
using Seeding = fixtures::ServiceTest;
RUN_ON_BOTH_DATABASES(Seeding);

std::vector<json::Value> Contents(server::Database& database, const char* table) {
  std::vector<json::Value> rows;
  for (const auto& row : database.Query("SELECT content FROM game_rows WHERE table_name = ?", {table}))
    rows.push_back(json::Parse(row[0].AsText()));
  return rows;
}

TEST_P(Seeding, MadeUpPlayersFillTheBoardsAndTheHallOfFameOnce) {
  EXPECT_EQ(operate.SeedPopulation(), server::Population::kAccounts);
  EXPECT_EQ(operate.SeedPopulation(), 0);
  server::Database& database = service.service().database();

  // Every class and level band, and enough for the arena.
  std::set<int> classes;
  int arenaReady = 0, low = 0;
  const std::vector<json::Value> characters = Contents(database, "Character");
  for (const json::Value& row : characters) {
    classes.insert(row["Class"].AsInt());
    const int level = row["Level"].AsInt();
    arenaReady += level >= 50 && level <= 100;
    low += level < 30;
  }
  EXPECT_EQ(classes.size(), 4u);
  EXPECT_GE(arenaReady, 10);
  EXPECT_GT(low, 0);
  EXPECT_EQ(Contents(database, "Skill").size(), characters.size());
  // Nobody can sign in as them.
  EXPECT_EQ(database.QueryValue("SELECT COUNT(*) FROM identities").AsInt(), 0);

  mira.SignIn();
  const json::Value hall = mira.Call(GetChart(server::Population::kHallOfFameChart)).body["rows"];
  ASSERT_EQ(hall.size(), server::Population::kHallOfFamePlaces);
  const std::vector<BoardEntry> top = BoardEntries(mira.Call(GetBoardPage("character-power", 10)));
  ASSERT_EQ(top.size(), 10u);
  EXPECT_EQ(top[0].nickname, hall[0]["Nickname"].AsText());

  // The honoured character's row, and its skills, are there to be read by anyone.
  const Reply rows = mira.Call(GetRowsOf("Character", hall[0]["GamerIndate"].AsText(), 10));
  const std::vector<Cell> read = rows.Rows();
  const auto honoured = std::ranges::find_if(
      read, [&](const Cell& row) { return row["inDate"].AsText() == hall[0]["CharacterIndate"].AsText(); });
  ASSERT_NE(honoured, read.end());
  EXPECT_EQ((*honoured)["FamilyName"].AsText(), hall[0]["Nickname"].AsText());
  EXPECT_EQ((*honoured)["CombatPower"].AsLong(), std::stoll(top[0].score));
  EXPECT_FALSE(mira.Call(GetRowsOf("Skill", hall[0]["GamerIndate"].AsText(), 10)).Rows().empty());
  for (const char* board : {"family-level", "family-power", "character-level", "character-attack",
                            "character-defence", "character-health", "sky-tower", "arena"}) {
    EXPECT_EQ(BoardEntries(mira.Call(GetBoardPage(board, 10))).size(), 10u) << board;
  }
}

TEST_P(Seeding, OnlyANewDatabaseThatAsksForThemIsSeededByItself) {
  server::Database& database = service.service().database();
  EXPECT_FALSE(server::Population::IsSeeded(database));

  server::Options options = service.service().options();
  options.seedNewDatabase = true;
  const server::Service reopened(options);
  EXPECT_FALSE(server::Population::IsSeeded(database));

  support::TempFolder other;
  options.database = other.path() + "/new.db";
  server::Service fresh(options);
  EXPECT_TRUE(server::Population::IsSeeded(fresh.database()));
}

}  // namespace
