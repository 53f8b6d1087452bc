/*
 * Checks two reads that reach past the caller's own data: rows of other accounts found by a number
 * column, and the caller's board entry together with its neighbours. The first test puts rows on,
 * inside and outside the bounds and looks at which come back. The second fills a board with eight
 * players and compares slices of it, as text, from the middle and from both ends.
 */
#include <memory>

#include "fixtures/service_test.h"
#include "platform/backend/boards.h"

namespace {

using namespace backend;
using ArenaReads = fixtures::ServiceTest;
RUN_ON_BOTH_DATABASES(ArenaReads);

// Sorted, because the test settles which rows come and leaves their order open.
std::vector<int> Levels(const Reply& reply) {
  std::vector<int> levels;
  for (const Cell& row : reply.Rows()) levels.push_back(row["Level"].AsInt());
  std::ranges::sort(levels);
  return levels;
}

TEST_P(ArenaReads, RowsOfEveryAccountByANumberColumnWithinBounds) {
  mira.SignIn().Call(CreateNickname("Mira"));
  jun.SignIn().Call(CreateNickname("Jun"));
  // 50 and 55 lie on the bounds asked for below and 49 and 56 one outside, which shows that both
  // bounds count as within.
  for (const int level : {49, 50, 55, 56}) mira.Insert("Character", {{"Level", level}});
  jun.Insert("Character", {{"Level", 52}, {"Nickname", "Jun's"}});
  // A text is no number, and a row without the column never matches.
  jun.Insert("Character", {{"Level", "53"}});
  jun.Insert("Character", {{"Other", 51}});
  jun.Insert("Family", {{"Level", 51}});

  const Reply found = mira.Call(GetRowsBetween("Character", "Level", 50, 55, 10));
  ASSERT_EQ(found.status, 200);
  EXPECT_EQ(Levels(found), (std::vector<int>{50, 52, 55}));
  for (const Cell& row : found.Rows()) {
    const bool juns = row["Level"].AsInt() == 52;
    EXPECT_EQ(row["owner_inDate"].AsText(), (juns ? jun : mira).client().accountId());
    EXPECT_EQ(row["nickname"].AsText(), juns ? "Jun" : "Mira");
  }
  // Four rows match these bounds (50, 52, 55 and 56), so getting two shows the limit at work.
  EXPECT_EQ(mira.Call(GetRowsBetween("Character", "Level", 50, 56, 2)).Rows().size(), 2u);
  // Jun's row in Family lies within the bounds, so the 403 is about the table and not about a lack
  // of rows.
  EXPECT_EQ(mira.Status(GetRowsBetween("Family", "Level", 0, 100, 10)), 403);
  EXPECT_EQ(mira.Status(GetRowsBetween("Character", "Level') OR 1=1 --", 0, 100, 10)), 400);
  EXPECT_EQ(mira.Status(GetRowsBetween("Character", "Level", 60, 50, 10)), 400);
  EXPECT_EQ(mira.Status(GetRowsBetween("Character", "Level", 0, 100, 11)), 400);
}

TEST_P(ArenaReads, TheOwnEntryComesWithItsNeighboursInTheBoardsOrder) {
  std::vector<std::unique_ptr<fixtures::Device>> players;
  for (int i = 0; i < 8; ++i) {
    fixtures::Device& player = *players.emplace_back(std::make_unique<fixtures::Device>(service));
    player.SignIn().Call(CreateNickname(fmt::format("P{}", i)));
    const std::string row = player.Insert("Ranking", {{"Level", 1}});
    // P0 gets 1000 points and P7 1070, each a millisecond after the one before, so no two tie.
    service.SetTime(kStart + i + 1);
    ASSERT_EQ(player.Status(UpdateBoard("arena", "Ranking", row, player.client().accountId(),
                                        {{"LeaguePoint", 1000 + 10 * i}})),
              204);
  }
  const auto names = [](const Reply& reply) {
    std::vector<std::string> lines;
    for (const BoardEntry& entry : BoardEntries(reply))
      lines.push_back(fmt::format("{} {}", entry.rank, entry.nickname));
    return lines;
  };
  // P7 leads; P4 is fourth.
  EXPECT_EQ(names(players[4]->Call(GetOwnBoardEntryAround("arena", 2))),
            (std::vector<std::string>{"2 P6", "3 P5", "4 P4", "5 P3", "6 P2"}));
  // Nobody stands above the leader, and the gap is not made up from below: three entries come
  // instead of five.
  EXPECT_EQ(names(players[7]->Call(GetOwnBoardEntryAround("arena", 2))),
            (std::vector<std::string>{"1 P7", "2 P6", "3 P5"}));
  EXPECT_EQ(names(players[0]->Call(GetOwnBoardEntryAround("arena", 5))),
            (std::vector<std::string>{"3 P5", "4 P4", "5 P3", "6 P2", "7 P1", "8 P0"}));
  EXPECT_EQ(names(players[4]->Call(GetOwnBoardEntry("arena"))), (std::vector<std::string>{"4 P4"}));
  mira.SignIn().Call(CreateNickname("Mira"));
  EXPECT_EQ(mira.Status(GetOwnBoardEntryAround("arena", 5)), 404);
}

}  // namespace
