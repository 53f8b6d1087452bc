#include "fixtures/service_test.h"
#include "platform/backend/cell.h"

namespace {

using namespace backend;
using PublicReads = fixtures::ServiceTest;
RUN_ON_BOTH_DATABASES(PublicReads);

TEST_P(PublicReads, RowsAreReadByIdInTheOrderAsked) {
  mira.SignIn().Call(CreateNickname("Mira"));
  const std::string first = mira.Insert("Character", {{"Nickname", "A"}});
  const std::string second = mira.Insert("Character", {{"Nickname", "B"}});
  const std::string owner = mira.client().accountId();
  jun.SignIn();

  const Reply read = jun.Call(ReadRows({{"Character", second, owner},
                                        {"Character", "2020-01-01T00:00:00.000Z", owner},
                                        {"Character", first, owner}}));
  ASSERT_TRUE(read.IsSuccess());
  std::vector<Cell> responses;
  for (const json::Value& row : read.body["Responses"].items()) responses.push_back(Cell::ReadRow(row));
  ASSERT_EQ(responses.size(), 3u);
  EXPECT_EQ(responses[0]["Nickname"].AsText(), "B");
  EXPECT_EQ(responses[0]["nickname"].AsText(), "Mira");
  EXPECT_FALSE(responses[1].Has("Nickname"));
  EXPECT_EQ(responses[2]["inDate"].AsText(), first);
  // Another's row under a wrong owner is not found; a private table of another account is refused.
  EXPECT_FALSE(
      Cell::ReadRow(jun.Call(ReadRows({{"Character", first, jun.client().accountId()}})).body["Responses"][0])
          .Has("Nickname"));
  const std::string ranking = mira.Insert("Ranking", {{"Level", 1}});
  EXPECT_EQ(jun.Status(ReadRows({{"Ranking", ranking, owner}})), 403);
  EXPECT_EQ(mira.Status(ReadRows({{"Ranking", ranking, owner}})), 200);
}

TEST_P(PublicReads, UsersAreFoundByNicknameAndShowTheirGuild) {
  mira.SignIn().Call(CreateNickname("Mira"));
  jun.SignIn();
  const Reply found = jun.Call(FindUserByNickname("Mira"));
  EXPECT_EQ(found.body["row"]["inDate"].AsText(), mira.client().accountId());
  EXPECT_EQ(found.body["rows"].size(), 1);
  const Reply nobody = jun.Call(FindUserByNickname("Nobody"));
  EXPECT_EQ(nobody.status, 200);
  EXPECT_EQ(nobody.body["rows"].size(), 0);
  EXPECT_FALSE(nobody.body.Has("row"));

  const json::Value info = jun.Call(GetUserInfo(mira.client().accountId())).body["row"];
  EXPECT_EQ(info["nickname"].AsText(), "Mira");
  EXPECT_TRUE(info["guildName"].IsNull());
  EXPECT_EQ(jun.Status(GetUserInfo("2020-01-01T00:00:00.000Z")), 404);
}

}  // namespace
