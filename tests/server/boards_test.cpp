#include "platform/backend/boards.h"

#include "fixtures/service_test.h"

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

  int Post(fixtures::Device& device, std::string_view board, const Params& columns) {
    service.SetTime(kStart + ++posts);
    return device.Status(UpdateBoard(board, "Ranking", rows[&device], device.client().accountId(), columns));
  }

  // Each entry as "rank name score", checked against what its owner is told.
  std::vector<std::string> Top(std::string_view board) {
    std::vector<std::string> lines;
    for (const BoardEntry& entry : BoardEntries(mira.Call(GetBoardPage(board, 10)))) {
      fixtures::Device& owner = entry.nickname == "Mira" ? mira : jun;
      EXPECT_EQ(BoardEntries(owner.Call(GetOwnBoardEntry(board))).at(0).rank, entry.rank);
      lines.push_back(fmt::format("{} {} {}{}", entry.rank, entry.nickname, entry.score, entry.extraData));
    }
    return lines;
  }

  std::map<fixtures::Device*, std::string> rows;
  int posts = 0;
};
RUN_ON_BOTH_DATABASES(Boards);

TEST_P(Boards, TiesKeepTheirOrderScoresMayFallAndASeasonEnds) {
  Post(jun, "family-power", {{"CombatPower", INT64_MAX}});
  Post(mira, "family-power", {{"CombatPower", INT64_MAX}});
  Post(jun, "family-power", {{"CombatPower", INT64_MAX}});
  EXPECT_THAT(Top("family-power"), ElementsAre("1 Jun 9223372036854775807", "2 Mira 9223372036854775807"));
  Post(jun, "family-power", {{"CombatPower", INT64_MAX - 1}});
  EXPECT_THAT(Top("family-power"), ElementsAre("1 Mira 9223372036854775807", "2 Jun 9223372036854775806"));
  EXPECT_EQ(jun.Rows("Ranking").at(0)["CombatPower"].AsLong(), INT64_MAX - 1);
  EXPECT_THAT(BoardEntries(mira.Call(GetBoardPage("family-power", 10, 2))), testing::IsEmpty());

  Post(mira, "illusion", {{"IllusionScore", 2.5}, {"IllusionNickname", "!"}});
  Post(jun, "illusion", {{"IllusionScore", 1e30}, {"IllusionNickname", "?"}});
  EXPECT_EQ(operate.EndSeason("family-power"), 2);
  EXPECT_EQ(mira.Status(GetOwnBoardEntry("family-power")), 404);
  EXPECT_THAT(Top("illusion"), ElementsAre("1 Jun 1e+30?", "2 Mira 2.5!"));
}

TEST_P(Boards, ABadUpdateChangesNothingAndIsNeverTakenForANewSeason) {
  EXPECT_EQ(Post(mira, "arena", {{"LeaguePoint", "high"}}), 400);
  EXPECT_EQ(Post(mira, "arena", {{"Level", 5}}), 400);
  EXPECT_EQ(mira.Status(GetOwnBoardEntry("unknown")), 400);
  rows[&mira] = rows[&jun];
  EXPECT_EQ(Post(mira, "arena", {{"LeaguePoint", 5}}), 403);
  EXPECT_THAT(Top("arena"), testing::IsEmpty());
  EXPECT_EQ(jun.Rows("Ranking").at(0).Has("LeaguePoint"), false);
}

}  // namespace
