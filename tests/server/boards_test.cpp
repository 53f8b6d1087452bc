/*
 * Posts scores to boards and checks ranks, pages and the end of a season, on both databases. The
 * fixture gives Mira and Jun a Ranking row each, Post updates a board from that row, and Top reads
 * the board back while comparing each rank with what its owner is told. The tests go from ties and
 * refused updates, through random posts compared with a sorted model, to timing a board of 100,000
 * entries. Time is set by hand before the posts, because the moment a score was reached settles
 * ties.
 */
#include "platform/backend/boards.h"

#include <chrono>
#include <random>

#include "fixtures/service_test.h"
#include "server/database/migrations.h"

namespace {

using namespace backend;
using testing::ElementsAre;

class Boards : public fixtures::ServiceTest {
 protected:
  void SetUp() override {
    mira.SignIn().Call(CreateNickname("Mira"));
    jun.SignIn().Call(CreateNickname("Jun"));
    for (fixtures::Device* device : {&mira, &jun}) rows[device] = device->Insert("Ranking", {{"Level", 1}});
  }

  // Moves the clock on by a millisecond for each post, so that two equal scores posted through
  // here never share a time. The status is returned for the caller to check.
  int Post(fixtures::Device& device, std::string_view board, const Params& columns) {
    service.SetTime(kStart + ++posts);
    return device.Status(UpdateBoard(board, "Ranking", rows[&device], device.client().accountId(), columns));
  }

  // Each entry as "rank name score", checked against what its owner is told.
  std::vector<std::string> Top(std::string_view board) {
    std::vector<std::string> lines;
    for (const BoardEntry& entry : BoardEntries(mira.Call(GetBoardPage(board, 10)))) {
      // Whoever is not Mira is taken for Jun, so Top suits only boards on which no one else has
      // posted.
      fixtures::Device& owner = entry.nickname == "Mira" ? mira : jun;
      EXPECT_EQ(BoardEntries(owner.Call(GetOwnBoardEntry(board))).at(0).rank, entry.rank);
      lines.push_back(fmt::format("{} {} {}{}", entry.rank, entry.nickname, entry.score, entry.extraData));
    }
    return lines;
  }

