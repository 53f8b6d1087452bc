#include "support/chat_test.h"

namespace game {
namespace {

using ChatWindowTest = support::ChatTest;

TEST_F(ChatWindowTest, AWorldLineReachesBothPlayersWithTheRankPrefix) {
  OpenChat(game);
  EXPECT_TRUE(game.Visible("chat/popup"));
  Say(game, "안녕하세요");
  const std::string me = FamilyName();
  EXPECT_EQ(Newest("world"), Localize("Chat_25") + " " + me + " : 안녕하세요");
  EXPECT_EQ(Newest("all"), Newest("world"));
  jun.app();
  EXPECT_EQ(Newest("world"), Localize("Chat_25") + " " + me + " : 안녕하세요");
}

}  // namespace
}  // namespace game
