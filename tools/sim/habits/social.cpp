#include "game/characters/level/level_system.h"
#include "game/combat/player/player_controller.h"
#include "game/guild/directory/guild_list_item.h"
#include "game/guild/directory/guild_manager.h"
#include "game/guild/donation/guild_donation_manager.h"
#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/guild/war/guild_war_map.h"
#include "game/inventory/goods_manager.h"
#include "game/shell/loading/loading_manager.h"
#include "game/social/arena/pvp_manager.h"
#include "game/world/maps/map_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "sim/habits.h"
#include "sim/habits/modes.h"
#include "sim/uses.h"

namespace sim {
namespace {

using namespace game;

constexpr const char* kMyGuild = "guild/beGuild/pages/myGuild";

void WaitForReplies(Player& player) {
  player.game.WaitForReplies();
  player.game.Wait(0.5);
}

// The first guild of the directory that takes members at once and has room; a guild of its own when none
// does and the diamonds allow.
void FindAGuild(Player& player) {
  const MyGuildManager& mine = MyGuildManager::instance();
  for (int row = 0; !mine.userGuildExist && row < GuildManager::instance().guildListContent.size(); ++row) {
    const std::string join = fmt::format("guild/notGuild/guilds/{}/directButton", row);
    if (!player.Shown(join)) continue;
    player.Tap(join);
    WaitForReplies(player);
    player.TryTap("confirm/ok");
    WaitForReplies(player);
  }
  if (mine.userGuildExist ||
      GoodsManager::instance().GetGoods(Goods::Diamond) < 2 * GuildManager::kCreatePrice)
    return;
  player.Tap("guild/notGuild/create");
  player.game.Wait(0.3);
  player.game.Type("guildCreate/name", fmt::format("화롯가{}", player.game.utcMilliseconds() % 100000));
  player.Tap("guildCreate/symbolNext");
  player.Tap("guildCreate/ok");
  WaitForReplies(player);
}

}  // namespace

// Joins a guild once the family's level allows, then donates gold and attends each day.
void KeepUpTheGuild(Player& player) {
  if (!Opened("guild")) return;
  MyGuildManager& mine = MyGuildManager::instance();
  player.OpenFromMenu("guild");
  WaitForReplies(player);
  if (!mine.userGuildExist) {
    FindAGuild(player);
    if (!mine.userGuildExist) return;
    player.ReturnToField();
    player.OpenFromMenu("guild");
    WaitForReplies(player);
  }
  if (!player.Shown(kMyGuild)) return;
  player.Used("guild");

  // Its window knows the day better than the dot, which may stay dark after midnight.
  player.Tap(fmt::format("{}/attend", kMyGuild));
  if (player.Awaits("guildAttend/attend", 1)) {
    player.Tap("guildAttend/attend");
    WaitForReplies(player);
    player.AnswerPrompts();
    player.Used("guild attendance");
  }
  player.TryTap("guildAttend/close");

  // Gold, the one currency that a free player always has to spare.
  constexpr int kGold = 0;
  const int donated = GuildDonationManager::DonationCount(kGold);
  player.Tap(fmt::format("{}/donation", kMyGuild));
  if (player.Awaits("guildDonation/kinds/0/donate")) {
    player.Tap("guildDonation/kinds/0/donate");
    WaitForReplies(player);
    player.AnswerPrompts();
    if (GuildDonationManager::DonationCount(kGold) > donated) player.Used("guild donation");
  }
}

// The day's run of the guild war, once the guild has one: it fights until the run ends, or for five minutes.
void WageGuildWar(Player& player) {
  constexpr double kLongestSeconds = 300;
  if (!MyGuildManager::instance().userGuildExist) return;
  MakeReady(player);
  player.OpenFromMenu("guild");
  WaitForReplies(player);
  if (!player.TryTap("guild/beGuild/tap/war")) return;
  WaitForReplies(player);
  constexpr const char* kEnter = "guild/beGuild/pages/war/enter";
  if (!player.Awaits(kEnter, 5)) return;
  for (int attempt = 0; attempt < 5 && !GuildWarMap::Running(); ++attempt) {
    player.game.WaitUntil([] { return !PlayerController::instance().fighting; }, 30, "the end of the fight");
    if (!player.TryTap(kEnter)) return;
    player.TryTap("confirm/ok");
    player.game.Wait(2);
  }
  if (!GuildWarMap::Running()) return;
  player.Used("guild war");
  const std::int64_t began = player.game.utcMilliseconds();
  player.game.WaitUntil(
      [&] {
        player.TryTap("guildWarResult/leave");
        player.AnswerPrompts();
        if (player.game.utcMilliseconds() - began > kLongestSeconds * 1000 && player.TryTap("hud/mode/exit"))
          player.TryTap("confirm/ok");
        return !GuildWarMap::Running() && !MapManager::instance().isMapLoading;
      },
      kLongestSeconds + 120, "the way back from the guild war");
  // The guild's window comes back behind the field.
  player.Awaits(kEnter, 10);
}

// The day's free matches of the guild league, with the character itself as the fighter.
void FightGuildLeague(Player& player) {
  GuildPVPManager& league = GuildPVPManager::instance();
  if (!MyGuildManager::instance().userGuildExist ||
      LevelSystem::instance().level < GuildPVPManager::kFighterLevel)
    return;
  MakeReady(player);
  player.OpenFromMenu("guild");
  WaitForReplies(player);
  if (!player.TryTap("guild/beGuild/tap/league")) return;
  WaitForReplies(player);
  constexpr const char* kMatch = "guild/beGuild/pages/league/lobby/match";
  if (!player.Awaits(kMatch, 5)) return;
  for (int match = 0;
       match < GuildPVPManager::kFreeMatches && league.matchingCount < GuildPVPManager::kFreeMatches;
       ++match) {
    player.game.WaitUntil([] { return !PlayerController::instance().fighting; }, 30, "the end of the fight");
    player.Tap(kMatch);
    if (player.Awaits("guildLeagueFighters/ok", 1)) {
      player.Tap("guildLeagueFighters/rows/0/toggle");
      player.Tap("guildLeagueFighters/ok");
      player.Tap(kMatch);
    }
    player.game.WaitUntil([&] { return DungeonManager::instance().guildPVPMap || !league.isProgress; }, 30,
                          "the league's search");
    if (!DungeonManager::instance().guildPVPMap) return;
    player.Used("guild league");
    player.game.WaitUntil(
        [&] {
          player.TryTap("guildLeagueResult/leave");
          return !DungeonManager::instance().guildPVPMap && player.game.Reachable(kMatch);
        },
        300, "the league's lobby after a match");
  }
}

// The day's free matches, with the character itself as the fighter.
void FightInTheArena(Player& player) {
  PVPManager& arena = PVPManager::instance();
  if (!Opened("arena")) return;
  MakeReady(player);
  player.OpenFromMenu("arena");
  WaitForReplies(player);
  // The lobby brings the day's count up to date.
  if (!player.Awaits("arena/popup/matching", 5)) return;
  for (int match = 0; match < PVPManager::kFreeMatches && arena.matchingCount < PVPManager::kFreeMatches;
       ++match) {
    player.game.WaitUntil([] { return !PlayerController::instance().fighting; }, 30, "the end of the fight");
    player.Tap("arena/popup/matching");
    if (player.Awaits("arenaFighters/ok", 1)) {
      player.Tap("arenaFighters/rows/0/toggle");
      player.Tap("arenaFighters/ok");
      player.Tap("arena/popup/matching");
    }
    player.game.WaitUntil([&] { return DungeonManager::instance().pvpMap || !arena.isProgress; }, 30,
                          "the arena's search");
    if (!DungeonManager::instance().pvpMap) return;
    player.Used("arena");
    player.game.WaitUntil(
        [&] {
          player.TryTap("arenaResult/leave");
          return !DungeonManager::instance().pvpMap && player.game.Reachable("arena/popup/matching");
        },
        300, "the arena's lobby after a match");
  }
}

}  // namespace sim