  // The inDate of the Ranking row from which each device posts; a test may point it at another
  // account's row.
  std::map<fixtures::Device*, std::string> rows;
  int posts = 0;
};
RUN_ON_BOTH_DATABASES(Boards);

TEST_P(Boards, TiesKeepTheirOrderScoresMayFallAndASeasonEnds) {
  Post(jun, "family-power", {{"CombatPower", INT64_MAX}});
  Post(mira, "family-power", {{"CombatPower", INT64_MAX}});
  // Posting the same score again keeps the time at which it was first reached, so Jun stays ahead
  // of Mira.
  Post(jun, "family-power", {{"CombatPower", INT64_MAX}});
  EXPECT_THAT(Top("family-power"), ElementsAre("1 Jun 9223372036854775807", "2 Mira 9223372036854775807"));
  // One less than the maximum would be the same number as a double, so the new order also shows
  // that scores are kept as whole 64-bit numbers. The latest score counts, even when it is lower.
  Post(jun, "family-power", {{"CombatPower", INT64_MAX - 1}});
  EXPECT_THAT(Top("family-power"), ElementsAre("1 Mira 9223372036854775807", "2 Jun 9223372036854775806"));
  EXPECT_EQ(jun.Rows("Ranking").at(0)["CombatPower"].AsLong(), INT64_MAX - 1);
  // An offset just past the last entry gives an empty page rather than an error.
  EXPECT_THAT(BoardEntries(mira.Call(GetBoardPage("family-power", 10, 2))), testing::IsEmpty());

  Post(mira, "illusion", {{"IllusionScore", 2.5}, {"IllusionNickname", "!"}});
  Post(jun, "illusion", {{"IllusionScore", 1e30}, {"IllusionNickname", "?"}});
  // Returns how many entries were removed. The illusion board, filled before this, keeps its own.
  EXPECT_EQ(operate.EndSeason("family-power"), 2);
  EXPECT_EQ(mira.Status(GetOwnBoardEntry("family-power")), 404);
  EXPECT_THAT(Top("illusion"), ElementsAre("1 Jun 1e+30?", "2 Mira 2.5!"));
}

TEST_P(Boards, ABadUpdateChangesNothingAndIsNeverTakenForANewSeason) {
  EXPECT_EQ(Post(mira, "arena", {{"LeaguePoint", "high"}}), 400);
  EXPECT_EQ(Post(mira, "arena", {{"Level", 5}}), 400);
  // 400 and not 404, because 404 is what a player without an entry is told, as after the end of a
  // season.
  EXPECT_EQ(mira.Status(GetOwnBoardEntry("unknown")), 400);
  // Mira now posts from Jun's row, which is refused; the checks below see that neither the board
  // nor that row was written.
  rows[&mira] = rows[&jun];
  EXPECT_EQ(Post(mira, "arena", {{"LeaguePoint", 5}}), 403);
  EXPECT_THAT(Top("arena"), testing::IsEmpty());
  EXPECT_EQ(jun.Rows("Ranking").at(0).Has("LeaguePoint"), false);
}

// Five accounts post scores at random, now and then two in one millisecond: every rank and every page, from
// every place, is the one that sorting them gives.
TEST_P(Boards, RanksAndPagesFollowEveryChangeOfScore) {
  fixtures::Device ana{service}, bo{service}, cy{service};
  std::vector<fixtures::Device*> devices{&mira, &jun};
  for (fixtures::Device* device : {&ana, &bo, &cy}) {
    // The name is made before the device joins the list, so the three are P2, P3 and P4.
    device->SignIn().Call(CreateNickname(fmt::format("P{}", devices.size())));
    rows[device] = device->Insert("Ranking", {{"Level", 1}});
    devices.push_back(device);
  }
  struct Entry {
    std::int64_t score;
    backend::UnixMillis reachedAt;
    std::string account;
  };
  // What the board should hold: the latest score of each device that has posted, and when it was
  // reached.
  std::map<fixtures::Device*, Entry> model;
  // Both ends of the 64-bit range are included, where negating a score or passing it through a
  // double would go wrong. Having only eight values makes ties frequent.
  const std::int64_t scores[] = {INT64_MIN, -3, 0, 1, 2, std::int64_t{1} << 40, INT64_MAX - 1, INT64_MAX};
  // The fixed seed gives the same posts on each run, so a failure can be repeated from the post
  // number it prints.
  std::mt19937 random(7);
  backend::UnixMillis now = kStart;
  for (int post = 0; post < 40; ++post) {
    fixtures::Device& device = *devices[random() % devices.size()];
    const std::int64_t score = scores[random() % std::size(scores)];
    if (random() % 3 != 0) ++now;
    service.SetTime(now);
    ASSERT_EQ(device.Status(UpdateBoard("sky-tower", "Ranking", rows[&device], device.client().accountId(),
                                        {{"SkyTowerMaxFloor", score}})),
              204);
    const auto old = model.find(&device);
    // An unchanged score keeps its earlier time; a changed one, higher or lower, counts from now.
    const bool kept = old != model.end() && old->second.score == score;
    model[&device] = {score, kept ? old->second.reachedAt : now, device.client().accountId()};

    std::vector<Entry> order;
    for (const auto& [owner, entry] : model) order.push_back(entry);
    std::ranges::sort(order, [](const Entry& a, const Entry& b) {
      if (a.score != b.score) return a.score > b.score;
      // Equal scores go by the earlier time, and equal times by the account id compared as text.
      return std::tie(a.reachedAt, a.account) < std::tie(b.reachedAt, b.account);
    });
    // Runs up to the size itself. With five entries, offset 3 gives two, offset 4 one and offset 5
    // none.
    for (int offset = 0; offset <= std::ssize(order); ++offset) {
      const std::vector<BoardEntry> page = BoardEntries(mira.Call(GetBoardPage("sky-tower", 2, offset)));
      ASSERT_EQ(std::ssize(page), std::min<std::ptrdiff_t>(2, std::ssize(order) - offset)) << post;
      for (int i = 0; i < std::ssize(page); ++i) {
        EXPECT_EQ(page[i].gamerInDate, order[offset + i].account) << post;
        EXPECT_EQ(page[i].score, std::to_string(order[offset + i].score)) << post;
        EXPECT_EQ(page[i].rank, offset + i + 1);
      }
    }
    for (const auto& [owner, entry] : model) {
      const auto place = std::ranges::find(order, entry.account, &Entry::account) - order.begin();
      EXPECT_EQ(BoardEntries(owner->Call(GetOwnBoardEntry("sky-tower"))).at(0).rank, place + 1) << post;
    }
  }
  EXPECT_EQ(operate.EndSeason("sky-tower"), 5);
  EXPECT_THAT(BoardEntries(mira.Call(GetBoardPage("sky-tower", 10))), testing::IsEmpty());
  // Once the season has ended, no trace of its counts may stay in the database either.
  EXPECT_EQ(Dump().find("board_counts"), std::string::npos);
}

// The board of a full season: 100,000 other accounts on 500 scores, so that every score is shared, and Mira
// last of all, behind the 200 that share her score and got there before her.
TEST_P(Boards, ARankAndAPageAmongAHundredThousandTakeAtMostTenMilliseconds) {
  constexpr int kEntries = 100'000;
  server::Database& database = service.service().database();
  // Written straight into the tables, as 100,000 posts would take long. The column before the time
  // holds -score - 1, so that ascending order puts the highest first: 500 becomes -501 and 1
  // becomes -2.
  database.Transaction(server::Database::Mode::Write, [&] {
    database.Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO accounts (id, memo, nickname) SELECT i, '', 'player' || CAST(i AS TEXT) FROM n");
    // Scores 1 to 500, each reached by 200 accounts, the later the lower their id.
    database.Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO board_entries SELECT 'sky-tower', i, -(i % 500 + 1) - 1, CAST(? AS BIGINT) - i, "
        "CAST(i % 500 + 1 AS TEXT), '' FROM n",
        {kStart});
  });
  // Those entries did not come through UpdateBoard, so the boards are recounted before Mira posts
  // and anything is measured.
  database.Transaction(server::Database::Mode::Write,
                       [&] { database.ExecuteScript(server::kRecountBoards); });
  // Gives PostgreSQL's planner statistics on the new rows, without which it could plan as though
  // the tables were still small.
  if (database.IsPostgres()) database.ExecuteScript("ANALYZE");
  // Post sets the clock to kStart + 1, while the others reached their scores before kStart, so
  // Mira comes last among those on 1.
  Post(mira, "sky-tower", {{"SkyTowerMaxFloor", 1}});

