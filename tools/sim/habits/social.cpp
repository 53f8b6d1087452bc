#include <functional>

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

// Plays the lobby's free matches from its `match` button, picking the character itself when the fighters'
// window (`{screens}Fighters`) asks, and leaving each match from its result (`{screens}Result`). Each match
// won counts as a use of "{habit} wins".
template <class Lobby>
void PlayFreeMatches(Player& player, const Lobby& lobby, const std::string& match, const std::string& screens,
                     const std::string& habit, const std::function<bool()>& inMatch) {
  if (!player.Awaits(match, 5)) return;
  for (int played = 0; played < Lobby::kFreeMatches && lobby.matchingCount < Lobby::kFreeMatches; ++played) {
    player.game.WaitUntil([] { return !PlayerController::instance().fighting; }, 30, "the end of the fight");
    player.Tap(match);
    if (player.Awaits(screens + "Fighters/ok", 1)) {
      player.Tap(screens + "Fighters/rows/0/toggle");
      player.Tap(screens + "Fighters/ok");
      player.Tap(match);
    }
    player.game.WaitUntil([&] { return inMatch() || !lobby.isProgress; }, 30, "the " + habit + "'s search");
    if (!inMatch()) return;
    player.Used(habit);
    const int won = lobby.victory_Season;
    player.game.WaitUntil(
        [&] {
          player.TryTap(screens + "Result/leave");
          // The power-save screen may have come on during a long fight.
          if (!inMatch()) player.AnswerPrompts();
          return !inMatch() && player.game.Reachable(match);
        },
        300, "the " + habit + "'s lobby after a match");
    if (lobby.victory_Season > won) player.Used(habit + " wins");
  }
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
  if (!MyGuildManager::instance().userGuildExist ||
      LevelSystem::instance().level < GuildPVPManager::kFighterLevel)
    return;
  MakeReady(player);
  player.OpenFromMenu("guild");
  WaitForReplies(player);
  if (!player.TryTap("guild/beGuild/tap/league")) return;
  WaitForReplies(player);
  PlayFreeMatches(player, GuildPVPManager::instance(), "guild/beGuild/pages/league/lobby/match",
                  "guildLeague", "guild league",
                  [] { return DungeonManager::instance().guildPVPMap != nullptr; });
}

// The day's free matches, with the character itself as the fighter.
void FightInTheArena(Player& player) {
  if (!Opened("arena")) return;
  MakeReady(player);
  player.OpenFromMenu("arena");
  WaitForReplies(player);
  // The lobby brings the day's count up to date.
  PlayFreeMatches(player, PVPManager::instance(), "arena/popup/matching", "arena", "arena",
                  [] { return DungeonManager::instance().pvpMap != nullptr; });
}

}  // namespace sim
