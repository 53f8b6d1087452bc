#include "game/combat/player/player_controller.h"
#include "game/guild/directory/guild_list_item.h"
#include "game/guild/directory/guild_manager.h"
#include "game/guild/donation/guild_donation_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/shell/loading/loading_manager.h"
#include "game/social/arena/pvp_manager.h"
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
