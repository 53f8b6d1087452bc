/*
 * Checks that the local service's clock and accounts reach a driven game through backend::Client.
 */
#include "platform/backend/client.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/game_test.h"

namespace {

using DriverBackend = support::GameTest;

// The client is a singleton, so app() has to come first: the test with two games relies on it to
// make instance() answer for the game passed in.
backend::Client& ClientOf(driver::Game& game) {
  game.app();
  return backend::Client::instance();
}

std::string ServerTime(driver::Game& game) {
  return ClientOf(game).Call(backend::GetServerTime()).body["utcTime"].AsText();
}

TEST_F(DriverBackend, TheServerClockFollowsTheGameUntilItIsSet) {
  game.SkipClock(3600);
  EXPECT_EQ(ServerTime(game), backend::ToIsoTime(game.utcMilliseconds()));

  game.server().SetTime(*backend::FromIsoTime("2024-03-01T16:30:00.000Z"));
  game.Wait(2);
  EXPECT_EQ(ServerTime(game), "2024-03-01T16:30:02.000Z");
}

TEST_F(DriverBackend, TwoGamesShareAServiceButNotTheirLines) {
  driver::Game other({.sameServerAs = &game});
  ASSERT_EQ(ClientOf(game).Call(backend::CustomSignUp("mira", "a secret word")).status, 201);
  const std::string account = ClientOf(game).accountId();

  // The rule drops requests of this game alone; the other one still signs in to the account made
  // above.
  game.network().OnAny().DropRequest().Always();
  EXPECT_EQ(ClientOf(game).Call(backend::GetServerTime()).status, 408);
  other.Restart();
  ASSERT_EQ(ClientOf(other).Call(backend::CustomSignIn("mira", "a secret word")).status, 200);
  EXPECT_EQ(ClientOf(other).accountId(), account);
}

}  // namespace
