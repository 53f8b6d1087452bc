/*
 * Plays a guild war from its lobby through a run to the result and the standings, and separately
 * shoots the league's ranking tabs. Both entries close the windows left open at the start and then
 * use Found to give the player a guild. The run itself is driven by KillUntil, whose condition
 * also refills the player's health, so the fight goes on until the score is reached.
 */
#include "driver/modes.h"
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/combat/player/player_controller.h"
#include "game/guild/league/guild_pvp_ranking_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/guild/war/guild_war_manager.h"
#include "game/guild/war/guild_war_map.h"
#include "game/save/data_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "server/local/local_service.h"
#include "server/operator.h"

namespace {

// Dereferences without a check, so call it only while a war is running, after the wait for
// Running() to be non-null.
game::GuildWarMap& Run() { return *game::GuildWarMap::Running(); }

void KeepStanding() {
  game::Ability& ability = game::PlayerController::instance().ability;
  ability.currentHp = ability.maxHp;
}

// CreateGuild goes straight to the backend client, so GetMyGuild must then fetch the guild into
// the game's own manager.
void Found(driver::Game& game, const std::string& name) {
  backend::Client::instance().Call(backend::CreateGuild(name, 3, {{"symbol", 2}, {"joinMethod", 0}}, "KR"));
  game::MyGuildManager::instance().GetMyGuild(false);
  game.WaitForReplies();
  game.Wait(3);  // past the combat power's announcement of the benefits
}

}  // namespace

GALLERY(guild_war) {
  game.EnterMainScene();
  driver::ReachLevel(60);
  game.Wait(2);
  while (game::BackStack::Count() > 0) game.Back();
  game.server().Operate().SeedPopulation();
  Found(game, stage.chinese() ? "烈焰公会" : "불꽃길드");
  game::GuildWarManager& war = game::GuildWarManager::instance();
  war.currentStage = 1250;

  driver::OpenLobby(game, "guild");
  game.Tap("guild/beGuild/tap/war");
  game.WaitForReplies();
  stage.Shoot("lobby", 1);
  game.Tap("guild/beGuild/pages/war/stage");
  game.Tap("guildWarStage/keypad/key/18");
  stage.Shoot("stage", 1);
  game.Back();

  game.Tap("guild/beGuild/pages/war/enter");
  game.WaitUntil([] { return game::GuildWarMap::Running() != nullptr; }, 15, "the war");
  driver::KillUntil(
      game,
      [] {
        KeepStanding();
        // The goal is computed anew at each check and scales with the stage: at stage 1250 it is
        // 12 * 1250 = 15,000 points.
        return Run().score >= 12 * Run().currentStage;
      },
      60);
  stage.Shoot("run", 1);
  game.Tap("hud/mode/exit");
  stage.Shoot("exit", 1);
  game.Tap("confirm/ok");
  game.WaitForReplies();
  stage.Shoot("result", 1);
  game.Tap("guildWarResult/leave");
  driver::WaitForField(game);
  // Being back in the field is not enough, since the next taps need the guild window up again.
  game.WaitUntil([&] { return game.Reachable("guild/beGuild/pages/war/enter"); }, 10, "the lobby again");
  game.WaitForReplies();
  stage.Shoot("board", 1);
  game.Tap("guild/beGuild/pages/war/tabs/states");
  game.WaitForReplies();
  stage.Shoot("members", 1);
}

GALLERY(guild_league_ranking) {
  game.EnterMainScene();
  game.Wait(2);
  while (game::BackStack::Count() > 0) game.Back();
  Found(game, stage.chinese() ? "霜雪公会" : "서리길드");
  game::GuildPVPRankingManager& ranking = game::GuildPVPRankingManager::instance();
  // The update is answered before the ranking tab opens, so the tab's own request comes after it.
  ranking.RankingUpdate(1205);
  game.WaitForReplies();
  // The guild window's league tab, and its standings' tab.
  game::DataManager::instance().totalLevel = 20;
  driver::OpenLobby(game, "guild");
  game.Tap("guild/beGuild/tap/league");
  game.WaitForReplies();
  game.Tap("guild/beGuild/pages/league/tabs/rankingTab");
  game.WaitForReplies();
  stage.Shoot("top", 1);
  game.Tap("guild/beGuild/pages/league/ranking/tabs/states");
  game.WaitForReplies();
  stage.Shoot("members", 1);
}