  using Clock = std::chrono::steady_clock;
  const auto measure = [&](std::string_view what, const std::function<void()>& call) {
    std::vector<double> millis;
    for (int i = 0; i < 25; ++i) {
      const Clock::time_point start = Clock::now();
      call();
      millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(millis);
    // The 13th of 25 sorted times, so up to twelve runs slowed by a busy machine do not fail the
    // test.
    const double median = millis[millis.size() / 2];
    std::cout << fmt::format("{}: {:.2f} ms at best, {:.2f} the median, {:.2f} at worst\n", what,
                             millis.front(), median, millis.back());
    EXPECT_LE(median, 10) << what;
  };

  measure("own rank", [&] {
    EXPECT_EQ(BoardEntries(mira.Call(GetOwnBoardEntry("sky-tower"))).at(0).rank, kEntries + 1);
  });
  measure("first page", [&] {
    const std::vector<BoardEntry> page = BoardEntries(mira.Call(GetBoardPage("sky-tower", 10)));
    ASSERT_EQ(page.size(), 10);
    // Of those on 500, the one that got there first is the one with the highest id.
    EXPECT_EQ(page[0].nickname, "player99999");
    EXPECT_EQ(page[0].score, "500");
  });
  measure("last page", [&] {
    // The offset is 99,991, so the page covers ranks 99,992 to 100,001.
    const std::vector<BoardEntry> page = BoardEntries(mira.Call(GetBoardPage("sky-tower", 10, kEntries - 9)));
    ASSERT_EQ(page.size(), 10);
    // Of the accounts on score 1 (500, 1000, up to 100000), the lowest id got there last, just
    // ahead of Mira.
    EXPECT_EQ(page[8].nickname, "player500");
    EXPECT_EQ(page[9].nickname, "Mira");
    EXPECT_EQ(page[9].rank, kEntries + 1);
  });
}

}  // namespace
