/*
 * Shoots a guild league duel from the lobby to its result, then a second match that is given up.
 * The player's guild is really created, while two backend calls are answered with rows written
 * here, so that a rival guild stands beside it with a seeded player as its member. The population
 * must therefore be seeded before that player is looked up, and the answers set before the lobby
 * opens.
 */
#include "driver/modes.h"
#include "driver/story.h"
#include "gallery/entries/duel_shots.h"
#include "gallery/gallery.h"
#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/save/data_manager.h"
#include "platform/backend/calls.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/wire.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "server/operator.h"

namespace {

// Puts the rows under the "rows" key of the body and leaves the reply's other fields at their
// defaults.
backend::Reply Rows(std::initializer_list<json::Value> rows) {
  backend::Reply reply;
  reply.body = json::Object({{"rows", json::Array(rows)}});
  return reply;
}

}  // namespace

GALLERY(guild_league) {
  game.EnterMainScene();
  game.server().Operate().SeedPopulation();
  driver::ReachLevel(60);
  game.Wait(4);

  // A guild of the player's own, and a rival beside it on the board whose member is a seeded player.
  backend::Client& client = backend::Client::instance();
  const std::string name = stage.chinese() ? "晨星" : "새벽별";
  client.Call(backend::CreateGuild(name, 3, backend::Params{}, "KR"));
  game::MyGuildManager& own = game::MyGuildManager::instance();
  own.GetMyGuild(false);
  game.WaitForReplies();
  game.Wait(3);  // past the combat power's announcement of the guild's benefits
  // The loop does not stop at a match, so the last suitable row wins; with no suitable row this
  // stays empty.
  std::string member;
  for (const backend::Cell& row :
       client.Call(backend::GetRowsBetween("Character", "Level", 50, 1000, 10)).Rows()) {
    // The player has just been raised to level 60 and can fall within the same range, so its own
    // family is skipped; otherwise it could meet itself as the rival.
    if (row.Find("FamilyName")->AsText() != game::DataManager::instance().familyName)
      member = row.Find("owner_inDate")->AsText();
  }
  // The player's guild is listed under its real id, which is known only once GetMyGuild has been
  // answered.
  game.network()
      .On(backend::call::kGuildsAround)
      .Answer(Rows({json::Object({{"guildInDate", own.myGuildIndate}, {"guildName", name}}),
                    json::Object({{"guildInDate", "2026-01-01T00:00:00.000Z"},
                                  {"guildName", stage.chinese() ? "红月" : "붉은달"}})}))
      .Always();
  // The rule names no guild, so the same single member is given whichever guild is asked about.
  // The id is nested under "S" here, unlike the plain strings of the guild rows above.
  game.network()
      .On(backend::call::kGuildMembers)
      .Answer(Rows({json::Object({{"gamerInDate", json::Object({{"S", member}})}})}))
      .Always();

  // Through the main menu's guild entry and the guild window's league tab.
  driver::OpenLobby(game, "guild");
  game.Tap("guild/beGuild/tap/league");
  game.WaitForReplies();
  stage.Shoot("lobby", 1);

  gallery::ShootDuel(stage, game,
                     {.fighter = "guild/beGuild/pages/league/lobby/fighter",
                      .fighters = "guildLeagueFighters",
                      .autoMatch = "guild/beGuild/pages/league/lobby/auto",
                      .match = "guild/beGuild/pages/league/lobby/match",
                      .result = "guildLeagueResult",
                      .next = "guildLeagueAuto"});
  game.Tap("guildLeagueAuto/cancel");

  // The next fight given up during its countdown: the question, and the loss.
  game.Tap("guild/beGuild/pages/league/lobby/auto");
  game.Tap("guild/beGuild/pages/league/lobby/match");
  game.WaitUntil([&] { return game.Visible("arenaMatch/countDown/t_CountDown"); }, 30, "the countdown");
  game.Tap("arenaMatch/exit");
  stage.Shoot("giveup", 1);
  game.Tap("confirm/ok");
  game.WaitUntil([&] { return game.Visible("guildLeagueResult/leave"); }, 10, "the loss");
  stage.Shoot("defeat", 1);
}
